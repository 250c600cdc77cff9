// The culture and sensitivity window as a technologist types into it: the layout a new and a
// saved result open with, the codes the grid's editor takes and refuses, the moves of Enter and
// the arrow keys, the antibiotic search and F3, and the canned findings of the function keys.
#include "CSFixture.h"

#include "platform/forms/DTPicker.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

using namespace cs::test;

namespace {

// Tests that drive a real frmCS window through the fixture's road helper: each such test names a
// request, hands over a lambda that types, presses keys and reads controls, and afterwards
// inspects the returned run for failures and, in some cases, for the messages shown. Changes to
// the database go through exec before road, so the window opens on them. Inside a lambda, cells
// are reached with enterCell or typeInCell, and the text then passes through one shared editor
// laid over the grid. The code rule itself is also checked directly through frmCS::ValidCode,
// without a window.
class CSEditingTest : public CSTest {};

TEST_F(CSEditingTest, ANewResultShowsTheActiveAntibioticsInElevenColumns)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        EXPECT_EQ(w.windowTitle(), "C & S Test");
        FlexGrid& g = grid(w);
        ASSERT_EQ(g.Cols(), 11);
        ASSERT_EQ(g.Rows(), 13); // the header and twelve active antibiotics; the inactive one is left out
        // Column 0 is left out of the header list because it has no width; its width is checked
        // separately below.
        QStringList header;
        for (int c = 1; c < g.Cols(); ++c)
            header << g.TextMatrix(0, c);
        // From column 3 on, the columns come in pairs, a code column and its zone column: header 1
        // is columns 3 and 4, header 2 is columns 5 and 6, up to header 4 in columns 9 and 10. The
        // other tests rely on these numbers.
        EXPECT_EQ(header, QStringList({"Code", "Description", "1", "   ZI", "2", "   ZI", "3", "   ZI", "4", "   ZI"}));
        EXPECT_EQ(g.TextMatrix(1, 1), "AMK");
        EXPECT_EQ(g.TextMatrix(12, 2), "Trimethoprim-Sulfamethoxazole");
        EXPECT_EQ(g.ColWidth(0), 0);
        EXPECT_NEAR(g.ColWidth(2), 3800, 15); // to the pixel
        EXPECT_NEAR(g.ColWidth(10), 700, 15);
        EXPECT_TRUE(w.Control<qm::forms::OptionButton>(QStringLiteral("optFinal_1")).Value());
        // isVisibleTo asks whether the control would show within the window, so the answer does
        // not depend on the window itself being on screen.
        EXPECT_FALSE(w.Control(QStringLiteral("fraFinalResult")).isVisibleTo(&w));
        EXPECT_FALSE(w.Control(QStringLiteral("dtLRADate")).isVisibleTo(&w));
        EXPECT_TRUE(w.Control<qm::forms::TextBox>(QStringLiteral("TxtMethod")).Text().isEmpty());
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(CSEditingTest, WithoutActiveAntibioticsTheGridStillHasOneRowToTypeInto)
{
    // Must run before road, since the grid's rows are expected to reflect the table as it stands
    // when the window opens.
    exec(QStringLiteral("UPDATE BUILD_FILE..tbCoAntibiotic SET Status = 'I'"));
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        FlexGrid& g = grid(w);
        EXPECT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.Cols(), 11);
        EXPECT_EQ(g.TextMatrix(0, 3), "1");
        EXPECT_EQ(g.TextMatrix(0, 10), "   ZI");
        // Column 1 takes no typing itself: entering it puts the editor on column 3, the first code
        // column, even in a row that has no antibiotic.
        enterCell(w, 1, 1);
        EXPECT_EQ(g.Col(), 3);
        EXPECT_TRUE(editor(w).isVisible());
        keys(QStringLiteral("r"));
        EXPECT_EQ(g.TextMatrix(1, 3), "R");
        // Takes the R out again through the editor, so the window does not close with a code on a
        // row that names no antibiotic.
        editor(w).setText(QString());
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CSEditingTest, ASavedResultShowsItsCodesTextsAndOrganisms)
{
    const Run run = road(QStringLiteral("LAB-2202"), [](frmCS& w) {
        FlexGrid& g = grid(w);
        ASSERT_EQ(g.Cols(), 11);
        ASSERT_EQ(g.Rows(), 13);
        // Rows are looked up by antibiotic code rather than by number, so these checks do not
        // depend on the sort order of the grid.
        const int oxa = rowOf(w, QStringLiteral("OXA"));
        EXPECT_EQ(g.TextMatrix(oxa, 3), "S");
        EXPECT_EQ(g.TextMatrix(oxa, 4), "22");
        EXPECT_EQ(g.TextMatrix(rowOf(w, QStringLiteral("SXT")), 3), "R*");
        const int gen = rowOf(w, QStringLiteral("GEN"));
        // GEN has its result under the second header, columns 5 and 6, where OXA has its own under
        // the first, columns 3 and 4.
        EXPECT_EQ(g.TextMatrix(gen, 5), "S");
        EXPECT_EQ(g.TextMatrix(gen, 6), "17");
        // An antibiotic without a saved code keeps its row, with an empty cell, which is why the
        // grid still has 13 rows here. The final result in the next test drops such rows.
        EXPECT_EQ(g.TextMatrix(rowOf(w, QStringLiteral("AMK")), 3), "");
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtOrg_0")).Text(), "Staphylococcus aureus");
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtOrg_1")).Text(), "Escherichia coli");
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtColonyCount")).Text(), ">100,000 CFU/mL");
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2202");
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfSpecimen")).Text(), "Wound swab, left foot");
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfAdditional")).Text(),
                  "Repeat culture advised after therapy.");
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("TxtMethod")).Text(), "Disk diffusion");
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CSEditingTest, AFinalResultShowsOnlyItsCodedAntibiotics)
{
    // Both flags must give the same final view: a lower-case n counts as final just as Y does, and
    // does not bring back the full list of 13 rows.
    for (const char* flag : {"Y", "n"}) {
        SCOPED_TRACE(flag);
        exec(QStringLiteral("UPDATE tbLabResultCS SET FinalResult = ? WHERE RequestNum = 'LAB-2202'"),
             {QString::fromLatin1(flag)});
        const Run run = road(QStringLiteral("LAB-2202"), [](frmCS& w) {
            EXPECT_EQ(grid(w).Rows(), 7); // the header and the six antibiotics with a code
            EXPECT_TRUE(w.Control<qm::forms::OptionButton>(QStringLiteral("optFinal_0")).Value());
            EXPECT_FALSE(w.Control(QStringLiteral("fraFinalResult")).isEnabled());
        });
        // Sits inside the loop, so a failure with the first flag ends the test before the second
        // is tried.
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

TEST_F(CSEditingTest, ResultCellsTakeOnlyCodesZoneCellsAnything)
{
    // The filter works on what is typed, not on the finished code. Odd columns hold codes: "S*I"
    // keeps "S*", "iq" keeps "I", and 9, a space or x leave the cell empty. "SR" gets through
    // although it is no valid code; that is only caught on leaving the cell. Even columns hold
    // zones and keep digits, letters and trailing spaces. Letters become upper case in both.
    const struct {
        int col;
        const char* typed;
        const char* cell;
    } cases[] = {
        {3, "s", "S"},     {3, "9", ""},          {3, " ", ""},       {3, "x", ""},     {3, "S*I", "S*"},
        {3, "r*", "R*"},   {4, "12 mm", "12 MM"}, {6, "x9 ", "X9 "}, {9, "iq", "I"},   {5, "SR", "SR"},
    };
    const Run run = road(QStringLiteral("LAB-2201"), [&](frmCS& w) {
        // Each case gets a row of its own, so no cell holds text from an earlier case. The ten
        // cases fill rows 1 to 10, which puts the closing SR in row 10, column 5, the cell checked
        // at the end.
        int row = 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            typeInCell(w, row, c.col, QLatin1String(c.typed));
            EXPECT_EQ(grid(w).TextMatrix(row, c.col), QLatin1String(c.cell));
            EXPECT_EQ(editor(w).Text(), QLatin1String(c.cell)); // the editor and the cell agree at once
            ++row;
        }
        // The last, invalid, entry cleared so that Exit leaves nothing behind to report.
        editor(w).setText(QString());
        EXPECT_EQ(grid(w).TextMatrix(10, 5), "");
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CSEditingTest, EnterChecksTheCodeThenMovesOneRowDown)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        FlexGrid& g = grid(w);
        typeInCell(w, 2, 3, QStringLiteral("SR"));
        // SR could be typed, but Enter tests the whole code, shows the message and leaves both the
        // text and the position alone.
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(g.Row(), 2); // refused: the editor stays on the cell
        EXPECT_TRUE(editor(w).isVisible());
        EXPECT_EQ(editor(w).Text(), "SR");
        keys(QString()); // nothing
        // One Backspace turns SR into S only if the caret stands behind the text with nothing
        // selected, so this also shows that the refusal did not select or clear the entry.
        ScriptedUser::pressKey(w, Qt::Key_Backspace);
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(g.TextMatrix(2, 3), "S");
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(g.Col(), 3);
        EXPECT_TRUE(editor(w).isVisible());
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Exactly one message: the first Enter raised it, and the second, on the corrected S, passed
    // silently.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "Invalid entry!");
    EXPECT_EQ(run.messages[0].title, "Message");
    EXPECT_EQ(run.messages[0].icon, qm::forms::vbInformation);
}

TEST_F(CSEditingTest, ArrowKeysMoveAlongTheEditableColumnsAndWrapToTheNextRow)
{
    // Left and Right run through columns 3 to 10, code and zone alike. Going past either end leads
    // to column 3 of the next row, so 1/10 with Right and 1/3 with Left both arrive at 2/3. Up and
    // Down keep the column and stop at rows 1 and 12.
    const struct {
        int row, col;
        int key;
        int toRow, toCol;
    } cases[] = {
        {12, 10, Qt::Key_Right, 12, 3}, // the last row keeps its row
        {1, 3, Qt::Key_Left, 2, 3},     // Left from the first code goes on to the next row
        {1, 10, Qt::Key_Right, 2, 3},
        {4, 5, Qt::Key_Left, 4, 4},
        {4, 5, Qt::Key_Right, 4, 6},
        {1, 6, Qt::Key_Up, 1, 6},
        {12, 6, Qt::Key_Down, 12, 6},
        {5, 6, Qt::Key_Up, 4, 6},
        {5, 6, Qt::Key_Down, 6, 6},
    };
    const Run run = road(QStringLiteral("LAB-2201"), [&](frmCS& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.row << "/" << c.col << " key " << c.key);
            enterCell(w, c.row, c.col);
            ScriptedUser::pressKey(w, c.key);
            ScriptedUser::settle();
            EXPECT_EQ(grid(w).Row(), c.toRow);
            EXPECT_EQ(grid(w).Col(), c.toCol);
            // The editor must keep the focus after every move, including those that stay on the
            // same cell, or the next key would go elsewhere.
            EXPECT_EQ(QApplication::focusWidget(), &editor(w));
        }
        // A move from an invalid code is refused.
        typeInCell(w, 3, 3, QStringLiteral("RS"));
        ScriptedUser::pressKey(w, Qt::Key_Right);
        EXPECT_EQ(grid(w).Col(), 3);
        // RS has to go before another cell is entered; the single message expected at the end
        // belongs to the refused arrow key alone.
        editor(w).setText(QString());
        // The antibiotic's code or description opens the editor on its first code column.
        enterCell(w, 8, 2);
        EXPECT_EQ(grid(w).Row(), 8);
        EXPECT_EQ(grid(w).Col(), 3);
        EXPECT_TRUE(editor(w).isVisible());
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "Invalid entry!");
}

TEST_F(CSEditingTest, TheSearchFindsAnAntibioticAndF3ComesBackToIt)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        FlexGrid& g = grid(w);
        w.Control<qm::forms::SSTab>(QStringLiteral("sstbCS")).setTab(1);
        ScriptedUser::settle();
        // The match ignores case and covers descriptions: "trim" is not in the code SXT, but it
        // begins Trimethoprim-Sulfamethoxazole in row 12.
        ScriptedUser::type(w, QStringLiteral("txtAntibiotic"), QStringLiteral("trim"));
        EXPECT_EQ(g.Row(), 12);
        EXPECT_EQ(g.RowSel(), 12);
        // Searching only moves the selected row. The editor opens later, when Enter is pressed in
        // the search box.
        EXPECT_FALSE(editor(w).isVisible());
        ScriptedUser::type(w, QStringLiteral("txtAntibiotic"), QStringLiteral("zz")); // no match: nothing moves
        EXPECT_EQ(g.Row(), 12);
        // Emptied so that the box holds CIPR and nothing else, which the check of the selected
        // text after F3 depends on.
        w.Control<qm::forms::TextBox>(QStringLiteral("txtAntibiotic")).setText(QString());
        ScriptedUser::type(w, QStringLiteral("txtAntibiotic"), QStringLiteral("CIPR"));
        // CIPR is longer than the code CIP, so the row can't have been found by its code.
        EXPECT_EQ(g.TextMatrix(g.Row(), 1), "CIP");
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(g.Col(), 3);
        EXPECT_EQ(g.TextMatrix(g.Row(), 1), "CIP");
        EXPECT_EQ(QApplication::focusWidget(), &editor(w));
        keys(QStringLiteral("i"));
        EXPECT_EQ(g.TextMatrix(rowOf(w, QStringLiteral("CIP")), 3), "I");
        // F3 is pressed while the editor has the focus. It must hide the editor and return to the
        // search box with the old text selected, so that typing replaces it.
        ScriptedUser::pressKey(w, Qt::Key_F3);
        ScriptedUser::settle();
        EXPECT_FALSE(editor(w).isVisible());
        auto& search = w.Control<qm::forms::TextBox>(QStringLiteral("txtAntibiotic"));
        EXPECT_EQ(QApplication::focusWidget(), &search);
        EXPECT_EQ(search.SelText(), "CIPR");
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(CSEditingTest, FunctionKeysAppendTheLegendsCaptionsToTheResult)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        auto& result = w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfOrganism"));
        // Puts the focus in a field other than the result, to show that the function keys write to
        // rtfOrganism from elsewhere in the window.
        ScriptedUser::click(w, QStringLiteral("txtColonyCount"));
        ScriptedUser::pressKey(w, Qt::Key_F5);
        ScriptedUser::pressKey(w, Qt::Key_F5);
        // Each press adds a line break and then the finding, even when the result is empty, so the
        // text starts with a break; a second press adds the sentence again.
        EXPECT_EQ(result.Text(), "\r\nNo growth after 72 hours of incubation.\r\nNo growth after 72 hours of incubation.");
        result.setText(QStringLiteral("Heavy growth"));
        // The caption is changed after the window has opened, so F8 must read the label at the
        // moment it is pressed rather than use a fixed text.
        w.Control<qm::forms::Label>(QStringLiteral("lblF8")).setCaption(QStringLiteral("No growth after 14 days."));
        ScriptedUser::pressKey(w, Qt::Key_F8);
        EXPECT_EQ(result.Text(), "Heavy growth\r\nNo growth after 14 days.");
        const QString expected[] = {"No growth after 48 hours of incubation.", "No growth after 5 days of incubation.",
                                    "No growth after 7 days of incubation."};
        const Qt::Key keysPressed[] = {Qt::Key_F4, Qt::Key_F6, Qt::Key_F7};
        for (int i = 0; i < 3; ++i) {
            // Emptied before each key, so the result is exactly one line break and that key's own
            // finding.
            result.setText(QString());
            ScriptedUser::pressKey(w, keysPressed[i]);
            EXPECT_EQ(result.Text(), QStringLiteral("\r\n") + expected[i]);
        }
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST(CSCodes, TheValidCodesAndNoOthers)
{
    for (const char* code : {"", "S", "I", "R", "S*", "I*", "R*", "s", "r*"})
        EXPECT_TRUE(frmCS::ValidCode(QLatin1String(code))) << code;
    // Nothing is trimmed, so a space on either side makes a code invalid, and a star needs exactly
    // one letter before it.
    for (const char* code : {"SR", "*", "*S", "SS", "X", "S**", " S", "S "})
        EXPECT_FALSE(frmCS::ValidCode(QLatin1String(code))) << code;
}

} // namespace

