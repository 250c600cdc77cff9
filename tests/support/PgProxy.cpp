/*
 * Relays between clients and the real server from one thread, which polls the listening socket and
 * a pair of sockets per client. Server bytes go back as they come, while client bytes are cut into
 * protocol messages so that a COMMIT can be recognised. loseNextCommit() leaves its order in
 * atomics; the thread takes it when a COMMIT comes by and drops the connection before or after
 * sending it on. The constructor listens before it starts the thread, and the destructor joins the
 * thread before closing the socket.
 */
#include "support/PgProxy.h"

#include "support/PgServer.h"

#include <QByteArray>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace qm::test {

namespace {

sockaddr_un unixAddress(const QString& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    // sun_path holds a fixed number of bytes; the >= keeps one for the ending zero, which the
    // zeroed struct supplies.
    if (static_cast<size_t>(p.size()) >= sizeof addr.sun_path)
        throw std::runtime_error("the proxy's socket path is too long");
    std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
    return addr;
}

bool sendAll(int fd, const char* data, qsizetype n)
{
    while (n > 0) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into a false result rather than a SIGPIPE that would end the test program.
        const ssize_t k = ::send(fd, data, static_cast<size_t>(n), MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        data += k;
        n -= k;
    }
    return true;
}

struct Pair {
    int client = -1;
    int server = -1;
    QByteArray fromClient; // bytes not yet passed on, up to a whole message
    bool started = false;  // the start-up message, which has no type byte, has passed
    bool closeOnAnswer = false;
    int answerWaits = 0;   // poll rounds waited for the answer to a lost COMMIT

    // A Pair has no destructor that closes its sockets, so this must run before one is dropped. A
    // client of -1 marks the pair as gone, and a second call does nothing.
    void close()
    {
        if (client >= 0)
            ::close(client);
        if (server >= 0)
            ::close(server);
        client = server = -1;
    }
};

} // namespace

PgProxy::PgProxy(const PgServer& server)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no folder for the proxy");
    m_port = server.server().section(QLatin1Char(':'), -1).toInt();
    m_target = server.socketFolder() + QStringLiteral("/.s.PGSQL.") + QString::number(m_port);
    // PostgreSQL clients look for .s.PGSQL.<port> in the folder they are given, so the proxy keeps
    // the server's port and differs in the folder alone.
    const sockaddr_un addr = unixAddress(m_dir.path() + QStringLiteral("/.s.PGSQL.") + QString::number(m_port));
    m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(m_listen, 16) != 0)
        throw std::runtime_error("the proxy cannot listen");
    m_thread = std::thread([this] { serve(); });
}

PgProxy::~PgProxy()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

QString PgProxy::server() const { return m_dir.path() + QStringLiteral(":") + QString::number(m_port); }

void PgProxy::loseNextCommit(Loss loss, bool thenRefuse)
{
    // Stored before m_armed, so that serve(), once it takes the loss, also sees the flag meant for
    // it.
    m_refuseAfter = thenRefuse;
    m_armed = static_cast<int>(loss);
}

void PgProxy::serve()
{
    std::vector<Pair> pairs;
    bool refusing = false;
    // Each round waits at most 50 ms, so the destructor's stop is seen soon.
    while (!m_stop) {
        std::vector<pollfd> fds;
        // Once the proxy refuses connections m_listen is -1, an entry poll() ignores.
        fds.push_back({m_listen, POLLIN, 0});
        for (const Pair& p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), 50) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            Pair p;
            p.client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            const sockaddr_un target = unixAddress(m_target);
            p.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (p.client >= 0 && p.server >= 0
                && ::connect(p.server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
                pairs.push_back(p);
            else
                p.close();
        }
        char buf[65536];
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair& p = pairs[i];
            const short fromClient = fds[1 + 2 * i].revents, fromServer = fds[2 + 2 * i].revents;
            if (p.closeOnAnswer && !(fromServer & (POLLIN | POLLHUP)) && ++p.answerWaits > 100)
                p.close(); // no answer within 5 s: the connection is lost all the same
            if (p.client < 0)
                continue;
            if (fromServer & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(p.server, buf, sizeof buf, 0);
                // When the answer to a COMMIT is to be lost, the server's next bytes are read and
                // dropped, and both ends are closed.
                if (n <= 0 || p.closeOnAnswer || !sendAll(p.client, buf, n)) {
                    p.close();
                    continue;
                }
            }
            if (fromClient & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(p.client, buf, sizeof buf, 0);
                if (n <= 0) {
                    p.close();
                    continue;
                }
                p.fromClient.append(buf, n);
                // Whole messages pass on one by one, so that a COMMIT can be told from the rest.
                while (p.client >= 0) {
                    const int head = p.started ? 5 : 4;
                    if (p.fromClient.size() < head)
                        break;
                    const auto* b = reinterpret_cast<const unsigned char*>(p.fromClient.constData() + head - 4);
                    // The length is big-endian and counts itself but not the type byte: for a
                    // simple query COMMIT it is 4 + 7 = 11 with the ending zero, so total is 5 - 4
                    // + 11 = 12.
                    const qsizetype length = (qsizetype(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
                    const qsizetype total = head - 4 + length;
                    if (length < 4 || p.fromClient.size() < total)
                        break;
                    const QByteArray message = p.fromClient.left(total);
                    p.fromClient.remove(0, total);
                    // COMMIT as a simple query, or parsed in a pipeline (after the statement's name).
                    QByteArray text;
                    // A 'P' message with an empty statement name has its zero at 5, so the text
                    // starts at 6.
                    if (p.started && message.at(0) == 'Q')
                        text = message.mid(5);
                    else if (p.started && message.at(0) == 'P')
                        text = message.mid(message.indexOf('\0', 5) + 1);
                    // Only the start is compared, so "commit;" counts as well.
                    const bool commit = text.trimmed().toUpper().startsWith("COMMIT");
                    p.started = true;
                    // exchange() hands the loss to a single COMMIT: later ones pass, and other
                    // messages leave it armed.
                    const int armed = commit ? m_armed.exchange(-1) : -1;
                    if (armed == static_cast<int>(Loss::Commit)) {
                        // The server sees the connection drop without a COMMIT, so it rolls the
                        // open transaction back.
                        p.close();
                    } else if (!sendAll(p.server, message.constData(), message.size())) {
                        p.close();
                    } else if (armed == static_cast<int>(Loss::CommitAnswer)) {
                        p.closeOnAnswer = true;
                    }
                    if (armed >= 0 && m_refuseAfter && !refusing) {
                        refusing = true; // a closed socket refuses at once, a full backlog would not
                        ::close(m_listen);
                        m_listen = -1;
                    }
                }
            }
        }
        std::erase_if(pairs, [](const Pair& p) { return p.client < 0; });
    }
    // Clients still connected at the stop see their connection close here.
    for (Pair& p : pairs)
        p.close();
}

} // namespace qm::test
