// The template's buttons and its save-and-print driver on a small result window: which buttons
// verify, how each variant sets up the signatories dialog, when the report prints, and what a
// failed save leaves.
#include "TemplateFixture.h"

#include "platform/forms/CommandButton.h"
#include "entry/ResultWindow.h"
#include "platform/com/Registry.h"
#include "platform/forms/MousePointer.h"
#include "support/PrivateCups.h"
#include "support/SmallDisk.h"

using namespace forms_common::test;
using namespace qm::forms;

namespace {

class DriverTest : public TemplateTest {};

// Each button is run under both families with the rest of the template unchanged, so a difference
// between two rows with the same button comes from the family alone.
TEST_F(DriverTest, ButtonsVerifyByFamilyAndEverySavingButtonSignsAndPrints)
{
    struct Case {
        ButtonFamily family;
        const char* button;
        bool dialogVerify; // what the dialog's Verify was while it showed
        bool verifierRow;
        bool recordsVerification;
    };
    // The dialog's Verify and the recorded verification are separate things. Under First,
    // cmdVerify shows the dialog with Verify on and writes one verification; under Second the same
    // button shows it with Verify off, yet the verifier row is there and the verification is still
    // written.
    const Case cases[] = {
        {ButtonFamily::First, "cmdSave", false, false, false},
        {ButtonFamily::First, "cmdVerify", true, true, true},
        {ButtonFamily::First, "cmdPrint", true, true, true},
        {ButtonFamily::Second, "cmdSave", false, false, false},
        {ButtonFamily::Second, "cmdVerify", false, true, true},
        {ButtonFamily::Second, "cmdPrint", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum = 'LAB-0008'"));
        // Verifications add up from save to save. Without this delete the cmdPrint case would also
        // count the row written by the cmdVerify case before it and find 2 where it expects 1.
        exec(QStringLiteral("DELETE FROM tbLabVerification"));
        dialog->showings.clear();
        // The printed files are not removed between cases, so each case compares with its own
        // starting count instead of a fixed number.
        const int printedBefore = printedFiles();
        ResultTemplate t = TestResultForm::defaultTemplate();
        t.family = c.family;
        TestResultForm& w = open(t);
        ScriptedUser user;
        // The answer has to be waiting before the click, because the dialog opens and closes
        // inside it.
        signNext(user);
        ASSERT_TRUE(ScriptedUser::click(w, QLatin1String(c.button)));

        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_EQ(dialog->showings.size(), 1u);
        EXPECT_EQ(dialog->showings[0].verify, c.dialogVerify);
        EXPECT_EQ(dialog->showings[0].verifierRow, c.verifierRow);
        EXPECT_EQ(dialog->showings[0].request, "LAB-0008");
        // The recorded showing holds Verify as it was while the dialog was up; this is the value
        // afterwards. A flag left on would carry over into the next save, since the same dialog
        // object serves them all.
        EXPECT_FALSE(dialog->Verify);
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0008")), c.recordsVerification ? 1 : 0);
        EXPECT_EQ(w.log, QStringList({"Save_Entries", "Print_Result"}));
        EXPECT_EQ(printedFiles(), printedBefore + 1);
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_EQ(Screen_MousePointer(), vbDefault);
    }
    EXPECT_TRUE(printedText().contains(QStringLiteral("Exam CH003 result 5.2 sample S26-0808")));
}

// The empty log shows that neither Save_Entries nor Print_Result was called, and the empty list
// from the scripted user that closing asked the user nothing.
TEST_F(DriverTest, ExitClosesWithoutSaving)
{
    TestResultForm& w = open();
    ScriptedUser user;
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdExam")));
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(w.log.isEmpty());
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 0);
    EXPECT_TRUE(user.shown().empty());
}

TEST_F(DriverTest, EachVariantSetsUpTheDialogAndPrintsAsItsRowSays)
{
    // The fields verify and cancel are what the user does: which button is clicked and how the
    // dialog is left. The others are what must follow. Where shown is false the row and paper
    // fields are not checked.
    struct Case {
        const char* name;
        DriverVariant variant;
        bool verify;
        bool cancel;
        bool shown;
        bool verifierRow, medTechRow, paperShown, newFormat;
        bool printed;
    };
    // Cancel does not mean the same in each variant: A and D still print after it, while F, H and
    // a cancelled verify under B do not. The button matters as well: B2 offers the paper sizes on
    // a save but not on a verify, and D adds the verifier row on a verify only.
    const Case cases[] = {
        {"A cancelled", DriverVariants::A, false, true, true, true, true, false, false, true},
        {"A2", DriverVariants::A2, false, false, false, false, false, false, false, true},
        {"B", DriverVariants::B, false, false, true, false, true, false, false, true},
        {"B verify cancelled", DriverVariants::B, true, true, true, true, true, false, false, false},
        {"B1 paper", DriverVariants::B1_PaperSize, false, false, true, true, true, true, false, true},
        {"B2", DriverVariants::B2, false, false, true, false, true, true, false, true},
        {"B2 verify", DriverVariants::B2, true, false, true, true, true, false, false, true},
        {"C verify", DriverVariants::C, true, false, true, false, false, true, false, true},
        {"D cancelled", DriverVariants::D, false, true, true, false, true, true, true, true},
        {"D verify", DriverVariants::D, true, false, true, true, true, true, true, true},
        {"E", DriverVariants::E, false, false, true, true, true, false, false, true},
        {"F cancelled", DriverVariants::F, false, true, true, false, true, true, false, false},
        {"H cancelled", DriverVariants::H, false, true, true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->showings.clear();
        dialog->ShowPaperSizeOption = false;
        dialog->Pathologist.clear();
        const int printedBefore = printedFiles();
        ResultTemplate t = TestResultForm::defaultTemplate();
        // Under the second family the button does not turn on the dialog's Verify by itself, as
        // the first test's table shows, so a Verify seen here comes from the variant.
        t.family = ButtonFamily::Second;
        t.variant = c.variant;
        TestResultForm& w = open(t);
        // Every case gets a name in the window, so a variant without a pathologist box must be
        // seen to leave the dialog's field empty although there was something to copy.
        w.ui.txtDoctorName->setText(QStringLiteral("Ken Nakamura, M.D."));
        ScriptedUser user;
        if (c.shown)
            signNext(user, c.cancel);
        ASSERT_TRUE(ScriptedUser::click(w, c.verify ? QStringLiteral("cmdVerify") : QStringLiteral("cmdSave")));

        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        // This has to stop the test on a mismatch, since the checks below read the first showing
        // and there would be none to read.
        ASSERT_EQ(dialog->showings.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            const TestMedTech::Showing& s = dialog->showings[0];
            EXPECT_EQ(s.verifierRow, c.verifierRow);
            EXPECT_EQ(s.medTechRow, c.medTechRow);
            EXPECT_EQ(s.paperShown, c.paperShown);
            EXPECT_EQ(s.newFormat, c.newFormat);
            EXPECT_EQ(s.verify, c.verify && c.variant.verifyOnVerify);
            EXPECT_EQ(s.pathologist.toStdString(), c.variant.pathologistBox ? "Ken Nakamura, M.D." : "");
        }
        EXPECT_EQ(printedFiles(), printedBefore + (c.printed ? 1 : 0));
        // The window closes in every case, also where the cancel held back the print.
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_FALSE(dialog->Verify);
    }
}

TEST_F(DriverTest, WindowSettingsGoInBeforeTheDialogShows)
{
    TestResultForm& w = open();
    w.extraSettings = [](Signatories& d, bool) { d.SelectPaperOption(1); };
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    ASSERT_EQ(dialog->showings.size(), 1u);
    EXPECT_EQ(dialog->showings[0].paperOption, 1);
    EXPECT_EQ(dialog->PaperSize, "W");
}

TEST_F(DriverTest, AFailedSaveKeepsTheWindowWithItsValuesAndPrintsNothing)
{
    // While this row says 'result' the save of a result is refused, and the refusal's text ends
    // the message checked below. Emptying the row further down lifts the fault.
    exec(QStringLiteral("UPDATE tbTestFault SET What = 'result'"));
    TestResultForm& w = open();
    w.ui.buttons->cmdPrint().setEnabled(false); // as the rights check left it
    ScriptedUser user;
    // This text exists only in the window, so finding it again after the failure shows that the
    // window was neither reloaded nor cleared.
    ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QStringLiteral("Enzymatic")));
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdVerify")));

