// A urine Wright stain request's road: the two pick lists loaded from the urinalysis lists with
// their design texts kept, a pick from each, the save with its logbook row and verification in
// one transaction, the report printed at once without a dialog or preview, and a saved row without
// its LRA moment or comments.
#include "MicroscopyFixture.h"

using namespace microscopy::test;

namespace {

// Adds nothing to the fixture, whose urineWright() opens the window, runs the work and clicks the
// button, and whose list() and box() reach the controls by index.
class UrineWrightTest : public MicroscopyTest {};

TEST_F(UrineWrightTest, ANewRequestShowsTheDesignTextsOverTheLoadedLists)
{
    Run run = urineWright(QStringLiteral("LAB-1803"), [](frmUrineWright& w) {
        // Loading a list must not replace its design text. Yellow is the second entry of its list,
        // so a window that simply picked the first one would show Light Yellow and fail.
        EXPECT_EQ(list(w, 0).SelectedText(), "Yellow");
        EXPECT_EQ(list(w, 1).SelectedText(), "Clear");
        EXPECT_EQ(entries(list(w, 0)), QStringList({"Light Yellow", "Yellow", "Dark Yellow", "Amber", "Reddish"}));
        EXPECT_EQ(entries(list(w, 1)), QStringList({"Clear", "Slightly Turbid", "Turbid", "Cloudy"}));
        for (int i = 0; i < frmUrineWright::kBoxes; ++i)
            EXPECT_EQ(box(w, i).Text(), QString()) << i;
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtReportDate", "dtReportTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        // No rights check: Verify and Print as the host's CanVerify and the clerk flag leave them.
        EXPECT_TRUE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(UrineWrightTest, VerifySavesAndPrintsAtOnceWithoutDialogOrPreview)
{
    Run run = urineWright(QStringLiteral("LAB-1803"), [](frmUrineWright& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1803"));
        // Position 3, counted from zero, is Amber in the first list and Cloudy in the second. Both
        // differ from the design texts, so the saved row proves the picks were taken.
        list(w, 0).setListIndex(3);
        list(w, 1).setListIndex(3);
        box(w, 0).setText(QStringLiteral("55"));
        box(w, 1).setText(QStringLiteral("40"));
        box(w, 2).setText(QStringLiteral("5"));
        w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).setText(QStringLiteral("Many pus cells."));
        w.Control<DTPicker>(QStringLiteral("dtReportDate")).setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtReportTime")).setValue(Date::fromParts(2027, 1, 5, 9, 3, 4));
        w.Control<DTPicker>(QStringLiteral("dtLRADate")).setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtLRATime")).setValue(Date::fromParts(2027, 1, 5, 8, 45, 0));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // No dialog at all, where a save of the stool form goes through one.
    EXPECT_EQ(run.dialogs, 0);
    // Result1 and Result2 are the lists, Result3 to Result5 the boxes 0 to 2, Result20 the
    // comments, and Result30 and Result31 the report date and time as text.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1803"), {1, 2, 3, 4, 5, 20, 30, 31}),
              QStringList({"Amber", "Cloudy", "55", "40", "5", "Many pus cells.", "1/5/2027", "09:03:04 AM"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1803")), 1);
    // The LRA day and time pickers are joined into one stored moment.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1803'"))),
              Date::fromParts(2027, 1, 5, 8, 45, 0));
    // Outside verify mode a verifying save records the verification after the logbook row.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1803")), 1);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // "Eosinophils" is not typed in this test, so it has to come from the report itself.
    for (const char* text : {"LAB-1803", "Amber", "Cloudy", "Many pus cells.", "Joris Bakker", "Eosinophils"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
}

TEST_F(UrineWrightTest, SaveRecordsNoVerificationAndALaterSaveWritesNoSecondLogbookRow)
{
    // The first pass saves 60 on a new request; the second opens the saved row and saves 61 over
    // it.
    for (int pass = 0; pass < 2; ++pass) {
        Run run = urineWright(QStringLiteral("LAB-1803"), [pass](frmUrineWright& w) {
            w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1803"));
            box(w, 0).setText(QString::number(60 + pass));
        }, QStringLiteral("cmdSave"));
        EXPECT_TRUE(run.messages.empty());
    }
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1803")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1803")), 0);
    // 61 shows that the second save replaced the first. Yellow and Clear were never picked, so
    // design texts are saved like chosen ones.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1803"), {1, 2, 3}), QStringList({"Yellow", "Clear", "61"}));
}

TEST_F(UrineWrightTest, InVerifyModeTheVerificationComesBeforeTheSaveOnlyWithALogbookRow)
{
    // Set before either window opens, so both requests are saved in verify mode.
    entry->setProperty("VerifyMode", true);
    for (const char* request : {"LAB-1803", "LAB-1804"}) { // first save; one saved before
        SCOPED_TRACE(request);
        Run run = urineWright(QLatin1String(request), [](frmUrineWright& w) {
            w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1899"));
        }, QStringLiteral("cmdSave"));
        EXPECT_TRUE(run.messages.empty());
        // Both requests end with one logbook row, so the difference below comes from the moment of
        // the verification: LAB-1803 had no row yet when it was tried, while LAB-1804 had one from
        // its earlier save.
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QLatin1String(request)), 1);
    }
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1803")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1804")), 1);
}

