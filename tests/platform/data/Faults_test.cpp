// Saves and reads against a process killed at a disk sync, a full or failing disk, and another
// workstation holding the write lock. Each child process is this test program forked; the
// faults come from a VFS shim over the system's one.
#include "DataFixture.h"
#include "fixtures.h"
#include "support/FaultVfs.h"

#include "platform/data/SqliteBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

// The save every test makes: a row in LABORATORY and one in Inventory (Test_SaveValues), and the
// counter, in one transaction.
void saveAcrossTwoDatabases(Connection& cn, const QString& name)
{
    cn.BeginTrans();
    try {
        cn.CallProcedure(QStringLiteral("LABORATORY..Test_SaveValues"), {name, 1, rt::Date::fromParts(2026, 12, 27)});
        cn.Execute(QStringLiteral("UPDATE tbTestCounter SET Value = Value + 1"));
    } catch (...) {
        cn.RollbackTrans();
        throw;
    }
    cn.CommitTrans();
}

struct Saved {
    int laboratory, inventory, counter;
};
Saved savedRows(Connection& cn, const QString& name)
{
    const auto n = [&](const QString& sql) { return cn.Execute(sql, {name})->Fields(0).asLong(); };
    return {n(QStringLiteral("SELECT count(*) FROM LABORATORY..tbTestValues WHERE Name = ?")),
            n(QStringLiteral("SELECT count(*) FROM [Inventory].[dbo].[tbTestStock] WHERE Name = ?")),
            cn.Execute(QStringLiteral("SELECT Value FROM tbTestCounter"))->Fields(0).asLong()};
}

// Runs `f` in a forked child (no connection of the parent may be open on the file then) and
// returns its wait status; an error in the child is exit status 3.
template <typename F>
int inChild(F f)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 0;
        try {
            f();
        } catch (...) {
            code = 3;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        built = tmp.filePath(QStringLiteral("built"));
        BuildDatabaseFolder(built, sourceDir(), true, {valuesFixture()});
    }
    void TearDown() override { faultvfs::uninstall(); }

    // A fresh copy of the built folder.
    QString copy(const QString& name)
    {
        const QString folder = tmp.filePath(name);
        QDir().mkpath(folder);
        QFile::copy(databaseFile(built), databaseFile(folder));
        return folder;
    }
    // The folder as another workstation reaches it, or as it is restored elsewhere.
    QString moveElsewhere(const QString& folder)
    {
        const QString moved = tmp.filePath(QStringLiteral("elsewhere/") + QFileInfo(folder).fileName());
        QDir().mkpath(QFileInfo(moved).path());
        EXPECT_TRUE(QDir().rename(folder, moved));
        return moved;
    }

    QTemporaryDir tmp;
    QString built;
};

TEST_F(FaultTest, ASaveAcrossTwoDatabasesIsWholeOrAbsentAfterAKillAtAnySyncWhereverTheFolderIsOpened)
{
    int kills = 0;
    bool completed = false;
    for (int n = 1; n <= 50 && !completed; ++n) {
        const QString folder = copy(QStringLiteral("run%1").arg(n));
        const int status = inChild([&] {
            faultvfs::install({.killAtSync = n});
            Connection cn;
            cn.Open(connectionStringFor(folder));
            saveAcrossTwoDatabases(cn, QStringLiteral("CRASH"));
        });
        if (killed(status)) {
            ++kills;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "sync " << n;
            completed = true;
        }

        const QString moved = moveElsewhere(folder);
        Connection cn;
        cn.Open(connectionStringFor(moved));
        const Saved s = savedRows(cn, QStringLiteral("CRASH"));
        EXPECT_EQ(s.laboratory, completed ? 1 : 0) << "killed at sync " << n;
        EXPECT_EQ(s.inventory, s.laboratory) << "killed at sync " << n;
        EXPECT_EQ(s.counter, s.laboratory) << "killed at sync " << n;
        EXPECT_EQ(cn.Execute(QStringLiteral("PRAGMA integrity_check"))->Fields(0), rt::Variant(QStringLiteral("ok")));
        // The next save there works and leaves no journal behind.
        saveAcrossTwoDatabases(cn, QStringLiteral("AFTER"));
        EXPECT_EQ(savedRows(cn, QStringLiteral("AFTER")).inventory, 1);
        EXPECT_EQ(filesIn(moved), QStringList{QStringLiteral("Quenmoor.db")}) << "killed at sync " << n;
    }
    EXPECT_TRUE(completed);
    EXPECT_GE(kills, 2); // the journal's sync and the file's
}

