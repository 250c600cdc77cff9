// The urinalysis reference-range editor opened from the window's button: the stored ranges shown,
// Update saving the twenty texts exactly as typed with its message, Exit discarding the edits, an
// empty store, and a refused save that says so and keeps the dialog and the window open.
#include "UrinalysisFixture.h"

#include "forms/microscopy/frmUrinalysisRefRange.h"

#include <QDir>

using namespace urinalysis::test;

namespace {

// Reads the ranges from two sides, the boxes of the open editor and the stored row, in the same
// order, so the lists can be compared directly with each other and with the demo ranges.
class RefRangeTest : public UrinalysisTest {
protected:
    static TextBox& range(Form& f, int i) { return f.Control<TextBox>(QStringLiteral("txtRefRange"), i); }
    // Has to be called while the editor is open, since it reads the boxes themselves.
    static QStringList shown(Form& f)
    {
        QStringList out;
        for (int i = 0; i < frmUrinalysisRefRange::kRanges; ++i)
            out << range(f, i).Text();
        return out;
    }
    // Boxes count from 0 and columns from 1, so box 0 is RefRange1 and box 19 is RefRange20.
    // Without a row the list is empty, which differs from a row of twenty empty texts.
    QStringList stored()
    {
        QStringList out;
        auto rs = cn().Execute(QStringLiteral("SELECT * FROM tbLabUrinalysisRefRange WHERE RangeID = 1"));
        if (rs->EOF_())
            return out;
        for (int i = 1; i <= frmUrinalysisRefRange::kRanges; ++i)
            out << qm::rt::TextOf(rs->Fields(QStringLiteral("RefRange%1").arg(i)));
        return out;
    }
    // Opens the editor from LAB-1901's window; `edit` works in it and closes it.
    Run editor(const std::function<void(Form&)>& edit, bool* windowStayedUsable = nullptr)
    {
        // The editor is modal: the click returns after `edit` has closed it, so the flag describes
        // the window after the editor has gone. The flag is optional and is left as it was when no
        // pointer is given.
        return urinalysis(QStringLiteral("LAB-1901"), [windowStayedUsable](frmUrinalysis& w) {
            tabs(w).setTab(3); // the button is on the fourth screen
            ScriptedUser::settle();
            EXPECT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdUpdateRefRange")));
            if (windowStayedUsable)
                *windowStayedUsable = w.IsLoaded() && enabled(w, "cmdSave");
        }, QString(), 0, [edit](ScriptedUser& user) { user.onModal(QStringLiteral("frmUrinalysisRefRange"), edit); });
    }
};

// The ranges of a fresh demo database in box order. Tests use them both for what the editor shows
// and for what must be left after an edit that was not saved.
const QStringList kDemoRanges{"0 - 2",  "0 - 2",  "0 - 5",  "0 - 5",  "None",   "None",   "0 - 2",
                              "0 - 5",  "0 - 1",  "0 - 1",  "0 - 11", "0 - 11", "0 - 27", "0 - 27",
                              "0 - 26", "0 - 26", "0 - 5",  "0 - 9",  "0 - 1",  "0 - 1"};

// Runs the editor twice on the same database: the first run leaves through Exit, the second must
// then open with the stored ranges and saves new ones.
TEST_F(RefRangeTest, UpdateSavesTheTwentyTextsAsTypedAndExitDiscardsTheEdits)
{
    QStringList opened;
    Run run = editor([&opened](Form& f) {
        EXPECT_EQ(f.Caption(), "Urinalysis Reference Range");
        // Copied out before the first edit, because the boxes are gone once the editor has closed.
        opened = shown(f);
        range(f, 0).setText(QStringLiteral("not saved"));
        ScriptedUser::click(f, QStringLiteral("cmdExit"));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(opened, kDemoRanges);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(stored(), kDemoRanges);

    // Starts from the demo ranges and changes four, so the other sixteen show that unchanged boxes
    // are saved as they were.
    QStringList typed = kDemoRanges;
    typed[0] = QStringLiteral("0 - 3, rarely 4");
    // Quotes and SQL words have to arrive as plain text; the count of requests at the end shows
    // that the table was not emptied.
    typed[5] = QStringLiteral("O'Neill's ' ); DELETE FROM tbLabRequest; --");
    typed[19] = QStringLiteral(" 0 - 1"); // a leading blank stays (trailing ones the server drops)
    // An emptied box among filled ones must be stored as an empty text in its own column.
    typed[7] = QString();
    bool closed = false;
    run = editor([&typed, &closed](Form& f) {
        EXPECT_EQ(shown(f), kDemoRanges); // the stored ranges, not the edit left by Exit
        for (int i = 0; i < frmUrinalysisRefRange::kRanges; ++i)
            range(f, i).setText(typed[i]);
        ScriptedUser::click(f, QStringLiteral("cmdUpdate"));
        // Read straight after the click: a successful Update closes the editor itself, with no
        // Exit needed.
        closed = !f.IsLoaded();
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(closed);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "Referance Range Successfully Updated");
    EXPECT_EQ(run.messages[0].icon, qm::forms::vbInformation);
    EXPECT_EQ(stored(), typed);
    EXPECT_GT(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), 0);
}

// With the row deleted, Update cannot merely change an existing one.
TEST_F(RefRangeTest, AnEmptyStoreShowsEmptyBoxesAndUpdateSavesTwentyEmptyTexts)
{
    exec(QStringLiteral("DELETE FROM tbLabUrinalysisRefRange"));
    Run run = editor([](Form& f) {
        EXPECT_EQ(shown(f), QStringList(frmUrinalysisRefRange::kRanges, QString()));
        ScriptedUser::click(f, QStringLiteral("cmdUpdate"));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // This proves that a row now exists: without one stored() would give an empty list and not
    // twenty empty texts.
    EXPECT_EQ(stored(), QStringList(frmUrinalysisRefRange::kRanges, QString()));
}

TEST_F(RefRangeTest, ARefusedSaveSaysSoAndKeepsTheDialogWithWhatWasTyped)
{
    // Arms the fixture's trigger on the reference ranges, which refuses the insert made by Update.
    exec(QStringLiteral("UPDATE tbTestFault SET What = 'refrange'"));
    bool keptOpen = false, windowUsable = false;
    Run run = editor([&keptOpen](Form& f) {
        range(f, 2).setText(QStringLiteral("0 - 4"));
        ScriptedUser::click(f, QStringLiteral("cmdUpdate"));
        // Looked at inside the handler, after the refused Update and before Exit, as that is the
        // one moment when both the dialog and the typed text can be seen.
        keptOpen = f.IsLoaded() && range(f, 2).Text() == QLatin1String("0 - 4");
        // The dialog is still open after the refusal, so the handler has to close it for the run
        // to go on.
        ScriptedUser::click(f, QStringLiteral("cmdExit"));
    }, &windowUsable);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(windowUsable);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Reference Range was not updated! Error: [")))
        << run.messages[0].prompt.toStdString();
    // The trigger's own words must reach the user, not just the fixed beginning of the message.
    EXPECT_TRUE(run.messages[0].prompt.contains(QStringLiteral("the ranges were refused")));
    EXPECT_EQ(run.messages[0].icon, qm::forms::vbCritical);
    // The old ranges are complete again, so whatever the save did before the refused insert was
    // taken back.
    EXPECT_EQ(stored(), kDemoRanges);
}

} // namespace
