// A urinalysis request's road: the pick lists bound (WBC and RBC on one list), a new request's
// defaults, Enter moving on and to the second screen, the save of all 36 values with its logbook
// row and the exam's reagent posted once per request, the re-open, the report by paper size (also
// after a cancelled dialog), the verifier of this request, and faults that leave nothing.
#include "UrinalysisFixture.h"

#include <QApplication>

using namespace urinalysis::test;

namespace {

// Expected in two lists, 6 and 7, which share one set of entries.
const QStringList kCellCounts{"0 - 2", "2 - 5", "5 - 8", "TNTC"};

// LAB-1900 has no saved result. No button is named, so the run looks at the window and saves
// nothing.
TEST_F(UrinalysisTest, ANewRequestOpensOnTheFirstScreenWithBoundListsAndOnlySaveOn)
{
    Run run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) {
        EXPECT_EQ(tabs(w).Tab(), 0);
        EXPECT_EQ(entries(list(w, 0)), QStringList({"Light Yellow", "Yellow", "Dark Yellow", "Amber", "Reddish"}));
        EXPECT_EQ(entries(list(w, 6)), kCellCounts);
        EXPECT_EQ(entries(list(w, 7)), kCellCounts); // not list 7
        EXPECT_EQ(entries(list(w, 13)), QStringList({"None", "Few", "Budding"}));
        EXPECT_EQ(entries(pad(w, 0)), QStringList({"Negative", "Positive (+)"}));
        EXPECT_EQ(entries(pad(w, 5)), QStringList({"Negative", "+1"}));
        // The lists have entries but none may be selected; a preselected finding could be saved
        // without anyone having chosen it.
        for (int i = 0; i < frmUrinalysis::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), QString()) << i;
        for (int i = 0; i < frmUrinalysis::kCounts; ++i)
            EXPECT_EQ(flow(w, i).Text(), QString()) << i;
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), QString());
        // The two dtLRA pickers are checked for the present moment although the next loop expects
        // them to be hidden.
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime", "dtReportDate",
                              "dtReportTime", "dtLRADate", "dtLRATime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        for (const char* hidden : {"dtLRADate", "dtLRATime", "lblLRA"})
            EXPECT_FALSE(w.Control(QLatin1String(hidden)).isVisibleTo(&w)) << hidden;
        // The report time is visible but cannot be changed by the user.
        EXPECT_FALSE(w.Control(QStringLiteral("dtReportTime")).isEnabledTo(&w));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Calls the key handler directly and follows two results, the key code it leaves behind and the
