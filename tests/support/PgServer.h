#pragma once
// A private PostgreSQL server for the tests of one program: a fresh initdb cluster in a temporary
// folder, reached through a Unix socket in that folder (and, for the TLS tests, on a free port of
// the local address), started on first use and stopped when the program ends. The server refuses to run as root; a root test run (CI) runs it as the
// unprivileged "postgres" account of Debian's package, in a folder that account owns.
#include <QString>
#include <QStringList>

#include "platform/runtime/Variant.h"

namespace qm::test {

class PgServer {
public:
    // The running server; throws std::runtime_error naming what failed when it cannot start.
    static PgServer& instance();

    QString socketFolder() const { return m_base; }
    // The "Server" value for it: the socket folder and the port, which no folder is called, so
    // that a test that removes its database folder never removes the server's.
    QString server() const { return m_base + QStringLiteral(":") + QString::number(m_port); }
    // The same server over TCP on the local address, where it offers TLS.
    QString tcpServer() const { return QStringLiteral("127.0.0.1:") + QString::number(m_port); }
    // A workstation's connection string for the server's "laboratory" database: the socket folder
    // is the "Server", the log-in a user with a password (the server asks for it).
    QString connectionString() const;
    static QString user() { return QStringLiteral("labuser"); }
    static QString password() { return QStringLiteral("s3cret!Pw"); }
    // Whether this test program runs its window and entry tests on this server rather than on
    // the embedded database: QM_TEST_ENGINE=postgres (the ctest runs named *_on_postgres).
    static bool chosenForTests() { return qEnvironmentVariable("QM_TEST_ENGINE") == QLatin1String("postgres"); }
    // Runs statements as the cluster's superuser, in its "postgres" database unless told.
    void admin(const QString& sql, const QString& database = QStringLiteral("postgres")) const;
    // One statement as the superuser, in its "postgres" database, with its values bound to "?".
    void adminBound(const QString& sql, const rt::VariantList& values) const;
    // Stops the server, ending every session, and starts it again on the same port.
    void restart();

    ~PgServer();

private:
    PgServer() = default;
    void start();
    void launch() const;
    void run(const QString& program, const QStringList& args) const;
    QString stopCommand() const;

    QString m_base;
    QString m_bin;
    bool m_asPostgresUser = false;
    bool m_running = false;
    int m_port = 0;
};

} // namespace qm::test
