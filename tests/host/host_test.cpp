// The host program as a user runs it: the demo set-up in a data folder of its own, the private
// settings written beside it, the list of demo requests, and the option checks.
#include "platform/data/Connection.h"
#include "platform/data/ServerDatabaseBuilder.h"
#include "platform/runtime/Conversions.h"
#include "support/Files.h"
#include "support/PgServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qm;

namespace {

// What one run of the host left behind. An exitCode of -1 means the process did not end normally,
// so a crash or a killed run can't pass for one of the host's own codes such as 0 or 2.
struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class HostTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. Without a valid temporary folder the
    // paths built from home would be empty, and the host would not be kept inside it.
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    // Starts from the caller's environment, so the program search path and library settings still
    // work, then turns the data and settings folders into home. Tests that need something else
    // change the returned copy and pass it to host().
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // A value set in the developer's shell would be inherited and lead the host to other
        // settings. The tests that want it insert it themselves.
        env.remove(QStringLiteral("QUENMOOR_CONFIG_DIR"));
        // Qt's offscreen platform lets windows be created and shown on a machine with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Runs the built program to its end and returns its output as text. The call blocks, so when
    // it returns the host has exited and its files can be examined.
    HostRun host(const QStringList& args, const QProcessEnvironment& env)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QM_BUILD_DIR "/host/quenmoor-host"), args);
        // A host that hangs, for instance on a dialog nobody closes, is killed after 60 seconds.
        // The second wait lets QProcess take note of the end, so that exitStatus() reports a crash
        // and the result becomes -1.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    HostRun host(const QStringList& args) { return host(args, environment()); }

    // The database folder the demo's settings point at.
    QString demoDatabase() const
    {
        const QString ini = readFile(demoFolder() + QStringLiteral("/config/Halvek Current User.ini"));
        // The multiline option lets ^ and $ match at each line instead of only at the ends of the
        // text. In "[Connection]\nServer=/tmp/x/db\nUser=" the capture is "/tmp/x/db". With no
        // such line, or no file, the result is empty.
        static const QRegularExpression server(QStringLiteral("^Server=(.*)$"), QRegularExpression::MultilineOption);
        return server.match(ini).captured(1);
    }
    // Must agree with the XDG_DATA_HOME that environment() sets: the host adds "quenmoor/demo"
    // below that folder.
    QString demoFolder() const { return home.filePath(QStringLiteral("data/quenmoor/demo")); }

    // A file that can't be opened reads as empty text, so a missing settings file shows up as a
    // failed content check.
    static QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Each test gets a fixture object of its own and so a fresh folder, removed with its contents
    // afterwards. No demo database carries over from one test to another.
    QTemporaryDir home;
};

} // namespace

