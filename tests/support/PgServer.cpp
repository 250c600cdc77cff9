/*
 * Runs a throwaway PostgreSQL server for the test program, in a temporary folder of its own. The
 * first instance() call goes through start(), which creates the cluster, writes its access rules
 * and certificate, launches it and adds the roles; later calls return the same server. External
 * programs that must succeed go through run(), which throws with their output when they fail. The
 * server and its folder go at normal exit through the destructor, or through a detached shell
 * watcher when the program dies before that.
 */
#include "support/PgServer.h"

#include "platform/data/ConnectionString.h"
#include "platform/data/PostgresBackend.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace qm::test {

namespace {

std::string text(const QString& s) { return s.toStdString(); }

// The newest server programs Debian installs, else the ones on PATH.
QString serverBinFolder()
{
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Sorted as numbers, because by name "15" would come before "9". The walk then goes from the
    // highest down and skips a version folder that has no initdb.
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (auto it = versions.crbegin(); it != versions.crend(); ++it)
        if (QFile::exists(lib.filePath(*it + QStringLiteral("/bin/initdb"))))
            return lib.filePath(*it + QStringLiteral("/bin"));
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    if (initdb.isEmpty())
        throw std::runtime_error("PostgreSQL's initdb is not installed (scripts/install-deps installs it)");
    return QFileInfo(initdb).absolutePath();
}

std::unique_ptr<PgServer> g_server;

// A port of the local address that nobody listens on now.
int freePort()
{
    // The port in addr is zero, so bind() lets the kernel choose one and getsockname() reads it
    // back. Closing the socket frees the port for the server but does not reserve it, which is why
    // start() may have to try again.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0)
            close(fd);
        throw std::runtime_error("no free port for the test server");
    }
    close(fd);
    return ntohs(addr.sin_port);
}

} // namespace

PgServer& PgServer::instance()
{
    if (!g_server) {
        std::unique_ptr<PgServer> s(new PgServer);
        s->start();
        // Kept only once start() has succeeded: if it throws, the destructor of s tidies up and
        // the next call starts afresh.
        g_server = std::move(s);
        // Exit handlers run in reverse order of registration, so the server stops before static
        // objects built earlier are destroyed.
        std::atexit([] { g_server.reset(); });
    }
    return *g_server;
}

void PgServer::start()
{
    m_bin = serverBinFolder();
    // PostgreSQL refuses to run as root, so its programs then run under the 'postgres' account.
    m_asPostgresUser = geteuid() == 0;
    // Root's own temporary folder may be closed to the server's account; /tmp is open to all.
    const QString temp = m_asPostgresUser ? QStringLiteral("/tmp") : QDir::tempPath();
    QByteArray templ = QDir(temp).filePath(QStringLiteral("qm-pg-XXXXXX")).toLocal8Bit();
    // mkdtemp() writes the chosen name into templ itself and makes the folder with mode 0700, so
    // the server's account can use it only after the chown below.
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("cannot create a folder for the test server");
    m_base = QString::fromLocal8Bit(templ);

    if (m_asPostgresUser) {
        const passwd* pw = getpwnam("postgres");
        if (!pw)
            throw std::runtime_error("running as root, but there is no 'postgres' account to run the test server");
        if (chown(templ.constData(), pw->pw_uid, pw->pw_gid) != 0)
            throw std::runtime_error("cannot hand the test server's folder to the 'postgres' account");
    }
    const QString data = m_base + QStringLiteral("/data");
    run(QStringLiteral("initdb"), {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"),
                                   QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                                   QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")});
    // The workstation user logs in with a password; the cluster's own accounts are trusted.
    {
        // The block closes the file, and so flushes it, before the server starts. Truncating the
        // existing file keeps its owner, which matters when root rewrites a file of the 'postgres'
        // account.
        QFile hba(data + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the test server's pg_hba.conf");
        // The first matching line decides, so labuser must stand before "all" or it would get in
        // without its password. Over TCP only labuser matches, and only with TLS; any other
        // account finds no line and is refused.
        hba.write("local all labuser scram-sha-256\nlocal all all trust\n"
                  "hostssl all labuser 127.0.0.1/32 scram-sha-256\n");
    }
    // TLS on the local network address, with a certificate of its own that nobody trusts.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        throw std::runtime_error("openssl is not installed (scripts/install-deps installs it)");
    // Made through run() so that the key belongs to the account the server runs under, since
    // PostgreSQL checks the key file's owner and permissions. -nodes leaves the key without a
    // passphrase, which nobody could type at the start.
    run(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                  QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                  QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                  QStringLiteral("-keyout"), m_base + QStringLiteral("/server.key"),
                  QStringLiteral("-out"), m_base + QStringLiteral("/server.crt")});
    // Another program can take the free port before the server binds it: then another port.
    for (int attempt = 1;; ++attempt) {
        m_port = freePort();
        // The log grows from one attempt to the next, so only what is added after this size tells
        // why this attempt failed. It is 0 while there is no log.
        const qint64 logBefore = QFileInfo(m_base + QStringLiteral("/server.log")).size();
        try {
            launch();
            break;
        } catch (const std::runtime_error&) {
            QFile log(m_base + QStringLiteral("/server.log"));
            const bool taken = log.open(QIODevice::ReadOnly) && log.seek(logBefore)
                && log.readAll().contains("already in use");
            // Only a taken port is worth another attempt; any other failure, or the tenth clash,
            // goes to the caller with the first message intact.
            if (!taken || attempt == 10)
                throw;
        }
    }
    // Set before the watcher and the roles, so that a failure in those steps still has the
    // destructor stop the server.
    m_running = true;

    // A test program that crashes never gets to stop its server at exit: a watcher does then.
    QProcess watcher;
    // With the test's own streams the watcher would hold them open after the test ends, and a
    // runner reading them to the end would keep waiting.
    watcher.setStandardInputFile(QProcess::nullDevice());
    watcher.setStandardOutputFile(QProcess::nullDevice());
    watcher.setStandardErrorFile(QProcess::nullDevice());
    watcher.setProgram(QStringLiteral("sh"));
    // kill -0 sends no signal and only tells whether the process still exists. The check runs once
    // a second, and after a normal exit too, when the stop and the removal find nothing left to
    // do.
    watcher.setArguments({QStringLiteral("-c"), QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2; rm -rf %3")
                                                    .arg(QString::number(getpid()), stopCommand(), m_base)});
    watcher.startDetached();

    QString osUser = QString::fromLocal8Bit(qgetenv("USER"));
    // The account's entry wins over USER, which may be unset or stale. The role lets clients that
    // give no user name log in, as they default to this name; 'postgres' already exists from
    // initdb.
    if (const passwd* me = getpwuid(geteuid()))
        osUser = QString::fromLocal8Bit(me->pw_name);
    QString roles = QStringLiteral("CREATE ROLE labuser LOGIN SUPERUSER PASSWORD '%1';").arg(password());
    if (osUser != QLatin1String("postgres"))
        roles += QStringLiteral("CREATE ROLE \"%1\" LOGIN SUPERUSER;").arg(osUser);
    admin(roles);
}

void PgServer::run(const QString& program, const QStringList& args) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The caller's own working folder may be closed to the 'postgres' account; m_base is open to
    // it.
    p.setWorkingDirectory(m_base);
    const QString path = program.startsWith(QLatin1Char('/')) ? program : QDir(m_bin).filePath(program);
    if (m_asPostgresUser)
        p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), path} + args);
    else
        p.start(path, args);
    // waitForFinished() is also false when the program could not start, so that case throws too,
    // as does one still running after 120 s.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(text(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll())));
}

