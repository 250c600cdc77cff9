// What only the server has: where a "Server" value points, the log-ins, TLS, and the build of
// the server database.
#include "DataFixture.h"

#include "platform/data/ConnectionString.h"
#include "platform/data/PostgresBackend.h"

#include <QProcess>

#include <unistd.h>
#include <pwd.h>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

class ServerTest : public DataTest {
protected:
    Engine engine() const override { return Engine::Postgres; }
    qm::test::PgServer& pg() { return qm::test::PgServer::instance(); }
    QString stringWith(const QString& login) const
    {
        return login + QStringLiteral(";Initial Catalog=LABORATORY;Data Source=") + qm::test::PgServer::instance().server();
    }
};

TEST_F(ServerTest, AServerValueIsAHostWithAPortOrASocketFolder)
{
    const struct {
        QString source;
        bool server;
        QString host, port;
    } cases[] = {
        {QStringLiteral("labdb"), true, QStringLiteral("labdb"), {}},
        {QStringLiteral(" labdb.example.org:5433 "), true, QStringLiteral("labdb.example.org"), QStringLiteral("5433")},
        {QStringLiteral("labdb,5433"), true, QStringLiteral("labdb"), QStringLiteral("5433")},
        {QStringLiteral("10.0.0.7"), true, QStringLiteral("10.0.0.7"), {}},
        {QStringLiteral("[::1]:5433"), true, QStringLiteral("::1"), QStringLiteral("5433")},
        {pg().socketFolder(), true, pg().socketFolder(), pg().server().section(QLatin1Char(':'), -1)}, // the socket's port
        {pg().server(), true, pg().socketFolder(), pg().server().section(QLatin1Char(':'), -1)},
        {dir.path(), false, {}, {}},                       // a folder without a server's socket
        {QStringLiteral("/no/such/folder"), false, {}, {}},
        {QStringLiteral("C:\\Lab\\Data"), false, {}, {}},
        {QString(), false, {}, {}},
    };
    for (const auto& c : cases) {
        PgTarget t;
        EXPECT_EQ(parsePgTarget(c.source, &t), c.server) << qPrintable(c.source);
        if (c.server) {
            EXPECT_EQ(t.host, c.host) << qPrintable(c.source);
            EXPECT_EQ(t.port, c.port) << qPrintable(c.source);
        }
    }
    // The embedded database's own folder stays the embedded database.
    QTemporaryDir embedded;
    BuildDatabaseFolder(embedded.filePath(QStringLiteral("db")), sourceDir(), false);
    PgTarget t;
    EXPECT_FALSE(parsePgTarget(embedded.filePath(QStringLiteral("db")), &t));
}

