// The saving steps around a window's own statement, read back from the database: the logbook
// row of a first save and the save mode, where the verification goes and whose it is, the entry
// dates, and a save that fails at each of its statements in turn.
#include "TemplateFixture.h"

#include <map>
#include <string>

#include "platform/forms/DTPicker.h"
#include "platform/runtime/Runtime.h"

using namespace forms_common::test;
using namespace qm::forms;
using qm::rt::Date;

namespace {

// Each test sets up a window, saves it through a button and compares saveLog(), which lists the
// logbook, result and verification steps in the order they ran. The number after "result" is the
// save mode: 0 when the save wrote the request's logbook row, 1 when the row was already there.
class SavingTest : public TemplateTest {
protected:
    // Saves the open window by `button`, finishing the dialog.
    void save(TestResultForm& w, const QString& button = QStringLiteral("cmdSave"))
    {
        ScriptedUser user;
        // Scripted before the click, because the dialog comes up while the click is still being
        // handled.
        signNext(user);
        ASSERT_TRUE(ScriptedUser::click(w, button));
        // A save that reports anything fails the test here, with the text shown, and not later at
        // a puzzling log.
        ASSERT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_TRUE(user.messages().empty()) << user.messages()[0].prompt.toStdString();
    }
};

TEST_F(SavingTest, EntryDatesAreTheDateABlankAndTheTwelveHourTime)
{
    TestResultForm& w = open();
    w.ui.dtSubmitted->setValue(Date::fromParts(2024, 3, 7));
    // The seconds are there to be lost: 14:05:41 becomes 02:05 PM.
    w.ui.dtSubmittedTime->setValue(Date::fromParts(2024, 3, 7, 14, 5, 41));
    w.ui.dtFinishedDate->setValue(Date::fromParts(2024, 12, 31));
    // This picker holds another day on purpose. The day comes from the date picker and only the
    // time from this one, so the result is 12/31/2024, and half past midnight reads 12:30 AM.
    w.ui.dtFinishedTime->setValue(Date::fromParts(2025, 1, 2, 0, 30, 0));
    const modMain::EntryDates d = modMain::Format_EntryDates(w, modMain::edSubmitted | modMain::edFinished);
    EXPECT_EQ(d.Submitted, "03/07/2024 02:05 PM");
    EXPECT_EQ(d.Finished, "12/31/2024 12:30 AM");
    // Reported was not among the flags asked for, so its text stays empty.
    EXPECT_TRUE(d.Reported.isEmpty());
    // Turning the text back into a date gives whole minutes: 41 seconds became 0.
    EXPECT_EQ(modMain::EntryDateValue(d.Submitted), Date::fromParts(2024, 3, 7, 14, 5, 0));
}

TEST_F(SavingTest, TheLogbookRowIsWrittenOnTheFirstSaveOnly)
{
    TestResultForm& first = open();
    first.ui.dtSubmitted->setValue(Date::fromParts(2026, 12, 21));
    first.ui.dtSubmittedTime->setValue(Date::fromParts(2026, 12, 21, 7, 15, 30));
    first.ui.dtFinishedDate->setValue(Date::fromParts(2026, 12, 21));
    first.ui.dtFinishedTime->setValue(Date::fromParts(2026, 12, 21, 9, 40, 0));
    save(first);
    // A new window for the same request, which now has its logbook row.
    open();
    save(*window);

    // One logbook entry for two saves; the second finds the row and passes mode 1.
    EXPECT_EQ(saveLog(), QStringList({"logbook", "result 0", "result 1"}));
    auto rs = cn().Execute(QStringLiteral("SELECT * FROM tbLabLogbook WHERE RequestNum = 'LAB-0008'"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_TRUE(rs->Fields(QStringLiteral("LogbookExtra")).isText()); // empty text, never Null
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("LogbookExtra"))), "");
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("EmployeeCode"))), "E1002");
    // Entered as 7:15:30. The logbook gets the formatted text's moment, without the seconds.
    EXPECT_EQ(qm::rt::CDate(rs->Fields(QStringLiteral("SampleSubmitted"))), Date::fromParts(2026, 12, 21, 7, 15, 0));
    EXPECT_EQ(qm::rt::CDate(rs->Fields(QStringLiteral("LogbookTime"))), Date::fromParts(2026, 12, 21, 9, 40, 0));
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("AccessionNum"))), "S26-0808");
    EXPECT_EQ(column(QStringLiteral("SELECT Submitted FROM tbTestResult")).value(0), "12/21/2026 07:15 AM");
}