// A tool that attached a second file to the database and crashed in its commit leaves a
// super-journal that records the folder's path; once the folder has moved, no recovery reaches it.
TEST_F(FaultTest, SuperJournalsLeftByACrashAreRemovedOnceRecoveryIsDone)
{
    int leftBehind = 0;
    for (int n = 1; n <= 50; ++n) {
        const QString folder = copy(QStringLiteral("tool%1").arg(n));
        const int status = inChild([&] {
            faultvfs::install({.killAtSync = n});
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(databaseFile(folder)).constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const QByteArray other = QFile::encodeName(QDir(folder).filePath(QStringLiteral("other.db")));
            const QByteArray sql = "ATTACH '" + other + "' AS other; PRAGMA other.journal_mode=DELETE; BEGIN;"
                                   "CREATE TABLE other.t (x); INSERT INTO other.t VALUES (1);"
                                   "UPDATE tbTestCounter SET Value = Value + 1; COMMIT;";
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit((std::fprintf(stderr, "tool: %s\n", sqlite3_errmsg(db)), 3));
        });
        if (!killed(status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "sync " << n;
            break;
        }
        const QStringList superJournals =
            QDir(folder).entryList({QStringLiteral("Quenmoor.db-mj*")}, QDir::Files);
        if (superJournals.isEmpty())
            continue;
        ++leftBehind;
        const QString moved = moveElsewhere(folder);
        Connection cn;
        cn.Open(connectionStringFor(moved));
        EXPECT_EQ(cn.Execute(QStringLiteral("PRAGMA integrity_check"))->Fields(0), rt::Variant(QStringLiteral("ok")));
        EXPECT_TRUE(QDir(moved).entryList({QStringLiteral("Quenmoor.db-mj*")}, QDir::Files).isEmpty())
            << "killed at sync " << n << ": " << qPrintable(filesIn(moved).join(' '));
    }
    EXPECT_GE(leftBehind, 1);
}

TEST_F(FaultTest, ProceduresThatOnlyReadTakeNoWriteLockAndWriteNothing)
{
    faultvfs::install();
    Connection cn;
    cn.Open(connectionStringFor(built));
    faultvfs::reset({});
    const struct {
        const char* procedure;
        rt::VariantList values;
    } reads[] = {
        {"LABORATORY..Lab_Get_PatientInformation", {QStringLiteral("LAB-0007")}},
        {"LABORATORY..Lab_FormMaker_GetResult", {QStringLiteral("LAB-0007")}},
        {"LABORATORY..Lab_GetSelectedMedtech", {QStringLiteral("LAB-0007")}},
        {"Lab_SearchMedTech", {QString()}},
        {"Lab_SearchDoctor", {QStringLiteral("D"), QString()}},
        {"Inventory..Test_StockOf", {QStringLiteral("x")}},
    };
    for (const auto& r : reads) {
        EXPECT_NO_THROW(cn.CallProcedure(QString::fromLatin1(r.procedure), r.values)) << r.procedure;
        cn.Execute(QStringLiteral("SELECT * FROM Patient_Data..tbHospitalInfo"));
    }
    const faultvfs::Counts c = faultvfs::counts();
    EXPECT_EQ(c.writes, 0);
    EXPECT_EQ(c.syncs, 0);
    EXPECT_LE(c.maxLock, SQLITE_LOCK_SHARED);

    // A procedure that writes still takes the write lock at once.
    cn.CallProcedure(QStringLiteral("Test_NoResult"));
    EXPECT_GE(faultvfs::counts().maxLock, SQLITE_LOCK_RESERVED);
}

TEST_F(FaultTest, ReadingWorksWhileAnotherWorkstationHoldsTheWriteLock)
{
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    if (pid == 0) { // the other workstation, in the middle of its save
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(databaseFile(built)).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE tbTestCounter SET Value = 99;", nullptr, nullptr, nullptr);
        char c = rc == SQLITE_OK ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) < 0)
            _exit(4);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    {
        Connection cn;
        cn.Open(connectionStringFor(built));
        for (const char* procedure : {"Lab_Get_PatientInformation", "Lab_FormMaker_GetResult", "Lab_GetSelectedMedtech"})
            EXPECT_NO_THROW(cn.CallProcedure(QString::fromLatin1(procedure), {QStringLiteral("LAB-0007")})) << procedure;
        EXPECT_NO_THROW(cn.CallProcedure(QStringLiteral("Lab_SearchMedTech"), {QString()}));
        // What the other workstation has not committed is not seen.
        EXPECT_EQ(cn.Execute(QStringLiteral("SELECT Value FROM tbTestCounter"))->Fields(0), rt::Variant(0));
    }
    c = 'x';
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        close(fd);
}

