// The package window from Show_ResultEntry to the printed page: the package chosen by the host's
// index (and none outside 0 to 3, whatever the request before chose), the test grid typed into
// through the box over its cells, every tab's boxes saved and read back, a re-save, the
// verification, a cancelled dialog, a failed statement, texts that look like SQL.
#include "PanelsFixture.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Units.h"

using namespace panels::test;

namespace {

// Adds to the shared fixture what the package tests need: a fill in which each text names its own
// box, and a read of the saved test rows as plain strings. Since no two boxes get the same text, a
// box saved into the wrong column shows up as a wrong letter or number in the compared row.
class ExecutiveTest : public PanelsTest {
protected:
    // Fills every box of the three tabs with its own text: "c0".."c15", "u0".."u15" and the
    // combos, "s0".."s14".
    static void fillBoxes(Form& f)
    {
        for (int i = 0; i <= 15; ++i)
            box(f, "txtResult", i).setText(QStringLiteral("c%1").arg(i));
        // The 16 boxes and the five combos below together make up the 21 urine columns.
        for (int i = 0; i <= 15; ++i)
            box(f, "txtUrine", i).setText(QStringLiteral("u%1").arg(i));
        // The text is the control's name without its first three letters, so "cboGravity" is
        // filled with "Gravity".
        for (const char* name : {"cboColor", "cboAppear", "cboGravity", "cboProtein", "cboGlucose"})
            combo(f, name).setText(QLatin1String(name).mid(3));
        for (int i = 0; i <= 14; ++i)
            box(f, "txtStool", i).setText(QStringLiteral("s%1").arg(i));
    }
    // One string for each saved test, in the order of LineID. In SQL a null joined with || makes
    // the whole result null, so an expected string such as "275|CREA|||" also shows that untouched
    // cells are saved as empty text and not as null.
    QStringList savedRows(const QString& request)
    {
        return column(QStringLiteral("SELECT ExamID || '|' || TestCode || '|' || Result || '|' || SIResult || '|' || "
                                     "Remarks FROM tbLABResultExecutivePanel WHERE RequestNum = ? ORDER BY LineID"),
                      {request});
    }
};

// Opens the window once for each index and leaves it without pressing a button, so one case does
// not turn the next into a re-save. LAB-0454 is opened with index 1 and with index 3 and must show
// different packages: the index decides, not the request.
TEST_F(ExecutiveTest, TheHostsIndexChoosesThePackageAndItsTestList)
{
    struct Case {
        int index;
        const char* request;
        const char* package;
        QStringList tests;
    };
    const Case cases[] = {
        {0, "LAB-0451", "275", {"Fasting Blood Sugar", "Total Cholesterol", "Uric Acid", "Creatinine"}},
        {1, "LAB-0454", "276", {"Fasting Blood Sugar", "Total Cholesterol", "Triglycerides", "SGPT (ALT)", "Glycated Hemoglobin"}},
        {2, "LAB-0453", "271", {"Fasting Blood Sugar", "HBsAg Screening", "Drug Test"}},
        {3, "LAB-0454", "274", {"Fasting Blood Sugar", "Total Cholesterol", "HDL Cholesterol", "LDL Cholesterol", "Prostate Specific Antigen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const qm::rt::Date before = qm::rt::Date::now();
        const Run run = road(QLatin1String(c.request), c.index, [&](Form& f) {
            FlexGrid& g = grid(f);
            // Reading the tints moves the grid's current cell down column 2 to the last row. The
            // start position can therefore no longer be read after this call.
            EXPECT_EQ(tintedNames(f), c.tests);
            EXPECT_EQ(g.TextMatrix(1, 0), QLatin1String(c.package));
            // Widths are given in twips but the grid works in whole pixels, so the expected value
            // makes the same round trip. At 15 twips to the pixel 825 is exactly 55 pixels and
            // comes back unchanged, while 3500 does not divide evenly. A column of width 0 is out
            // of sight but can still hold data, as column 0 does with the package code.
            const int widths[] = {0, 0, 3500, 0, 0, 0, 1200, 1000, 1000, 825, 825, 900};
            for (int col = 0; col < 12; ++col)
                EXPECT_EQ(g.ColWidth(col), qm::forms::pixelsToTwips(qm::forms::twipsToPixels(widths[col]))) << col;
            // Start-up: row 1, column 6 was current, where no editor opens.
            EXPECT_FALSE(editor(f).isVisible());
            // The header is loaded, not shown: the hidden pickers hold the clock's moment.
            for (const char* name : {"txtAccNum", "dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime",
                                     "lblLabels_30", "lblLabels_31", "lblLabels_9"})
                EXPECT_TRUE(f.Control(QLatin1String(name)).isHidden()) << name;
            // isHidden tells whether the control itself was hidden. Unlike isVisible it does not
            // depend on the parents, so the answer is the same whichever tab is in front.
            for (const char* name : {"dtReportDate", "dtLRADate", "dtLRATime"})
                EXPECT_FALSE(f.Control(QLatin1String(name)).isHidden()) << name;
            const qm::rt::Date shown = f.Control<qm::forms::DTPicker>(QStringLiteral("dtSubmitted")).Value();
            // Date serials count days, so 2.0 / 1440 is two minutes. The difference is taken
            // without its sign because a moment cut to the minute can lie before the one noted
            // here: opened at 10:00:40, it would read 10:00:00.
            EXPECT_LE(qAbs(shown.serial - before.serial), 2.0 / 1440);
            EXPECT_EQ(tabs(f).Tabs(), 4);
            EXPECT_EQ(tabs(f).TabCaption(3), "&Stool");
            // The pick lists by result code; protein and glucose share one.
            EXPECT_EQ(combo(f, "cboColor").ListCount(), 5);
            EXPECT_EQ(combo(f, "cboAppear").List(2), "Turbid");
            EXPECT_EQ(combo(f, "cboGravity").List(0), "1.005");
            for (const char* name : {"cboProtein", "cboGlucose"}) {
                EXPECT_EQ(combo(f, name).ListCount(), 5) << name;
                EXPECT_EQ(combo(f, name).List(4), "+++") << name;
            }
        }, QString());
        // The checks above sit in a callback that runs only if the window opens, so the script's
        // own failures have to be looked at as well.
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        // The chosen package stays in the context after the window is gone. A later request that
        // chooses none must therefore clear it.
        EXPECT_EQ(ctx().strPackageExamID, QLatin1String(c.package));
    }
}

TEST_F(ExecutiveTest, AnIndexOutsideThePackagesChoosesNoneAndDeletesNoSavedRows)
{
    // A request with a package first ...
    road(QStringLiteral("LAB-0451"), 1, [](Form&) {}, QString());
    ASSERT_EQ(ctx().strPackageExamID, "276");
    // LAB-0452 comes with five saved rows of package 276. They are what a save with an empty grid
    // could wipe out.
    const QStringList before = savedRows(QStringLiteral("LAB-0452"));
    ASSERT_EQ(before.size(), 5);

    // ... then one whose index names none: it shows no package, not the last one.
    for (int index : {4, -1}) {
        // The two values just outside the valid range, one on each side.
        SCOPED_TRACE(index);
        const Run run = road(QStringLiteral("LAB-0452"), index, [](Form& f) {
            EXPECT_EQ(grid(f).Rows(), 1); // the heading row alone
            // A changed box proves that the save really ran. Without it, unchanged test rows could
            // simply mean that nothing was saved at all.
            box(f, "txtResult", 0).setText(QStringLiteral("15.1"));
        });
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        EXPECT_EQ(ctx().strPackageExamID, "");
        EXPECT_EQ(savedRows(QStringLiteral("LAB-0452")), before);
        EXPECT_TRUE(cbc(QStringLiteral("LAB-0452")).startsWith("15.1|"));
        EXPECT_EQ(run.previews, 1);
        // No exam: the report has none to name.
        EXPECT_FALSE(printedText().contains("Executive Package B"));
    }
}

TEST_F(ExecutiveTest, TheEditorTypesIntoTheCellItCoversAndNoOther)
{
    const Run run = road(QStringLiteral("LAB-0451"), 0, [](Form& f) {
        FlexGrid& g = grid(f);
        // Set directly so that the cell already holds text when the editor opens. The "4" typed
        // below is added after it, which gives "5.4".
        g.setTextMatrix(1, 10, QStringLiteral("5."));
        clickCell(f, 1, 10);
        // Over the cell exactly, with its text.
        ASSERT_TRUE(editor(f).isVisible());
        // visualRect answers in the viewport's coordinates. Adding the viewport's position gives
        // the grid's coordinates, and adding the grid's position gives those of its parent, in
        // which the editor's geometry is expressed.
        const QRect cell = g.visualRect(g.model()->index(1, 10)).translated(g.viewport()->geometry().topLeft());
        EXPECT_EQ(editor(f).geometry(), cell.translated(g.geometry().topLeft()));
        EXPECT_EQ(editor(f).Text(), "5.");
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("4")));
        // A cell that is not typed into: the editor goes, and the text stays in the cell it left.
        clickCell(f, 1, 6);
        EXPECT_FALSE(editor(f).isVisible());
        EXPECT_EQ(g.TextMatrix(1, 10), "5.4");

        // A click on another row in the middle of an entry.
        typeInCell(f, 2, 9, QStringLiteral("212"));
        // The editor moves straight from one cell to another. "212" must stay in row 2, and the
        // editor must take the empty text of row 3 instead of carrying the old value along.
        clickCell(f, 3, 9);
        EXPECT_EQ(g.TextMatrix(2, 9), "212");
        EXPECT_EQ(g.TextMatrix(3, 9), "");
        EXPECT_TRUE(editor(f).isVisible());
        EXPECT_EQ(editor(f).Text(), "");
        // And on another row of the same column as the one being typed over, twice.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("6.2")));
        // "6.2" was typed in row 3, column 9. The first click moves the editor down the same
        // column, the second back up to row 3 but into column 11, and neither may copy the value
        // to row 4 or to another column.
        clickCell(f, 4, 9);
        clickCell(f, 3, 11);
        EXPECT_EQ(rowOf(f, 3, {9, 10, 11}), QStringList({"6.2", "", ""}));
        EXPECT_EQ(rowOf(f, 4, {9, 10, 11}), QStringList({"", "", ""}));
        // Typed, then Save at once: the value is saved.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), QStringLiteral("ok")));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The "ok" went into row 3, column 11, where the last click had left the editor, and so is
    // saved as the remark of BUA. No other cell was clicked before Save, so the save itself has to
    // take over the editor's text.
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0451")),
              QStringList({"275|FBS||5.4|", "275|CHOL|212||", "275|BUA|6.2||ok", "275|CREA|||"}));
}

TEST_F(ExecutiveTest, EachButtonSavesEveryTabInOneTransactionAndPrints)
{
    struct Case {
        const char* name;
        const char* request;
        int index;
        bool verifyMode;
        const char* button;
        QStringList verifiers;
        int logbookRows;
    };
    const Case cases[] = {
        {"Save, first save", "LAB-0451", 0, false, "cmdSave", {}, 1},
        // Outside verify mode a verify button records the verification after the statements.
        {"Verify, first save", "LAB-0453", 2, false, "cmdVerify", {"E1002"}, 1},
        // A first save in verify mode finds no logbook row to verify before, and records none after.
        {"Print in verify mode, first save", "LAB-0454", 3, true, "cmdPrint", {}, 1},
        // A re-save in verify mode records it before the statements, once.
        {"Verify in verify mode, re-save", "LAB-0452", 1, true, "cmdVerify", {"E1002"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own database, since a save leaves rows behind. This also empties the
        // print folder, so the text read below comes from this case's report alone.
        fresh();
        // Must follow fresh(), which replaces the entry object and would lose the setting.
        entry->setProperty("VerifyMode", c.verifyMode);
        const QString request = QLatin1String(c.request);
        QString package;
        int rows = 0;
        const qm::rt::Date opened = qm::rt::Date::now();
        const Run run = road(request, c.index, [&](Form& f) {
            package = grid(f).TextMatrix(1, 0);
            rows = grid(f).Rows() - 1;
            // typeInCell adds to what a cell holds. Without this the re-save of LAB-0452 would end
            // up with "98R1" as its first result and "HighRemark 2" as its second remark.
            for (const auto& [row, col] : {std::pair{1, 9}, {1, 10}, {2, 11}})
                grid(f).setTextMatrix(row, col, QString()); // a re-save's values typed anew
            fillBoxes(f);
            typeInCell(f, 1, 9, QStringLiteral("R1"));
            typeInCell(f, 1, 10, QStringLiteral("SI1"));
            typeInCell(f, 2, 11, QStringLiteral("Remark 2"));
        }, QLatin1String(c.button));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        EXPECT_FALSE(run.stayedOpen);
        EXPECT_EQ(run.signatoryShowings, 1);
        EXPECT_EQ(run.previews, 1);

        const QStringList saved = savedRows(request);
        // The count was taken without the heading row, so each test of the package has one saved
        // row, including those left empty.
        ASSERT_EQ(saved.size(), rows);
        EXPECT_TRUE(saved[0].startsWith(package + "|FBS|R1|SI1|")) << saved[0].toStdString();
        EXPECT_TRUE(saved[1].endsWith("|Remark 2")) << saved[1].toStdString();
        // The table has 21 columns read here but the tab only 16 boxes. RBC, MPV, RDW,
        // Reticulocyte and ESR have none and come back empty, hence the five bars at the end.
        EXPECT_EQ(cbc(request), "c0|c1|c2|c3|c4|c5|c6|c7|c8|c9|c10|c11|c12|c13|c14|c15|||||");
        // Boxes and combos are mixed in column order: u0 is the quantity, two combos follow, u1 is
        // the reaction, then come three more combos and the rest of the boxes.
        EXPECT_EQ(urine(request),
                  "u0|Color|Appear|u1|Gravity|Protein|Glucose|u2|u3|u4|u5|u6|u7|u8|u9|u10|u11|u12|u13|u14|u15");
        EXPECT_EQ(stool(request), "s0|s1|s2|s3|s4|s5|s6|s7|s8|s9|s10|s11|s12|s13|s14");
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), c.logbookRows);
        EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {request}),
                  c.verifiers);

        const QString text = printedText();
        EXPECT_TRUE(text.contains("Executive Panel"));
        // The package name is looked up by the code read from the grid, so the check holds for
        // whichever package the case opened.
        EXPECT_TRUE(text.contains(qm::rt::TextOf(scalar(QStringLiteral("SELECT ExamName FROM BUILD_FILE..tbcoLabExam WHERE code = ?"), {package}))));
        EXPECT_TRUE(text.contains("Remark 2"));
        EXPECT_TRUE(text.contains("COMPLETE BLOOD COUNT"));
        EXPECT_TRUE(text.contains("STOOL EXAMINATION"));
        EXPECT_TRUE(text.contains("s14"));

        // LAB-0452 is left out because its logbook row was there before this save and does not
        // carry the moment of opening.
        if (request != QLatin1String("LAB-0452")) {
            // The first save's logbook row: no sample number, both moments the minute of loading.
            auto rs = cn().Execute(QStringLiteral("SELECT EmployeeCode, AccessionNum, SampleSubmitted, LogbookTime "
                                                  "FROM tbLabLogbook WHERE RequestNum = ?"), {request});
            EXPECT_EQ(qm::rt::TextOf(rs->Fields(0)), "E1002");
            EXPECT_EQ(qm::rt::TextOf(rs->Fields(1)), "");
            const qm::rt::Date submitted = qm::rt::CDate(rs->Fields(2));
            EXPECT_EQ(submitted, qm::rt::CDate(rs->Fields(3)));
            EXPECT_LE(qAbs(submitted.serial - opened.serial), 2.0 / 1440);
        }
    }
}

