// A semen analysis request's road: the reference normal values and the twenty-four lists at load,
// a save of every field and the re-open showing each in the list it came from (the third-hour
// motile list and the agglutination from their own columns), the hidden fields sent back
// unchanged, the verification through the signatories dialog, the two reports by exam code, the
// tab click, the sample-number check, and a failing statement leaving nothing of the save.
#include "MicroscopyFixture.h"

#include "platform/forms/SSTab.h"

#include <QApplication>

using namespace microscopy::test;

namespace {

// The tests open the semen window for a demo request through semen(), whose callback sets or reads
// the controls; a button named after the callback is pressed once the callback is done, and the
// returned Run tells which messages and dialogs came up. What a save did is then read from the
// stored columns, from the printed report and from the same request opened again, with unsign()
// called between two saves. The focus tests name no button: they move through the controls inside
// the callback and judge by where the focus lands and which message appears.
class SemenTest : public MicroscopyTest {
protected:
    static TextBox& reference(Form& w, int index) { return w.Control<TextBox>(QStringLiteral("txtNValue"), index); }
    static qm::forms::RichTextBox& remarks(Form& w) { return w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")); }
    // A text of its own for each list, so that a list saved into another's column shows.
    static QString typed(int i) { return QStringLiteral("v%1").arg(i); }
    // Fills the controls only; nothing is stored until Save is pressed. The lists are set directly
    // and not through the keyboard, so the hidden list 10 gets its text too. The finished date is
    // at midnight while the finished time carries the day as well as 10:35, and the re-open
    // compares that whole value.
    static void type(frmSemenAnalysis& w)
    {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2110"));
        for (int i = 0; i < frmSemenAnalysis::kLists; ++i)
            list(w, i).setSelectedText(typed(i));
        remarks(w).setText(QStringLiteral("Abstinence of 4 days; patient's second sample."));
        w.Control<DTPicker>(QStringLiteral("dtFinishedDate")).setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).setValue(Date::fromParts(2027, 1, 6, 10, 35, 0));
    }
};

// No button is pressed here, so what is seen is the state at load, before anything has been saved
// for the request.
TEST_F(SemenTest, ANewRequestOpensWithTheReferenceValuesAndTheListsOnTheFirstTab)
{
    Run run = semen(QStringLiteral("LAB-2110"), [](frmSemenAnalysis& w) {
        EXPECT_EQ(w.Control<qm::forms::SSTab>(QStringLiteral("sstbMain")).Tab(), 0);
        // Time Collected's value is Null, Time Received has none.
        const QStringList expected{"", "", "Alkaline", "2.0 - 5.0 mL", "0 - 2 /hpf", "0 - 5 /hpf", "Few",
                                   "Few to many", "Within 30 mins.", "20 - 250 million/mL"};
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(reference(w, k).Text(), expected[k]) << k;
        EXPECT_EQ(reference(w, 19).Text(), "None");
        EXPECT_EQ(entries(list(w, 20)), QStringList({"None", "Present", "Slight"}));
        EXPECT_EQ(entries(list(w, 3)), QStringList({"1.5 mL", "2.0 mL", "2.5 mL", "3.0 mL"}));
        EXPECT_EQ(list(w, 23).ListCount(), 4);
        EXPECT_FALSE(list(w, 10).isVisibleTo(&w));
        EXPECT_FALSE(w.Control(QStringLiteral("dtLRADate")).isVisibleTo(&w));
        for (const char* p : {"dtReportDate", "dtSubmittedTime", "dtLRATime", "dtFinishedDate"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        // This picker also counts as showing the present moment in the loop above, although its
        // seconds are zero: the clock's time is taken without them.
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtSubmittedTime")).Value().toQDateTime().time().second(), 0);
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), QString());
        // Verify and Print stay off until a result is stored; the re-open after a save, in the
        // next test, finds both on.
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Saves a new request, checks columns and report, then opens and saves it a second time. The
// columns have to be read as well as the re-opened window: two lists exchanged both on saving and
// on loading would still look right on the screen.
TEST_F(SemenTest, EveryListComesBackFromTheColumnItWasSavedTo)
{
    Run first = semen(QStringLiteral("LAB-2110"), [](frmSemenAnalysis& w) { type(w); }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(first.messages.empty()) << first.messages[0].prompt.toStdString();
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2110")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2110")), 0);
    // The lists 19 and 20 go to Result21 and Result20, the remarks to Result25.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2110"), {1, 11, 19, 20, 21, 22, 24}),
              QStringList({"v0", "v10", "v18", "v20", "v19", "v21", "v23"}));
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2110"), {25}),
              QStringList({"Abstinence of 4 days; patient's second sample."}));
    // The reference boxes are never sent.
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2110' "
                                                 "AND (Result26 IS NOT NULL OR Result27 IS NOT NULL)"))), 0);
    ASSERT_EQ(printedFiles().size(), 1);
    // The dot belongs to the check: the revised report's file name goes on with "_revised" at this
    // place, so a shorter prefix would accept either report.
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_SemenAnalysis."))) << printedFiles()[0].toStdString();
    const QString printed = printedText();
    // The two reference texts are expected on paper although the save leaves Result26 and Result27
    // null, so the report does not depend on those columns for them.
    for (const char* text : {"LAB-2110", "SEMEN ANALYSIS", "S26-2110", "v3", "v19", "v20", "v23", "20 - 250 million/mL",
                             "Within 30 mins.", "patient's second sample."})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    // The signature left by the save's dialog is taken off, so that the request can be saved again
    // from the window.
    unsign(QStringLiteral("LAB-2110"));
    Run again = semen(QStringLiteral("LAB-2110"), [](frmSemenAnalysis& w) {
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2110");
        for (int i = 0; i < frmSemenAnalysis::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), typed(i)) << i;
        EXPECT_EQ(remarks(w).Text(), "Abstinence of 4 days; patient's second sample.");
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2027, 1, 6, 10, 35, 0));
        // The callback of the first run never typed a method, and the box was empty on the new
        // request; the text appears once there is a saved result.
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Microscopy, wet mount");
        EXPECT_EQ(reference(w, 2).Text(), "Alkaline");
        EXPECT_TRUE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(again.messages.empty()) << again.messages[0].prompt.toStdString();
    EXPECT_EQ(again.dialogs, 1);
    // The second save writes no second logbook row and keeps every value.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2110")), 1);
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2110"), {11, 20, 21}), QStringList({"v10", "v20", "v19"}));
}

