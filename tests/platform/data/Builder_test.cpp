// The database folder is built from the sources, and the command that builds it.
#include "support/Files.h"
#include "DataFixture.h"

#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

// A copy of the database sources that a test may add to.
QString copySources(const QString& to)
{
    QDirIterator it(sourceDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // The path relative to the source folder is kept, so schema/Inventory/x.sql lands in
        // schema/Inventory below the copy, where the builder looks for the scripts of that
        // database.
        const QString target = QDir(to).filePath(QDir(sourceDir()).relativeFilePath(from));
        // QFile::copy does not create folders, so the target's folder has to be there first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(from, target);
    }
    return to;
}

TEST(BuilderTest, ReadsSchemaFoldersAndProceduresOfEachDatabase)
{
    QTemporaryDir tmp;
    const QString src = copySources(tmp.filePath(QStringLiteral("src")));
    // Written first but numbered 20: it fills the table that 10_first.sql creates, so the build
    // succeeds only if scripts run in the order of their names and not of their writing.
    writeFile(src + QStringLiteral("/schema/Inventory/20_second.sql"),
              "INSERT INTO tbExtra (Name) VALUES ('second');\n");
    writeFile(src + QStringLiteral("/schema/Inventory/10_first.sql"),
              "CREATE TABLE tbExtra (Name TEXT COLLATE CI);\n");
    // The default 'SECOND' differs in case from the stored 'second'. The call below passes no
    // argument, so its one record shows both that the default was read from the params line and
    // that the column's CI collation was applied.
    writeFile(src + QStringLiteral("/procedures/Inventory/Inv_ListExtra.sql"),
              "-- params: @Name varchar(10) = 'SECOND'\nSELECT Name FROM Inventory..tbExtra WHERE Name = @Name;\n");
    const QString folder = tmp.filePath(QStringLiteral("db"));
    BuildDatabaseFolder(folder, src, false);

    Connection cn;
    cn.Open(connectionStringFor(folder));
    EXPECT_EQ(cn.CallProcedure(QStringLiteral("Inventory..Inv_ListExtra"))->RecordCount(), 1);
    // Without demo data the tables are there and empty.
    EXPECT_EQ(cn.Execute(QStringLiteral("select count(*) from Patient_Data..tbHospitalInfo"))->Fields(0), rt::Variant(0));
    // The four databases share the file: the extra table is reached with its database or without.
    EXPECT_EQ(cn.Execute(QStringLiteral("select count(*) from [Inventory].[dbo].[tbExtra]"))->Fields(0), rt::Variant(1));
    EXPECT_EQ(cn.Execute(QStringLiteral("select count(*) from tbExtra"))->Fields(0), rt::Variant(1));
}

// A table, a view, an index and a procedure are each added under a name already taken elsewhere.
// As the databases share one file, two objects of one name could not be told apart.
TEST(BuilderTest, RefusesAnObjectNameThatTwoDatabasesUse)
{
    // The name is looked for in single quotes and with its case, so the second case needs
    // 'TBMASTER' in the message just as the added script spells it.
    const struct {
        const char* file;
        QByteArray text;
        const char* name;
    } cases[] = {
        {"/schema/Inventory/90_clash.sql", "CREATE TABLE tbLabLogbook (x TEXT);\n", "tbLabLogbook"},
        {"/schema/BUILD_FILE/90_clash.sql", "CREATE VIEW TBMASTER AS SELECT 1 AS x;\n", "TBMASTER"},
        {"/schema/Patient_Data/90_clash.sql", "CREATE TABLE tbX (a TEXT);\nCREATE INDEX tbLabRequest ON tbX (a);\n",
         "tbLabRequest"},
        {"/procedures/Inventory/Lab_Get_PatientInformation.sql", "-- params: @RequestNum varchar(20)\nSELECT 1;\n",
         "Lab_Get_PatientInformation"},
    };
    for (const auto& c : cases) {
        QTemporaryDir tmp;
        // Every case starts from a new copy, so the clash of one does not reach the next.
        const QString src = copySources(tmp.filePath(QStringLiteral("src")));
        writeFile(src + QString::fromLatin1(c.file), c.text);
        const QString folder = tmp.filePath(QStringLiteral("db"));
        const rt::RuntimeError e = errorOf([&] { BuildDatabaseFolder(folder, src, true); });
        EXPECT_TRUE(e.description().contains(QStringLiteral("'%1'").arg(QString::fromLatin1(c.name))))
            << c.file << ": " << qPrintable(e.description());
        // The refusal must leave no database file in the folder.
        EXPECT_FALSE(QFile::exists(databaseFile(folder))) << c.file;

        // The build runs the same check.
        QProcess p;
        p.start(QStringLiteral(QM_BUILD_DIR "/tools/quenmoor-makedb"),
                {QStringLiteral("--check-names"), QStringLiteral("--source"), src});
        p.waitForFinished(60000);
        EXPECT_NE(p.exitCode(), 0) << c.file;
    }
}

