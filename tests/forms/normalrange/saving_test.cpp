// Saving the normal-range window when it cannot or must not: layouts out of range, saved layouts
// that are no number, a result statement that fails; the verification by the host's mode and by
// the button; the report after a cancelled dialog; the keys, the sample-number check and a clerk.
#include "NormalRangeFixture.h"

#include "forms/common/ResultButtons.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"

using namespace normalrange::test;
using namespace qm::forms;

namespace {

// The tests share this request and forget it before each case, so a count of rows refers to that
// case alone.
const QString kRequest = QStringLiteral("LAB-1712");

// Holds the checks common to the refused saves; the tests add what is particular to their failure.
class SavingTest : public WindowTest {
protected:
    // Clicks `button` and expects the save to be refused with its message, the window left open.
    QString refusedSave(const QString& button = QStringLiteral("cmdSave"))
    {
        ScriptedUser user;
        EXPECT_TRUE(ScriptedUser::click(*window, button));
        ScriptedUser::settle();
        // A refused save must stop before the dialogs, or a result that is not in the database
        // could be signed and printed.
        EXPECT_TRUE(user.modals().empty()); // no signatories, no preview
        EXPECT_EQ(user.messages().size(), 1u);
        // Returns early because the lines below index the first message. An ASSERT is not possible
        // in a function that returns a value.
        if (user.messages().empty())
            return {};
        EXPECT_EQ(user.messages()[0].title, "Save_Entries of Result Entry Class");
        EXPECT_EQ(user.messages()[0].icon, vbCritical);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(printedFiles().isEmpty());
        // The caller checks the text, since the reason differs from one failure to the next.
        return user.messages()[0].prompt;
    }
    // Suits a request that had no rows before; where a test puts in a row first, it has to count
    // the tables itself.
    void expectNothingWritten(const QString& request)
    {
        for (const char* table : {"tbLabResultNormalRange", "tbLabLogbook", "tbLabVerification"})
            EXPECT_EQ(count(QLatin1String(table), request), 0) << table;
    }
};

} // namespace

// The layout may be wrong in the host's index or in the saved row. Either way the window opens
// without a layout, refuses to save and leaves an existing row as it was.
TEST_F(SavingTest, ALayoutOutOfRangeShowsNothingAndSavesNothing)
{
    struct Case {
        const char* name;
        std::int16_t host;
        const char* saved; // the saved row's FormType; none: no saved row
    };
    // Valid layouts run from 0 to 11, so -1 and 12 are the nearest values outside. The saved cases
    // come with a valid host index, which must not be used as a fallback. 99999 also exceeds what
    // a 16-bit index can hold.
    const Case cases[] = {{"host -1", -1, nullptr}, {"host 12", 12, nullptr},   {"host 40", 40, nullptr},
                          {"saved 12", 2, "12"},    {"saved -3", 0, "-3"},      {"saved 99999", 3, "99999"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        forget(kRequest);
        if (k.saved)
            exec(QStringLiteral("INSERT INTO tbLabResultNormalRange (RequestNum, Patient, FormType, SavedDate) "
                                "VALUES (?, 'kept', ?, '2026-12-27 09:00:00')"),
                 {kRequest, QString::fromLatin1(k.saved)});
        // Verify mode and the Verify button both ask for a verification, and still none may remain
        // after the refusal.
        ctx().blnVerifyMode = true;
        open(QStringLiteral("frmNormalRange"), kRequest, k.host);
        EXPECT_TRUE(visibleLayouts().isEmpty());
        // The sample fields go by the host's index even when no layout is shown: the case "saved
        // -3" has host 0 and shows them, "saved 12" has host 2 and does not.
        EXPECT_EQ(shown(QStringLiteral("txtAccNum")), k.host == 0 || k.host == 3);
        if (shown(QStringLiteral("txtAccNum")))
            ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtAccNum"), QStringLiteral("S26-9")));
        const QString prompt = refusedSave(QStringLiteral("cmdVerify"));
        EXPECT_TRUE(prompt.startsWith(QLatin1String("Data was not saved! Error: [")) && prompt.endsWith(QLatin1Char(']')))
            << prompt.toStdString();
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kRequest), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kRequest), 0);
        // A saved row must keep both its patient text and its odd FormType; without one, none may
        // appear.
        if (k.saved)
            EXPECT_EQ(column(QStringLiteral("SELECT Patient || '/' || FormType FROM tbLabResultNormalRange WHERE RequestNum = ?"),
                             {kRequest}),
                      QStringList{QStringLiteral("kept/") + QLatin1String(k.saved)});
        else
            EXPECT_EQ(count(QStringLiteral("tbLabResultNormalRange"), kRequest), 0);
        // The window also prints nothing for such a layout.
        qm::com::CallByName(window.get(), "Print_Result");
        // The report method is called directly here, past the save that would otherwise have
        // stopped it.
        EXPECT_TRUE(printedFiles().isEmpty());
        window->Unload();
    }
}

