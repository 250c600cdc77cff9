// The panel window from Get_ExamID and Show_ResultEntry to the printed page: the tabs each panel
// shows, the result column typed into with Enter, Down and Up and a click to another row, the 21
// blood-count boxes saved and read back, the statements of hidden tabs, a re-save.
#include "PanelsFixture.h"

#include "platform/forms/Units.h"

using namespace panels::test;

namespace {

// Adds to the shared panels fixture one query on the saved result rows, so that a test can compare
// what was typed into the grid with what reached the table.
class PanelTest : public PanelsTest {
protected:
    QStringList savedRows(const QString& request)
    {
        // Each row comes back as one string such as "310|BTYPE|A+", and the order by LineID makes
        // a list comparison check the order of the rows as well as their content. In SQL a NULL in
        // one of the three columns would make the whole string NULL, so an unfilled result has to
        // be stored as an empty text to read "310|HBSAG|".
        return column(QStringLiteral("SELECT ExamID || '|' || TestCode || '|' || Result FROM tbLABResultOtherPanel "
                                     "WHERE RequestNum = ? ORDER BY LineID"),
                      {request});
    }
};

// Opens the window once for each case and compares the tabs and the grid with the table below.
// Requests and exams vary separately: LAB-0455 with 284 and with 285 shows the same single tab but
// three tests against two.
TEST_F(PanelTest, ThePanelExamChoosesTheTestsAndTheTabs)
{
    struct Case {
        const char* request;
        const char* examID;
        QStringList visibleTabs;
        int tests;
    };
    // The padded " 284 " must give the same tabs and tests as "284". The empty exam ID shows the
    // three tabs listed but no tests, and for it the checks of widths, current cell and editor are
    // skipped.
    const Case cases[] = {
        {"LAB-0455", "284", {"&Test"}, 3},
        {"LAB-0455", " 284 ", {"&Test"}, 3}, // as the host may pass it
        {"LAB-0455", "285", {"&Test"}, 2},
        {"LAB-0456", "589", {"&Test", "&CBC"}, 3},
        {"LAB-0456", "590", {"&Test", "&CBC"}, 2},
        {"LAB-0457", "310", {"&Test", "&CBC", "&Urinalysis"}, 3},
        {"LAB-0457", "", {"&Test", "&CBC", "&Urinalysis"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.examID);
        const Run run = panelRoad(QLatin1String(c.request), QLatin1String(c.examID), [&](Form& f) {
            QStringList visible;
            for (int t = 0; t < tabs(f).Tabs(); ++t)
                if (tabs(f).TabVisible(t))
                    visible << tabs(f).TabCaption(t);
            EXPECT_EQ(visible, c.visibleTabs);
            FlexGrid& g = grid(f);
            // The grid counts its heading row, so three tests mean four rows and no tests leave
            // one.
            EXPECT_EQ(g.Rows() - 1, c.tests);
            // Widths in twips; a zero means that the column takes no room, which leaves columns 2
            // and 6 to 9 to be seen.
            const int widths[] = {0, 0, 3500, 0, 0, 0, 3000, 3000, 1500, 1500};
            // The expected width takes the same trip through whole pixels, or rounding would fail
            // the comparison. With 15 twips to a pixel, for example, 3500 becomes 233 pixels and
            // comes back as 3495.
            for (int col = 0; col < 10 && c.tests > 0; ++col)
                EXPECT_EQ(g.ColWidth(col), qm::forms::pixelsToTwips(qm::forms::twipsToPixels(widths[col]))) << col;
            if (c.tests > 0) {
                // Row 1, column 6 is current, and there the editor opens.
                EXPECT_EQ(g.Row(), 1);
                EXPECT_EQ(g.Col(), 6);
                EXPECT_TRUE(editor(f).isVisible());
            }
        }, QString());
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

// Walks the editor down three rows and up again. A cell is read after the editor has moved on,
// because leaving is what writes the text: "O+" is looked for in row 1 once row 2 is current.
TEST_F(PanelTest, EnterDownAndUpMoveTheEditorAndAClickKeepsWhatWasTyped)
{
    const Run run = panelRoad(QStringLiteral("LAB-0457"), QStringLiteral("310"), [](Form& f) {
        FlexGrid& g = grid(f);
        ScriptedUser::settle();
        // A failing ASSERT in this lambda returns from the lambda alone. The test then goes on to
        // the checks after panelRoad, so those may report further failures that only follow from
        // this one.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("O+")));
        ScriptedUser::pressKey(f, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.TextMatrix(1, 6), "O+");
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("NR")));
        ScriptedUser::pressKey(f, Qt::Key_Down);
        ScriptedUser::settle();
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(g.TextMatrix(2, 6), "NR");
        // The last row: Enter stays, and the text reaches the cell when the editor is left.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("Reactive")));
        ScriptedUser::pressKey(f, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(g.Row(), 3);
        ScriptedUser::pressKey(f, Qt::Key_Up);
        ScriptedUser::settle();
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.TextMatrix(3, 6), "Reactive");
        // On arriving at a filled row the editor takes over the text of the cell, here the "NR"
        // left with Down. Otherwise moving on again would overwrite the saved entry with something
        // else.
        EXPECT_EQ(editor(f).Text(), "NR");
        ScriptedUser::pressKey(f, Qt::Key_Up);
        ScriptedUser::pressKey(f, Qt::Key_Up); // row 1: nothing more
        ScriptedUser::settle();
        EXPECT_EQ(g.Row(), 1);

        // A click on another row in the middle of an entry: the typed text stays where it was typed.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral(" (Rh+)")));
        clickCell(f, 3, 6);
        // Typing adds to what the editor already held, so "O+" and " (Rh+)" make "O+ (Rh+)".
        // Checking both rows shows that the text went to the row being left and not to the row
        // clicked.
        EXPECT_EQ(g.TextMatrix(1, 6), "O+ (Rh+)");
        EXPECT_EQ(g.TextMatrix(3, 6), "Reactive");
        EXPECT_EQ(editor(f).Text(), "Reactive");
        // The name column is not typed into.
        clickCell(f, 2, 2);
        EXPECT_FALSE(editor(f).isVisible());
        // Hiding the editor must not lose or move its text: row 3 still holds what it had when
        // column 2 of row 2 was clicked.
        EXPECT_EQ(rowOf(f, 3, {6}), QStringList({"Reactive"}));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The rows follow the order of the tests in the grid, not the order in which they were last
    // edited.
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0457")),
              QStringList({"310|BTYPE|O+ (Rh+)", "310|HBSAG|NR", "310|VDRL|Reactive"}));
}

// Gives each box a text made from its own index, so that a box saved to the wrong column shows up
// as a number out of place. The request is then opened a second time to prove that loading uses
// the same order.
TEST_F(PanelTest, EveryBoxIsSavedReadBackAndPrinted)
{
    const Run run = panelRoad(QStringLiteral("LAB-0457"), QStringLiteral("310"), [](Form& f) {
        // The blanks around these texts are there to be trimmed: " c0 " is expected in the table
        // as "c0".
        for (int i = 0; i <= 20; ++i)
            box(f, "txtResult", i).setText(QStringLiteral(" c%1 ").arg(i));
        for (int i = 0; i <= 15; ++i)
            box(f, "txtUrine", i).setText(QStringLiteral("u%1").arg(i));
        // One combo is filled from its list, where index 1 is "Trace", and the other with free
        // text, since both ways must reach the table.
        combo(f, "cboProtein").setListIndex(1);
        combo(f, "cboGlucose").setText(QStringLiteral("++"));
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("A+")));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(cbc(QStringLiteral("LAB-0457")),
              "c0|c1|c2|c3|c4|c5|c6|c7|c8|c9|c10|c11|c12|c13|c14|c15|c16|c17|c18|c19|c20");
    // The empty places belong to fields that this test leaves alone. They are saved as empty
    // texts, and the numbered boxes run on around them: u1 comes after two blanks and u2 after the
    // two combos.
    EXPECT_EQ(urine(QStringLiteral("LAB-0457")),
              "u0|||u1||Trace|++|u2|u3|u4|u5|u6|u7|u8|u9|u10|u11|u12|u13|u14|u15");
    // Tests without a result are saved too, each with an empty one, so the request keeps its whole
    // list.
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0457")), QStringList({"310|BTYPE|A+", "310|HBSAG|", "310|VDRL|"}));
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {"LAB-0457"}),
              QStringList({"E1002"}));
    // The panel window shares the blood-count and urine tables with the executive package, but
    // must write nothing to the package's own two tables.
    EXPECT_EQ(count(QStringLiteral("tbLABResultExecutivePanel"), QStringLiteral("LAB-0457")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultExecutiveStool"), QStringLiteral("LAB-0457")), 0);

    // Read back into a new window.
    const Run again = panelRoad(QStringLiteral("LAB-0457"), QStringLiteral("310"), [](Form& f) {
        EXPECT_EQ(grid(f).TextMatrix(1, 6), "A+");
        EXPECT_EQ(grid(f).TextMatrix(1, 2), "Blood Typing");
        // The first and last box, and the pair 15 and 16 from the middle, stand for the whole
        // array.
        for (int i : {0, 15, 16, 20})
            EXPECT_EQ(box(f, "txtResult", i).Text(), QStringLiteral("c%1").arg(i));
        EXPECT_EQ(combo(f, "cboProtein").Text(), "Trace");
    }, QString());
    ASSERT_TRUE(again.failures.isEmpty()) << again.failures.join('\n').toStdString();

    const QString text = printedText();
    EXPECT_TRUE(text.contains("Panel"));
    EXPECT_TRUE(text.contains("Prenatal Panel"));
    EXPECT_TRUE(text.contains("Blood Typing"));
    EXPECT_TRUE(text.contains("Reticulocyte Count"));
    EXPECT_TRUE(text.contains("c19"));
    EXPECT_TRUE(text.contains("URINALYSIS"));
}

// Exam 284 shows the test tab alone, yet the save still writes the blood-count and urine rows.
// Only the printed page depends on which tabs are shown.
TEST_F(PanelTest, HiddenTabsStillSaveTheirBoxesAndPrintNothing)
{
    const Run run = panelRoad(QStringLiteral("LAB-0455"), QStringLiteral("284"), [](Form& f) {
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("2.1")));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0455")), QStringList({"284|TSH|2.1", "284|FT4|", "284|FT3|"}));
    // Twenty bars separate twenty-one empty fields: the row exists, with nothing in it.
    EXPECT_EQ(cbc(QStringLiteral("LAB-0455")), "||||||||||||||||||||");
    EXPECT_EQ(count(QStringLiteral("tbLabResultExecutiveUrine"), QStringLiteral("LAB-0455")), 1);
    const QString text = printedText();
    EXPECT_TRUE(text.contains("Thyroid Panel"));
    EXPECT_TRUE(text.contains("TSH"));
    EXPECT_FALSE(text.contains("COMPLETE BLOOD COUNT"));
    EXPECT_FALSE(text.contains("URINALYSIS"));

    // Opened again, it finds what was saved.
    const Run again = panelRoad(QStringLiteral("LAB-0455"), QStringLiteral("284"), [](Form& f) {
        EXPECT_EQ(grid(f).TextMatrix(1, 6), "2.1");
    }, QString());
    ASSERT_TRUE(again.failures.isEmpty()) << again.failures.join('\n').toStdString();
}

// Loads three saved results, changes the first and saves. The untouched ones must come back as
// they were, because the save removes the old rows and writes the grid anew.
TEST_F(PanelTest, ASavedPanelLoadsAndItsRowsAreReplaced)
{
    // A row of another exam of the request goes too: the delete asks by request number alone.
    exec("INSERT INTO tbLABResultOtherPanel (RequestNum, ExamID, TestCode, Result, SavedDate) "
         "VALUES ('LAB-0456', '590', 'FE', '40', '2026-12-26 12:05:00')");
    const Run run = panelRoad(QStringLiteral("LAB-0456"), QStringLiteral("589"), [](Form& f) {
        EXPECT_EQ(grid(f).Rows(), 4);
        EXPECT_EQ(rowOf(f, 1, {1, 2, 6, 7}), QStringList({"FERR", "Ferritin", "18 ng/mL", "30 - 400 ng/mL"}));
        EXPECT_EQ(box(f, "txtResult", 0).Text(), "10.2");
        EXPECT_EQ(box(f, "txtResult", 16).Text(), "4.4");
        EXPECT_EQ(box(f, "txtResult", 20).Text(), "18");
        // The text is set without a key press or a move to another row, so the save itself has to
        // fetch it from the open editor, which stands on row 1.
        editor(f).setText(QStringLiteral("15 ng/mL"));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0456")),
              QStringList({"589|FERR|15 ng/mL", "589|B12|410 pg/mL", "589|FOL|6.2 ng/mL"}));
    // Boxes 16 to 20 were loaded and not edited; they must pass through the save unchanged.
    EXPECT_TRUE(cbc(QStringLiteral("LAB-0456")).endsWith("|4.4|9.8|16.2|1.1|18"));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0456")), 1);
    EXPECT_TRUE(printedText().contains("Hematinic Panel"));
}

// With " 589" the test list is found but the saved results are not, so the grid opens with empty
// results for tests that have them.
TEST_F(PanelTest, OnlyTheTestListTrimsTheHostsExamID)
{
    // The saved rows and the exam's name are looked up with the ID as the host gave it, and the
    // report receives it so: a blank before it finds neither.
    const Run run = panelRoad(QStringLiteral("LAB-0456"), QStringLiteral(" 589"), [](Form& f) {
        EXPECT_EQ(tabs(f).TabVisible(2), false); // the tabs go by the trimmed ID
        ASSERT_EQ(grid(f).Rows(), 4);
        EXPECT_EQ(rowOf(f, 1, {1, 2, 6}), QStringList({"FERR", "Ferritin", ""}));
        editor(f).setText(QStringLiteral("21 ng/mL"));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The rows are written with the ID from the test list, "589" without the blank. The earlier
    // results of B12 and FOL are gone, since the grid showed them empty and the save replaced the
    // rows.
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0456")), QStringList({"589|FERR|21 ng/mL", "589|B12|", "589|FOL|"}));
    const QString text = printedText();
    EXPECT_FALSE(text.contains("Hematinic Panel")) << text.toStdString();
    // The report looks for " 589" while the rows just saved carry "589", so it prints the line for
    // an empty list.
    EXPECT_TRUE(text.contains("No test results saved."));
}

TEST_F(PanelTest, WithoutAnExamIDNoRowsAreSavedOrDeletedAndTheReportNamesNone)
{
    const QStringList saved = savedRows(QStringLiteral("LAB-0456"));
    // Without rows to begin with, the later check that they are unchanged would prove nothing.
    ASSERT_EQ(saved.size(), 3);
    // The host names no panel exam.
    const QString none;
    const Run run = road(QStringLiteral("LAB-0456"), 0, [](Form& f) {
        EXPECT_EQ(grid(f).Rows(), 1);
        box(f, "txtResult", 0).setText(QStringLiteral("13.0"));
    }, QStringLiteral("cmdSave"), QStringLiteral("cmdFinish"), &none);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(ctx().strExamID, "");
    // An empty grid must not be taken for an empty result list: the three old rows stay, while the
    // blood count is still saved with its new first value.
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0456")), saved);
    EXPECT_TRUE(cbc(QStringLiteral("LAB-0456")).startsWith("13.0|"));
    EXPECT_EQ(run.previews, 1);
    const QString text = printedText();
    EXPECT_TRUE(text.contains("No test results saved."));
    EXPECT_TRUE(text.contains("13.0"));
}

} // namespace
