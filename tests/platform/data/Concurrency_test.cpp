// Two workstations saving to one database (folder or server) at the same time: every save
// arrives, none is lost or half-written. The second workstation is this test program run again as a child.
#include "DataFixture.h"
#include "fixtures.h"

#include "platform/runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

constexpr int kSaves = 40;
const char* const kConnectionVar = "QM_DATA_CHILD_CONNECTION";
const char* const kTagVar = "QM_DATA_CHILD_TAG";

// One save as the windows do it: read, then write two databases, in one transaction.
void saveOnce(Connection& cn, const QString& name)
{
    cn.BeginTrans();
    try {
        const int value = cn.Execute(QStringLiteral("SELECT Value FROM tbTestCounter"))->Fields(0).asLong();
        cn.Execute(QStringLiteral("UPDATE tbTestCounter SET Value = ?"), {value + 1});
        cn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbTestValues (Name, Qty) VALUES (?, ?)"), {name, value});
        cn.CallProcedure(QStringLiteral("Laboratory..Test_SaveValues"), {name + QStringLiteral("-p"), 1, rt::Date::now()});
        cn.Execute(QStringLiteral("INSERT INTO Inventory..tbTestStock (Name, Qty) VALUES (?, 1)"), {name});
        cn.CommitTrans();
    } catch (...) {
        if (cn.InTransaction())
            cn.RollbackTrans();
        throw;
    }
}

// Runs only as the child of SavesFromTwoProcessesAllArrive; ctest lists it as skipped, and its
// name says why.
TEST(ConcurrencyChild, SkippedUnlessStartedAsTheSecondWorkstation)
{
    const QString connection = qEnvironmentVariable(kConnectionVar);
    if (connection.isEmpty())
        GTEST_SKIP() << "runs as the second workstation of another test";
    const QString tag = qEnvironmentVariable(kTagVar);
    Connection cn;
    cn.Open(connection);
    for (int i = 0; i < kSaves; ++i) {
        try {
            saveOnce(cn, QStringLiteral("%1-%2").arg(tag).arg(i));
        } catch (const rt::RuntimeError& e) {
            FAIL() << "save " << i << " of " << qPrintable(tag) << ": " << qPrintable(e.description());
        }
    }
}

class ConcurrencyTest : public OnBothEngines<> {
protected:
    void SetUp() override { build({valuesFixture(engine())}, false); }
};

TEST_P(ConcurrencyTest, SavesFromTwoProcessesAllArrive)
{
    QProcess children[2];
    for (int k = 0; k < 2; ++k) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kConnectionVar), connection);
        env.insert(QString::fromLatin1(kTagVar), QStringLiteral("ws%1").arg(k + 1));
        children[k].setProcessEnvironment(env);
        children[k].setProcessChannelMode(QProcess::MergedChannels);
        children[k].start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_filter=ConcurrencyChild.SkippedUnlessStartedAsTheSecondWorkstation")});
    }
    for (QProcess& child : children) {
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    }
    // Every save of both workstations, in both databases, and no lost update of the counter.
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 4 * kSaves);
    EXPECT_EQ(count(QStringLiteral("Inventory..tbTestStock")), 4 * kSaves);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Value FROM tbTestCounter")), rt::Variant(2 * kSaves));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT Qty) FROM tbTestValues WHERE Name NOT LIKE '%-p'")),
              rt::Variant(2 * kSaves));
    for (const char* tag : {"ws1", "ws2"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tbTestValues WHERE Name LIKE ?"), {QString::fromLatin1(tag) + QStringLiteral("-%")}),
                  rt::Variant(2 * kSaves)) << tag;
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrencyTest, bothEngines(), engineName);

} // namespace
