// The server connection under the faults of a network and of other workstations: a COMMIT or its
// answer lost, a server restarted or a session ended under an open connection, a save lock held
// elsewhere, and a workstation user with only the grants the README gives.
#include "DataFixture.h"

#include "platform/data/PostgresBackend.h"
#include "support/PgProxy.h"

#include <QFile>
#include <QRegularExpression>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

class ServerFaultTest : public DataTest {
protected:
    Engine engine() const override { return Engine::Postgres; }
    qm::test::PgServer& pg() { return qm::test::PgServer::instance(); }

    QString stringFor(const QString& server) const
    {
        return QStringLiteral("User ID=labuser;Password=%1;Initial Catalog=LABORATORY;Data Source=%2")
            .arg(qm::test::PgServer::password(), server);
    }
    static void save(Connection& c, const QString& verifier)
    {
        c.BeginTrans();
        c.Execute(QStringLiteral("INSERT INTO tbLabVerification (RequestNum, VerifierID, VerifiedDate) VALUES (?, ?, getdate())"),
                  {QStringLiteral("LAB-0001"), verifier});
        c.CommitTrans();
    }
    int saved(const QString& verifier)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM tbLabVerification WHERE VerifierID = ?"), {verifier}).asLong();
    }
    // Ends every session of the workstation user but this test's own.
    void endWorkstationSessions()
    {
        const QString sql = QStringLiteral(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = ? AND pid <> pg_backend_pid()");
        pg().adminBound(sql, {qm::test::PgServer::user()});
    }
};

TEST_F(ServerFaultTest, ACommitWhoseAnswerIsLostIsFoundSavedNotSavedOrUnknown)
{
    using Loss = qm::test::PgProxy::Loss;
    const struct {
        const char* what;
        Loss loss;
        bool refuseAfter; // the server cannot be reached again to find out
        int error;        // 0: CommitTrans returns
        int rows;
    } cases[] = {
        {"the server committed, its answer was lost", Loss::CommitAnswer, false, 0, 1},
        {"the COMMIT never reached the server", Loss::Commit, false, rt::errDatabase, 0},
        {"the answer was lost and the server is gone", Loss::CommitAnswer, true, errCommitUnknown, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString verifier = QStringLiteral("E8%1").arg(++n);
        qm::test::PgProxy proxy(pg());
        Connection through;
        through.Open(stringFor(proxy.server()));
        proxy.loseNextCommit(c.loss, c.refuseAfter);
        int number = 0;
        try {
            save(through, verifier);
        } catch (const rt::RuntimeError& e) {
            number = e.number();
            EXPECT_TRUE(e.description().contains(QStringLiteral("connection to the database server was lost")))
                << qPrintable(e.description());
        }
        EXPECT_EQ(number, c.error);
        EXPECT_FALSE(through.InTransaction());
        EXPECT_EQ(saved(verifier), c.rows);
        if (!c.refuseAfter) { // the connection works on for the next save
            save(through, verifier + QLatin1Char('b'));
            EXPECT_EQ(saved(verifier + QLatin1Char('b')), 1);
        }
    }
}

TEST_F(ServerFaultTest, AfterARestartTheNextReadAndSaveReconnect)
{
    Connection w;
    w.Open(connection);
    EXPECT_EQ(w.CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("LAB-0007")})->RecordCount(), 1);
    pg().restart();
    EXPECT_EQ(w.CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("LAB-0007")})->RecordCount(), 1);
    pg().restart();
    save(w, QStringLiteral("E8201"));
    cn->Close(); // the fixture's own connection went with the restart, and comes back on opening
    cn->Open(connection);
    EXPECT_EQ(saved(QStringLiteral("E8201")), 1);
}

TEST_F(ServerFaultTest, ASessionEndedInTheMiddleOfASaveFailsThatSaveOnlyWithItsCause)
{
    Connection w;
    w.Open(connection);
    w.BeginTrans();
    w.Execute(QStringLiteral("INSERT INTO tbLabVerification (RequestNum, VerifierID, VerifiedDate) VALUES (?, ?, getdate())"),
              {QStringLiteral("LAB-0001"), QStringLiteral("E8301")});
    endWorkstationSessions();
    const rt::RuntimeError e = errorOf([&] {
        w.CallProcedure(QStringLiteral("LAB_Save_VerifyResults"), {QStringLiteral("LAB-0001"), QStringLiteral("E8301")});
    });
    EXPECT_EQ(e.number(), rt::errDatabase);
    EXPECT_TRUE(e.description().contains(QStringLiteral("connection to the database server was lost"))) << qPrintable(e.description());
    EXPECT_NO_THROW(w.RollbackTrans()); // the transaction went with the connection
    EXPECT_FALSE(w.InTransaction());
    cn->Close();
    cn->Open(connection);
    EXPECT_EQ(saved(QStringLiteral("E8301")), 0);

    // The commit itself on a connection that has gone: not saved, and no more.
    w.BeginTrans();
    w.Execute(QStringLiteral("INSERT INTO tbLabVerification (RequestNum, VerifierID, VerifiedDate) VALUES (?, ?, getdate())"),
              {QStringLiteral("LAB-0001"), QStringLiteral("E8302")});
    endWorkstationSessions();
    EXPECT_EQ(errorOf([&] { w.CommitTrans(); }).number(), rt::errDatabase);
    EXPECT_FALSE(w.InTransaction());

    save(w, QStringLiteral("E8303")); // the next save opens a new connection
    cn->Close();
    cn->Open(connection);
    EXPECT_EQ(saved(QStringLiteral("E8302")), 0);
    EXPECT_EQ(saved(QStringLiteral("E8303")), 1);
}