// control that then has the focus.
TEST_F(UrinalysisTest, EnterMovesOnAndTheLastListOfTheFirstScreenOpensTheSecond)
{
    Run run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) {
        // The sample number first, or leaving it would stop at its check.
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("U26-1900"));
        list(w, 0).setFocus();
        // 13 is the code of Enter. The handler takes the variable by reference and sets it to 0 to
        // say that the key has been used up.
        int KeyAscii = 13;
        list(w, 0).KeyPress(KeyAscii);
        ScriptedUser::settle();
        EXPECT_EQ(KeyAscii, 0);
        EXPECT_EQ(tabs(w).Tab(), 0);
        // From list 0 the focus goes to list 1, with the first screen still showing.
        EXPECT_EQ(QApplication::focusWidget(), &list(w, 1));

        // List 13 is the last of the fourteen, so there is no next list and Enter has to change
        // the screen.
        list(w, 13).setFocus();
        KeyAscii = 13;
        list(w, 13).KeyPress(KeyAscii);
        ScriptedUser::settle();
        EXPECT_EQ(tabs(w).Tab(), 1);
        // The focus lands on box 1, not on box 0.
        EXPECT_EQ(QApplication::focusWidget(), &rich(w, 1));

        // Any other key is left to the list.
        KeyAscii = 'a';
        list(w, 13).KeyPress(KeyAscii);
        EXPECT_EQ(KeyAscii, 'a');
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Follows one request through its first save, the stored rows, the printed page and a second save,
// so the later parts depend on what the earlier ones stored.
TEST_F(UrinalysisTest, AFirstSaveWritesEveryValueTheLogbookRowAndOneStockCardLine)
{
    Run run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) { type(w); }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_FALSE(run.verifierRow); // a save without verification
    // The 29 numbered result columns are compared in one go; the sample number, method and moments
    // are stored elsewhere or under other names and follow one by one.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1900"), resultColumns()), typedRow());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1900")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1900")), 0);
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT AccessionNum FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1900'"))),
              "U26-1900");
    // Day and time come from two pickers and are stored as one moment, 4 January 2027 at 08:05.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT samplesubmitted FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1900'"))),
              Date::fromParts(2027, 1, 4, 8, 5, 0));
    // The hidden picker holds the present moment, yet nothing may be stored from it.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1900'")).isNull());
    // The finished moment is kept in the request's own row, not in the result row.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT DateFinished FROM tbLabRequest WHERE RequestNum = 'LAB-1900'"))),
              Date::fromParts(2027, 1, 4, 9, 15, 0));
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT Method FROM tbLabResultHeader WHERE RequestNum = 'LAB-1900'"))),
              "Reagent strip");

    // The posting is dated by the day of the save, not by the 4 January 2027 typed as the finished
    // day.
    const QString today = qm::rt::Format(Date::today(), QStringLiteral("mm/dd/yyyy"));
    // Among the values are the request with its L, the exam's reagent, the charge reference, a
    // quantity of 1 and, in two places, the employee signed in by the fixture.
    EXPECT_EQ(stockCardLine(QStringLiteral("LAB-1900")),
              QStringList({"CS", "", "LLAB-1900", "RG-UA-STRIP", today, "CS", "CHG-26-1900", "1", "0", "0", "E1002", "PRN",
                           "", "D", "E1002", "LAB-CM", "LAB-CM", "OPD", "", "", "I", "0", "1", "", "0", "", "", "",
                           "1", "0", "", "", ""}));
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1900")), 1);

    // Half page: the first report, without the counts per microlitre.
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // Taken from the different groups of controls, so a group missing from the report would be
    // noticed.
    for (const char* text : {"LAB-1900", "URINALYSIS", "U26-1900", "list 0", "list 13", "box 1", "pad 5",
                             "Midstream, clean catch."})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
    // These two headings belong to the other paper sizes, the whole page and the new format.
    for (const char* text : {"ROUTINE URINALYSIS", "FLOW CYTOMETRY"})
        EXPECT_FALSE(printed.contains(QLatin1String(text))) << text;

    // The re-open shows each value as saved, the finished moment and method among them; a second
    // save writes no second logbook row and posts nothing more.
    Run again = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) {
        for (int i = 0; i < frmUrinalysis::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), QStringLiteral("list %1").arg(i)) << i;
        for (int i = 0; i < frmUrinalysis::kBoxes; ++i)
            EXPECT_EQ(rich(w, i).Text(), QStringLiteral("box %1").arg(i)) << i;
        for (int i = 0; i < frmUrinalysis::kPads; ++i)
            EXPECT_EQ(pad(w, i).SelectedText(), QStringLiteral("pad %1").arg(i)) << i;
        for (int i = 0; i < frmUrinalysis::kCounts; ++i)
            EXPECT_EQ(flow(w, i).Text(), QString::number(10 + i)) << i;
        EXPECT_EQ(w.Control<RichTextBox>(QStringLiteral("rtfComments")).Text(), "Midstream, clean catch.");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "U26-1900");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Reagent strip");
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtSubmittedTime")).Value(), Date::fromParts(2027, 1, 4, 8, 5, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2027, 1, 4, 9, 15, 0));
        // Nothing was stored for this moment, so the re-opened window shows the present one again.
        EXPECT_TRUE(showsNow(w, "dtLRATime"));
        EXPECT_TRUE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
        // One changed finding is enough to show that the second save updates the row.
        list(w, 0).setSelectedText(QStringLiteral("Amber"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(again.failures.isEmpty()) << again.failures.join('\n').toStdString();
    // Result1 belongs to list 0, the one changed in the second run.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1900"), {1}), QStringList({"Amber"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1900")), 1);
    // Still one line: saving the same request again must not take another reagent from the stock.
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1900")), 1);
}

// Reads a request from the demo data, not one saved by a test, so loading is checked apart from
// saving.
TEST_F(UrinalysisTest, ASavedRequestShowsItsResultAndTheRequestsFinishedMoment)
{
    Run run = urinalysis(QStringLiteral("LAB-1901"), [](frmUrinalysis& w) {
        EXPECT_EQ(list(w, 0).SelectedText(), "Dark Yellow");
        EXPECT_EQ(list(w, 6).SelectedText(), "5 - 8");
        EXPECT_EQ(list(w, 7).SelectedText(), "0 - 2");
        EXPECT_EQ(list(w, 13).SelectedText(), "None");
        EXPECT_EQ(rich(w, 1).Text(), "Calcium oxalate: few");
        EXPECT_EQ(pad(w, 0).SelectedText(), "Positive (+)");
        EXPECT_EQ(flow(w, 2).Text(), "40");
        EXPECT_EQ(w.Control<RichTextBox>(QStringLiteral("rtfComments")).Text(), "Patient on antibiotics.");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Reagent strip and microscopy");
        // The finished and the reported moment lie five minutes apart, 09:40 and 09:45, so pickers
        // filled from each other's value would be noticed.
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2026, 12, 25, 9, 40, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 25, 9, 45, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtSubmitted")).Value(), Date::fromParts(2026, 12, 25, 8, 30, 0));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Covers sizes 1 and 2 through the dialog; the half page is printed by the first-save test.
TEST_F(UrinalysisTest, ThePaperSizeChoosesTheReportAndNewFormatIsOffered)
{
    struct Case {
        int paper;
        const char* shows;
        const char* lacks;
    };
    const Case cases[] = {
        {1, "ROUTINE URINALYSIS", "FLOW CYTOMETRY"},  // whole page
        {2, "FLOW CYTOMETRY", "ROUTINE URINALYSIS"},  // new format
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        // Removes the prints of the pass before, so that the count of one file below belongs to
        // this pass. The folder goes with them and has to be made again.
        QDir(prints.path()).removeRecursively();
        QDir().mkpath(prints.path());
        bool offered = false;
        Run run = urinalysis(QStringLiteral("LAB-1901"), [](frmUrinalysis&) {}, QStringLiteral("cmdPrint"), c.paper,
                             [&offered, &c](ScriptedUser& user) {
                                 // This handler chooses the paper itself, because it also has to
                                 // look at the third option while the dialog is open.
                                 user.onModal(QStringLiteral("frmMedTech"), [&offered, &c](Form& f) {
                                     offered = f.Control(QStringLiteral("optPaperSize"), 2).isVisibleTo(&f);
                                     ScriptedUser::click(f, QStringLiteral("optPaperSize"), c.paper);
                                     ScriptedUser::click(f, QStringLiteral("cmdFinish"));
                                 });
                                 // The report is printed from the viewer's own button; without
                                 // that click there would be no file to read.
                                 user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
                                     f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
                                 });
                             });
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        EXPECT_TRUE(offered);
        ASSERT_EQ(printedFiles().size(), 1);
        const QString printed = printedText();
        EXPECT_TRUE(printed.contains(QLatin1String(c.shows)));
        EXPECT_FALSE(printed.contains(QLatin1String(c.lacks)));
        EXPECT_TRUE(printed.contains(QStringLiteral("Dark Yellow")));
    }
    // The file name can be asked for without a window: an empty value type gives the new format, H
    // the half page.
    EXPECT_EQ(frmUrinalysis::ReportFile(QString()), "\\LabPrint_Urinalysis_NewFormat.RPT");
    EXPECT_EQ(frmUrinalysis::ReportFile(QStringLiteral("H")), "\\LabPrint_Urinalysis.RPT");
}

// Chooses the whole page and then cancels. The save comes before this dialog, so cancelling does
// not stop the report.
TEST_F(UrinalysisTest, ACancelledDialogStillPrints)
{
    Run run = urinalysis(QStringLiteral("LAB-1901"), [](frmUrinalysis&) {}, QStringLiteral("cmdSave"), 0,
                         [](ScriptedUser& user) {
                             user.onModal(QStringLiteral("frmMedTech"), [](Form& f) {
                                 ScriptedUser::click(f, QStringLiteral("optPaperSize"), 1);
                                 ScriptedUser::click(f, QStringLiteral("FlatBttn1")); // "&Cancel"
                             });
                             user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
                                 f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
                             });
                         });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The window closes as it does after a finished dialog.
    EXPECT_FALSE(run.stayedOpen);
    ASSERT_EQ(printedFiles().size(), 1);
    // The heading of the whole page shows that the size chosen before Cancel was still used.
    EXPECT_TRUE(printedText().contains(QStringLiteral("ROUTINE URINALYSIS")));
}