TEST_F(HostTest, ListDemoBuildsTheDatabaseWritesItsSettingsAndPrintsTheRequests)
{
    const HostRun run = host({QStringLiteral("--list-demo")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Skipping empty parts drops the piece after the last newline. A row's trailing tab stays, and
    // it marks an empty last column.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the indexing below, which reaches lines[8]: the header at 0, then LAB-0001 to
    // LAB-0008 at the index of their number.
    ASSERT_GE(lines.size(), 9) << run.out.toStdString(); // later demo rows add to these
    EXPECT_EQ(lines[0], QStringLiteral("Request\tPatient\tExam\tFormat\tWindow\tHost passes"));
    // Each request with the window it opens, or none yet, and what the host passes with it
    // where the demo names it.
    EXPECT_EQ(lines[1], QStringLiteral("LAB-0001\tSmith, Anna\tFasting Blood Sugar\tP/1\tfrmWithNormalValues\t"));
    EXPECT_EQ(lines[4], QStringLiteral("LAB-0004\tReyes, Daniel\tUrinalysis\tH/U\tfrmUrinalysis\t"));
    EXPECT_EQ(lines[8], QStringLiteral("LAB-0008\tLindqvist, Erik\tLipid Profile\tP/1\tfrmWithNormalValues\t"));
    // The list's contains() compares whole entries, so the row may stand anywhere but each of its
    // columns must match.
    EXPECT_TRUE(lines.contains(QStringLiteral("LAB-0452\tHaddad, Samir\tExecutive Package B\tH/Z\tfrmExecutive\tintResult 1")))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("LAB-0456\tMoreau, Claire\tHematinic Panel\tH/3\tfrmPanel\tGet_ExamID 589")))
        << run.out.toStdString();
    // A window no format code opens: the demo names it.
    const QStringList cerb = lines.filter(QRegularExpression(QStringLiteral("^LAB-2402\t")));
    // Must hold before front() is called, which needs an entry. The tab in the pattern keeps a
    // longer number beginning with LAB-2402 from counting.
    ASSERT_EQ(cerb.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(cerb.front().endsWith(QStringLiteral("\tfrmCerb\twindow frmCerb"))) << cerb.front().toStdString();

    // The name "db" holds for the first build in a fresh folder. A rebuild may put the database
    // elsewhere, which is why other tests ask demoDatabase().
    const QString db = demoFolder() + QStringLiteral("/db");
    // With --list-demo this notice goes to standard error, leaving standard output to the table
    // alone.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Demo database: ") + db)) << run.err.toStdString();
    // One database file; it and the settings that hold the password are the user's alone.
    EXPECT_EQ(modeOf(db + QStringLiteral("/Quenmoor.db")), 0600);
    EXPECT_EQ(modeOf(db), 0700);
    const QString iniFile = demoFolder() + QStringLiteral("/config/Halvek Current User.ini");
    EXPECT_EQ(modeOf(iniFile), 0600);
    EXPECT_EQ(modeOf(demoFolder() + QStringLiteral("/config")), 0700);
    // The settings are the demo's own; the user's settings folder is left alone.
    const QString ini = readFile(iniFile);
    // The newline ends the match at the full path, so a folder whose name merely begins with "db"
    // would not pass.
    EXPECT_TRUE(ini.contains(QStringLiteral("Server=") + db + QLatin1Char('\n'))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("User=\n"))) << ini.toStdString();
    // XDG_CONFIG_HOME names this folder and the test never creates it, so its existence would mean
    // the host had written there.
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("config"))).exists());
}