    const auto messages = user.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
    EXPECT_TRUE(messages[0].prompt.endsWith(QStringLiteral("the result was refused]"))) << messages[0].prompt.toStdString();
    EXPECT_EQ(messages[0].title, "Save_Entries of Result Entry Class");
    EXPECT_EQ(messages[0].icon, vbCritical);
    // No answer was prepared for the dialog, because a save that fails must end before anybody is
    // asked to sign.
    EXPECT_TRUE(user.modals().empty());
    EXPECT_EQ(printedFiles(), 0);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.ui.txtAccNum->Text(), "S26-0808");
    EXPECT_EQ(w.ui.TxtMethod->Text(), "Enzymatic");
    EXPECT_EQ(w.ui.grdEntry->TextMatrix(1, 2), "5.2");
    // After the failure the buttons return to the state they had before the click. Enabling all
    // three would be wrong: cmdPrint was off beforehand and must stay off, or a failed save would
    // give the user a button that the rights check had withheld.
    EXPECT_TRUE(w.ui.buttons->cmdSave().isEnabled());
    EXPECT_TRUE(w.ui.buttons->cmdVerify().isEnabled());
    EXPECT_FALSE(w.ui.buttons->cmdPrint().isEnabled());
    EXPECT_FALSE(dialog->Verify); // set by the button, cleared with no showing
    EXPECT_EQ(Screen_MousePointer(), vbDefault);
    EXPECT_EQ(w.log, QStringList({"Save_Entries"}));

    // The user may try again once the fault is gone.
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
    EXPECT_EQ(printedFiles(), 1);
}