// Switches between two requests on purpose: LAB-1901 has a recorded verifier, E1003, who must not
// turn up in the verification of LAB-1900.
TEST_F(UrinalysisTest, TheVerificationRecordsTheVerifierOfThisRequestNeverAnothers)
{
    // LAB-1901's recorded verifier is E1003: a plain save's dialog keeps it as its verifier.
    exec(QStringLiteral("INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate) "
                        "VALUES ('LAB-1901', 'E1001', 'E1003', '', '2026-12-25 09:50:00')"));
    Run run = urinalysis(QStringLiteral("LAB-1901"), [](frmUrinalysis&) {}, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // A plain save writes no verification, even though a verifier is on record for the request.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1901")), 0);

    // A first save of LAB-1900 in verify mode has no logbook row yet: no verification. The next
    // records the signed-in employee, not the verifier the dialog kept for LAB-1901.
    entry->setProperty("VerifyMode", true);
    run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) { type(w); }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1900")), 0);
    // Goes through LAB-1901 once more, so that its verifier is the last one the dialog has dealt
    // with before LAB-1900 is saved.
    run = urinalysis(QStringLiteral("LAB-1901"), [](frmUrinalysis&) {}, QStringLiteral("cmdSave"));
    run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis&) {}, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The whole column is compared, so this also shows that there is exactly one verification row.
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = 'LAB-1900'")),
              QStringList({"E1002"}));

    // Verify outside verify mode records once, after the statement, with the dialog's verifier row shown.
    entry->setProperty("VerifyMode", false);
    // Clears the rows of the earlier steps, so the row found below can come from cmdVerify alone.
    exec(QStringLiteral("DELETE FROM tbLabVerification"));
    run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis&) {}, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.verifierRow);
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = 'LAB-1900'")),
              QStringList({"E1002"}));
}