TEST_F(HostTest, HelpVersionAndTheDemoListNeedNoDisplay)
{
    QProcessEnvironment env = environment();
    // With all three gone Qt has neither a chosen platform nor a display to connect to. These
    // options must therefore be answered without opening a window.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    struct Case {
        QStringList args;
        QStringList says;
    };
    const Case cases[] = {
        {{"--help"}, {"--entry-mode <N>", "the saved entry mode instead", "--result-index <N>", "which of a window's layouts",
                      "--rebuild-demo"}},
        {{"--version"}, {"quenmoor-host 1.0"}},
        {{"--list-demo"}, {"Request\tPatient\tExam\tFormat\tWindow\tHost passes\n", "LAB-0001\tSmith, Anna"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const HostRun run = host(c.args, env);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Simplifying turns each run of white space into one space, so a phrase broken across two
        // help lines is still found. The plain search is needed too, because the table header
        // expected here holds tabs and a newline.
        for (const QString& text : c.says)
            EXPECT_TRUE(run.out.contains(text) || run.out.simplified().contains(text)) // help texts wrap
                << text.toStdString() << " in " << run.out.toStdString();
    }
}

// Follows three databases through deleted rows. Each build starts with the same requests, so a
// missing row tells a kept database from a new one.
TEST_F(HostTest, TheDemoDatabaseIsKeptUntilARebuildIsAskedAndARebuildLosesNothingOfADemoStillOpen)
{
    ASSERT_EQ(host({QStringLiteral("--list-demo")}).exitCode, 0);
    const QString first = demoDatabase();
    ASSERT_FALSE(first.isEmpty());
    const QString oneOpen = QStringLiteral("Initial Catalog=LABORATORY;Data Source=") + first;
    // Opens and closes a connection of its own for each question. One left open would count as a
    // program still using the database and change what the next rebuild removes. The count query
    // gives a row even when the request is absent, with n = 0.
    auto hasRequest = [](const QString& folder, const char* request) {
        data::Connection cn;
        cn.Open(QStringLiteral("Initial Catalog=LABORATORY;Data Source=") + folder);
        auto rs = cn.Execute(QStringLiteral("SELECT count(*) AS n FROM tbLabRequest WHERE RequestNum = ?"),
                             {QString::fromLatin1(request)});
        const bool found = rt::CInt(rs->Fields(QStringLiteral("n"))) > 0;
        rs->Close();
        cn.Close();
        return found;
    };
    {
        data::Connection cn;
        cn.Open(oneOpen);
        cn.Execute(QStringLiteral("DELETE FROM tbLabRequest WHERE RequestNum = ?"), {QStringLiteral("LAB-0001")});
        cn.Close();
    }
    // Kept: the next run finds what the last one left.
    const HostRun again = host({QStringLiteral("--list-demo")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_FALSE(again.out.contains(QStringLiteral("LAB-0001\t"))) << again.out.toStdString();
    EXPECT_EQ(demoDatabase(), first);

    // A rebuild while another program has the database open: that program's database stays
    // whole, and what it saves after the rebuild is there too.
    data::Connection open;
    // Stays open across the rebuild below, playing the other program. The deletes on either side
    // of the rebuild show that work from before and after it is kept.
    open.Open(oneOpen);
    open.Execute(QStringLiteral("DELETE FROM tbLabRequest WHERE RequestNum = ?"), {QStringLiteral("LAB-0002")});
    const HostRun rebuilt = host({QStringLiteral("--list-demo"), QStringLiteral("--rebuild-demo")});
    ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.err.toStdString();
    // LAB-0001 was deleted from the first database, so its return shows that a new one was filled.
    // The leading newline ties the match to the start of a row.
    EXPECT_TRUE(rebuilt.out.contains(QStringLiteral("\nLAB-0001\t"))) << rebuilt.out.toStdString();
    const QString second = demoDatabase();
    // The database in use is left where it is, and the settings move on to a new folder.
    EXPECT_NE(second, first);
    EXPECT_TRUE(rebuilt.err.contains(QStringLiteral("Demo database: ") + second)) << rebuilt.err.toStdString();
    open.Execute(QStringLiteral("DELETE FROM tbLabRequest WHERE RequestNum = ?"), {QStringLiteral("LAB-0003")});
    open.Close();
    // Three deletes from three moments: LAB-0001 before the kept run, LAB-0002 before the rebuild,
    // LAB-0003 after it. LAB-0004 was never touched and shows that the old table still has its
    // rows.
    EXPECT_FALSE(hasRequest(first, "LAB-0001"));
    EXPECT_FALSE(hasRequest(first, "LAB-0002"));
    EXPECT_FALSE(hasRequest(first, "LAB-0003"));
    EXPECT_TRUE(hasRequest(first, "LAB-0004"));
    EXPECT_TRUE(hasRequest(second, "LAB-0001"));

    // Once nothing has it open, the next rebuild removes the old database.
    ASSERT_EQ(host({QStringLiteral("--list-demo"), QStringLiteral("--rebuild-demo")}).exitCode, 0);
    EXPECT_FALSE(QDir(first).exists());
    // The second database goes as well, since hasRequest() closed its connection to it. The
    // settings now name a third, so demoDatabase() is read again below.
    EXPECT_FALSE(QDir(second).exists());
    EXPECT_TRUE(hasRequest(demoDatabase(), "LAB-0001"));
}

TEST_F(HostTest, AConnectionThatCannotBeMadeIsToldOnStandardErrorToo)
{
    // Settings that point at a folder without a database.
    QProcessEnvironment env = environment();
    const QString config = home.filePath(QStringLiteral("broken"));
    QDir().mkpath(config);
    {
        // The block ends the file's life before the host starts: closing it writes out the
        // buffered text.
        QFile ini(config + QStringLiteral("/Halvek Current User.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Connection]\nServer=%1/nowhere\nUser=\nPassword=\n").arg(config).toUtf8());
    }
    // Makes the host read its settings from this folder. No --demo is passed, which would bring in
    // the demo's own settings.
    env.insert(QStringLiteral("QUENMOOR_CONFIG_DIR"), config);
    const HostRun run = host({QStringLiteral("--request"), QStringLiteral("LAB-0001"), QStringLiteral("--exit-when-shown")}, env);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Run-time error"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"Quenmoor host\""))) << run.out.toStdString(); // and in its dialog
}