void PgServer::launch() const
{
    // -w returns only when the server accepts connections, so callers can connect straight away.
    // -k puts its socket in m_base. The fsync, synchronous_commit and full_page_writes settings
    // give up crash safety for speed, which costs nothing with data that is thrown away.
    run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_base + QStringLiteral("/data"), QStringLiteral("-l"),
                                   m_base + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-o"),
                                   QStringLiteral("-k %1 -c listen_addresses=127.0.0.1 -p %2 -c ssl=on "
                                                  "-c ssl_cert_file=%1/server.crt -c ssl_key_file=%1/server.key "
                                                  "-c fsync=off -c synchronous_commit=off -c full_page_writes=off "
                                                  "-c max_connections=40 -c shared_buffers=16MB "
                                                  // In the data folder, not /dev/shm: an immediate stop
                                                  // leaves its segments behind, the folder goes.
                                                  "-c dynamic_shared_memory_type=mmap").arg(m_base).arg(m_port),
                                   QStringLiteral("start")});
}

void PgServer::restart()
{
    // A fast stop cuts off clients and rolls back their transactions but shuts down in order, so
    // committed data survives even with fsync off. The port stays the same, so connection strings
    // remain valid.
    run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_base + QStringLiteral("/data"), QStringLiteral("-m"),
                                   QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    launch();
}

QString PgServer::connectionString() const
{
    return QStringLiteral("Provider=SQLOLEDB.8;User ID=%1;Password =%2;Persist Security Info=False;"
                          "Initial Catalog=LABORATORY;Data Source=%3").arg(user(), password(), server());
}

void PgServer::admin(const QString& sql, const QString& database) const
{
    // No password is needed, as the local lines of pg_hba.conf trust all accounts but labuser. The
    // text may hold several statements, as the role set-up in start() does.
    const data::ConnectionString cs(QStringLiteral("User ID=postgres;Data Source=") + server());
    const auto be = data::PostgresBackend::open(cs, database);
    be->runRaw(sql.toUtf8().constData(), QStringLiteral("Test server set-up"));
}

void PgServer::adminBound(const QString& sql, const rt::VariantList& values) const
{
    const data::ConnectionString cs(QStringLiteral("User ID=postgres;Data Source=") + server());
    // Always works in the 'postgres' database; the values go apart from the SQL text, so they need
    // no quoting.
    data::PostgresBackend::open(cs, QStringLiteral("postgres"))->execute(sql, values);
}

QString PgServer::stopCommand() const
{
    // An immediate stop skips the shutdown checkpoint, which is fine since the folder is deleted
    // next; -w keeps that deletion from starting while the server still runs.
    return QStringLiteral("%1%2/pg_ctl -D %3/data -m immediate -w stop")
        .arg(m_asPostgresUser ? QStringLiteral("runuser -u postgres -- ") : QString(), m_bin, m_base);
}

PgServer::~PgServer()
{
    if (m_running) {
        const QString stop = stopCommand() + QStringLiteral(" >/dev/null 2>&1");
        [[maybe_unused]] const int rc = std::system(stop.toLocal8Bit().constData());
    }
    // m_base is empty when start() failed before making the folder, and QDir with an empty path
    // means the current folder, which would then be deleted.
    if (!m_base.isEmpty())
        QDir(m_base).removeRecursively();
}

} // namespace qm::test