TEST_F(SavingTest, TheVerificationGoesBeforeOrAfterTheStatementByTheHostsMode)
{
    struct Case {
        const char* name;
        const char* request; // LAB-0001 has a logbook row, LAB-0008 none
        bool verifyMode;
        const char* button;
        QStringList log;
    };
    // On a re-save, verify mode puts the verification before the statement, for Save and Print
    // alike. On a first save in verify mode there is none, not even by Verify. Outside verify mode
    // it follows the statement for Verify and Print, and a plain Save records none.
    const Case cases[] = {
        {"first save, verify mode, Verify", "LAB-0008", true, "cmdVerify", {"logbook", "result 0"}},
        {"first save, Verify", "LAB-0008", false, "cmdVerify", {"logbook", "result 0", "verification E1002"}},
        {"first save, verify mode, Save", "LAB-0008", true, "cmdSave", {"logbook", "result 0"}},
        {"re-save, verify mode, Save", "LAB-0001", true, "cmdSave", {"verification E1002", "result 1"}},
        {"re-save, verify mode, Print", "LAB-0001", true, "cmdPrint", {"verification E1002", "result 1"}},
        {"re-save, Print", "LAB-0001", false, "cmdPrint", {"result 1", "verification E1002"}},
        {"re-save, Save", "LAB-0001", false, "cmdSave", {"result 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A save of LAB-0008 writes its logbook row, which would turn the next case for it into a
        // re-save. The log is emptied too, so that each case sees its own steps only.
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum = 'LAB-0008'"));
        exec(QStringLiteral("DELETE FROM tbTestLog"));
        loadRequest(QLatin1String(c.request));
        ctx().blnVerifyMode = c.verifyMode;
        save(open(), QLatin1String(c.button));
        EXPECT_EQ(saveLog(), c.log);
    }
}

TEST_F(SavingTest, WithoutTheVerificationStepAVerifyButtonRecordsNone)
{
    TestResultForm& w = open();
    // The same click on the same request otherwise ends with "verification E1002", as the case
    // table above shows.
    w.recordsVerification = false;
    save(w, QStringLiteral("cmdVerify"));
    EXPECT_EQ(saveLog(), QStringList({"logbook", "result 0"}));
}

TEST_F(SavingTest, TheVerifierIsTheOneChosenForThisRequestOrTheEmployee)
{
    ctx().blnVerifyMode = true;
    // A showing for LAB-0001 in which the user chose E1003.
    loadRequest(QStringLiteral("LAB-0001"));
    // The dialog follows the statements, so this choice comes too late for the save that opens it
    // and first counts at the next save of the same request.
    dialog->pickVerifier = QStringLiteral("E1003");
    save(open());
    dialog->pickVerifier = QString();
    EXPECT_EQ(saveLog(), QStringList({"verification E1002", "result 1"})); // nobody chosen yet

    // Saved again: the verifier chosen for it.
    exec(QStringLiteral("DELETE FROM tbTestLog"));
    // The window is new, so the choice is remembered outside it.
    save(open());
    EXPECT_EQ(saveLog(), QStringList({"verification E1003", "result 1"}));

    // A window that records the signed-in employee as the verifier.
    exec(QStringLiteral("DELETE FROM tbTestLog"));
    // E1003 is still the verifier chosen for this request; the window's own setting overrides that
    // choice.
    open().verifier = modMain::VerifierSource::Employee;
    save(*window);
    EXPECT_EQ(saveLog(), QStringList({"verification E1002", "result 1"}));

    // Another request never gets the chosen verifier.
    exec(QStringLiteral("DELETE FROM tbTestLog"));
    // In verify mode a first save records no verification, so the row is put in by hand to make
    // this a re-save. The insert itself leaves the "logbook" entry that opens the expected log;
    // "result 1" shows the save wrote no row of its own.
    exec(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, LogbookExtra) VALUES ('LAB-0008', '')"));
    loadRequest(QStringLiteral("LAB-0008"));
    save(open());
    EXPECT_EQ(saveLog(), QStringList({"logbook", "verification E1002", "result 1"}));
}

TEST_F(SavingTest, AGridWithoutRowsWritesNoStatementAndNoLogbookRow)
{
    TestResultForm& w = open();
    // The steps hang on the rows to be saved: with none, even the Verify button writes no logbook
    // row and no verification.
    w.setRows({});
    save(w, QStringLiteral("cmdVerify"));
    EXPECT_TRUE(saveLog().isEmpty());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0008")), 0);
}

TEST_F(SavingTest, SeveralRequestsInOneSaveEachGetTheirOwnSteps)
{
    TestResultForm& w = open();
    // Row 1 writes the logbook row and saves with mode 0. Row 2 is the same request, finds that
    // row and gets mode 1. LAB-0001 had its row from the start, so it gets mode 1 as well. Each
    // row is followed by its own verification.
    w.setRows({{QStringLiteral("LAB-0008"), QStringLiteral("CH003"), QStringLiteral("5.2")},
               {QStringLiteral("LAB-0008"), QStringLiteral("CH003"), QStringLiteral("1.1")},
               {QStringLiteral("LAB-0001"), QStringLiteral("CH001"), QStringLiteral("6.0")}});
    save(w, QStringLiteral("cmdVerify"));
    EXPECT_EQ(saveLog(), QStringList({"logbook", "result 0", "verification E1002", "result 1",
                                      "verification E1002", "result 1", "verification E1002"}));
}

TEST_F(SavingTest, AFailingStatementLeavesNothingOfTheSave)
{
    // Every statement of this save runs: logbook, result, verification after, stock card.
    const std::pair<const char*, const char*> faults[] = {{"logbook", "the logbook refused the row"},
                                                         {"result", "the result was refused"},
                                                         {"verification", "the verification was refused"},
                                                         {"stockcard", "the stock card refused the line"}};
    for (const auto& [fault, text] : faults) {
        SCOPED_TRACE(fault);
        // Written before the save begins, so undoing the save doesn't undo the fault; the next
        // round overwrites it.
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        const char* const tables[] = {"tbLabLogbook", "tbTestResult", "tbLabVerification", "tbTestLog"};
        // A table name can't be bound as a parameter, so it is put into the text; the names come
        // from the fixed list above.
        const auto rows = [this](const char* table) {
            return qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))));
        };
        // Compared with the counts from before, not with zero, since the demo data already has
        // rows such as the logbook row of LAB-0001. The test log is counted too: its entries must
        // vanish with the rest.
        std::map<std::string, int> before;
        for (const char* table : tables)
            before[table] = rows(table);
        TestResultForm& w = open();
        w.withReagents = true;
        w.ui.cboReagent->setText(QStringLiteral("Cholesterol CHOD-PAP kit"));
        w.reagents.Get_ReagentCode();
        // The heading and one item. Without an item the stock card statement would not run and its
        // fault would never be met.
        ASSERT_EQ(w.ui.grdReagent->Rows(), 2);
        // No signing is scripted: a failed save must not get as far as the dialog, which the empty
        // modals() below confirms.
        ScriptedUser user;
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdVerify")));

        for (const char* table : tables)
            EXPECT_EQ(rows(table), before[table]) << table;
        EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard"))), 0);
        const auto messages = user.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        // The database's own text comes last within the brackets, so the message tells which
        // statement failed.
        EXPECT_TRUE(messages[0].prompt.endsWith(QLatin1String(text) + QLatin1Char(']'))) << messages[0].prompt.toStdString();
        EXPECT_EQ(messages[0].title, "Save_Entries of Result Entry Class");
        EXPECT_TRUE(user.modals().empty());
        EXPECT_TRUE(w.IsLoaded());
        // The window stays open with its entries and its Verify button, so the user can try again
        // without typing anything anew.
        EXPECT_EQ(w.ui.txtAccNum->Text(), "S26-0808");
        EXPECT_EQ(w.ui.grdReagent->Get_CellText(1, 1), "IT-CHO-01");
        EXPECT_TRUE(w.ui.buttons->cmdVerify().isEnabled());
        // A transaction left open would take in the next round's statements too.
        EXPECT_FALSE(modMain::cnLab().InTransaction());
        EXPECT_EQ(printedFiles(), 0);
    }
}