// The request already has a result in the demo data, so the expected values test loading alone,
// without a save by this window before it. Verify is pressed first, then Save on the same request,
// to compare the dialog in both cases.
TEST_F(SemenTest, ASavedRequestShowsItsOwnColumnsAndVerifyGoesThroughTheDialog)
{
    Run run = semen(QStringLiteral("LAB-2111"), [](frmSemenAnalysis& w) {
        EXPECT_EQ(list(w, 0).SelectedText(), "7:00 AM");
        EXPECT_EQ(list(w, 10).SelectedText(), "Normal");
        EXPECT_EQ(list(w, 18).SelectedText(), "50%");
        EXPECT_EQ(list(w, 19).SelectedText(), "40%"); // Result21
        EXPECT_EQ(list(w, 20).SelectedText(), "None"); // Result20
        EXPECT_EQ(list(w, 21).SelectedText(), "60%");
        EXPECT_EQ(list(w, 23).SelectedText(), "70%");
        EXPECT_EQ(remarks(w).Text(), "Abstinence of 3 days; patient's first sample.");
        // Saved without an LRA moment: the hidden pickers show the clock's.
        EXPECT_TRUE(showsNow(w, "dtLRADate"));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtSubmitted")).Value(), Date::fromParts(2026, 12, 22, 8, 5, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 22, 10, 20, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2026, 12, 22, 10, 15, 0));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_TRUE(run.verifierRow);
    // The window records no verification of its own; the dialog records the verifier.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2111")), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT VerifyID FROM tbLabResultSignatory WHERE RequestNum = ?"), {QStringLiteral("LAB-2111")}),
              QStringList({"E1002"}));
    // The hidden list is sent back unchanged.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2111"), {11, 20, 21}), QStringList({"Normal", "None", "40%"}));

    unsign(QStringLiteral("LAB-2111"));
    // The empty callback changes nothing, so this is a plain Save of what was loaded.
    Run saved = semen(QStringLiteral("LAB-2111"), [](frmSemenAnalysis&) {}, QStringLiteral("cmdSave"));
    ASSERT_TRUE(saved.messages.empty()) << saved.messages[0].prompt.toStdString();
    EXPECT_EQ(saved.dialogs, 1);
    // The dialog opens for Save as well as for Verify, but its verifier row shows only after
    // Verify, as the run above found.
    EXPECT_FALSE(saved.verifierRow);
}

TEST_F(SemenTest, TheRevisedExamPrintsTheRevisedReport)
{
    Run run = semen(QStringLiteral("LAB-2112"), [](frmSemenAnalysis& w) { type(w); }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    ASSERT_EQ(printedFiles().size(), 1);
    // The file name tells the reports apart more surely than the title: "SEMEN ANALYSIS" is also
    // contained in "SEMEN ANALYSIS (REVISED)".
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_SemenAnalysis_revised"))) << printedFiles()[0].toStdString();
    const QString printed = printedText();
    for (const char* text : {"LAB-2112", "SEMEN ANALYSIS (REVISED)", "v13", "v14"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
}

TEST_F(SemenTest, AClickOnATabPutsTheCursorInTheRemarks)
{
    Run run = semen(QStringLiteral("LAB-2110"), [](frmSemenAnalysis& w) {
        auto& tabs = w.Control<qm::forms::SSTab>(QStringLiteral("sstbMain"));
        tabs.setTab(1);
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &remarks(w));
        // An apostrophe typed into a box arrives as a back-quote.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("rtfComments"), QStringLiteral("it's")));
        EXPECT_EQ(remarks(w).Text(), "it`s");
        tabs.setTab(0);
        ScriptedUser::settle();
        // Only the leaving of the remarks is checked on the way back to the first tab, not which
        // control takes the focus.
        EXPECT_NE(QApplication::focusWidget(), &remarks(w));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(SemenTest, ABlankSampleNumberIsRefusedAndAFilledOneMovesOnToTheSubmittedTime)
{
    Run run = semen(QStringLiteral("LAB-2110"), [](frmSemenAnalysis& w) {
        auto& acc = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        // Three blanks and not an empty text: a sample number made only of spaces has to be
        // refused like a missing one.
        acc.setText(QStringLiteral("   "));
        acc.setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &w.Control(QStringLiteral("txtAccNum")));
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-7")));
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &w.Control(QStringLiteral("dtSubmittedTime")));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // One message for two presses of Return: the blank number brings it up, the filled one passes
    // silently. The ASSERT guards the reading of element 0 below.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
}

TEST_F(SemenTest, AnEntryTimeLeftAtTheReportedMomentIsRefused)
{
    Run run = semen(QStringLiteral("LAB-2110"), [](frmSemenAnalysis& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2110"));
        // Focus changes reach a window's controls only while it is the active one, and the check
        // under test runs when the focus leaves a picker.
        QApplication::setActiveWindow(&w);
        ScriptedUser::settle();
        // The reported date and a time on day 0 add up to the reported moment.
        w.Control<DTPicker>(QStringLiteral("dtReportDate")).setValue(Date::fromParts(2026, 12, 21));
        // Half a day is 12:00, so the reported date at midnight plus 0.5 gives 2026-12-21 12:00,
        // exactly the submitted time set next.
        w.Control<DTPicker>(QStringLiteral("dtReportTime")).setValue(Date{0.5});
        w.Control<DTPicker>(QStringLiteral("dtSubmittedTime")).setValue(Date::fromParts(2026, 12, 21, 12, 0, 0));
        // Typing an empty text only moves the focus into the control. Entering the submitted time
        // works; moving on to the method box must then fail, because the picker still holds the
        // reported moment and keeps the focus. At 9:00 the two moments differ and the same move
        // succeeds.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("dtSubmittedTime"), QString()));
        EXPECT_FALSE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
        w.Control<DTPicker>(QStringLiteral("dtSubmittedTime")).setValue(Date::fromParts(2026, 12, 21, 9, 0, 0));
        EXPECT_TRUE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "Please input the sample submitted time.");
    EXPECT_EQ(run.messages[0].title, "Message");
}

// Makes a different statement of the save fail in each pass, on the same request. The second pass
// relies on the first having left nothing behind, for the counts must again be 0.
TEST_F(SemenTest, AFailingStatementLeavesNothingOfTheSave)
{
    for (const char* fault : {"logbook", "widal/LAB-2110"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        // Starts as false, so that a callback that stops before reaching the assignment fails the
        // test too.
        bool kept = false;
        Run run = semen(QStringLiteral("LAB-2110"), [&kept](frmSemenAnalysis& w) {
            type(w);
            // Save is clicked inside the callback, and not named as the button to press
            // afterwards, because the window has to be looked at after the failure: it must still
            // be open with the typed texts in place, ready for another try.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && list(w, 19).SelectedText() == QLatin1String("v19") &&
                   remarks(w).Text().startsWith(QLatin1String("Abstinence"));
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        // Only the start of the message is compared, since the text in the brackets depends on the
        // error.
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        // LAB-2110 has no rows of its own before the save, so 0 in both tables means that whatever
        // was written ahead of the failing statement was rolled back with it.
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-2110")), 0) << table;
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

} // namespace
