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

} // namespace