TEST_F(ExecutiveTest, ASavedRequestLoadsEveryTabAndIsSavedOver)
{
    const Run run = road(QStringLiteral("LAB-0452"), 1, [](Form& f) {
        FlexGrid& g = grid(f);
        ASSERT_EQ(g.Rows(), 6);
        // The columns are package code, test code, test name, normal range, result, SI result and
        // remarks.
        EXPECT_EQ(rowOf(f, 2, {0, 1, 2, 6, 9, 10, 11}),
                  QStringList({"276", "CHOL", "Total Cholesterol", "0 - 200", "212", "5.5", "High"}));
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), 6);
        EXPECT_EQ(box(f, "txtResult", 11).Text(), "265,000");
        EXPECT_EQ(box(f, "txtResult", 15).Text(), "Normocytic, normochromic.");
        // A saved colour outside the pick list is shown as saved.
        EXPECT_EQ(combo(f, "cboColor").Text(), "Straw");
        EXPECT_EQ(combo(f, "cboGravity").Text(), "1.020");
        EXPECT_EQ(box(f, "txtUrine", 15).Text(), "");
        EXPECT_EQ(box(f, "txtStool", 9).Text(), "No ova seen");
        EXPECT_EQ(box(f, "txtStool", 12).Text(), "Positive");

        // One result changed, the rest saved again as loaded.
        clickCell(f, 2, 9);
        // setText replaces the loaded "212", where typing would have added to it. The click on the
        // remarks cell then moves "188" into the grid.
        editor(f).setText(QStringLiteral("188"));
        clickCell(f, 2, 11);
        EXPECT_EQ(editor(f).Text(), "High");
        // An emptied editor must clear the saved remark. It is still open when Save is pressed,
        // and the row is expected back as "276|CHOL|188|5.5|".
        editor(f).setText(QString());
        box(f, "txtResult", 0).setText(QStringLiteral("15.0"));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0452")),
              QStringList({"276|FBS|98|5.4|", "276|CHOL|188|5.5|", "276|TRIG|140|1.6|", "276|SGPT|31|31|",
                           "276|HBA1C|5.6|38|"}));
    EXPECT_EQ(cbc(QStringLiteral("LAB-0452")),
              "15.0|0.44|7.2||2|58|0|3|33|4|100|265,000|88|30.1|34.0|Normocytic, normochromic.|||||");
    EXPECT_TRUE(urine(QStringLiteral("LAB-0452")).startsWith("30 mL|Straw|Clear|6.0|1.020|"));
    // Saving over a request adds no second logbook row.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0452")), 1);
    const QString text = printedText();
    EXPECT_TRUE(text.contains("Executive Package B"));
    EXPECT_TRUE(text.contains("188"));
    EXPECT_TRUE(text.contains("Straw"));
    EXPECT_TRUE(text.contains("No ova seen"));
}