TEST_F(UrineWrightTest, AFailingStatementLeavesNothingOfTheSave)
{
    // The third fault hits the verification, which outside verify mode follows the logbook row.
    // That round shows that rows already written go as well.
    for (const char* fault : {"logbook", "widal/LAB-1803", "verification"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        bool kept = false;
        Run run = urineWright(QStringLiteral("LAB-1803"), [&kept](frmUrineWright& w) {
            w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1803"));
            box(w, 0).setText(QStringLiteral("70"));
            // Print saves and verifies too; a plain Save records no verification, so the third
            // fault would have nothing to stop.
            ScriptedUser::click(w, QStringLiteral("cmdPrint"));
            kept = w.IsLoaded() && box(w, 0).Text() == QLatin1String("70");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_TRUE(printedFiles().isEmpty());
        // All three tables are checked in each round, whichever statement was refused.
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes", "tbLabVerification"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-1803")), 0) << table;
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

TEST_F(UrineWrightTest, ASavedRowWithoutLraMomentOrCommentsOpens)
{
    Run run = urineWright(QStringLiteral("LAB-1804"), [](frmUrineWright& w) {
        EXPECT_EQ(list(w, 0).SelectedText(), "Amber");
        EXPECT_EQ(list(w, 1).SelectedText(), "Turbid");
        EXPECT_EQ(box(w, 0).Text(), "62");
        EXPECT_EQ(box(w, 2).Text(), "8");
        // A row stored without comments must open with an empty box and not fail on the missing
        // value.
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).Text(), QString());
        // With no stored LRA moment both pickers fall back to the present, while the report time
        // below still comes from the row.
        EXPECT_TRUE(showsNow(w, "dtLRADate"));
        EXPECT_TRUE(showsNow(w, "dtLRATime"));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 23, 10, 20, 0));
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-1804");
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(UrineWrightTest, EnterInAnEmptySampleNumberShowsTheAccessionMessage)
{
    Run run = urineWright(QStringLiteral("LAB-1803"), [](frmUrineWright& w) {
        auto& acc = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        acc.setText(QString());
        acc.setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        // The message does not let the focus leave, so the typing that follows goes into the same
        // box.
        EXPECT_EQ(QApplication::focusWidget(), &acc);
        // The box takes fifteen characters, however many are typed.
        ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-1803-ABCDEFGHIJ"));
        // Nineteen characters are typed; "S26-1803-" takes nine of the fifteen places, which
        // leaves six for ABCDEF.
        EXPECT_EQ(acc.Text(), "S26-1803-ABCDEF");
    });
    // One message, from Enter in the empty box; the typing that is cut at the limit raises none.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the ACCESSION NUMBER first.");
}

} // namespace
