// A stone analysis request's road: the eight constituent lists bound and cleared, a save of every
// field with its logbook row, the re-open showing each as typed (an apostrophe kept), the
// verification recording the verifier chosen for this request, the report's text, and a failing
// statement leaving nothing of the save.
#include "MicroscopyFixture.h"

using namespace microscopy::test;

namespace {

// Each test opens frmStone through the fixture's stone(), which runs the given work on the window
// and then clicks the named button, if one is given. The checks after the call read what that road
// left in the tables and among the printed files.
class StoneTest : public MicroscopyTest {
protected:
    // The boxes share one name and differ by index: 0 is the size box, which the window keeps
    // hidden, while 1 and 2 are the ones a user fills.
    static TextBox& value(Form& w, int index) { return w.Control<TextBox>(QStringLiteral("txtValues"), index); }
    // Box 0 and the method box are left alone on purpose, so a re-open can show what the window
    // itself saves for them.
    static void type(frmStone& w)
    {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2101"));
        value(w, 1).setText(QStringLiteral("Yellowish, smooth"));
        value(w, 2).setText(QStringLiteral("Pale powder"));
        // Neighbouring lists get different picks (0 Negative, 1 Positive, 2 Negative), so a save
        // or load that is off by one column shows up as a wrong text. Both words have to be
        // entries of each list.
        for (int i = 0; i < frmStone::kLists; ++i)
            list(w, i).setSelectedText(i % 2 ? QStringLiteral("Positive") : QStringLiteral("Negative"));
        w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).setText(QStringLiteral("Patient's first stone."));
        w.Control<DTPicker>(QStringLiteral("dtFinishedDate")).setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        // The time picker gets the full moment, day included, because the re-open compares its
        // whole value and not just 14:25.
        w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).setValue(Date::fromParts(2027, 1, 6, 14, 25, 0));
    }
};

TEST_F(StoneTest, ANewRequestOpensWithEmptyListsAndVerifyAndPrintOff)
{
    Run run = stone(QStringLiteral("LAB-2101"), [](frmStone& w) {
        // Two lists with different entries are sampled: list 4 offers Trace and list 7 does not,
        // so binding one set of entries to both would fail here.
        EXPECT_EQ(entries(list(w, 4)), QStringList({"Negative", "Trace", "Positive"}));
        EXPECT_EQ(entries(list(w, 7)), QStringList({"Negative", "Positive"}));
        for (int i = 0; i < frmStone::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), QString()) << i;
        // isVisibleTo(&w) asks whether the control would show if the window did, so the answer
        // does not depend on the window being on the screen at this moment.
        EXPECT_FALSE(value(w, 0).isVisibleTo(&w));
        EXPECT_FALSE(w.Control(QStringLiteral("dtLRADate")).isVisibleTo(&w));
        for (const char* p : {"dtSubmitted", "dtLRATime", "dtReportDate", "dtFinishedTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_FALSE(enabled(w, "cmdPrint"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(StoneTest, EnterMovesOnOnlyFromTheSampleNumberTheMethodAndTheLists)
{
    Run run = stone(QStringLiteral("LAB-2101"), [](frmStone& w) {
        // A picker or list may hand the focus to an inner editor. The control itself is compared
        // first because isAncestorOf does not count a widget as its own ancestor.
        auto focusIn = [&w](const char* name, int index = -1) {
            QWidget& c = w.Control(QLatin1String(name), index);
            return QApplication::focusWidget() == &c || c.isAncestorOf(QApplication::focusWidget());
        };
        // The key goes to whichever widget holds the focus after settling, which may be an inner
        // editor, and not to the named control. The events are settled again afterwards so that a
        // focus move has taken place before the caller looks.
        auto enterIn = [&w](const char* name, int index = -1) {
            w.Control(QLatin1String(name), index).setFocus();
            ScriptedUser::settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ScriptedUser::settle();
            ScriptedUser::settle();
        };
        // Made before the first Enter, so that it is there to record the message the sample number
        // check raises.
        ScriptedUser user;
        // Enter in a blank sample box moves on like Tab, so the check runs as the focus leaves.
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("  "));
        enterIn("txtAccNum");
        // ASSERT guards the index [0] below. Inside a lambda it leaves only the lambda, so the
        // checks after stone() still run.
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
        EXPECT_EQ(user.messages()[0].title, "Incomplete Data");
        EXPECT_TRUE(focusIn("txtAccNum"));
        // A filled box goes on to the submitted time.
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2101"));
        enterIn("txtAccNum");
        EXPECT_TRUE(focusIn("dtSubmittedTime"));
        // No picker moves on with Enter, nor does a value box; the method box and the lists do.
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime", "dtReportDate"}) {
            enterIn(p);
            EXPECT_TRUE(focusIn(p)) << p;
        }
        enterIn("txtValues", 1);
        EXPECT_EQ(QApplication::focusWidget(), &value(w, 1));
        enterIn("TxtMethod");
        EXPECT_FALSE(focusIn("TxtMethod"));
        enterIn("xCbo", 2);
        EXPECT_FALSE(focusIn("xCbo", 2));
        // Still the one message from the blank sample number: with the box filled, none of the
        // later moves raised another.
        EXPECT_EQ(user.messages().size(), 1u);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(StoneTest, SavedFieldsComeBackAsTypedAndTheReportShowsThem)
{
    // The first of two runs on the same request: this one types and saves, the second opens a new
    // window and sees only what reached the database.
    Run first = stone(QStringLiteral("LAB-2101"), [](frmStone& w) { type(w); }, QStringLiteral("cmdSave"));
    // The streamed text is evaluated only when the assertion fails, so messages[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(first.messages.empty()) << first.messages[0].prompt.toStdString();
    // A plain save writes the logbook row but no verification.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2101")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2101")), 0);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // Typed values and the report's own wording are mixed here: "STONE ANALYSIS" and "Cystine" are
    // not entered by type(), so they must come from the report.
    for (const char* text : {"LAB-2101", "STONE ANALYSIS", "Yellowish, smooth", "Pale powder", "Cystine", "Positive",
                             "Patient's first stone."})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    Run again = stone(QStringLiteral("LAB-2101"), [](frmStone& w) {
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2101");
        EXPECT_EQ(value(w, 0).Text(), QString());
        EXPECT_EQ(value(w, 1).Text(), "Yellowish, smooth");
        EXPECT_EQ(value(w, 2).Text(), "Pale powder");
        // The same odd and even rule as in type(): list 3 must show Positive and list 4 Negative.
        for (int i = 0; i < frmStone::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), i % 2 ? "Positive" : "Negative") << i;
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).Text(), "Patient's first stone.");
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2027, 1, 6, 14, 25, 0));
        // type() does not set the method, so this text is the window's own and has to survive the
        // save.
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Chemical spot tests");
        // Verify was off for the new request; the saved row is what turns it on.
        EXPECT_TRUE(enabled(w, "cmdVerify"));
    });
    EXPECT_TRUE(again.failures.isEmpty()) << again.failures.join('\n').toStdString();
}