TEST_F(ExecutiveTest, FewerSavedRowsThanTestsAndANullBoxLoadAsSaved)
{
    exec("DELETE FROM tbLABResultExecutivePanel WHERE RequestNum = 'LAB-0452' AND TestCode IN ('TRIG', 'SGPT')");
    exec("UPDATE tbLabResultExecutiveCBC SET Platelets = NULL WHERE RequestNum = 'LAB-0452'");
    const Run run = road(QStringLiteral("LAB-0452"), 1, [](Form& f) {
        // The saved rows decide what the grid shows, not the package's full list of five. The
        // three that are left follow one another without gaps.
        EXPECT_EQ(tintedNames(f), QStringList({"Fasting Blood Sugar", "Total Cholesterol", "Glycated Hemoglobin"}));
        EXPECT_EQ(box(f, "txtResult", 11).Text(), "");
        // The box after the null one still gets its own value, so a null does not shift the boxes
        // that follow.
        EXPECT_EQ(box(f, "txtResult", 12).Text(), "88");
    }, QString());
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(ExecutiveTest, EscLeavesWithoutSaving)
{
    const Run run = road(QStringLiteral("LAB-0451"), 0, [](Form& f) {
        // The value is still in the open editor when Esc is pressed. Esc must close the whole
        // window, not just the editor, and drop the value.
        typeInCell(f, 1, 9, QStringLiteral("99"));
        ScriptedUser::pressKey(f, Qt::Key_Escape);
        ScriptedUser::settle();
        EXPECT_FALSE(f.IsLoaded());
    }, QString());
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.signatoryShowings, 0);
    for (const char* table : {"tbLABResultExecutivePanel", "tbLabResultExecutiveCBC", "tbLabLogbook"})
        EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-0451")), 0) << table;
}

