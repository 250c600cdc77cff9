// A save from an open window when the server restarted under it, when the server ends its session
// in the middle of the save, and while another workstation holds the save lock: the next save
// works, and a failed one says why and leaves what was typed in the window.
#include "TemplateFixture.h"

#include "platform/data/Connection.h"
#include "platform/data/PostgresBackend.h"
#include "support/PgServer.h"

using namespace forms_common::test;
using namespace qm::forms;

namespace {

class ServerSaveTest : public TemplateTest {
protected:
    void SetUp() override
    {
        if (!qm::test::PgServer::chosenForTests())
            GTEST_SKIP() << "runs on the server (postgres: tests)";
        qm::data::setServerLockWait(300); // before the component opens its connection
        TemplateTest::SetUp();
    }
    void TearDown() override
    {
        qm::data::setServerLockWait(15000);
        if (qm::test::PgServer::chosenForTests())
            TemplateTest::TearDown();
    }
    qm::test::PgServer& pg() { return qm::test::PgServer::instance(); }

    // Clicks Save and returns the messages it showed.
    std::vector<ScriptedUser::Shown> save(TestResultForm& w, bool expectSaved)
    {
        ScriptedUser user;
        if (expectSaved)
            signNext(user);
        EXPECT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
        return user.messages();
    }
    void expectNotSaved(TestResultForm& w, const std::vector<ScriptedUser::Shown>& messages, const QString& cause)
    {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].prompt.startsWith(QLatin1String("Data was not saved! Error: ["))) << messages[0].prompt.toStdString();
        EXPECT_TRUE(messages[0].prompt.contains(cause)) << messages[0].prompt.toStdString();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.ui.txtAccNum->Text(), "S26-0808");
        EXPECT_FALSE(modMain::cnLab().InTransaction());
        EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 0);
    }
};

TEST_F(ServerSaveTest, AfterTheServerRestartedTheNextSaveWorks)
{
    TestResultForm& w = open();
    pg().restart();
    const auto messages = save(w, true);
    EXPECT_TRUE(messages.empty()) << messages[0].prompt.toStdString();
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
}

TEST_F(ServerSaveTest, ASessionEndedInTheMiddleOfTheSaveIsToldAndTheNextSaveWorks)
{
    pg().admin(QStringLiteral(
                   "CREATE FUNCTION laboratory.end_own_session() RETURNS trigger LANGUAGE plpgsql AS "
                   "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$; "
                   "CREATE TRIGGER end_session BEFORE INSERT ON laboratory.tbtestresult "
                   "FOR EACH ROW EXECUTE FUNCTION laboratory.end_own_session()"),
               QStringLiteral("laboratory"));
    TestResultForm& w = open();
    expectNotSaved(w, save(w, false), QStringLiteral("connection to the database server was lost"));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0008")), 0); // nothing of it

    pg().admin(QStringLiteral("DROP TRIGGER end_session ON laboratory.tbtestresult"), QStringLiteral("laboratory"));
    const auto messages = save(w, true);
    EXPECT_TRUE(messages.empty()) << messages[0].prompt.toStdString();
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
}

TEST_F(ServerSaveTest, WhileAnotherWorkstationSavesTheSaveGivesUpAndKeepsTheWindow)
{
    TestResultForm& w = open();
    qm::data::Connection other;
    other.Open(pg().connectionString());
    other.BeginTrans(); // holds the save lock
    expectNotSaved(w, save(w, false), QStringLiteral("another workstation is saving; try again"));
    other.RollbackTrans();
    const auto messages = save(w, true);
    EXPECT_TRUE(messages.empty()) << messages[0].prompt.toStdString();
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
}

} // namespace