TEST_F(FaultTest, OnAFullDiskReadsWorkAndASaveSaysItWasNotSaved)
{
    for (const int error : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        const QString folder = copy(QStringLiteral("full%1").arg(error));
        faultvfs::install({.failWritesFrom = 1, .writeError = error});
        {
            Connection cn;
            cn.Open(connectionStringFor(folder));
            EXPECT_EQ(cn.CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("LAB-0007")})->RecordCount(), 1);
            EXPECT_NO_THROW(cn.CallProcedure(QStringLiteral("Lab_SearchMedTech"), {QString()}));
            const rt::RuntimeError e = errorOf([&] { saveAcrossTwoDatabases(cn, QStringLiteral("FULL")); });
            EXPECT_EQ(e.number(), rt::errDatabase) << qPrintable(e.description());
            // A plain sentence: the statement that met the disk is for the log.
            for (const char* internal : {"sys_commits", "INSERT", "DELETE", "UPDATE"})
                EXPECT_FALSE(e.description().contains(QLatin1String(internal), Qt::CaseInsensitive)) << qPrintable(e.description());
            EXPECT_FALSE(cn.InTransaction());
        }
        faultvfs::uninstall();
        Connection cn;
        cn.Open(connectionStringFor(folder));
        const Saved s = savedRows(cn, QStringLiteral("FULL"));
        EXPECT_EQ(s.laboratory + s.inventory + s.counter, 0) << error;
    }
}

// A failed COMMIT is told as it was: saved after all (the failure came after the commit took
// effect), not saved, or unknown when the disk cannot even be read to find out.
TEST_F(FaultTest, AFailedCommitIsFoundSavedNotSavedOrUnknown)
{
    const struct {
        const char* what;
        faultvfs::Plan plan;
        int error; // 0: CommitTrans returns
        int rows;  // what the folder holds once the disk works again
    } cases[] = {
        {"journal removed, then an error", {.journalDeleteFailsAfterRemoving = true}, 0, 1},
        {"journal could not be removed", {.journalDeleteFails = true}, rt::errDatabase, 0},
        {"sync of the journal failed", {.failSyncsFrom = 1}, rt::errDatabase, 0},
        {"the disk died at the end of the commit", {.journalDeleteFails = true, .diskDiesAtFirstFault = true},
         errCommitUnknown, 0},
    };
    for (const auto& c : cases) {
        const QString folder = copy(QString::fromLatin1(c.what));
        faultvfs::install(c.plan);
        {
            Connection cn;
            cn.Open(connectionStringFor(folder));
            int number = 0;
            try {
                saveAcrossTwoDatabases(cn, QStringLiteral("COMMIT"));
            } catch (const rt::RuntimeError& e) {
                number = e.number();
            }
            EXPECT_EQ(number, c.error) << c.what;
            EXPECT_FALSE(cn.InTransaction()) << c.what;
            faultvfs::uninstall();
        }
        Connection cn;
        cn.Open(connectionStringFor(folder));
        const Saved s = savedRows(cn, QStringLiteral("COMMIT"));
        EXPECT_EQ(s.laboratory, c.rows) << c.what;
        EXPECT_EQ(s.inventory, c.rows) << c.what;
        EXPECT_EQ(s.counter, c.rows) << c.what;
    }
}

} // namespace