// The file holds the patients' data: it, its journal and the folders the builder made are the
// owner's alone.
TEST(BuilderTest, TheDatabaseItsJournalAndItsFoldersAreTheOwnersAlone)
{
    QTemporaryDir tmp;
    // Neither "new" nor "db" exists, so the builder makes both and answers for the mode of both.
    // Folders get 0700 because entering one takes the execute bit, which the file's 0600 leaves
    // out.
    const QString folder = tmp.filePath(QStringLiteral("new/db"));
    BuildDatabaseFolder(folder, sourceDir(), false);
    EXPECT_EQ(modeOf(tmp.filePath(QStringLiteral("new"))), 0700);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(databaseFile(folder)), 0600);

    Connection cn;
    cn.Open(connectionStringFor(folder));
    // SQLite keeps a rollback journal beside the database while a write transaction is open, so
    // its mode has to be read before the rollback.
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum) VALUES ('x')"));
    cn.Execute(QStringLiteral("CREATE TABLE tbSpill (x)")); // the journal is written by now
    EXPECT_EQ(modeOf(databaseFile(folder) + QStringLiteral("-journal")), 0600);
    cn.RollbackTrans();
}

// The first fixture script succeeds and the second fails, so the error comes when the schema and a
// row have already been written.
TEST(BuilderTest, AFailingScriptLeavesNoDatabaseBehind)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("db"));
    try {
        BuildDatabaseFolder(folder, sourceDir(), true,
                            {QStringLiteral("INSERT INTO tbLabLogbook (RequestNum) VALUES ('x');"),
                             QStringLiteral("INSERT INTO tbNoSuchTable VALUES (1);")});
        // Reached only if the build raised nothing, which would otherwise pass unnoticed.
        FAIL() << "built";
    } catch (const rt::RuntimeError& e) {
        // Scripts are counted from 1, so the one with the unknown table, second in the list, is
        // number 2.
        EXPECT_TRUE(e.description().contains(QStringLiteral("Fixture script 2"))) << qPrintable(e.description());
        EXPECT_TRUE(e.description().contains(QStringLiteral("no such table: tbNoSuchTable"))) << qPrintable(e.description());
    }
    // Only files are looked for, journals included, so the folder itself may stay.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << qPrintable(QDir(folder).entryList(QDir::Files).join(' '));

    // A folder that already holds a database is never overwritten.
    BuildDatabaseFolder(folder, sourceDir(), false);
    // The build just before succeeded in the folder of the failed one. This one differs only in
    // finding a database there.
    EXPECT_THROW(BuildDatabaseFolder(folder, sourceDir(), false), rt::RuntimeError);
}

TEST(BuilderTest, ProcedureFilesNeedTheirParameterLine)
{
    QTemporaryDir tmp;
    const QString src = copySources(tmp.filePath(QStringLiteral("src")));
    // The SQL is valid by itself. What it lacks is the "-- params:" line that Inv_ListExtra.sql
    // carries above, and the error has to name the file.
    writeFile(src + QStringLiteral("/procedures/LABORATORY/Lab_NoHeader.sql"), "SELECT 1;\n");
    try {
        BuildDatabaseFolder(tmp.filePath(QStringLiteral("db")), src, false);
        FAIL() << "built";
    } catch (const rt::RuntimeError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Lab_NoHeader.sql"))) << qPrintable(e.description());
    }
}

TEST(BuilderTest, MakeDbCommandBuildsAndRefusesToOverwrite)
{
    QTemporaryDir tmp;
    const QString tool = QStringLiteral(QM_BUILD_DIR "/tools/quenmoor-makedb");
    const QString folder = tmp.filePath(QStringLiteral("demo"));
    // Runs the command to its end and gives its exit code, where 0 means built. The wait is
    // limited to 60 seconds.
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        p.waitForFinished(60000);
        return p.exitCode();
    };
    ASSERT_EQ(run({folder}), 0);
    // One file for the four databases, the patients' data readable by its owner alone.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Quenmoor.db")});
    EXPECT_EQ(modeOf(databaseFile(folder)), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    // The folder now holds a database, so the command must refuse whatever the other options are.
    // Only --force in the next run lets it replace the file.
    EXPECT_NE(run({folder, QStringLiteral("--no-demo")}), 0);
    ASSERT_EQ(run({folder, QStringLiteral("--no-demo"), QStringLiteral("--force")}), 0);
    Connection cn;
    cn.Open(connectionStringFor(folder));
    // No requests are left, so the forced build replaced the database and did not add to it.
    EXPECT_EQ(cn.Execute(QStringLiteral("select count(*) from tbLabRequest"))->Fields(0), rt::Variant(0));

    // A folder of the earlier four-file layout is refused, and replaced whole with --force.
    const QString old = tmp.filePath(QStringLiteral("old"));
    // The list includes journals beside the four databases. A forced build that removed only the
    // .db files would leave these two behind and fail the last check.
    for (const char* file : {"LABORATORY.db", "Patient_Data.db", "BUILD_FILE.db", "Inventory.db",
                             "LABORATORY.db-journal", "LABORATORY.db-mj1A2B3C9D4"})
        writeFile(QDir(old).filePath(QLatin1String(file)), "old");
    Connection refused;
    // Opening must recognise the old layout and say so, as the files hold no database that could
    // be read.
    const rt::RuntimeError e = errorOf([&] { refused.Open(connectionStringFor(old)); });
    EXPECT_TRUE(e.description().contains(QStringLiteral("earlier version"))) << qPrintable(e.description());
    ASSERT_EQ(run({old, QStringLiteral("--force")}), 0);
    EXPECT_EQ(QDir(old).entryList(QDir::Files), QStringList{QStringLiteral("Quenmoor.db")});
}

} // namespace
