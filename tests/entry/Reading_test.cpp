// Opening a request, searching and printing only read the database: they work while another
// workstation holds the write lock and on a full disk, and never write or sync the disk.
#include "EntryFixture.h"
#include "support/FaultVfs.h"

#include "entry/modReport.h"
#include "platform/data/SqliteBackend.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/report/ReportViewer.h"

#include <QDir>
#include <QMetaObject>
#include <QProcess>
#include <QToolButton>
#include <sqlite3.h>

using namespace entry::test;
using namespace qm::forms;

namespace {

class ReadingTest : public EntryTest {
protected:
    void SetUp() override
    {
        faultvfs::install(); // under the component's connection, opened by the entry class
        EntryTest::SetUp();
        ASSERT_TRUE(prints.isValid());
        qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("PrintToFile"),
                                  prints.path());
    }
    void TearDown() override
    {
        EntryTest::TearDown();
        modMain::rptCurrent().reset();
        faultvfs::uninstall();
    }

    // Opens the numeric window for LAB-0001, searches a technologist and a doctor the way the
    // pickers do, prints the report from the preview, and closes the window.
    void openSearchAndPrint()
    {
        ScriptedUser user;
        int technologists = 0, doctors = 0;
        user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
            technologists = cn().CallProcedure(QStringLiteral("LABORATORY..Lab_SearchMedTech"), {QString()})->RecordCount();
            doctors = cn().CallProcedure(QStringLiteral("LABORATORY..Lab_SearchDoctor"), {QStringLiteral("D"), QString()})
                          ->RecordCount();
            QMetaObject::invokeMethod(&f, "Print_Result");
            ScriptedUser::click(f, QStringLiteral("cmdExam"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
            f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
        });
        entry->Show_ResultEntry(QStringLiteral("LAB-0001"), 4);
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        for (const auto& m : user.messages())
            ADD_FAILURE() << m.prompt.toStdString();
        EXPECT_EQ(ctx().strPatientName, "Smith, Anna Lee");
        EXPECT_GT(technologists, 0);
        EXPECT_GT(doctors, 0);
        EXPECT_EQ(QDir(prints.path()).entryList(QDir::Files).size(), 1);
    }

    QTemporaryDir prints;
};

TEST_F(ReadingTest, WorksWhileAnotherWorkstationHoldsTheWriteLock)
{
    // The other workstation is the sqlite3 program, in the middle of its own save.
    QProcess other;
    other.start(QStringLiteral("sqlite3"), {qm::data::databaseFile(folder)});
    ASSERT_TRUE(other.waitForStarted());
    other.write("BEGIN IMMEDIATE;\nCREATE TABLE tbOtherWorkstation (x);\nSELECT 'locked';\n");
    QByteArray said;
    while (!said.contains("locked")) {
        ASSERT_TRUE(other.waitForReadyRead(10000)) << other.readAllStandardError().toStdString();
        said += other.readAllStandardOutput();
    }
    faultvfs::reset({});

    openSearchAndPrint();
    EXPECT_EQ(faultvfs::counts().writes, 0);
    EXPECT_EQ(faultvfs::counts().syncs, 0);
    EXPECT_LE(faultvfs::counts().maxLock, SQLITE_LOCK_SHARED);

    other.closeWriteChannel(); // its save ends unsaved
    ASSERT_TRUE(other.waitForFinished(10000));
}

TEST_F(ReadingTest, WorksOnAFullDisk)
{
    faultvfs::reset({.failWritesFrom = 1, .writeError = SQLITE_FULL});
    openSearchAndPrint();
    EXPECT_EQ(faultvfs::counts().writes, 0);
    EXPECT_EQ(faultvfs::counts().syncs, 0);
}


// A load's reads share one read, so the file is locked once for them; but a message box ends it,
// and a write of the load commits at once: another workstation's save never waits on a
// technologist reading a message.
TEST_F(ReadingTest, ALoadsReadLetsOtherSavesThroughWhileAUserReadsAndWhenItWrites)
{
    if (qm::test::PgServer::chosenForTests())
        GTEST_SKIP() << "the embedded file's locks";
    sqlite3* other = qm::data::openSqliteFile(qm::data::databaseFile(folder), false);
    sqlite3_busy_timeout(other, 0); // a save that would have to wait fails at once
    const auto otherSaves = [other] {
        const bool saved = sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE tbHospitalInfo SET Title = Title; COMMIT;",
                                        nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!sqlite3_get_autocommit(other))
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        return saved;
    };
    struct Answering final : Interaction {
        std::function<void()> then;
        int messageBox(const MessageRequest&) override { then(); return vbOK; }
        void showModal(Form&) override { then(); }
    } desk;
    bool savedWhileShown = false;
    desk.then = [&] { savedWhileShown = otherSaves(); };
    Interaction* previous = setInteraction(&desk);
    {
        const modMain::LoadReads reads;
        const auto title = [&] { return scalar(QStringLiteral("SELECT Title FROM Patient_Data..tbHospitalInfo")); };
        title();
        EXPECT_FALSE(otherSaves()); // the load's read is held between its statements
        MsgBox(QStringLiteral("Request number X was not found."));
        EXPECT_TRUE(savedWhileShown);
        title();
        exec(QStringLiteral("UPDATE Patient_Data..tbHospitalInfo SET Title = Title"));
        EXPECT_TRUE(otherSaves());
        title();
    }
    EXPECT_TRUE(otherSaves());
    setInteraction(previous);
    sqlite3_close(other);
}

} // namespace