TEST_F(ServerFaultTest, ASaveWaitsForAnotherWorkstationsSaveOnlySoLong)
{
    setServerLockWait(300);
    Connection first, second;
    first.Open(connection);
    second.Open(connection);
    setServerLockWait(15000);
    first.BeginTrans(); // holds the save lock
    const rt::RuntimeError e = errorOf([&] { second.BeginTrans(); });
    EXPECT_EQ(e.number(), rt::errDatabase);
    EXPECT_TRUE(e.description().startsWith(QStringLiteral("Starting a transaction failed:"))) << qPrintable(e.description());
    EXPECT_TRUE(e.description().endsWith(QStringLiteral("(another workstation is saving; try again)"))) << qPrintable(e.description());
    EXPECT_FALSE(second.InTransaction());
    // A row another workstation is changing: the same bound.
    first.Execute(QStringLiteral("UPDATE tbLabRequest SET RequestNum = RequestNum WHERE RequestNum = ?"), {QStringLiteral("LAB-0001")});
    const rt::RuntimeError row = errorOf([&] {
        second.Execute(QStringLiteral("UPDATE tbLabRequest SET RequestNum = RequestNum WHERE RequestNum = ?"), {QStringLiteral("LAB-0001")});
    });
    EXPECT_TRUE(row.description().contains(QStringLiteral("another workstation is saving"))) << qPrintable(row.description());
    // A procedure that saves, called outside a transaction, waits as long and leaves the
    // connection fit for the next save.
    const rt::RuntimeError call = errorOf([&] {
        second.CallProcedure(QStringLiteral("LAB_Save_VerifyResults"), {QStringLiteral("LAB-0001"), QStringLiteral("E8402")});
    });
    EXPECT_TRUE(call.description().endsWith(QStringLiteral("(another workstation is saving; try again)"))) << qPrintable(call.description());
    first.CommitTrans();
    save(second, QStringLiteral("E8401")); // once the other save is done
    second.CallProcedure(QStringLiteral("LAB_Save_VerifyResults"), {QStringLiteral("LAB-0001"), QStringLiteral("E8402")});
    EXPECT_EQ(saved(QStringLiteral("E8401")), 1);
    EXPECT_EQ(saved(QStringLiteral("E8402")), 1);
}

// The grants block of the README's server section, for `user`.
QString readmeGrants(const QString& user)
{
    QFile f(QStringLiteral(QM_SOURCE_DIR "/README.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression block(QStringLiteral("```sql\\n((?:(?!```)[\\s\\S])*GRANT[\\s\\S]*?)```"));
    const QRegularExpressionMatch m = block.match(QString::fromUtf8(f.readAll()));
    QString sql = m.captured(1);
    sql.replace(QStringLiteral("labuser"), user);
    return sql;
}

TEST_F(ServerFaultTest, AUserWithTheReadmesGrantsOpensAndSavesARequest)
{
    const QString grants = readmeGrants(QStringLiteral("labclerk"));
    ASSERT_TRUE(grants.contains(QStringLiteral("GRANT"))) << "no grants block in the README";
    pg().admin(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'labclerk') "
                              "THEN CREATE ROLE labclerk LOGIN; END IF; END $$"));
    pg().admin(grants, QStringLiteral("laboratory"));

    Connection clerk; // the server trusts its own socket for this user
    clerk.Open(QStringLiteral("User ID=labclerk;Password=x;Initial Catalog=LABORATORY;Data Source=") + pg().server());
    EXPECT_EQ(clerk.Execute(QStringLiteral("SELECT current_user"))->Fields(0), rt::Variant(QStringLiteral("labclerk")));
    const auto request = clerk.CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("LAB-0007")});
    EXPECT_EQ(request->RecordCount(), 1);
    save(clerk, QStringLiteral("E8501"));
    clerk.CallProcedure(QStringLiteral("LAB_Save_VerifyResults"), {QStringLiteral("LAB-0001"), QStringLiteral("E8502")});
    EXPECT_EQ(saved(QStringLiteral("E8501")), 1);
    EXPECT_EQ(saved(QStringLiteral("E8502")), 1);
}

TEST_F(ServerFaultTest, ASaveWhoseCommitMarkCannotBeWrittenSavesNothingAndTheConnectionWorksOn)
{
    // The commit's mark goes with COMMIT in one message: its failure must end the save unsaved
    // and leave the connection taking statements one at a time again.
    pg().admin(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'labnomark') "
                              "THEN CREATE ROLE labnomark LOGIN; END IF; END $$"));
    pg().admin(readmeGrants(QStringLiteral("labnomark")) + QStringLiteral("; REVOKE DELETE ON laboratory.sys_commits FROM labnomark"),
               QStringLiteral("laboratory"));
    Connection clerk;
    clerk.Open(QStringLiteral("User ID=labnomark;Password=x;Initial Catalog=LABORATORY;Data Source=") + pg().server());
    const rt::RuntimeError e = errorOf([&] { save(clerk, QStringLiteral("E8601")); });
    EXPECT_EQ(e.number(), rt::errDatabase);
    EXPECT_TRUE(e.description().startsWith(QStringLiteral("Saving the transaction failed:"))) << qPrintable(e.description());
    EXPECT_FALSE(clerk.InTransaction());
    EXPECT_EQ(saved(QStringLiteral("E8601")), 0);
    EXPECT_EQ(clerk.CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("LAB-0007")})->RecordCount(), 1);
    EXPECT_EQ(clerk.Execute(QStringLiteral("SELECT count(*) FROM tbLabVerification WHERE VerifierID = ?"),
                            {QStringLiteral("E8601")})->Fields(0).asLong(), 0);
}

} // namespace
