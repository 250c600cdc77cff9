#pragma once
// A print service of the tests' own: cupsd on a Unix socket in a temporary folder, with its own
// configuration, spool and printers, and CUPS_SERVER pointing this process (and the programs it
// starts) at it, so that nothing reaches the machine's print service or its printers. Its queues
// use the cups-pdf backend; none of them is the machine's.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the service runs; else why it could not start (the test then skips).
    QString failure() const { return m_failure; }

    // A queue of the cups-pdf backend, accepting jobs and enabled; `makeDefault` for the default.
    bool addQueue(const QString& name, bool makeDefault);
    // cupsreject and cupsdisable as an administrator runs them.
    bool reject(const QString& name);
    bool pause(const QString& name);
    // The jobs not yet finished on `name` (lpstat -o).
    QStringList pendingJobs(const QString& name);
    // The socket a service would answer on, with none behind it.
    QString deadSocket() const { return m_dir.path() + QStringLiteral("/none.sock"); }

    // Points CUPS_SERVER at `socket` for the life of the scope, then back at this service.
    class Pointed {
    public:
        Pointed(const PrivateCups& cups, const QString& socket);
        ~Pointed();

    private:
        const PrivateCups& m_cups;
    };

private:
    bool run(const QString& program, const QStringList& arguments, QString* out = nullptr);

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_daemon;
    QString m_failure;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};