TEST_F(DriverTest, TheWindowRegisteredByNameRunsFromTheEntry)
{
    // The entry creates the window itself from this factory, so the test can only reach it in the
    // modal handler below. The cast there holds because the factory makes exactly this type.
    qm::com::RegisterClass(QStringLiteral("frmTestResult"), [] { return std::make_unique<TestResultForm>(); });
    ScriptedUser user;
    user.onModal(QStringLiteral("frmTestResult"), [this, &user](Form& f) {
        auto& w = static_cast<TestResultForm&>(f);
        w.setRows({{QStringLiteral("LAB-0008"), QStringLiteral("CH003"), QStringLiteral("4.8")}});
        ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-9"));
        // Queued from inside the window's own handler: the signatories dialog comes up as a second
        // modal while this one is still running.
        signNext(user);
        ScriptedUser::click(w, QStringLiteral("cmdSave"));
    });
    modMain::OpenResultWindow(QStringLiteral("frmTestResult"), 0, 0);
    // The registry is shared by the whole process, so a name left in it would be met by any later
    // test that looks up or lists the registered windows.
    qm::com::UnregisterClass(QStringLiteral("frmTestResult"));

    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT Result || ' ' || AccessionNum FROM tbTestResult")), QStringList{"4.8 S26-9"});
    EXPECT_EQ(printedFiles(), 1);
}

