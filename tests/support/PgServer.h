#pragma once
// A private PostgreSQL server for the tests of one program: a fresh initdb cluster in a temporary
// folder, reached only through a Unix socket in that folder, started on first use and stopped
// when the program ends. The server refuses to run as root; a root test run (CI) runs it as the
// unprivileged "postgres" account of Debian's package, in a folder that account owns.
#include <QString>

namespace qm::test {

class PgServer {
public:
    // The running server; throws std::runtime_error naming what failed when it cannot start.
    static PgServer& instance();

    QString socketFolder() const { return m_base; }
    // A workstation's connection string for the server's "laboratory" database: the socket folder
    // is the "Server", the log-in a user with a password (the server asks for it).
    QString connectionString() const;
    static QString user() { return QStringLiteral("labuser"); }
    static QString password() { return QStringLiteral("s3cret!"); }
    // Runs statements as the cluster's superuser in its "postgres" database.
    void admin(const QString& sql) const;

    ~PgServer();

private:
    PgServer() = default;
    void start();

    QString m_base;
    QString m_bin;
    bool m_asPostgresUser = false;
    bool m_running = false;
};

} // namespace qm::test