TEST_F(ServerTest, LogInWithAPasswordOrAsTheSystemsUser)
{
    // The workstation's user and password.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_user")), rt::Variant(QStringLiteral("labuser")));

    // A wrong password: the message says what failed and shows neither password.
    Connection wrong;
    const QString secret = QStringLiteral("Wr0ng-S3cret");
    const rt::RuntimeError e = errorOf([&] { wrong.Open(stringWith(QStringLiteral("User ID=labuser;Password=") + secret)); });
    EXPECT_EQ(e.number(), rt::errDatabase);
    EXPECT_TRUE(e.description().contains(QStringLiteral("cannot be reached"))) << qPrintable(e.description());
    EXPECT_TRUE(e.description().contains(QStringLiteral("password authentication failed"))) << qPrintable(e.description());
    EXPECT_FALSE(e.description().contains(secret));
    EXPECT_FALSE(e.description().contains(qm::test::PgServer::password()));
    EXPECT_EQ(wrong.State(), 0);

    // The exact empty user: the operating system's user, no password asked (the server trusts
    // its own socket here, as a peer log-in would).
    const passwd* me = getpwuid(geteuid());
    ASSERT_NE(me, nullptr);
    Connection integrated;
    integrated.Open(stringWith(QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False")));
    EXPECT_EQ(integrated.Execute(QStringLiteral("SELECT current_user"))->Fields(0), rt::Variant(QString::fromLocal8Bit(me->pw_name)));
}

TEST_F(ServerTest, TlsWhenOfferedOrRequired)
{
    const struct {
        const char* text;
        const char* mode;
    } cases[] = {
        {"Data Source=labdb", "prefer"},
        {"Data Source=labdb;Encrypt=no", "prefer"},
        {"Data Source=labdb;Encrypt=yes", "require"},
        {"Data Source=labdb;encrypt = True", "require"},
        {"Data Source=labdb;Encrypt=Mandatory", "require"},
        {"Data Source=labdb;Encrypt=1", "require"},
        {"Data Source=labdb;Encrypt=ON", "require"},
        {"Data Source=labdb;Encrypt=required", "require"},
        {"Data Source=labdb;Encrypt=0", "prefer"},
        {"Data Source=labdb;Encrypt=off", "prefer"},
        {"Data Source=labdb;Encrypt=Optional", "prefer"},
        {"Data Source=labdb;Encrypt=false", "prefer"},
        {"Data Source=labdb;Encrypt=strict", "verify-full"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pgSslMode(ConnectionString(QString::fromLatin1(c.text))), QByteArray(c.mode)) << c.text;
    // A value it does not know is refused before anything is sent, naming what it takes.
    for (const char* unknown : {"maybe", "2", "enabled"}) {
        const rt::RuntimeError e = errorOf([&] {
            Connection c;
            c.Open(stringWith(QStringLiteral("User ID=postgres;Encrypt=") + QLatin1String(unknown)));
        });
        EXPECT_TRUE(e.description().contains(QStringLiteral("Encrypt=") + QLatin1String(unknown))) << qPrintable(e.description());
        EXPECT_TRUE(e.description().contains(QStringLiteral("yes (also true, 1, on, required, mandatory), no"))) << qPrintable(e.description());
    }
    // A Unix socket is local: no TLS there, also when it is required.
    const auto be = PostgresBackend::open(ConnectionString(stringWith(QStringLiteral("User ID=postgres;Encrypt=yes"))));
    EXPECT_FALSE(be->usesTls());

    // Over the network the server offers TLS: it is used unasked, and when required.
    const QString tcp = QStringLiteral("User ID=labuser;Password=%1;Initial Catalog=LABORATORY;Data Source=%2")
                            .arg(qm::test::PgServer::password(), pg().tcpServer());
    EXPECT_TRUE(PostgresBackend::open(ConnectionString(tcp))->usesTls());
    EXPECT_TRUE(PostgresBackend::open(ConnectionString(tcp + QStringLiteral(";Encrypt=yes")))->usesTls());
    Connection tls;
    tls.Open(tcp);
    EXPECT_EQ(tls.Execute(QStringLiteral("SELECT count(*) FROM tbLabRequest WHERE RequestNum = ?"), {QStringLiteral("lab-0001")})->Fields(0),
              rt::Variant(1));
    // Strict also checks the certificate, which nobody here trusts: the message says so, naming
    // the file of trusted certificates (the server library's words are in the user's language).
    const rt::RuntimeError e = errorOf([&] { Connection c; c.Open(tcp + QStringLiteral(";Encrypt=strict")); });
    EXPECT_TRUE(e.description().contains(QStringLiteral("/.postgresql/root.crt"))) << qPrintable(e.description());
    EXPECT_FALSE(e.description().contains(qm::test::PgServer::password()));
}

TEST_F(ServerTest, TheBuildReplacesOnlyWhenAskedAndLeavesNothingWhenItFails)
{
    const rt::RuntimeError exists = errorOf([&] { BuildServerDatabase(connection, sourceDir(), false); });
    EXPECT_TRUE(exists.description().contains(QStringLiteral("already holds"))) << qPrintable(exists.description());
    EXPECT_GT(count(QStringLiteral("tbLabRequest")), 0); // untouched

    cn->Close();
    const rt::RuntimeError broken = errorOf([&] {
        BuildServerDatabase(connection, sourceDir(), true, {QStringLiteral("INSERT INTO tbNoSuchTable VALUES (1)")}, true);
    });
    EXPECT_TRUE(broken.description().contains(QStringLiteral("Fixture script 1 failed"))) << qPrintable(broken.description());
    // All or nothing: the old database is still there, as it was.
    cn->Open(connection);
    EXPECT_GT(count(QStringLiteral("tbLabRequest")), 0);
}

TEST_F(ServerTest, AStatementThatFailsEndsTheSaveAndTheCommitSaysNothingWasSaved)
{
    cn->BeginTrans();
    cn->Execute(QStringLiteral("INSERT INTO tbLabVerification (RequestNum, VerifierID, VerifiedDate) VALUES (?, ?, getdate())"),
                {QStringLiteral("LAB-0001"), QStringLiteral("E9999")});
    cn->Execute(QStringLiteral("INSERT INTO Inventory..tbInvItem (ItemCode, ItemName) VALUES (?, ?)"),
                {QStringLiteral("IT-NEW-01"), QStringLiteral("New item")});
    EXPECT_THROW(cn->Execute(QStringLiteral("INSERT INTO tbNoSuchTable VALUES (1)")), rt::RuntimeError);
    // The server ended the transaction: a later statement says so instead of running alone.
    const rt::RuntimeError later = errorOf([&] { cn->Execute(QStringLiteral("SELECT 1")); });
    EXPECT_TRUE(later.description().contains(QStringLiteral("nothing of it was saved"))) << qPrintable(later.description());
    // A commit is no success either.
    const rt::RuntimeError commit = errorOf([&] { cn->CommitTrans(); });
    EXPECT_TRUE(commit.description().contains(QStringLiteral("nothing of it was saved"))) << qPrintable(commit.description());
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tbLabVerification WHERE VerifierID = 'E9999'")), rt::Variant(0));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvItem WHERE ItemCode = 'IT-NEW-01'")), rt::Variant(0));
}

