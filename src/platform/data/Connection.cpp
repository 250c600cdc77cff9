/*
 * Keeps one database connection whose open or closed state is the backend pointer: null means
 * closed. Opening parses the connection string, lets the given user and password replace its own,
 * and picks the embedded folder or the server; statements then go to that backend. Calls that need
 * an open connection raise errDatabase without one, while the read-sharing and cache hints do
 * nothing. Transaction calls first ask the backend whether one is open.
 */
#include "platform/data/Connection.h"

#include "platform/data/Backend.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/ServerBackendModule.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QFileInfo>

namespace qm::data {

namespace {

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

// The backend for a data source: a folder is the embedded database; a host name (or the folder
// of a server's socket) is the PostgreSQL server, whose library is loaded only then.
std::unique_ptr<Backend> openBackend(const ConnectionString& cs)
{
    const QString source = cs.dataSource().trimmed();
    if (source.isEmpty())
        fail(QStringLiteral("No database server or folder is named in the connection settings."));
    const QFileInfo info(source);
    // Tested first, so a folder that holds the database file opens without the server library
    // being loaded. A folder without it may still be the server's socket folder, so it goes on to
    // the next test.
    if (info.isDir() && QFileInfo::exists(databaseFile(source)))
        return SqliteBackend::openFolder(source);
    // Whether anything else names a server is the server backend's to say.
    QString whyNot;
    const ServerBackendModule* server = LoadServerBackend(&whyNot);
    if (server && server->namesServer(source))
        return server->open(cs);
    // Without the server library only a folder can go further; anything else cannot be judged, so
    // the load error in whyNot is reported. The checks after the folder case thus run only when
    // the server backend has loaded and refused the source.
    if (!server && !info.isDir())
        fail(QStringLiteral("Database server or folder '%1' cannot be reached: the server support could not be "
                            "loaded (%2).").arg(source, whyNot));
    if (info.isDir())
        return SqliteBackend::openFolder(source);
    if (info.exists())
        fail(QStringLiteral("The database folder '%1' is a file, not a folder: the Server setting names the folder "
                            "that holds Quenmoor.db.").arg(source));
    if (source.contains(QLatin1Char('/')))
        fail(QStringLiteral("The database folder '%1' does not exist.").arg(source));
    fail(QStringLiteral("Database server '%1' cannot be reached: it is not a server name.").arg(source));
}

} // namespace

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::setConnectionString(const QString& connectionString)
{
    if (State() != 0)
        fail(QStringLiteral("Operation is not allowed when the object is open."));
    m_connectionString = connectionString;
}

// The given string is kept for later opens, even when this one fails, but user and password change
// only the local copy, so the next Open needs them again. They are set under User ID and Password,
// which the lookups try before aliases such as UID or PWD, so they win over those too. When
// opening fails, m_backend stays null and the connection closed.
void Connection::Open(const QString& connectionString, const QString& user, const QString& password)
{
    if (State() != 0)
        fail(QStringLiteral("Operation is not allowed when the object is open."));
    if (!connectionString.isEmpty())
        m_connectionString = connectionString;
    data::ConnectionString cs(m_connectionString);
    if (!user.isEmpty())
        cs.setValue(QStringLiteral("User ID"), user);
    if (!password.isEmpty())
        cs.setValue(QStringLiteral("Password"), password);
    // The embedded database has no logins; the user and password are for a server backend.
    m_backend = openBackend(cs);
}

int Connection::State() const { return m_backend ? 1 : 0; }

void Connection::Close()
{
    if (!m_backend)
        fail(QStringLiteral("Operation is not allowed when the object is closed."));
    m_backend.reset(); // an open transaction is rolled back
}

Backend& Connection::backend() const
{
    if (!m_backend)
        fail(QStringLiteral("Operation is not allowed when the object is closed."));
    return *m_backend;
}

std::shared_ptr<Recordset> Connection::Execute(const QString& sql, const rt::VariantList& params)
{
    return backend().execute(sql, params);
}

std::shared_ptr<Recordset> Connection::CallProcedure(const QString& name, const rt::VariantList& params)
{
    return backend().callProcedure(name, params);
}

void Connection::BeginTrans(OnFailure onFailure)
{
    Backend& b = backend();
    if (b.inTransaction())
        fail(QStringLiteral("A transaction is already open on this connection; nested transactions are not supported."));
    b.beginTransaction(onFailure == OnFailure::RollBackAll);
}

void Connection::CommitTrans()
{
    Backend& b = backend();
    if (!b.inTransaction())
        fail(QStringLiteral("No transaction is open on this connection."));
    b.commitTransaction();
}

void Connection::RollbackTrans()
{
    Backend& b = backend();
    if (!b.inTransaction())
        fail(QStringLiteral("No transaction is open on this connection."));
    b.rollbackTransaction();
}

bool Connection::InTransaction() const { return m_backend && m_backend->inTransaction(); }

// A closed connection does not remember this call: made before Open, it has no effect on the
// backend opened later.
void Connection::ShareReads(bool on)
{
    if (m_backend)
        m_backend->shareReads(on);
}

void Connection::PauseSharedReads(bool on)
{
    if (m_backend)
        m_backend->pauseSharedReads(on);
}

void Connection::ReleaseCache()
{
    if (m_backend)
        m_backend->releaseCache();
}

// Reads the stored string, so it also works while closed; a malformed string raises errDatabase
// here.
QString Connection::DefaultDatabase() const
{
    if (m_connectionString.isEmpty())
        return {};
    return data::ConnectionString(m_connectionString).initialCatalog();
}

} // namespace qm::data