TEST_F(DriverTest, TheComponentsSignatoriesDialogSignsTheSavedRequest)
{
    SetSignatoriesDialog(nullptr);
    struct Case {
        const char* button;
        bool verifierRow;
        const char* verifier; // recorded: the demo's verifier stays unless this save verifies
    };
    // The order counts, as nothing is reset between the cases. The save must leave the verifier
    // E1003 in place; the verify then replaces it with E1002. The other way round, the save would
    // find E1002 already there.
    const Case cases[] = {{"cmdSave", false, "E1003"}, {"cmdVerify", true, "E1002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestResultForm& w = open();
        ScriptedUser user;
        bool verifierRow = false;
        user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
            // isVisibleTo asks whether the control would show once the form does. The row counts
            // as shown only if both the box and its label, Label1 with index 2, would.
            verifierRow = f.Control(QStringLiteral("txtVerified")).isVisibleTo(&f) &&
                          f.Control(QStringLiteral("Label1"), 2).isVisibleTo(&f);
            ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
        ASSERT_TRUE(ScriptedUser::click(w, QLatin1String(c.button)));
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        EXPECT_TRUE(user.messages().empty()) << user.messages()[0].prompt.toStdString();
        EXPECT_EQ(verifierRow, c.verifierRow);
        EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT MedTechID FROM tbLabResultSignatory WHERE RequestNum = 'LAB-0008'"))), "E1002");
        EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT VerifyID FROM tbLabResultSignatory WHERE RequestNum = 'LAB-0008'"))),
                  QLatin1String(c.verifier));
        EXPECT_FALSE(w.IsLoaded());
    }
    EXPECT_EQ(printedFiles(), 2);
}

} // namespace

namespace {

// The component's own signatories dialog in place of the stand-in.
class RealDialogTest : public DriverTest {
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        SetSignatoriesDialog(nullptr);
    }

    struct Seen {
        bool verifierRow = false, medTechRow = false, paperShown = false, newFormat = false;
        QString pathologist;
    };
    // Notes what the real dialog shows, then finishes it.
    void finishNext(ScriptedUser& user, Seen& seen)
    {
        // The handler keeps a reference to the caller's Seen, which must therefore live until the
        // click is over. Everything is read before Finish is pressed, because that closes the
        // dialog.
        user.onModal(QStringLiteral("frmMedTech"), [&seen](Form& f) {
            seen.verifierRow = f.Control("txtVerified").isVisibleTo(&f) && f.Control("Label1", 2).isVisibleTo(&f);
            seen.medTechRow = f.Control("txtMedTech").isVisibleTo(&f) && f.Control("Label1", 0).isVisibleTo(&f);
            // The paper sizes are shown by making the form taller, so the frame's own visibility
            // would not tell. For a frame at y 200 with height 80 the bottom is 279: a form 280
            // high shows it, one 279 high does not.
            seen.paperShown = f.height() > f.Control("fmrPrintOut").geometry().bottom();
            seen.newFormat = f.Control("optPaperSize", 2).isVisibleTo(&f);
            seen.pathologist = f.Control<qm::forms::TextBox>("txtPathologist").Text();
            ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
    }
};

TEST_F(RealDialogTest, VariantsCDAndEShowTheRealDialogAsTheirRowsSay)
{
    struct Case {
        const char* name;
        DriverVariant variant;
        bool verify;
        bool verifierRow, medTechRow, paperShown, newFormat;
        const char* pathologist; // nullptr: the request's default, whatever it is
    };
    const Case cases[] = {
        {"C save", DriverVariants::C, false, false, false, true, false, nullptr},
        {"C verify", DriverVariants::C, true, false, false, true, false, nullptr},
        {"D save", DriverVariants::D, false, false, true, true, true, nullptr},
        {"D verify", DriverVariants::D, true, true, true, true, true, nullptr},
        {"E save", DriverVariants::E, false, true, true, false, false, "Ken Nakamura, M.D."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM tbLabVerification"));
        ResultTemplate t = TestResultForm::defaultTemplate();
        t.family = ButtonFamily::Second;
        t.variant = c.variant;
        TestResultForm& w = open(t);
        w.ui.txtDoctorName->setText(QStringLiteral("Ken Nakamura, M.D."));
        ScriptedUser user;
        Seen seen;
        finishNext(user, seen);
        ASSERT_TRUE(ScriptedUser::click(w, c.verify ? QStringLiteral("cmdVerify") : QStringLiteral("cmdSave")));
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        // Seen starts with everything false, which is nearly what variant C expects, so a dialog
        // that never appeared could pass for a correct one without this check.
        ASSERT_EQ(user.modals().size(), 1u);
        EXPECT_EQ(seen.verifierRow, c.verifierRow);
        EXPECT_EQ(seen.medTechRow, c.medTechRow);
        EXPECT_EQ(seen.paperShown, c.paperShown);
        EXPECT_EQ(seen.newFormat, c.newFormat);
        if (c.pathologist)
            EXPECT_EQ(seen.pathologist, QLatin1String(c.pathologist));
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
        // The count above covers the request's results from whatever save, so each case has to
        // start with none.
        exec(QStringLiteral("DELETE FROM tbTestResult"));
    }
}

TEST_F(DriverTest, APrintThatFailsAfterTheCommittedSaveIsShownAndTheWindowStays)
{
    TestResultForm& w = open();
    // Makes the print step fail once the save is committed, which is why the result is still
    // counted below although nothing was printed.
    w.failPrint = true;
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
    const auto messages = user.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].prompt.startsWith(QStringLiteral("The result was saved, but it was not printed.")))
        << messages[0].prompt.toStdString();
    EXPECT_TRUE(messages[0].prompt.contains(QStringLiteral("Run-time error"))) << messages[0].prompt.toStdString();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.ui.buttons->cmdSave().isEnabled());
    EXPECT_EQ(Screen_MousePointer(), vbDefault);
    EXPECT_EQ(printedFiles(), 0);
    // Printing again from the same window saves over its own save and prints.
    w.failPrint = false;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    // The scripted user keeps its messages across clicks. A count still at 1 means the second try
    // added none to the one from the failed print.
    EXPECT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(printedFiles(), 1);
    EXPECT_FALSE(w.IsLoaded());
}

