/*
 * Starts a private cupsd and redirects both this process and the programs it launches to it. The
 * constructor works in steps (find the daemon and backend, write the configuration, start, wait
 * for an answer), and the first step that fails leaves its text in m_failure. The queue methods
 * then drive the service through the CUPS command-line programs, which inherit CUPS_SERVER.
 * Because the CUPS library in this process keeps its own server name, the variable and
 * cupsSetServer change together wherever the target moves.
 */
#include "support/PrivateCups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

namespace {

bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    // Compares UTF-8 byte counts, not characters, so a short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

QString cupsd()
{
    // The fixed path comes first because /usr/sbin is often absent from an ordinary user's PATH. A
    // failed search gives an empty string, which the loop skips.
    for (const QString& path : {QStringLiteral("/usr/sbin/cupsd"), QStandardPaths::findExecutable(QStringLiteral("cupsd"))})
        if (!path.isEmpty() && QFileInfo(path).isExecutable())
            return path;
    return {};
}

} // namespace

// The value and whether it was set are kept apart: an unset variable and an empty one both read as
// empty, yet the destructor must restore them differently.
PrivateCups::PrivateCups()
    : m_oldServer(qgetenv("CUPS_SERVER")), m_hadServer(qEnvironmentVariableIsSet("CUPS_SERVER"))
{
    const QString daemon = cupsd();
    if (daemon.isEmpty()) {
        m_failure = QStringLiteral("cupsd is not installed (scripts/install-deps installs cups-daemon)");
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
        m_failure = QStringLiteral("the cups-pdf backend is not installed (scripts/install-deps installs cups-pdf)");
        return;
    }
    const QDir root(m_dir.path());
    for (const char* sub : {"etc", "etc/ppd", "spool", "spool/tmp", "cache", "run", "log"})
        root.mkpath(QLatin1String(sub));
    // cupsd refuses a spool that others may write into, and drops to lp for its filters.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    m_socket = root.filePath(QStringLiteral("cups.sock"));
    const QString etc = root.filePath(QStringLiteral("etc"));
    const bool written =
        writeText(etc + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                 "MaxJobs 0\nPreserveJobHistory No\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                      .arg(m_socket))
        && writeText(etc + QStringLiteral("/cups-files.conf"),
                     QStringLiteral("ServerRoot %1\nRequestRoot %2/spool\nTempDir %2/spool/tmp\nCacheDir %2/cache\n"
                                    "StateDir %2/run\nErrorLog %2/log/error_log\nAccessLog %2/log/access_log\n"
                                    "PageLog %2/log/page_log\nSystemGroup root\n")
                         .arg(etc, m_dir.path()));
    if (!written) {
        m_failure = QStringLiteral("the configuration of the private print service cannot be written");
        return;
    }
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so m_daemon's state is that of the service itself,
    // and the destructor can stop it.
    m_daemon.start(daemon, {QStringLiteral("-f"), QStringLiteral("-c"), etc + QStringLiteral("/cupsd.conf"),
                            QStringLiteral("-s"), etc + QStringLiteral("/cups-files.conf")});
    if (!m_daemon.waitForStarted(10000)) {
        m_failure = QStringLiteral("cupsd does not start: ") + m_daemon.errorString();
        return;
    }
    qputenv("CUPS_SERVER", m_socket.toUtf8());
    cupsSetServer(m_socket.toUtf8().constData());
    // Waits up to 200 × 50 ms = 10 seconds for the socket, but stops early once the daemon has
    // exited.
    for (int i = 0; i < 200 && !QFileInfo::exists(m_socket); ++i) {
        if (m_daemon.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    // A socket file alone does not show that anything answers, so lpstat must also succeed over
    // it.
    if (!QFileInfo::exists(m_socket) || !run(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
        QFile log(root.filePath(QStringLiteral("log/error_log")));
        log.open(QIODevice::ReadOnly);
        m_failure = QStringLiteral("cupsd does not answer on its socket: ") + QString::fromUtf8(m_daemon.readAll())
                    + QString::fromUtf8(log.readAll());
    }
}

PrivateCups::~PrivateCups()
{
    // The daemon has to be gone before the members are destroyed, since m_dir then removes the
    // folder it works in.
    if (m_daemon.state() == QProcess::Running) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000))
            m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
    // Null drops the name set earlier, returning the library to its default choice of server.
    cupsSetServer(nullptr);
}

bool PrivateCups::run(const QString& program, const QStringList& arguments, QString* out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // False covers both a program that cannot start and one still running after 30 seconds; `out`
    // is then left untouched.
    if (!p.waitForFinished(30000))
        return false;
    if (out)
        *out = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PrivateCups::addQueue(const QString& name, bool makeDefault)
{
    const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    // The position of -E matters: after -p it enables the queue and accepts jobs, while before it
    // lpadmin takes it as a request for encryption.
    QStringList arguments{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("cups-pdf:/")};
    if (QFileInfo::exists(ppd))
        arguments << QStringLiteral("-P") << ppd;
    if (!run(QStringLiteral("lpadmin"), arguments))
        return false;
    return !makeDefault || run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

bool PrivateCups::reject(const QString& name) { return run(QStringLiteral("cupsreject"), {name}); }

bool PrivateCups::pause(const QString& name) { return run(QStringLiteral("cupsdisable"), {name}); }

QStringList PrivateCups::pendingJobs(const QString& name)
{
    QString out;
    run(QStringLiteral("lpstat"), {QStringLiteral("-o"), name}, &out);
    // Dropping empty parts keeps the final newline from counting as a job: "a\nb\n" gives two
    // entries, and no output gives none.
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

PrivateCups::Pointed::Pointed(const PrivateCups& cups, const QString& socket) : m_cups(cups)
{
    // The library keeps the server it found: the environment alone would not move it.
    qputenv("CUPS_SERVER", socket.toUtf8());
    cupsSetServer(socket.toUtf8().constData());
}

// Returns to the service's own socket rather than the previous target, so the end of a nested
// scope also cancels the outer one.
PrivateCups::Pointed::~Pointed()
{
    qputenv("CUPS_SERVER", m_cups.m_socket.toUtf8());
    cupsSetServer(m_cups.m_socket.toUtf8().constData());
}