TEST_F(UrinalysisTest, TheExamsReagentIsPostedOnlyWhenConfiguredAndNotPostedBefore)
{
    // Each case has a statement that prepares the database and the number of stock-card lines
    // expected after the save.
    struct Case {
        const char* name;
        const char* setUp;
        int lines;
    };
    // In this order: each save of LAB-1900 finds the request's line, if any, removed before.
    const Case cases[] = {
        {"posted before", "INSERT INTO Inventory..tbInvStockCard (Code1, ReagentRef, RefNo, ItemCode, PostDate, ChargeRef) "
                          "VALUES ('CS', '', 'LLAB-1900', 'RG-UA-STRIP', '2026-12-27 08:00:00', 'CHG-26-1900')", 1},
        {"a blank reagent", "UPDATE BUILD_FILE..tbcoLabExamReagent SET ReagentID = '  ' WHERE LabExamID = 'CM001'", 0},
        {"no reagent setting", "DELETE FROM BUILD_FILE..tbcoLabExamReagent WHERE LabExamID = 'CM001'", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes to the reagent setting are not undone between the passes; the last case
        // deletes the row that the second one has blanked.
        exec(QLatin1String(c.setUp));
        Run run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) { type(w); }, QStringLiteral("cmdSave"));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        // The result has to be saved in all three cases: a missing reagent stops the posting, not
        // the save.
        EXPECT_EQ(count(QStringLiteral("tbLabResultHcodes"), QStringLiteral("LAB-1900")), 1);
        // In the first case the 1 is the line inserted by the set-up, so the save has added none.
        // In the other two there is no reagent to post.
        EXPECT_EQ(stockLines(QStringLiteral("LAB-1900")), c.lines);
        // Otherwise the line of the first case would still be there, and the other two could not
        // expect 0.
        exec(QStringLiteral("DELETE FROM Inventory..tbInvStockCard WHERE RefNo = 'LLAB-1900'"));
    }
}