// Differs from the numbers out of range above: a FormType that cannot be read as a whole number
// counts as none, so the host's layout applies and the request can be saved.
TEST_F(SavingTest, ASavedLayoutThatIsNoWholeNumberKeepsTheHostsLayout)
{
    struct Case {
        const char* name;
        QVariant saved;
    };
    // The fraction must not be rounded or cut to layout 8, and blanks must not be read as a
    // number.
    const Case cases[] = {{"Null", QVariant()}, {"empty", QString()}, {"text", QStringLiteral("B-HCG")},
                          {"a fraction", QStringLiteral("8.5")}, {"blanks", QStringLiteral("  ")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        forget(kRequest);
        exec(QStringLiteral("INSERT INTO tbLabResultNormalRange (RequestNum, Patient, Control, FormType, SavedDate) "
                            "VALUES (?, '13.0', '12.0', ?, '2026-12-27 09:00:00')"),
             {kRequest, k.saved.isNull() ? qm::rt::Variant::null() : qm::rt::Variant(k.saved.toString())});
        open(QStringLiteral("frmNormalRange"), kRequest, 0);
        EXPECT_EQ(visibleLayouts(), QList<int>{0});
        EXPECT_EQ(ctx().intResultIndex, 0);
        // The results are still loaded from the row, although its FormType was of no use.
        EXPECT_EQ(textOf("txtResult_1"), "13.0");
        EXPECT_EQ(textOf("txtResult_2"), "12.0");
        ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtAccNum"), QStringLiteral("S26-1712")));
        saveBy(QStringLiteral("cmdSave"));
        // The save replaces the unreadable FormType with the layout shown, so the row is whole
        // from then on: "0/13.0/12.0".
        EXPECT_EQ(column(QStringLiteral("SELECT FormType || '/' || Patient || '/' || Control FROM tbLabResultNormalRange "
                                        "WHERE RequestNum = ?"),
                         {kRequest}),
                  QStringList{QStringLiteral("0/13.0/12.0")});
    }
}

// Checks the rollback and then that the same window can save once the cause is gone.
TEST_F(SavingTest, AFailingResultStatementLeavesNoLogbookRowNorVerification)
{
    forget(kRequest);
    // Makes the result statement for this request fail until the table is cleared again further
    // down.
    exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {kRequest});
    open(QStringLiteral("frmNormalRange"), kRequest, 4);
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_23"), QStringLiteral("1.5%")));
    const QString prompt = refusedSave(QStringLiteral("cmdVerify"));
    EXPECT_TRUE(prompt.startsWith(QLatin1String("Data was not saved! Error: [")) && prompt.contains(QLatin1String("the result was refused")))
        << prompt.toStdString();
    expectNothingWritten(kRequest);
    // What was typed is still there, to be saved once the fault is gone.
    EXPECT_EQ(textOf("txtResult_23"), "1.5%");
    EXPECT_TRUE(window->Control(QStringLiteral("cmdSave")).isEnabled());
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    // Nothing is typed again, so the values must come from the boxes that the refused save left
    // alone.
    saveBy(QStringLiteral("cmdVerify"));
    EXPECT_EQ(count(QStringLiteral("tbLabResultNormalRange"), kRequest), 1);
    // One row, so the failed attempt left no logbook entry behind to be counted beside this one.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kRequest), 1);
}

