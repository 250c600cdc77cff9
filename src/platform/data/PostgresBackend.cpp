#include "platform/data/PostgresBackend.h"

#include "platform/data/Connection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/PgSqlText.h"
#include "platform/data/SqlText.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QFileInfo>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <libpq-fe.h>
#include <poll.h>

#include <limits>
#include <utility>

namespace qm::data {

namespace {

// Saves queue behind one another, as on the embedded database, so that a save which reads a
// value and writes it back never loses another workstation's save in between.
constexpr const char* kBeginWithSaveLock = "BEGIN; SELECT pg_advisory_xact_lock(7170001)";
constexpr int kStatementCacheSize = 400;
constexpr const char* kOldCommitMarks = "DELETE FROM laboratory.sys_commits WHERE made < now() - interval '1 day'";
constexpr const char* kCommitMark = "INSERT INTO laboratory.sys_commits (token, made) VALUES ($1, now())";
// Unqualified names are found in LABORATORY first, then in the other three, as on the embedded
// database. The statements are short lookups by key: one plan a statement, made once, serves
// every value (planning a procedure's eleven joins anew for each call costs more than running it).
constexpr const char* kSessionOptions =
    "-c search_path=laboratory,patient_data,build_file,inventory,public -c DateStyle=ISO,MDY "
    "-c plan_cache_mode=force_generic_plan";
// A save waits for another workstation's save as long as on the embedded database, then gives up.
int g_lockWaitMs = 15000;
constexpr const char* kLockNotAvailable = "55P03";
constexpr const char* kUniqueViolation = "23505";

constexpr Oid kBoolOid = 16, kInt8Oid = 20, kInt2Oid = 21, kInt4Oid = 23, kTextOid = 25, kOidOid = 26,
              kFloat4Oid = 700, kFloat8Oid = 701, kDateOid = 1082, kTimestampOid = 1114,
              kTimestampTzOid = 1184, kNumericOid = 1700;

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

bool hasState(const PGresult* r, const char* sqlState)
{
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state && qstrcmp(state, sqlState) == 0;
}

QString serverMessage(const PGresult* r, PGconn* conn)
{
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString text = QString::fromUtf8(primary ? primary : PQerrorMessage(conn)).trimmed();
    if (PQstatus(conn) == CONNECTION_BAD)
        text = QStringLiteral("the connection to the database server was lost (%1)").arg(text);
    else if (hasState(r, kLockNotAvailable))
        text += QStringLiteral(" (another workstation is saving; try again)");
    return text;
}

QString unreachable(const QString& source, PGconn* conn)
{
    QString msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const QString password = QString::fromUtf8(PQpass(conn) ? PQpass(conn) : "");
    if (!password.isEmpty())
        msg.replace(password, QStringLiteral("***"));
    return QStringLiteral("Database server '%1' cannot be reached: %2").arg(source, msg);
}

struct Result {
    PGresult* r = nullptr;
    ~Result() { PQclear(r); }
};

// Statements sent together and answered together, in one round trip; then the connection
// works one statement at a time again. A connection lost on the way leaves results missing.
class Pipeline {
public:
    explicit Pipeline(PGconn* conn) : m_conn(conn), m_ok(PQenterPipelineMode(conn) == 1) {}
    ~Pipeline()
    {
        for (PGresult* r : m_results)
            PQclear(r);
        if (PQpipelineStatus(m_conn) != PQ_PIPELINE_OFF)
            PQexitPipelineMode(m_conn);
    }
    void send(int sent)
    {
        m_ok = m_ok && sent == 1;
        ++m_sent;
    }
    // Sends the statements and reads their answers. Afterwards the connection takes single
    // statements again (the rollback after a failure), unless it was lost on the way.
    void finish()
    {
        m_results.assign(static_cast<size_t>(m_sent), nullptr);
        if (PQstatus(m_conn) != CONNECTION_OK || PQpipelineSync(m_conn) != 1)
            return;
        bool ended = false;
        for (PGresult*& slot : m_results) {
            slot = PQgetResult(m_conn);
            if (!slot || PQstatus(m_conn) == CONNECTION_BAD)
                break;
            if (PQresultStatus(slot) == PGRES_PIPELINE_SYNC) {
                ended = true;
                break;
            }
            while (PGresult* more = PQgetResult(m_conn))
                PQclear(more);
        }
        for (int i = 0; !ended && i < 2 * m_sent + 2 && PQstatus(m_conn) == CONNECTION_OK; ++i) {
            PGresult* r = PQgetResult(m_conn);
            ended = r && PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
        }
        if (!m_ok) // a statement not sent: the answers do not match the statements
            for (PGresult*& r : m_results)
                PQclear(std::exchange(r, nullptr));
        PQexitPipelineMode(m_conn);
    }
    const PGresult* result(int k) const { return m_results[static_cast<size_t>(k)]; }
    PGresult* take(int k) { return std::exchange(m_results[static_cast<size_t>(k)], nullptr); }

private:
    PGconn* m_conn;
    bool m_ok;
    int m_sent = 0;
    std::vector<PGresult*> m_results;
};

bool isOk(const PGresult* r)
{
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

void ignoreNotice(void*, const char*) {}

const PgStatement& commitMarkStatement()
{
    static const PgStatement st{kCommitMark, {}, {}, false, true};
    return st;
}

const PgStatement& oldCommitMarksStatement()
{
    static const PgStatement st{kOldCommitMarks, {}, {}, false, true};
    return st;
}

rt::Variant integerValue(qint64 v)
{
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return rt::Variant::longValue(static_cast<std::int32_t>(v));
    return rt::Variant(static_cast<double>(v));
}

enum class ColumnKind { Text, Bool, Bit, Integer, Real, Date };

ColumnKind kindOf(Oid type)
{
    switch (type) {
    case kBoolOid: return ColumnKind::Bool;
    case kInt2Oid:
    case kInt4Oid:
    case kInt8Oid:
    case kOidOid: return ColumnKind::Integer;
    case kFloat4Oid:
    case kFloat8Oid:
    case kNumericOid: return ColumnKind::Real;
    case kDateOid:
    case kTimestampOid:
    case kTimestampTzOid: return ColumnKind::Date;
    default: return ColumnKind::Text;
    }
}

rt::Variant columnValue(const char* v, int len, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Bool: return rt::Variant(v[0] == 't');
    case ColumnKind::Bit: return rt::Variant(QByteArray(v, len).toLongLong() != 0);
    case ColumnKind::Integer: return integerValue(QByteArray(v, len).toLongLong());
    case ColumnKind::Real: return rt::Variant(QByteArray(v, len).toDouble());
    case ColumnKind::Date: {
        // 'yyyy-MM-dd HH:mm:ss.ffffff' (with '+zz' for a time zone): milliseconds are kept.
        int n = len;
        for (int k = 19; k < n; ++k)
            if (v[k] == '+' || v[k] == '-') { n = k; break; }
        if (n > 23)
            n = 23;
        rt::Date d;
        if (parseStoredDate(v, n, &d))
            return rt::Variant(d);
        return rt::Variant(QString::fromUtf8(v, len));
    }
    case ColumnKind::Text: break;
    }
    return rt::Variant(QString::fromUtf8(v, len));
}

QByteArray valueText(const BoundValue& v)
{
    switch (v.kind) {
    case BoundValue::Null: return {};
    case BoundValue::Int: return QByteArray::number(v.i);
    case BoundValue::Real: return QByteArray::number(v.d, 'g', 17);
    case BoundValue::Text: {
        // The laboratory's server ignores trailing blanks when it compares texts; citext does
        // not, so values arrive without them ("LAB-0007 " finds LAB-0007).
        qsizetype n = v.text.size();
        while (n > 0 && v.text.at(n - 1) == ' ')
            --n;
        return v.text.left(n);
    }
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------

bool parsePgTarget(const QString& source, PgTarget* target)
{
    const QString s = source.trimmed();
    if (s.isEmpty())
        return false;
    const auto socketFolder = [&](const QString& dir, const QString& port) {
        target->host = dir;
        target->port = port;
        if (port.isEmpty()) {
            const QStringList sockets = QDir(dir).entryList({QStringLiteral(".s.PGSQL.*")}, QDir::System | QDir::Hidden);
            for (const QString& name : sockets)
                if (!name.endsWith(QLatin1String(".lock"))) {
                    target->port = name.mid(9);
                    break;
                }
        }
        return true;
    };
    if (s.startsWith(QLatin1Char('/'))) {
        // A folder holding a server's socket; "folder:port" names the port.
        static const QRegularExpression withPort(QStringLiteral("^(.*):(\\d+)$"));
        const QRegularExpressionMatch m = withPort.match(s);
        if (m.hasMatch() && QFileInfo(m.captured(1)).isDir())
            return socketFolder(m.captured(1), m.captured(2));
        if (!QFileInfo(s).isDir())
            return false;
        if (QFileInfo::exists(databaseFile(s)))
            return false;
        if (QDir(s).entryList({QStringLiteral(".s.PGSQL.*")}, QDir::System | QDir::Hidden).isEmpty())
            return false;
        return socketFolder(s, {});
    }
    if (s.contains(QLatin1Char('/')) || s.contains(QLatin1Char('\\')) || QFileInfo(s).exists())
        return false;
    static const QRegularExpression hostPort(
        QStringLiteral("^(?:\\[([^\\]]+)\\]|([^:,\\s]+))(?:[:,]\\s*(\\d+))?$"));
    const QRegularExpressionMatch m = hostPort.match(s);
    if (!m.hasMatch())
        return false;
    target->host = m.capturedLength(1) > 0 ? m.captured(1) : m.captured(2);
    target->port = m.captured(3);
    return true;
}

QByteArray pgSslMode(const ConnectionString& cs)
{
    const QString given = cs.value(QStringLiteral("Encrypt")).trimmed();
    const QString encrypt = given.toLower();
    static const QStringList required{QStringLiteral("yes"), QStringLiteral("true"), QStringLiteral("1"),
                                      QStringLiteral("on"), QStringLiteral("required"), QStringLiteral("require"),
                                      QStringLiteral("mandatory")};
    static const QStringList offered{QString(), QStringLiteral("no"), QStringLiteral("false"), QStringLiteral("0"),
                                     QStringLiteral("off"), QStringLiteral("optional")};
    if (encrypt == QLatin1String("strict"))
        return "verify-full";
    if (required.contains(encrypt))
        return "require";
    if (offered.contains(encrypt))
        return "prefer";
    // A value that is not understood must not quietly connect in plain text.
    fail(QStringLiteral("The connection setting Encrypt=%1 is not known. It takes yes (also true, 1, on, "
                        "required, mandatory), no (also false, 0, off, optional) or strict.").arg(given));
}

void setServerLockWait(int milliseconds) { g_lockWaitMs = milliseconds; }

struct PostgresBackend::Prepared {
    QByteArray name; // empty: run without preparing (statements the server does not plan)
    bool described = false;
    QStringList names;
    std::vector<ColumnKind> kinds;
};

struct PostgresBackend::Procedure {
    QString name;
    QString what; // the procedure, as errors name it
    std::vector<ProcedureParam> params;
    std::vector<PgStatement> body;
    std::vector<std::vector<int>> arguments; // each statement's $k as an index into params
    std::vector<std::vector<unsigned>> types; // each statement's $k as declared
    std::vector<PreparedSlot> prepared;
    bool onlyReads = true;
};

// A statement text as mapped for the server, kept so that the same text is mapped once.
struct PostgresBackend::Script {
    std::vector<PgStatement> statements;
    std::vector<std::vector<unsigned>> types; // left to the server
    std::vector<PreparedSlot> prepared;
    QString what;
    size_t placeholders = 0;
    bool onlyReads = true;
};

PostgresBackend::PostgresBackend(PGconn* conn) : m_conn(conn) {}

PostgresBackend::~PostgresBackend()
{
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        PQclear(PQexec(m_conn, "ROLLBACK")); // an open transaction ends unsaved
    PQfinish(m_conn);
}

std::unique_ptr<PostgresBackend> PostgresBackend::open(const ConnectionString& cs, const QString& database)
{
    PgTarget target;
    const QString source = cs.dataSource().trimmed();
    if (!parsePgTarget(source, &target))
        fail(QStringLiteral("Database server '%1' cannot be reached: it is not a server name.").arg(source));
    QString dbname = database.isEmpty() ? cs.initialCatalog().trimmed().toLower() : database;
    if (dbname.isEmpty())
        dbname = QStringLiteral("laboratory");

    const QByteArray sslmode = pgSslMode(cs);
    const QByteArray options = QByteArray(kSessionOptions) + " -c lock_timeout=" + QByteArray::number(g_lockWaitMs);

    const QByteArray host = target.host.toUtf8(), port = target.port.toUtf8(), db = dbname.toUtf8();
    const QString user = cs.userId();
    const QByteArray userText = user.toUtf8(), password = cs.password().toUtf8();
    std::vector<const char*> keys{"host", "dbname", "sslmode", "connect_timeout", "application_name",
                                  "client_encoding", "options"};
    std::vector<const char*> values{host.constData(), db.constData(), sslmode.constData(), "15", "quenmoor", "UTF8",
                                    options.constData()};
    if (!port.isEmpty()) {
        keys.push_back("port");
        values.push_back(port.constData());
    }
    // Only the exact empty user means the operating system's log-in; the password is not used then.
    if (!user.isEmpty()) {
        keys.push_back("user");
        values.push_back(userText.constData());
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!conn)
        fail(QStringLiteral("Database server '%1' cannot be reached: out of memory.").arg(source));
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString msg = unreachable(source, conn);
        PQfinish(conn);
        fail(msg);
    }
    PQsetNoticeProcessor(conn, ignoreNotice, nullptr);
    std::unique_ptr<PostgresBackend> backend(new PostgresBackend(conn));
    backend->m_source = source;
    backend->loadSpellings();
    return backend;
}

bool PostgresBackend::usesTls() const { return PQsslInUse(m_conn) == 1; }

void PostgresBackend::loadSpellings()
{
    Result r{PQexec(m_conn, "SELECT coalesce(to_regtype('citext')::oid, 0), to_regclass('public.qm_spellings') IS NOT NULL, "
                            "to_regclass('laboratory.sys_commits') IS NOT NULL")};
    if (!isOk(r.r))
        fail(QStringLiteral("Opening the database failed: %1").arg(serverMessage(r.r, m_conn)));
    m_citextOid = QByteArray(PQgetvalue(r.r, 0, 0)).toUInt();
    m_commitMarks = PQgetvalue(r.r, 0, 2)[0] == 't';
    if (PQgetvalue(r.r, 0, 1)[0] != 't')
        return;
    Result names{PQexec(m_conn, "SELECT spelling FROM public.qm_spellings")};
    if (!isOk(names.r))
        fail(QStringLiteral("Opening the database failed: %1").arg(serverMessage(names.r, m_conn)));
    for (int i = 0; i < PQntuples(names.r); ++i) {
        const QString s = QString::fromUtf8(PQgetvalue(names.r, i, 0));
        m_spellings.insert(s.toLower(), s);
    }
}

void PostgresBackend::runRaw(const char* sql, const QString& what)
{
    Result r{PQexec(m_conn, sql)};
    if (!isOk(r.r))
        fail(QStringLiteral("%1 failed: %2").arg(what, serverMessage(r.r, m_conn)));
}

void PostgresBackend::requireLiveTransaction() const
{
    if (m_inTransaction && PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        fail(QStringLiteral("The transaction was ended by the database after an earlier error; "
                            "nothing of it was saved. Roll it back before going on."));
}

PostgresBackend::Prepared& PostgresBackend::prepared(const PgStatement& st, const std::vector<unsigned>& types,
                                                    PreparedSlot& slot)
{
    if (slot.prepared && slot.generation == m_generation)
        return *slot.prepared;
    QByteArray key = st.text;
    for (unsigned t : types)
        key += ',' + QByteArray::number(t);
    if (auto it = m_prepared.find(key); it != m_prepared.end()) {
        slot = {*it, m_generation};
        return **it;
    }
    if (m_prepared.size() >= kStatementCacheSize) {
        PQclear(PQexec(m_conn, "DEALLOCATE ALL"));
        dropPrepared();
    }
    auto p = std::make_shared<Prepared>();
    if (st.planned) {
        p->name = "qm_" + QByteArray::number(++m_nextStatement);
        Result r{PQprepare(m_conn, p->name.constData(), st.text.constData(), static_cast<int>(types.size()),
                           reinterpret_cast<const Oid*>(types.data()))};
        if (!isOk(r.r))
            fail(QStringLiteral("failed: %1").arg(serverMessage(r.r, m_conn)));
    }
    m_prepared.insert(key, p);
    slot = {p, m_generation};
    return *p;
}

void PostgresBackend::dropPrepared()
{
    m_prepared.clear();
    ++m_generation;
}

std::shared_ptr<Recordset> PostgresBackend::run(const PgStatement& st, const std::vector<unsigned>& types,
                                                PreparedSlot& slot, const std::vector<const char*>& values,
                                                const std::vector<int>& lengths, const QString& what)
{
    Prepared* p = nullptr;
    try {
        p = &prepared(st, types, slot);
    } catch (const rt::RuntimeError& e) {
        fail(what + QLatin1Char(' ') + e.description());
    }
    const int n = static_cast<int>(values.size());
    Result r{p->name.isEmpty()
                 ? PQexecParams(m_conn, st.text.constData(), n, reinterpret_cast<const Oid*>(types.data()),
                                values.data(), lengths.data(), nullptr, 0)
                 : PQexecPrepared(m_conn, p->name.constData(), n, values.data(), lengths.data(), nullptr, 0)};
    if (!isOk(r.r))
        fail(QStringLiteral("%1 failed: %2").arg(what, serverMessage(r.r, m_conn)));
    if (PQresultStatus(r.r) != PGRES_TUPLES_OK)
        return nullptr;

    const int columns = PQnfields(r.r);
    if (!p->described || static_cast<int>(p->kinds.size()) != columns) {
        QHash<QString, QString> local;
        collectSpellings(QString::fromUtf8(st.text), &local, true);
        p->names.clear();
        p->kinds.clear();
        for (int c = 0; c < columns; ++c) {
            QString name = QString::fromUtf8(PQfname(r.r, c));
            if (name == name.toLower())
                name = local.value(name, m_spellings.value(name, name));
            p->names << name;
            ColumnKind kind = kindOf(PQftype(r.r, c));
            // The embedded schema's BIT columns read as truth values; they are a domain here.
            if (kind == ColumnKind::Integer && PQftable(r.r, c) != InvalidOid) {
                const QByteArray rel = QByteArray::number(PQftable(r.r, c)), col = QByteArray::number(PQftablecol(r.r, c));
                const char* args[3] = {rel.constData(), col.constData(), "qm_bit"};
                Result t{PQexecParams(m_conn,
                                      "SELECT 1 FROM pg_attribute WHERE attrelid = $1::oid AND attnum = $2::int2 "
                                      "AND atttypid = to_regtype($3)",
                                      3, nullptr, args, nullptr, nullptr, 0)};
                if (isOk(t.r) && PQntuples(t.r) > 0)
                    kind = ColumnKind::Bit;
            }
            p->kinds.push_back(kind);
        }
        p->described = true;
    }
    std::vector<rt::VariantList> rows;
    const int count = PQntuples(r.r);
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        rt::VariantList row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(r.r, i, c))
                row.push_back(rt::Variant::null());
            else
                row.push_back(columnValue(PQgetvalue(r.r, i, c), PQgetlength(r.r, i, c), p->kinds[static_cast<size_t>(c)]));
        }
        rows.push_back(std::move(row));
    }
    return std::make_shared<Recordset>(p->names, std::move(rows));
}

void PostgresBackend::runScript(const QString& sql, const QString& what)
{
    for (const PgStatement& st : mapPgScript(sql)) {
        Result r{PQexec(m_conn, st.text.constData())};
        if (!isOk(r.r))
            fail(QStringLiteral("%1 failed at \"%2\": %3")
                     .arg(what, statementSummary(QString::fromUtf8(st.text)), serverMessage(r.r, m_conn)));
    }
}

std::shared_ptr<PostgresBackend::Script> PostgresBackend::script(const QString& sql)
{
    if (auto it = m_scripts.find(sql); it != m_scripts.end())
        return *it;
    auto sc = std::make_shared<Script>();
    sc->statements = mapPgScript(sql);
    for (const PgStatement& st : sc->statements) {
        sc->placeholders += st.ordinals.size();
        sc->onlyReads = sc->onlyReads && st.onlyReads;
        sc->types.emplace_back(st.ordinals.size(), 0);
    }
    sc->prepared.resize(sc->statements.size());
    sc->what = QStringLiteral("The statement \"%1\"").arg(statementSummary(sql));
    if (m_scripts.size() >= kStatementCacheSize)
        m_scripts.clear();
    m_scripts.insert(sql, sc);
    return sc;
}

std::shared_ptr<Recordset> PostgresBackend::execute(const QString& sql, const rt::VariantList& params)
{
    if (QString procedureName; execCallOf(sql, params.size(), &procedureName))
        return callProcedure(procedureName, params);
    const bool idle = reviveIfIdle();
    requireLiveTransaction();
    // Held here, as the cache may drop it while it runs (a procedure's first call runs a statement).
    const std::shared_ptr<Script> held = script(sql);
    Script& sc = *held;
    const QString& what = sc.what;
    if (sc.placeholders != params.size())
        fail(QStringLiteral("%1 has %2 placeholders for %3 values.").arg(what).arg(sc.placeholders).arg(params.size()));
    std::vector<QByteArray> texts;
    texts.reserve(params.size());
    for (const rt::Variant& v : params)
        texts.push_back(valueText(statementValue(v)));
    const auto runAll = [&] {
        std::shared_ptr<Recordset> result;
        for (size_t s = 0; s < sc.statements.size(); ++s) {
            const PgStatement& st = sc.statements[s];
            std::vector<const char*> values;
            std::vector<int> lengths;
            values.reserve(st.ordinals.size());
            lengths.reserve(st.ordinals.size());
            for (int k : st.ordinals) {
                const rt::Variant& v = params[static_cast<size_t>(k)];
                const QByteArray& t = texts[static_cast<size_t>(k)];
                values.push_back(v.isNull() || v.isEmpty() ? nullptr : t.constData());
                lengths.push_back(static_cast<int>(t.size()));
            }
            if (auto rs = run(st, sc.types[s], sc.prepared[s], values, lengths, what))
                result = rs;
        }
        return result ? result : std::make_shared<Recordset>();
    };
    try {
        return runAll();
    } catch (const rt::RuntimeError&) {
        // A read outside a transaction is asked again on a new connection; a write may have
        // taken effect before the connection broke.
        if (!idle || !sc.onlyReads || PQstatus(m_conn) != CONNECTION_BAD)
            throw;
    }
    reconnect();
    return runAll();
}

PostgresBackend::Procedure& PostgresBackend::procedure(const QString& name)
{
    if (Procedure* known = m_procedureByCall.value(name))
        return *known;
    if (m_procedureByCall.size() >= kStatementCacheSize)
        m_procedureByCall.clear();
    const QualifiedName q = splitQualifiedName(name);
    const QString schema = pgSchemaOf(procedureDatabase(q, name));
    const auto notFound = [&]() { fail(QStringLiteral("Could not find stored procedure '%1'.").arg(name.trimmed())); };
    const QString key = schema + QLatin1Char('.') + q.object.toLower();
    if (auto it = m_procedures.find(key); it != m_procedures.end())
        return *m_procedureByCall.insert(name, it->get()).value();

    const std::shared_ptr<Recordset> rs = execute(
        QStringLiteral("SELECT name, params, body FROM %1.sys_procedures WHERE name = ?").arg(schema), {q.object});
    if (rs->RecordCount() == 0)
        notFound();
    auto proc = std::make_shared<Procedure>();
    proc->name = rs->Fields(0).asString();
    proc->what = QStringLiteral("Procedure '%1'").arg(proc->name);
    proc->params = parseProcedureParams(rs->Fields(1).asString(), proc->name);
    proc->body = mapPgScript(rs->Fields(2).asString());
    for (const PgStatement& st : proc->body) {
        std::vector<int> args;
        std::vector<unsigned> types;
        for (const QString& pname : st.names) {
            int found = -1;
            for (size_t k = 0; k < proc->params.size(); ++k)
                if (proc->params[k].name.compare(pname, Qt::CaseInsensitive) == 0)
                    found = static_cast<int>(k);
            if (found < 0)
                fail(QStringLiteral("Procedure '%1' uses %2, which it does not declare.").arg(proc->name, pname));
            args.push_back(found);
            using Kind = ProcedureParam::Kind;
            switch (proc->params[static_cast<size_t>(found)].kind) {
            case Kind::Text: types.push_back(m_citextOid ? m_citextOid : kTextOid); break;
            case Kind::Integer: types.push_back(kInt8Oid); break;
            case Kind::Float: types.push_back(kFloat8Oid); break;
            case Kind::Bit: types.push_back(kInt4Oid); break;
            case Kind::DateTime: types.push_back(kTimestampOid); break;
            }
        }
        proc->arguments.push_back(std::move(args));
        proc->types.push_back(std::move(types));
        proc->onlyReads = proc->onlyReads && st.onlyReads;
    }
    proc->prepared.resize(proc->body.size());
    m_procedures.insert(key, proc);
    return *m_procedureByCall.insert(name, proc.get()).value();
}

std::shared_ptr<Recordset> PostgresBackend::callProcedure(const QString& name, const rt::VariantList& params)
{
    const bool idle = reviveIfIdle();
    requireLiveTransaction();
    Procedure& proc = procedure(name);
    const std::vector<BoundValue> bound = procedureValues(proc.params, params, proc.name);
    std::vector<QByteArray> texts;
    texts.reserve(bound.size());
    for (const BoundValue& b : bound)
        texts.push_back(valueText(b));

    // A procedure never commits the caller's work: inside a transaction it runs in a savepoint,
    // so that a failing statement undoes only the procedure's own statements. Outside one, a body
    // of several statements, or one that writes, is a transaction of its own.
    // In a whole-or-nothing transaction a failure aborts the transaction on the server, which
    // refuses every later statement until the caller's rollback: no savepoint is needed.
    enum { None, Savepoint, Own } mode = None;
    if (PQtransactionStatus(m_conn) == PQTRANS_INTRANS)
        mode = m_inTransaction && m_wholeOrNothing ? None : Savepoint;
    else if (!proc.onlyReads || proc.body.size() > 1)
        mode = Own;
    const QString& what = proc.what;
    if (mode == Savepoint)
        runRaw("SAVEPOINT qm_procedure", what);
    else if (mode == Own) {
        begin(what, idle, !proc.onlyReads);
    }

    const auto runBody = [&] {
        std::shared_ptr<Recordset> result;
        for (size_t s = 0; s < proc.body.size(); ++s) {
            const std::vector<int>& args = proc.arguments[s];
            std::vector<const char*> values;
            std::vector<int> lengths;
            values.reserve(args.size());
            lengths.reserve(args.size());
            for (int k : args) {
                const auto idx = static_cast<size_t>(k);
                values.push_back(bound[idx].kind == BoundValue::Null ? nullptr : texts[idx].constData());
                lengths.push_back(static_cast<int>(texts[idx].size()));
            }
            if (auto rs = run(proc.body[s], proc.types[s], proc.prepared[s], values, lengths, what))
                result = rs;
        }
        return result;
    };
    std::shared_ptr<Recordset> result;
    try {
        result = runBody();
    } catch (...) {
        if (mode == Savepoint)
            PQclear(PQexec(m_conn, "ROLLBACK TO qm_procedure; RELEASE qm_procedure"));
        else if (mode == Own)
            PQclear(PQexec(m_conn, "ROLLBACK"));
        // One read, outside a transaction, is asked again on a new connection.
        if (mode != None || !idle || PQstatus(m_conn) != CONNECTION_BAD)
            throw;
        reconnect();
        result = runBody();
    }
    if (mode == Savepoint)
        runRaw("RELEASE qm_procedure", what);
    else if (mode == Own)
        commitMarked(what, !proc.onlyReads);
    return result ? result : std::make_shared<Recordset>();
}

bool PostgresBackend::reviveIfIdle()
{
    if (m_inTransaction)
        return false;
    if (PQstatus(m_conn) == CONNECTION_OK) {
        if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
            return false; // a transaction of the builder's own: never left for a new connection
        // A server that restarted or ended this session has said so and closed the socket; what
        // waits there is read without blocking, a closing notice first, then the end.
        for (int i = 0; i < 3 && PQstatus(m_conn) == CONNECTION_OK; ++i) {
            pollfd waiting{PQsocket(m_conn), POLLIN, 0};
            if (poll(&waiting, 1, 0) <= 0 || PQconsumeInput(m_conn) == 0)
                break;
        }
        if (PQstatus(m_conn) == CONNECTION_OK)
            return true;
    }
    reconnect();
    return true;
}

void PostgresBackend::reconnect()
{
    // The same settings; statements prepared on the old session are gone with it.
    dropPrepared();
    PQreset(m_conn);
    if (PQpipelineStatus(m_conn) != PQ_PIPELINE_OFF)
        PQexitPipelineMode(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        fail(unreachable(m_source, m_conn));
}

void PostgresBackend::begin(const QString& what, bool mayReconnect, bool saveLock)
{
    // BEGIN and the save lock go in one message: one round trip. A lock not had leaves the
    // transaction aborted; it is rolled back here, so the connection is fit for the next save.
    const char* sql = saveLock ? kBeginWithSaveLock : "BEGIN";
    Result r{PQexec(m_conn, sql)};
    if (isOk(r.r))
        return;
    // Nothing was sent before BEGIN: a connection found broken now is replaced without loss.
    if (mayReconnect && PQstatus(m_conn) == CONNECTION_BAD) {
        reconnect();
        PQclear(r.r);
        r.r = PQexec(m_conn, sql);
        if (isOk(r.r))
            return;
    }
    const QString msg = QStringLiteral("%1 failed: %2").arg(what, serverMessage(r.r, m_conn));
    rollbackQuietly();
    fail(msg);
}

void PostgresBackend::rollbackQuietly()
{
    if (PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        PQclear(PQexec(m_conn, "ROLLBACK"));
}

void PostgresBackend::beginTransaction(bool wholeOrNothing)
{
    begin(QStringLiteral("Starting a transaction"), reviveIfIdle(), true);
    m_inTransaction = true;
    m_wholeOrNothing = wholeOrNothing;
}

void PostgresBackend::commitTransaction()
{
    m_inTransaction = false;
    commitMarked(QStringLiteral("Saving the transaction"), true);
}

void PostgresBackend::commitMarked(const QString& what, bool mark)
{
    const QString ended = QStringLiteral("The transaction was ended by the database after an earlier error; nothing of it was saved.");
    if (PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
        rollbackQuietly();
        fail(ended);
    }
    // When the answer to COMMIT is lost with the connection, the transaction's own mark, looked
    // for on a new connection, tells whether it took effect. Marks older than a day are dropped.
    // The three go in one pipeline: one round trip. After a failing statement the server skips
    // the rest, COMMIT too, and the transaction stays open, aborted, for the rollback.
    QByteArray token;
    Result r;
    if (mark && m_commitMarks) {
        token = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
              + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        Prepared* added = nullptr;
        Prepared* old = nullptr;
        try {
            // Preparing the second may fill the cache, which drops the first on the server.
            do {
                old = &prepared(oldCommitMarksStatement(), {}, m_oldCommitMarks);
                added = &prepared(commitMarkStatement(), {kTextOid}, m_commitMark);
            } while (m_oldCommitMarks.generation != m_generation);
        } catch (const rt::RuntimeError& e) {
            rollbackQuietly();
            fail(QStringLiteral("%1 %2").arg(what, e.description()));
        }
        const char* values[1] = {token.constData()};
        Pipeline pipeline(m_conn);
        pipeline.send(PQsendQueryPrepared(m_conn, old->name.constData(), 0, nullptr, nullptr, nullptr, 0));
        pipeline.send(PQsendQueryPrepared(m_conn, added->name.constData(), 1, values, nullptr, nullptr, 0));
        pipeline.send(PQsendQueryParams(m_conn, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0));
        pipeline.finish();
        for (int k = 0; k < 2; ++k) {
            const PGresult* failed = pipeline.result(k);
            if (isOk(failed) || PQstatus(m_conn) == CONNECTION_BAD)
                continue;
            const QString msg = serverMessage(failed, m_conn);
            qWarning("Recording the commit failed: %s", qPrintable(msg));
            rollbackQuietly();
            fail(QStringLiteral("%1 failed: %2").arg(what, msg));
        }
        r.r = pipeline.take(2);
    } else {
        r.r = PQexec(m_conn, "COMMIT");
    }
    if (isOk(r.r)) {
        // The server answers COMMIT of a transaction that an error ended with ROLLBACK.
        if (qstrcmp(PQcmdStatus(r.r), "COMMIT") != 0)
            fail(ended);
        return;
    }
    const QString failure = QStringLiteral("%1 failed: %2").arg(what, serverMessage(r.r, m_conn));
    if (PQstatus(m_conn) == CONNECTION_OK) { // the server refused it: nothing was saved
        rollbackQuietly();
        fail(failure);
    }
    switch (lostCommit(token)) {
    case CommitOutcome::Saved: return;
    case CommitOutcome::NotSaved: fail(failure);
    case CommitOutcome::Unknown: break;
    }
    rt::raise(errCommitUnknown, failure);
}

PostgresBackend::CommitOutcome PostgresBackend::lostCommit(const QByteArray& token)
{
    if (token.isEmpty())
        return CommitOutcome::Unknown;
    try {
        reconnect();
    } catch (const rt::RuntimeError&) {
        return CommitOutcome::Unknown;
    }
    // While the lost transaction is still ending on the server, its mark holds the key: writing
    // the same key waits for it (as long as any lock wait) and then fails if it was saved.
    {
        Result begun{PQexec(m_conn, "BEGIN")};
        if (!isOk(begun.r))
            return CommitOutcome::Unknown;
    }
    const char* values[1] = {token.constData()};
    Result probe{PQexecParams(m_conn, kCommitMark, 1, nullptr, values, nullptr, nullptr, 0)};
    const CommitOutcome outcome = isOk(probe.r)                      ? CommitOutcome::NotSaved
                                : hasState(probe.r, kUniqueViolation) ? CommitOutcome::Saved
                                                                       : CommitOutcome::Unknown;
    rollbackQuietly();
    return outcome;
}

void PostgresBackend::rollbackTransaction()
{
    m_inTransaction = false;
    if (PQstatus(m_conn) != CONNECTION_OK || PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        return; // a lost connection took the transaction with it: that is no failure of its own
    Result r{PQexec(m_conn, "ROLLBACK")};
    if (!isOk(r.r) && PQstatus(m_conn) == CONNECTION_OK)
        fail(QStringLiteral("Rolling back the transaction failed: %1").arg(serverMessage(r.r, m_conn)));
}

} // namespace qm::data
