#pragma once
// Between the component and the tests' private server, on a Unix socket of its own: passes every
// byte on both ways, and, when told, loses the next COMMIT or the server's answer to it by
// closing that connection, as a network that fails at the worst moment would.
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace qm::test {

class PgServer;

class PgProxy {
public:
    enum class Loss {
        Commit,       // the COMMIT never reaches the server
        CommitAnswer, // the server commits; its answer never comes back
    };

    explicit PgProxy(const PgServer& server);
    ~PgProxy();
    PgProxy(const PgProxy&) = delete;
    PgProxy& operator=(const PgProxy&) = delete;

    // The "Server" value that reaches the server through the proxy.
    QString server() const;
    // The next COMMIT meets `loss`; with `thenRefuse`, the proxy takes no connection after it.
    void loseNextCommit(Loss loss, bool thenRefuse = false);

private:
    void serve();

    QTemporaryDir m_dir;
    QString m_target; // the server's socket
    int m_port = 0;
    int m_listen = -1;
    std::atomic<int> m_armed{-1}; // -1, or the Loss for the next COMMIT
    std::atomic<bool> m_refuseAfter{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace qm::test