// Runs the combinations of mode, earlier logbook row and button through a full save and counts the
// verifications.
TEST_F(SavingTest, TheVerificationFollowsTheHostsModeAndTheButton)
{
    struct Case {
        const char* name;
        bool verifyMode;
        bool logbookBefore;
        const char* button;
        int verifications;
    };
    // The mode verifies only a request that was logged before, so a first save in verify mode
    // gives none. The Verify and Print buttons verify even on a first save, and mode and button
    // together still give a single row.
    const Case cases[] = {
        {"first save in verify mode", true, false, "cmdSave", 0},
        {"Verify on a first save", false, false, "cmdVerify", 1},
        {"Print on a first save", false, false, "cmdPrint", 1},
        {"plain Save", false, true, "cmdSave", 0},
        {"Save in verify mode on a logged request", true, true, "cmdSave", 1},
        {"Verify in verify mode on a logged request", true, true, "cmdVerify", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        forget(kRequest);
        if (k.logbookBefore)
            exec(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode) VALUES (?, '', 'E1001')"),
                 {kRequest});
        // Set before the window is opened, so the mode is in place by the time it loads.
        ctx().blnVerifyMode = k.verifyMode;
        open(QStringLiteral("frmNormalRange"), kRequest, 6);
        ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_12"), QStringLiteral("2.4")));
        saveBy(QLatin1String(k.button));
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kRequest), 1);
        // Compares the whole list, so a second verification would fail as much as a missing one.
        EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {kRequest}),
                  k.verifications ? QStringList{QStringLiteral("E1002")} : QStringList{});
        EXPECT_EQ(printedFiles().size(), 1);
    }
}

// The results are already saved when the signatories are asked for, so cancelling that dialog does
// not hold back the report.
TEST_F(SavingTest, ACancelledDialogStillPrintsAndTheWindowCloses)
{
    forget(kRequest);
    open(QStringLiteral("frmNormalRange"), kRequest, 2);
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_18"), QStringLiteral("4 min")));
    saveBy(QStringLiteral("cmdSave"), true);
    EXPECT_EQ(previewTitle, "Bleeding and Clotting Time");
    EXPECT_TRUE(printedLine().contains(QLatin1String("4 min")));
}

TEST_F(SavingTest, TypedTextIsSavedAsTypedApostrophesIncluded)
{
    forget(kRequest);
    open(QStringLiteral("frmNormalRange"), kRequest, 1);
    // An apostrophe ends a quoted SQL text, so these values come back unchanged only if the
    // statement treats them purely as data.
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_14"), QStringLiteral("O'Brien; DROP TABLE x --")));
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("cboDirect"), QStringLiteral("1' OR '1'='1")));
    EXPECT_EQ(textOf("txtResult_14"), "O'Brien; DROP TABLE x --");
    saveBy(QStringLiteral("cmdSave"));
    // Reads both columns as one text; the bar marks where the first ends.
    EXPECT_EQ(column(QStringLiteral("SELECT Patient || '|' || Direct FROM tbLabResultNormalRange WHERE RequestNum = ?"), {kRequest}),
              QStringList{QStringLiteral("O'Brien; DROP TABLE x --|1' OR '1'='1")});
    EXPECT_TRUE(printedLine().contains(QLatin1String("O'Brien; DROP TABLE x --")));
}