TEST_F(StoneTest, ASavedRequestKeepsTheHiddenSizeAndVerifyRecordsTheVerifier)
{
    // The work only reads, so whatever Verify saves is what the window loaded. A hidden size that
    // was not carried along would be lost from the row.
    Run run = stone(QStringLiteral("LAB-2102"), [](frmStone& w) {
        EXPECT_EQ(value(w, 0).Text(), "6 x 4 mm");
        EXPECT_EQ(list(w, 4).SelectedText(), "Trace");
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).Text(),
                  "Mostly calcium oxalate; patient's second stone.");
        // The LRA date shows the present although this request was saved before, while the
        // finished time below keeps its stored moment.
        EXPECT_TRUE(showsNow(w, "dtLRADate"));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2026, 12, 24, 11, 40, 0));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    // The numbers are result columns: Result1 holds the hidden size box and Result8 holds list 4.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2102"), {1, 8}), QStringList({"6 x 4 mm", "Trace"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2102")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2102")), 1);
}

TEST_F(StoneTest, AFailingStatementLeavesNothingOfTheSave)
{
    // The two faults stop the save at different statements. Both tables are checked each time, so
    // a row written before the failing statement must be rolled back too.
    for (const char* fault : {"logbook", "widal/LAB-2101"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        // Starts as false, so a window that closed or a lambda that ended early fails the test.
        bool kept = false;
        Run run = stone(QStringLiteral("LAB-2101"), [&kept](frmStone& w) {
            type(w);
            // Clicked inside the work and not passed as the button, because the window must be
            // inspected after the failed save. IsLoaded() is asked first, so no control of a
            // closed window is read.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && value(w, 1).Text() == QLatin1String("Yellowish, smooth");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        // Only the beginning is compared, since the rest carries the error's own text.
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_TRUE(printedFiles().isEmpty());
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-2101")), 0) << table;
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

} // namespace