// The PostgreSQL client library and its chain load only into a host whose settings name a server.
TEST_F(HostTest, TheServerLibraryLoadsOnlyWhenTheSettingsNameAServer)
{
    QProcessEnvironment env = environment();
    // The loader writes its list to standard error, so run.err holds the names of loaded libraries
    // along with the host's own messages.
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files")); // the loader lists what it loads
    const QStringList open{QStringLiteral("--request"), QStringLiteral("LAB-0456"), QStringLiteral("--exam-id"),
                           QStringLiteral("589"), QStringLiteral("--exit-when-shown")};
    HostRun run = host(QStringList{QStringLiteral("--demo")} + open, env);
    // The window must really have opened, or the absence of the two libraries below would prove
    // nothing.
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmPanel"))) << run.out.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("libpq.so"))) << "the embedded database loaded libpq";
    EXPECT_FALSE(run.err.contains(QStringLiteral("libcups.so"))) << "a window that printed nothing loaded libcups";

    const qm::test::PgServer& server = qm::test::PgServer::instance();
    // The server's database has to be filled before the second run, which opens the same request,
    // LAB-0456, from there.
    qm::data::BuildServerDatabase(server.connectionString(), QStringLiteral(QM_SOURCE_DIR "/database"), true, {}, true);
    const QString config = home.filePath(QStringLiteral("server"));
    QDir().mkpath(config);
    {
        QFile ini(config + QStringLiteral("/Halvek Current User.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Connection]\nServer=%1\nUser=%2\nPassword=%3\n")
                      .arg(server.server(), qm::test::PgServer::user(), qm::test::PgServer::password())
                      .toUtf8());
    }
    env.insert(QStringLiteral("QUENMOOR_CONFIG_DIR"), config);
    // The same options without --demo: now the settings written above decide which database is
    // used.
    run = host(open, env);
    // Only the last 2000 characters of standard error are shown on failure, because the loader's
    // list is long.
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmPanel"))) << run.out.toStdString() << run.err.right(2000).toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("libquenmoor_pg.so")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("libpq.so")));
}

TEST_F(HostTest, DemoShowsTheListOfRequests)
{
    const HostRun run = host({QStringLiteral("--demo"), QStringLiteral("--exit-when-shown")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Here the notice is expected on standard output, unlike the --list-demo run, which has it on
    // standard error.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Demo database: ") + demoFolder() + QStringLiteral("/db")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: host::DemoLauncher \"Quenmoor Demo Requests\"")))
        << run.out.toStdString();
}

TEST_F(HostTest, ARequestOpensWithTheExamIDAndLayoutIndexGiven)
{
    // 589 is the exam ID that the demo list names for this request in its last column, as
    // "Get_ExamID 589".
    const HostRun run = host({QStringLiteral("--demo"), QStringLiteral("--request"), QStringLiteral("LAB-0456"),
                              QStringLiteral("--exam-id"), QStringLiteral("589"), QStringLiteral("--exit-when-shown")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmPanel \"Panel\""))) << run.out.toStdString();
}

TEST_F(HostTest, ARequestOpensInTheWindowNamed)
{
    // A urine Wright stain request, whose format codes name another window.
    const HostRun run = host({QStringLiteral("--demo"), QStringLiteral("--request"), QStringLiteral("LAB-1803"),
                              QStringLiteral("--window"), QStringLiteral("frmStone"), QStringLiteral("--exit-when-shown")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmStone \"Stone Analysis\""))) << run.out.toStdString();
}