TEST_F(ServerTest, StatementsKeptPreparedStayRightWhenTheirCacheOverflows)
{
    const QString reagent = QStringLiteral("SELECT count(*) FROM BUILD_FILE..tbcoLabExamReagent WHERE LabExamID = ?");
    const auto patients = [&] {
        return cn->CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("LAB-0007")})->RecordCount();
    };
    const auto save = [&](const QString& verifier) {
        cn->BeginTrans(Connection::OnFailure::RollBackAll);
        cn->CallProcedure(QStringLiteral("LAB_Save_VerifyResults"), {QStringLiteral("LAB-0001"), verifier});
        cn->CommitTrans();
    };
    ASSERT_EQ(patients(), 1);
    const long reagents = cn->Execute(reagent, {QStringLiteral("CH002")})->Fields(0).asLong();
    save(QStringLiteral("E9701"));
    // More distinct statements than a connection keeps prepared: the server forgets them all.
    for (int i = 0; i < 450; ++i)
        ASSERT_EQ(cn->Execute(QStringLiteral("SELECT ? + %1").arg(i), {1})->Fields(0).asLong(), i + 1);
    EXPECT_EQ(patients(), 1);
    EXPECT_EQ(cn->Execute(reagent, {QStringLiteral("CH002")})->Fields(0).asLong(), reagents);
    save(QStringLiteral("E9702"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tbLabVerification WHERE VerifierID IN (?, ?)"),
                     {QStringLiteral("E9701"), QStringLiteral("E9702")}).asLong(), 2);
}

TEST_F(ServerTest, MakeDbBuildsTheServerDatabaseFromItsCommandLine)
{
    // A database of its own on the server, named by the catalog.
    QString cs = connection;
    cs.replace(QStringLiteral("Initial Catalog=LABORATORY"), QStringLiteral("Initial Catalog=LABMAKEDB"));
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QM_BUILD_DIR "/tools/quenmoor-makedb"), args);
        p.waitForFinished(120000);
        const QString out = QString::fromLocal8Bit(p.readAll());
        EXPECT_FALSE(out.contains(qm::test::PgServer::password())) << qPrintable(out);
        return p.exitCode();
    };
    ASSERT_EQ(run({QStringLiteral("--server"), cs}), 0);
    EXPECT_NE(run({QStringLiteral("--server"), cs, QStringLiteral("--no-demo")}), 0); // it is there already
    ASSERT_EQ(run({QStringLiteral("--server"), cs, QStringLiteral("--no-demo"), QStringLiteral("--force")}), 0);
    Connection other;
    other.Open(cs);
    EXPECT_EQ(other.Execute(QStringLiteral("select count(*) from tbLabRequest"))->Fields(0), rt::Variant(0));
    EXPECT_EQ(other.Execute(QStringLiteral("select count(*) from sys_procedures"))->Fields(0).asLong() > 20, true);
}

} // namespace
