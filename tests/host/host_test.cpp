// The host program as a user runs it: the demo set-up in a data folder of its own, the private
// settings written beside it, the list of demo requests, and the option checks.
#include "platform/data/Connection.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qm;

namespace {

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    HostRun host(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.remove(QStringLiteral("QUENMOOR_CONFIG_DIR"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QM_BUILD_DIR "/host/quenmoor-host"), args);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString demoFolder() const { return home.filePath(QStringLiteral("data/quenmoor/demo")); }

    static QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(HostTest, ListDemoBuildsTheDatabaseWritesItsSettingsAndPrintsTheRequests)
{
    const HostRun run = host({QStringLiteral("--list-demo")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 8) << run.out.toStdString(); // later demo rows add to these
    EXPECT_EQ(lines[0], QStringLiteral("LAB-0001\tSmith, Anna\tFasting Blood Sugar\tP/1"));
    EXPECT_EQ(lines[3], QStringLiteral("LAB-0004\tReyes, Daniel\tUrinalysis\tH/U"));
    EXPECT_EQ(lines[7], QStringLiteral("LAB-0008\tLindqvist, Erik\tLipid Profile\tP/1"));
    // What the host passes with a request, where the demo names it.
    EXPECT_TRUE(lines.contains(QStringLiteral("LAB-0452\tHaddad, Samir\tExecutive Package B\tH/Z\tintResult 1")))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("LAB-0456\tMoreau, Claire\tHematinic Panel\tH/3\tGet_ExamID 589")))
        << run.out.toStdString();

    const QString db = demoFolder() + QStringLiteral("/db");
    EXPECT_TRUE(run.err.contains(QStringLiteral("Demo database: ") + db)) << run.err.toStdString();
    // One database file; it and the settings that hold the password are the user's alone.
    EXPECT_EQ(modeOf(db + QStringLiteral("/Quenmoor.db")), 0600);
    EXPECT_EQ(modeOf(db), 0700);
    const QString iniFile = demoFolder() + QStringLiteral("/config/Halvek Current User.ini");
    EXPECT_EQ(modeOf(iniFile), 0600);
    EXPECT_EQ(modeOf(demoFolder() + QStringLiteral("/config")), 0700);
    // The settings are the demo's own; the user's settings folder is left alone.
    const QString ini = readFile(iniFile);
    EXPECT_TRUE(ini.contains(QStringLiteral("Server=") + db + QLatin1Char('\n'))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("User=\n"))) << ini.toStdString();
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("config"))).exists());
}

TEST_F(HostTest, EachDemoRunStartsFromAFreshDatabase)
{
    ASSERT_EQ(host({QStringLiteral("--list-demo")}).exitCode, 0);
    {
        data::Connection cn;
        cn.Open(QStringLiteral("Initial Catalog=LABORATORY;Data Source=") + demoFolder() + QStringLiteral("/db"));
        cn.Execute(QStringLiteral("DELETE FROM tbLabRequest WHERE RequestNum = ?"), {QStringLiteral("LAB-0001")});
        cn.Close();
    }
    const HostRun again = host({QStringLiteral("--list-demo")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.startsWith(QStringLiteral("LAB-0001\t"))) << again.out.toStdString();
}

TEST_F(HostTest, DemoShowsTheListOfRequests)
{
    const HostRun run = host({QStringLiteral("--demo"), QStringLiteral("--exit-when-shown")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Demo database: ") + demoFolder() + QStringLiteral("/db")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("shown: host::DemoLauncher \"Quenmoor Demo Requests\"")))
        << run.out.toStdString();
}

TEST_F(HostTest, ARequestOpensWithTheExamIDAndLayoutIndexGiven)
{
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

TEST_F(HostTest, OptionsThatCannotWorkAreRefusedWithAMessage)
{
    struct Case {
        QStringList args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{}, 2, "Nothing to open"},
        {{"--request", "LAB-0001", "--entry-mode", "two"}, 2, "take a whole number"},
        {{"--request", "LAB-0001", "--result-index", "1.5"}, 2, "take a whole number"},
        {{"--version"}, 0, "quenmoor-host 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const HostRun run = host(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE((run.out + run.err).contains(QString::fromLatin1(c.says))) << (run.out + run.err).toStdString();
    }
}