// Layout 3 is used because it shows the sample fields. The test goes from the refused Tab through
// Enter to leaving the window.
TEST_F(SavingTest, TheSampleNumberCheckAndEnter)
{
    forget(kRequest);
    open(QStringLiteral("frmNormalRange"), kRequest, 3);
    {
        // The inner block limits this user to the first check, so its message does not mix with
        // those collected later.
        ScriptedUser user;
        window->Control(QStringLiteral("txtAccNum")).setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(*window, Qt::Key_Tab);
        ScriptedUser::settle();
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
        EXPECT_EQ(user.messages()[0].title, "Incomplete Data");
        // After the message the focus returns to the empty box, so the user cannot tab past it.
        EXPECT_EQ(QApplication::focusWidget(), &window->Control(QStringLiteral("txtAccNum")));
    }
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtAccNum"), QStringLiteral("S26-3")));
    ScriptedUser::pressKey(*window, Qt::Key_Return);
    ScriptedUser::settle();
    ScriptedUser::settle();
    EXPECT_EQ(QApplication::focusWidget(), &window->Control(QStringLiteral("dtSubmitted")));
    // Enter in a picker and in a result box moves on along the tab order.
    ScriptedUser::pressKey(*window, Qt::Key_Return);
    ScriptedUser::settle();
    EXPECT_EQ(QApplication::focusWidget(), &window->Control(QStringLiteral("dtSubmittedTime")));
    window->Control(QStringLiteral("txtResult_21")).setFocus();
    ScriptedUser::settle();
    ScriptedUser::pressKey(*window, Qt::Key_Return);
    ScriptedUser::settle();
    EXPECT_NE(QApplication::focusWidget(), &window->Control(QStringLiteral("txtResult_21")));
    // Exit leaves without the check and without a statement.
    window->Control<TextBox>(QStringLiteral("txtAccNum")).setText(QString());
    // Restores the state in which Tab brought up the message, an empty sample box with the focus,
    // so the silence after Exit means that the check was passed over.
    window->Control(QStringLiteral("txtAccNum")).setFocus();
    ScriptedUser::settle();
    ScriptedUser user;
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdExam")));
    ScriptedUser::settle();
    EXPECT_TRUE(user.messages().empty());
    EXPECT_FALSE(window->isVisible());
    expectNothingWritten(kRequest);
}

// Despite the name, the test checks which buttons are enabled and does not save anything.
TEST_F(SavingTest, AClerkSavesButCannotVerifyOrPrint)
{
    struct Case {
        const char* name;
        bool clerk;
        bool canVerify;
        bool verify;
    };
    // The last column follows from the two before it: Verify and Print are enabled only with the
    // right to verify and only for someone who is not a clerk.
    const Case cases[] = {{"clerk", true, true, false}, {"med tech", false, true, true}, {"no right to verify", false, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        forget(kRequest);
        // A recorded medical technologist does not matter here: the window runs no rights check.
        exec(QStringLiteral("INSERT INTO tbLabResultSignatory (RequestNum, MedTechID) VALUES (?, 'E1001')"), {kRequest});
        open(QStringLiteral("frmNormalRange"), kRequest, 5, k.canVerify, k.clerk);
        // Save stays open in all three cases.
        EXPECT_TRUE(window->Control(QStringLiteral("cmdSave")).isEnabled());
        EXPECT_EQ(window->Control(QStringLiteral("cmdVerify")).isEnabled(), k.verify);
        EXPECT_EQ(window->Control(QStringLiteral("cmdPrint")).isEnabled(), k.verify);
        window->Unload();
    }
}

// Checks what is handed to the signatory dialog, which must be the same for the three buttons.
TEST_F(SavingTest, TheDialogIsGivenOnlyTheRequestWhicheverButton)
{
    for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
        SCOPED_TRACE(button);
        forget(kRequest);
        open(QStringLiteral("frmNormalRange"), kRequest, 5);
        ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_24"), QStringLiteral("9.9")));
        ScriptedUser user;
        QString request;
        // Both start as true, the opposite of what is expected, so a dialog that never opened
        // cannot pass. The height is compared after a trip through whole pixels, because 2900
        // twips do not divide evenly: at 15 twips to the pixel they become 193 pixels, or 2895
        // twips.
        bool verify = true, paperShown = true;
        user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
            request = f.property("RequestNum").toString();
            verify = f.property("Verify").toBool();
            // The short dialog, without the paper sizes.
            paperShown = f.Height() != qm::forms::pixelsToTwips(qm::forms::twipsToPixels(2900));
            // Finishes the dialog so that the click can go on to the preview, which the next
            // handler closes.
            ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) { f.Unload(); });
        ASSERT_TRUE(ScriptedUser::click(*window, QLatin1String(button)));
        ScriptedUser::settle();
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        EXPECT_EQ(request, kRequest);
        // False after cmdVerify and cmdPrint too, although those buttons do verify: the dialog is
        // not told.
        EXPECT_FALSE(verify);
        EXPECT_FALSE(paperShown);
        EXPECT_FALSE(window->isVisible());
    }
}