// The signatories dialog comes only after a successful save, so Cancel cannot take the save back.
// The window still closes and exactly one report is printed.
TEST_F(ExecutiveTest, ACancelledSignatoriesDialogStillPrints)
{
    const Run run = road(QStringLiteral("LAB-0451"), 0, [](Form& f) { box(f, "txtStool", 0).setText("Brown"); },
                         QStringLiteral("cmdSave"), QStringLiteral("FlatBttn1")); // Cancel
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.signatoryShowings, 1);
    EXPECT_EQ(run.previews, 1);
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(printedFiles().size(), 1);
}

TEST_F(ExecutiveTest, AFailedStatementUndoesTheWholeSave)
{
    // The trigger fires on an update only, so the test needs a request whose urine row is already
    // saved, as it is for LAB-0452.
    fresh(QStringLiteral("CREATE TRIGGER trUrineRefused BEFORE UPDATE ON tbLabResultExecutiveUrine "
                         "BEGIN SELECT raise_error('Urinalysis of ' || OLD.RequestNum || ' refused'); END;"));
    // In verify mode a re-save records the verification before the statements. The failure must
    // therefore undo that row too, which the count of 0 at the end checks.
    entry->setProperty("VerifyMode", true);
    const QStringList rows = savedRows(QStringLiteral("LAB-0452"));
    const QString blood = cbc(QStringLiteral("LAB-0452"));
    QString kept;
    const Run run = road(QStringLiteral("LAB-0452"), 1, [&](Form& f) {
        clickCell(f, 1, 9);
        editor(f).setText(QStringLiteral("250"));
        box(f, "txtResult", 0).setText(QStringLiteral("9.9"));
        // The button is pressed here and not by road(), so that the window can be examined after
        // the failure. The empty button name below makes road() just unload it.
        ScriptedUser::click(f, QStringLiteral("cmdVerify"));
        ScriptedUser::settle();
        // The window stays with what was typed, its buttons back.
        ASSERT_TRUE(f.IsLoaded());
        // Copied out because the window no longer exists once road() returns. The "250" was only
        // put into the editor, so finding it in the grid shows that the attempted save had already
        // taken it over.
        kept = grid(f).TextMatrix(1, 9) + "|" + box(f, "txtResult", 0).Text();
        EXPECT_TRUE(f.Control(QStringLiteral("cmdSave")).isEnabled());
    }, QString());
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt.toStdString(), "Data was not saved! Error: [Procedure 'LAB_Save_ResultExecutiveUrine' failed: Urinalysis of LAB-0452 refused]");
    EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
    EXPECT_EQ(kept, "250|9.9");
    EXPECT_EQ(run.signatoryShowings, 0);
    EXPECT_EQ(run.previews, 0);
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0452")), rows);
    EXPECT_EQ(cbc(QStringLiteral("LAB-0452")), blood);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0452")), 0);
}