TEST_F(SavingTest, WithoutATransactionTheStatementsBeforeAFailureStay)
{
    exec(QStringLiteral("UPDATE tbTestFault SET What = 'result'"));
    // Starts as true so that the false below can only have come from Run_Save.
    bool saved = true;
    ScriptedUser user;
    saved = modMain::Run_Save({.transaction = false}, [](modMain::SaveRun& run) {
        // Request writes the logbook row first and then calls the function with the save mode. The
        // function's insert meets the fault, and with no transaction around them the logbook row
        // remains, where the test before loses it.
        run.Request(modMain::Logbook_Entry(QStringLiteral("LAB-0008"), QStringLiteral("12/21/2026 07:15 AM"),
                                           QStringLiteral("12/21/2026 09:40 AM"), QStringLiteral("S1")),
                    [](int SaveMode) {
                        modMain::cnLab().Execute(
                            QStringLiteral("INSERT INTO tbTestResult (SaveMode, RequestNum) VALUES (?, 'LAB-0008')"),
                            {SaveMode});
                    });
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0008")), 1);
    // The failure is reported once, as with a transaction; only what stays in the database
    // differs.
    EXPECT_EQ(user.messages().size(), 1u);
}

TEST_F(SavingTest, OneStatementTakesTheSaveModeFirstWhereTheProcedureAsksForIt)
{
    // The same entry serves both saves. Whether the row is written depends on the database, so the
    // second call adds none and passes mode 1.
    const modMain::LogbookEntry entry = modMain::Logbook_Entry(QStringLiteral("LAB-0008"), QStringLiteral("12/21/2026 07:15 AM"),
                                                               QStringLiteral("12/21/2026 09:40 AM"), QStringLiteral("S26-0808"));
    // The procedure gets the save mode ahead of the two listed values. The log below shows the
    // mode arriving as 0 and then 1, and the Result column shows that the text was not shifted by
    // it.
    for (const char* result : {"first", "again"})
        ASSERT_TRUE(modMain::Save_OneStatement({}, entry, QStringLiteral("Test_SaveOne"),
                                               {QStringLiteral("LAB-0008"), QString::fromLatin1(result)},
                                               modMain::SaveModeArgument::First));
    EXPECT_EQ(saveLog(), QStringList({"logbook", "result 0", "result 1"}));
    EXPECT_EQ(column(QStringLiteral("SELECT Result FROM tbTestResult ORDER BY ResultID")), QStringList({"first", "again"}));
}

} // namespace