namespace {

using qm::forms::DTPicker;
using qm::rt::Date;

TEST_F(CSEditingTest, TheWindowOpensWithTheFocusInTheSampleNumber)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        ScriptedUser::settle();
        QWidget* focus = QApplication::focusWidget();
        // Stops the lambda before keys are sent to a null widget; the test itself goes on to the
        // check of the run's failures.
        ASSERT_NE(focus, nullptr);
        // The keys go to whichever widget holds the focus, not to a control found by name, so the
        // text only reaches txtAccNum if the window opened there.
        QTest::keyClicks(focus, QStringLiteral("S26-2201"));
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2201");
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CSEditingTest, TheSubmittedReminderComparesTheSubmittedPairWithTheReportedPair)
{
    const Date day = Date::fromParts(2027, 1, 7), nine = Date::fromParts(2027, 1, 7, 9, 0, 0);
    // A date picker counts for its day and a time picker for its time of day. In the second case
    // 0.375 of a day is nine o'clock, so the reported pair is 7 January at 9:00 and the submitted
    // pair 6 January at 9:00: no reminder, although the submitted time picker alone holds 7
    // January at 9:00. One second of difference is enough to prevent it too.
    const struct {
        const char* what;
        Date reportDate, reportTime, submitted, submittedTime;
        bool reminded;
    } cases[] = {
        // Pickers that each hold the whole moment: the pairs are equal, the times alone are not.
        {"both pairs at nine", nine, nine, nine, nine, true},
        // The submitted time alone equals the reported moment, but the day before.
        {"a day earlier", day, Date{0.375}, Date::fromParts(2027, 1, 6), nine, false},
        {"a second apart", nine, nine, nine, Date::fromParts(2027, 1, 7, 9, 0, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Run run = road(QStringLiteral("LAB-2201"), [&c](frmCS& w) {
            setText(w, "txtAccNum", QStringLiteral("S26-2201"));
            w.Control<DTPicker>(QStringLiteral("dtReportDate")).setValue(c.reportDate);
            w.Control<DTPicker>(QStringLiteral("dtReportTime")).setValue(c.reportTime);
            w.Control<DTPicker>(QStringLiteral("dtSubmitted")).setValue(c.submitted);
            auto& time = w.Control<DTPicker>(QStringLiteral("dtSubmittedTime"));
            time.setValue(c.submittedTime);
            // The comparison is made on leaving this picker, so it must have the focus before the
            // user moves on to TxtMethod.
            time.setFocus();
            ScriptedUser::settle();
            // Created only after the pickers are set and events have settled, and used to count
            // the messages of the one step that follows.
            ScriptedUser user;
            // With a reminder the typing is expected to fail, because the focus is sent back to
            // the time picker instead of staying in TxtMethod.
            EXPECT_EQ(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QStringLiteral("Disk diffusion")), !c.reminded);
            // An assertion rather than an expectation, since the lines below read the first
            // message.
            ASSERT_EQ(user.messages().size(), c.reminded ? 1u : 0u);
            if (c.reminded) {
                EXPECT_EQ(user.messages()[0].prompt, "Please input the sample submitted time.");
                EXPECT_EQ(user.messages()[0].title, "Message");
                // The focus may rest on the picker or on a widget inside it, so either is
                // accepted.
                EXPECT_TRUE(time.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &time);
            }
        });
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

TEST_F(CSEditingTest, AReopenedResultShowsTimeFinishedToTheMinute)
{
    // The 37 seconds tell cutting off from rounding: 10:41:37 must show as 10:41:00, not 10:42:00.
    exec(QStringLiteral("UPDATE tbLabRequest SET DateFinished = '2026-12-23 10:41:37' WHERE RequestNum = 'LAB-2202'"));
    const Run run = road(QStringLiteral("LAB-2202"), [](frmCS& w) {
        // Both pickers are expected to hold the whole moment, date and time together, not just the
        // part each one is named for.
        for (const char* p : {"dtFinishedDate", "dtFinishedTime"})
            EXPECT_EQ(w.Control<DTPicker>(QLatin1String(p)).Value(), Date::fromParts(2026, 12, 23, 10, 41, 0)) << p;
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

} // namespace