TEST_F(ExecutiveTest, TextsAreSentAsTypedBoxesTrimmedCellsNot)
{
    // If this text were pasted into a statement, it would end the string and empty the logbook. It
    // has to arrive in the tables as ordinary text, once through a cell and once through a box.
    const QString sql = QStringLiteral("x'); DELETE FROM tbLabLogbook; --");
    const int logbook = qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabLogbook")));
    const Run run = road(QStringLiteral("LAB-0451"), 0, [&](Form& f) {
        typeInCell(f, 1, 11, QStringLiteral("  O'Neil's  "));
        typeInCell(f, 2, 9, sql);
        clickCell(f, 1, 6);
        typeInBox(f, "txtResult", 15, QStringLiteral("  patient's sample  "));
        typeInBox(f, "txtStool", 14, sql);
        combo(f, "cboColor").setText(QStringLiteral("  Yellow "));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    const QStringList saved = savedRows(QStringLiteral("LAB-0451"));
    ASSERT_EQ(saved.size(), 4);
    // The cell keeps its two blanks on either side, while the remarks box and the colour combo
    // below lose theirs.
    EXPECT_EQ(saved[0], "275|FBS|||  O'Neil's  ");
    EXPECT_EQ(saved[1], "275|CHOL|" + sql + "||");
    EXPECT_TRUE(cbc(QStringLiteral("LAB-0451")).contains("|patient's sample|"));
    EXPECT_TRUE(stool(QStringLiteral("LAB-0451")).endsWith("|" + sql));
    EXPECT_TRUE(urine(QStringLiteral("LAB-0451")).startsWith("|Yellow|"));
    // Exactly one row more: the one for this first save. Any deletion would make the count fall
    // short.
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabLogbook"))), logbook + 1);
}

TEST_F(ExecutiveTest, KeysColoursAndRights)
{
    entry->setProperty("Clerk", true);
    const Run run = road(QStringLiteral("LAB-0451"), 0, [](Form& f) {
        // A clerk: Verify and Print locked in their frame; Save for everybody.
        EXPECT_FALSE(f.Control(QStringLiteral("fraMedTech")).isEnabled());
        EXPECT_TRUE(f.Control(QStringLiteral("cmdSave")).isEnabled());

        typeInBox(f, "txtStool", 13, QStringLiteral("Neg"));
        ScriptedUser::pressKey(f, Qt::Key_Return);
        ScriptedUser::settle();
        const auto focused = [] { return qm::forms::ControlBase::of(QApplication::focusWidget())->asWidget(); };
        EXPECT_EQ(focused(), &box(f, "txtStool", 14));
        const auto base = [](QWidget& w) { return qm::forms::longFromColor(w.palette().color(QPalette::Base)); };
        EXPECT_EQ(base(box(f, "txtStool", 14)), 0xC0FFFF);
        // Taken from the application's palette, so the test does not depend on the desktop's
        // colours.
        const long window = qm::forms::longFromColor(QApplication::palette().color(QPalette::Base));
        // The range includes box 13, which had the focus a moment ago and must have got its normal
        // colour back.
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(base(box(f, "txtStool", i)), window) << i;
        // Enter in the remarks box moves on too, and adds no line.
        ScriptedUser::pressKey(f, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(box(f, "txtStool", 14).Text(), "");
        EXPECT_NE(focused(), &box(f, "txtStool", 14));

        // The urine controls are on this tab. It must be in front first, because a widget on a
        // hidden page cannot take the focus.
        tabs(f).setTab(2);
        ScriptedUser::settle();
        combo(f, "cboGravity").setFocus();
        ScriptedUser::settle();
        EXPECT_EQ(base(combo(f, "cboGravity")), 0xC0FFFF);
        box(f, "txtUrine", 3).setFocus();
        ScriptedUser::settle();
        EXPECT_EQ(base(combo(f, "cboGravity")), window);
        // No key filter: an apostrophe stays one.
        typeInBox(f, "txtUrine", 3, QStringLiteral("'"));
        EXPECT_EQ(box(f, "txtUrine", 3).Text(), "'");
    }, QString());
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

} // namespace

TEST_F(ExecutiveTest, EnterEndsACellsValueAndGoesOnToTheNextRow)
{
    const Run run = road(QStringLiteral("LAB-0451"), 0, [](Form& f) {
        // Qt has no focus widget until a window is active, and the keys below are sent to whatever
        // has the focus.
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        clickCell(f, 1, 9);
        ASSERT_TRUE(editor(f).isVisible());
        // No cell is clicked between the two values. "250" lands in row 2 only if Enter has stored
        // "130", moved the editor down and given it the focus, which is why the focus widget is
        // asked for anew each time.
        for (const char* value : {"130", "250"}) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(value));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ScriptedUser::settle();
        }
        EXPECT_EQ(rowOf(f, 1, {9}), QStringList({"130"}));
        EXPECT_EQ(rowOf(f, 2, {9}), QStringList({"250"}));
        // Two Enters from row 1 lead to row 3, where the editor is open again and still empty.
        EXPECT_EQ(grid(f).Row(), 3);
        EXPECT_TRUE(editor(f).isVisible());
        // On the last row Enter leaves the value where it is, for the save to take.
        clickCell(f, grid(f).Rows() - 1, 10);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(grid(f).Row(), grid(f).Rows() - 1);
        auto& save = f.Control<QWidget>(QStringLiteral("cmdSave"));
        QTest::mouseClick(&save, Qt::LeftButton, Qt::NoModifier, save.rect().center());
        ScriptedUser::settle();
    }, QString());
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Shows that the click inside the callback did save, since road() was given no button to
    // press.
    EXPECT_EQ(run.signatoryShowings, 1);
    // BUA stays empty although the editor stood on it, and the "7" typed in column 10 is saved as
    // the SI result of CREA.
    EXPECT_EQ(savedRows(QStringLiteral("LAB-0451")),
              QStringList({"275|FBS|130||", "275|CHOL|250||", "275|BUA|||", "275|CREA||7|"}));
}
