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
        const QString target = QDir(to).filePath(QDir(sourceDir()).relativeFilePath(from));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(from, target);
    }
    return to;
}

TEST(BuilderTest, ReadsSchemaFoldersAndProceduresOfEachDatabase)
{
    QTemporaryDir tmp;
    const QString src = copySources(tmp.filePath(QStringLiteral("src")));
    writeFile(src + QStringLiteral("/schema/Inventory/20_second.sql"),
              "INSERT INTO tbExtra (Name) VALUES ('second');\n");
    writeFile(src + QStringLiteral("/schema/Inventory/10_first.sql"),
              "CREATE TABLE tbExtra (Name TEXT COLLATE CI);\n");
    writeFile(src + QStringLiteral("/procedures/Inventory/Inv_ListExtra.sql"),
              "-- params: @Name varchar(10) = 'SECOND'\nSELECT Name FROM Inventory..tbExtra WHERE Name = @Name;\n");
    const QString folder = tmp.filePath(QStringLiteral("db"));
    BuildDatabaseFolder(folder, src, false);

    Connection cn;
    cn.Open(connectionStringFor(folder));
    EXPECT_EQ(cn.CallProcedure(QStringLiteral("Inventory..Inv_ListExtra"))->RecordCount(), 1);
    // Without demo data the tables are there and empty.
    EXPECT_EQ(cn.Execute(QStringLiteral("select count(*) from Patient_Data..tbHospitalInfo"))->Fields(0), rt::Variant(0));
    // The extra table went into Inventory.db, not into the main file.
    EXPECT_THROW(cn.Execute(QStringLiteral("select * from main.tbExtra")), rt::RuntimeError);
}

TEST(BuilderTest, AFailingScriptLeavesNoDatabaseBehind)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("db"));
    try {
        BuildDatabaseFolder(folder, sourceDir(), true,
                            {QStringLiteral("INSERT INTO tbLabLogbook (RequestNum) VALUES ('x');"),
                             QStringLiteral("INSERT INTO tbNoSuchTable VALUES (1);")});
        FAIL() << "built";
    } catch (const rt::RuntimeError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Fixture script 2"))) << qPrintable(e.description());
        EXPECT_TRUE(e.description().contains(QStringLiteral("no such table: tbNoSuchTable"))) << qPrintable(e.description());
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << qPrintable(QDir(folder).entryList(QDir::Files).join(' '));

    // A folder that already holds a database is never overwritten.
    BuildDatabaseFolder(folder, sourceDir(), false);
    EXPECT_THROW(BuildDatabaseFolder(folder, sourceDir(), false), rt::RuntimeError);
}

TEST(BuilderTest, ProcedureFilesNeedTheirParameterLine)
{
    QTemporaryDir tmp;
    const QString src = copySources(tmp.filePath(QStringLiteral("src")));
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
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        p.waitForFinished(60000);
        return p.exitCode();
    };
    ASSERT_EQ(run({folder}), 0);
    for (const QString& name : databaseNames())
        EXPECT_TRUE(QFile::exists(databaseFile(folder, name))) << qPrintable(name);
    EXPECT_NE(run({folder, QStringLiteral("--no-demo")}), 0);
    ASSERT_EQ(run({folder, QStringLiteral("--no-demo"), QStringLiteral("--force")}), 0);
    Connection cn;
    cn.Open(connectionStringFor(folder));
    EXPECT_EQ(cn.Execute(QStringLiteral("select count(*) from tbLabRequest"))->Fields(0), rt::Variant(0));
}

} // namespace