// A direct print to a real print queue: one that rejects jobs leaves the window open with the
// result saved; a paused one takes the job, says it waits, and the window closes as after a print.
TEST_F(DriverTest, APrintTheQueueRefusesKeepsTheWindowAndAPausedQueueSaysTheJobWaits)
{
    PrivateCups cups;
    if (!cups.failure().isEmpty())
        GTEST_SKIP() << "no private print service: " << cups.failure().toStdString();
    // Clearing this setting sends the report to a print queue; with a path in it, the report goes
    // to a file.
    qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("PrintToFile"), QString());
    ASSERT_TRUE(cups.addQueue(QStringLiteral("qm-rejecting"), true));
    ASSERT_TRUE(cups.reject(QStringLiteral("qm-rejecting")));
    {
        TestResultForm& w = open();
        ScriptedUser user;
        signNext(user);
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
        EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_TRUE(user.messages()[0].prompt.contains(QStringLiteral("not accepting jobs. Nothing was printed.")))
            << user.messages()[0].prompt.toStdString();
        EXPECT_TRUE(w.IsLoaded());
        // The refused print left this window open, so it is closed by Exit before the second part
        // opens its own.
        ScriptedUser::click(w, QStringLiteral("cmdExam"));
    }
    ASSERT_TRUE(cups.addQueue(QStringLiteral("qm-paused"), true));
    ASSERT_TRUE(cups.pause(QStringLiteral("qm-paused")));
    TestResultForm& w = open();
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_TRUE(user.messages()[0].prompt.startsWith(QStringLiteral("The result was saved.")));
    EXPECT_TRUE(user.messages()[0].prompt.contains(QStringLiteral("\"qm-paused\" is paused")))
        << user.messages()[0].prompt.toStdString();
    EXPECT_FALSE(w.IsLoaded());
    // The job is still waiting in the paused queue, so closing the window did not withdraw it.
    EXPECT_EQ(cups.pendingJobs(QStringLiteral("qm-paused")).size(), 1);
}