// Tries three faults in turn on one unsaved request, then the same save without a fault.
TEST_F(UrinalysisTest, AFailingSaveLeavesNothingAndKeepsWhatWasTyped)
{
    for (const char* fault : {"logbook", "widal/LAB-1900", "stockcard"}) {
        SCOPED_TRACE(fault);
        // Written before the window opens; the matching trigger refuses its statement once the
        // save gets there.
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        bool kept = false;
        Run run = urinalysis(QStringLiteral("LAB-1900"), [&kept](frmUrinalysis& w) {
            type(w);
            // Pressed inside the work and not named as the run's button, because the window has to
            // be looked at right after the refusal, while it is still open.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            // Samples the last list and the last count: with type(), list 13 holds its own text
            // and count 4 holds 14.
            kept = w.IsLoaded() && list(w, 13).SelectedText() == QLatin1String("list 13") &&
                   flow(w, 4).Text() == QLatin1String("14");
        });
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        EXPECT_TRUE(kept);
        // The dialog with the paper size must not appear when nothing was saved, and so nothing is
        // printed either.
        EXPECT_EQ(run.dialogs, 0);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_TRUE(printedFiles().isEmpty());
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes", "tbLabResultHeader", "tbLabVerification"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-1900")), 0) << table;
        // The stock card is in another database, Inventory, and still has to be taken back
        // together with the result.
        EXPECT_EQ(stockLines(QStringLiteral("LAB-1900")), 0);
        // The first save test shows that a save fills this moment in the request, so Null means
        // that this change was undone as well.
        EXPECT_TRUE(scalar(QStringLiteral("SELECT DateFinished FROM tbLabRequest WHERE RequestNum = 'LAB-1900'")).isNull());
    }
    // An empty word matches none of the triggers.
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    Run run = urinalysis(QStringLiteral("LAB-1900"), [](frmUrinalysis& w) { type(w); }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(run.messages.empty());
    // One line and no more: the three refused saves have left nothing that would block or double
    // the posting.
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1900")), 1);
}

// Separates two ways of entry: text typed key by key passes the window's filters, text set by code
// does not.
TEST_F(UrinalysisTest, BadInputIsCheckedOrSavedExactlyAsTyped)
{
    // Holds what could upset a statement or a conversion: a quote, SQL words, double quotes, a
    // letter outside ASCII and a percent sign.
    const QString odd = QStringLiteral("x'); DELETE FROM tbLabRequest; -- \"ü\", 50%");
    Run run = urinalysis(QStringLiteral("LAB-1900"), [&odd](frmUrinalysis& w) {
        TextBox& sample = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        // Blanks are no sample number: the message, and the focus stays.
        sample.setText(QStringLiteral("   "));
        // Validate sets this by reference; true keeps the focus in the box.
        bool Cancel = false;
        sample.Validate(Cancel);
        EXPECT_TRUE(Cancel);
        // At most 15 characters typed.
        sample.setText(QString());
        // Nineteen characters are typed and the first fifteen stay. A failing ASSERT here leaves
        // just the lambda, not the whole test.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("U26-1900-ABCDEFGHIJ")));
        EXPECT_EQ(sample.Text(), "U26-1900-ABCDEF");
        // An apostrophe typed anywhere arrives as a back-quote.
        tabs(w).setTab(3);
        // Lets the change of screen finish before typing, since the count box is on the fourth
        // screen.
        ScriptedUser::settle();
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtResult"), QStringLiteral("it's"), 0));
        EXPECT_EQ(flow(w, 0).Text(), "it`s");
        // Set by code, a text goes to the database as it is.
        list(w, 3).setSelectedText(odd);
        rich(w, 2).setText(odd);
        // The blank in front must still be there in the saved column.
        flow(w, 1).setText(QStringLiteral(" 12")); // untrimmed (trailing blanks the server drops)
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The single message comes from the check of the blank number; the save itself adds none.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
    // Maps the controls to their columns: list 3 is Result4, box 2 is Result17, and counts 0 and 1
    // are Result27 and Result28.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1900"), {4, 17, 27, 28}), QStringList({odd, odd, "it`s", " 12"}));
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT AccessionNum FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1900'"))),
              "U26-1900-ABCDEF");
    // The odd text names this table in a DELETE, so rows still being there shows that it was
    // stored and not run.
    EXPECT_GT(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), 0);
}

} // namespace