TEST_F(HostTest, TheSpermCountWindowOpensOnlyByName)
{
    // No format code opens it: the sperm count request names it.
    HostRun run = host({QStringLiteral("--demo"), QStringLiteral("--request"), QStringLiteral("LAB-2120"),
                        QStringLiteral("--window"), QStringLiteral("frmSpermCount"), QStringLiteral("--exit-when-shown")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmSpermCount \"Sperm Count\""))) << run.out.toStdString();
    // The demo names the window of its sperm count requests.
    // As the host keeps it for the database it built, and, with that gone, as the database says.
    for (const bool kept : {true, false}) {
        if (!kept)
            ASSERT_TRUE(QFile::remove(demoFolder() + QStringLiteral("/config/Quenmoor host.ini")));
        // The second spelling has lower case and spaces around it, and must still find the same
        // request and its window.
        for (const char* typed : {"LAB-2121", " lab-2121 "}) {
            run = host({QStringLiteral("--demo"), QStringLiteral("--request"), QString::fromLatin1(typed), QStringLiteral("--exit-when-shown")});
            EXPECT_EQ(run.exitCode, 0) << typed << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmSpermCount \"Sperm Count\""))) << typed << run.out.toStdString();
        }
    }
    // A request for which no window is given opens in the semen analysis window, so the named
    // window is not applied to its neighbours.
    run = host({QStringLiteral("--demo"), QStringLiteral("--request"), QStringLiteral("LAB-2110"), QStringLiteral("--exit-when-shown")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: frmSemenAnalysis \"Semen Analysis\""))) << run.out.toStdString();
}

TEST_F(HostTest, OptionsThatCannotWorkAreRefusedWithAMessage)
{
    struct Case {
        QStringList args;
        int exitCode;
        const char* says;
    };
    // The limits are those of a signed 16-bit number. 32768 and -32769 are the first values
    // outside at each end. 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and
    // seem valid, so the check has to see the whole number.
    const Case cases[] = {
        {{}, 2, "Nothing to open"},
        {{"--request", "LAB-0001", "--entry-mode", "two"}, 2, "--entry-mode takes a whole number from -32768 to 32767, not \"two\"."},
        {{"--request", "LAB-0001", "--result-index", "1.5"}, 2, "--result-index takes a whole number from -32768 to 32767"},
        // Beyond what the component keeps: said before anything opens, not its overflow.
        {{"--request", "LAB-0001", "--result-index", "99999"}, 2, "--result-index takes a whole number from -32768 to 32767, not \"99999\"."},
        {{"--request", "LAB-0001", "--result-index", "-32769"}, 2, "--result-index takes a whole number from -32768 to 32767"},
        {{"--request", "LAB-0001", "--entry-mode", "32768"}, 2, "--entry-mode takes a whole number from -32768 to 32767"},
        {{"--request", "LAB-0001", "--entry-mode", "4294967296"}, 2, "--entry-mode takes a whole number from -32768 to 32767"},
        {{"--request", "LAB-0001", "--rebuild-demo"}, 2, "goes with --demo or --list-demo"},
        {{"--version"}, 0, "quenmoor-host 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const HostRun run = host(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The two streams are joined because a version answer and a refusal need not come out on
        // the same one.
        EXPECT_TRUE((run.out + run.err).contains(QString::fromLatin1(c.says))) << (run.out + run.err).toStdString();
    }
}

TEST_F(HostTest, TheSqliteShellComparesTheDemoDatabaseAsTheComponentDoesWithTheExtensionLoaded)
{
    ASSERT_EQ(host({QStringLiteral("--list-demo")}).exitCode, 0);
    QProcess shell;
    // Needs the sqlite3 program on the search path. The -cmd option loads the extension before the
    // query runs, so its comparison rules are in place when 'lab-0001  ' is compared.
    shell.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-cmd"), QStringLiteral(".load " QM_BUILD_DIR "/tools/quenmoor_sqlite"),
                 demoDatabase() + QStringLiteral("/Quenmoor.db"),
                 QStringLiteral("SELECT RequestNum FROM tbLabRequest WHERE RequestNum = 'lab-0001  ' ORDER BY RequestNum;")});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    // The stored spelling comes back, exactly once: the lower case and the two trailing spaces in
    // the query made no difference to the match.
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()), QStringLiteral("LAB-0001\n"));
}