// The printed file on a full disk: the result stays saved, the window stays, no part of a PDF.
TEST_F(DriverTest, APrintToAFullDiskKeepsTheWindowAndTheSavedResult)
{
    SmallDisk disk;
    if (!disk.mounted()) // a file size limit would stop the database's writes too
        GTEST_SKIP() << "no tmpfs of the test's own can be mounted here";
    qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("PrintToFile"),
                              disk.path() + QLatin1Char('/'));
    TestResultForm& w = open();
    ScriptedUser user;
    signNext(user);
    // Filled only after the window is open and right before the click, so that the full disk is
    // met by the print and not by the preparation.
    disk.fill();
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    // The filler has to be gone before the directory is listed, since the last check expects no
    // name in it at all.
    disk.empty();
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_TRUE(user.messages()[0].prompt.startsWith(QStringLiteral("The result was saved, but it was not printed.")))
        << user.messages()[0].prompt.toStdString();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(namesIn(disk.path()).isEmpty());
}

TEST_F(DriverTest, VerifyAndPrintFollowTheHostsCanVerifyAlsoWithoutARightsCheck)
{
    for (const bool canVerify : {false, true}) {
        SCOPED_TRACE(canVerify);
        ctx().blnCanVerify = canVerify;
        ResultTemplate t = TestResultForm::defaultTemplate();
        t.family = ButtonFamily::Second;
        // Both other ways of setting the buttons are switched off here, which leaves the host's
        // blnCanVerify as the one thing that differs between the two rounds.
        t.rights = {.lockMedTechFrame = true, .setButtons = false, .checkRights = false};
        window = std::make_unique<TestResultForm>(t);
        // The window is built by hand because this flag has to be set before EnsureLoaded runs the
        // start-up that uses it.
        window->startupRights = true;
        window->EnsureLoaded();
        EXPECT_EQ(window->ui.buttons->cmdVerify().isEnabled(), canVerify);
        EXPECT_EQ(window->ui.buttons->cmdPrint().isEnabled(), canVerify);
        EXPECT_TRUE(window->ui.buttons->cmdSave().isEnabled());
    }
}

TEST_F(DriverTest, TheVerificationRunsPerLinePerRequestOrOncePerSave)
{
    struct Case {
        modMain::VerificationScope scope;
        int first, second; // verifications of LAB-0008 (two lines) and LAB-0001 (one line)
    };
    // The save has three lines, two for LAB-0008 and then one for LAB-0001. PerLine verifies 2 + 1
    // times, PerRequest 1 + 1, and PerSave once in all, which falls to LAB-0008, so LAB-0001 gets
    // 0.
    const Case cases[] = {{modMain::VerificationScope::PerLine, 2, 1},
                          {modMain::VerificationScope::PerRequest, 1, 1},
                          {modMain::VerificationScope::PerSave, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.scope));
        // The 0 expected for LAB-0001 under PerSave would fail on the row that the PerRequest case
        // wrote just before it.
        exec(QStringLiteral("DELETE FROM tbLabVerification"));
        exec(QStringLiteral("DELETE FROM tbTestResult"));
        TestResultForm& w = open();
        w.scope = c.scope;
        w.setRows({{QStringLiteral("LAB-0008"), QStringLiteral("CH003"), QStringLiteral("5.2")},
                   {QStringLiteral("LAB-0008"), QStringLiteral("CH003"), QStringLiteral("1.1")},
                   {QStringLiteral("LAB-0001"), QStringLiteral("CH001"), QStringLiteral("6.0")}});
        ScriptedUser user;
        signNext(user);
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdVerify")));
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0008")), c.first);
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0001")), c.second);
    }
}

} // namespace
