#include "platform/data/SqliteBackend.h"

#include "platform/data/CiCollation.h"
#include "platform/data/Connection.h"
#include "platform/data/SqlText.h"
#include "platform/files/PrivateFiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace qm::data {

namespace {

constexpr int kBusyTimeoutMs = 15000;
constexpr int kStatementCacheSize = 200;
constexpr int kProcedureNameCacheSize = 1024;
const QDate kEpoch(1899, 12, 30);

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

// ---------------------------------------------------------------------------------------------
// Values: what travels into SQLite and how stored text becomes a Date again.

struct SqlValue : BoundValue {
    static SqlValue integer(qint64 v) { SqlValue s; s.kind = Int; s.i = v; return s; }
    static SqlValue real(double v) { SqlValue s; s.kind = Real; s.d = v; return s; }
    static SqlValue string(const QString& v) { SqlValue s; s.kind = Text; s.text = v.toUtf8(); return s; }
};

SqlValue fromBound(BoundValue b)
{
    SqlValue v;
    static_cast<BoundValue&>(v) = std::move(b);
    return v;
}

rt::Date makeDate(const QDate& date, const QTime& time)
{
    const double days = static_cast<double>(kEpoch.daysTo(date));
    const double frac = time.msecsSinceStartOfDay() / 86400000.0;
    return rt::Date{days < 0 ? days - frac : days + frac};
}

// Dates are stored as 'yyyy-MM-dd HH:mm:ss' (with '.zzz' only when there are milliseconds), so
// that they sort and compare as text.
QString isoText(const rt::Date& d)
{
    const QDate date = d.datePart();
    const QTime time = d.timePart();
    const int year = date.year();
    if (year < 0 || year > 9999) {
        char buf[48];
        if (time.msec() != 0)
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, date.month(), date.day(),
                          time.hour(), time.minute(), time.second(), time.msec());
        else
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, date.month(), date.day(),
                          time.hour(), time.minute(), time.second());
        return QString::fromLatin1(buf);
    }
    // Written digit by digit: a save formats a date for every one it stores.
    char16_t text[23];
    const auto put = [&text](int at, int value, int width) {
        for (int k = width - 1; k >= 0; --k, value /= 10)
            text[at + k] = char16_t(u'0' + value % 10);
    };
    put(0, year, 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, time.hour(), 2);
    text[13] = u':';
    put(14, time.minute(), 2);
    text[16] = u':';
    put(17, time.second(), 2);
    if (time.msec() == 0)
        return QString(reinterpret_cast<const QChar*>(text), 19);
    text[19] = u'.';
    put(20, time.msec(), 3);
    return QString(reinterpret_cast<const QChar*>(text), 23);
}

int digits(const char* p, int n)
{
    int v = 0;
    for (int k = 0; k < n; ++k) {
        if (p[k] < '0' || p[k] > '9')
            return -1;
        v = v * 10 + (p[k] - '0');
    }
    return v;
}

// 'yyyy-MM-dd', 'yyyy-MM-dd HH:mm:ss' or with '.zzz' (a 'T' may stand for the blank).
bool parseIso(const char* p, int n, bool requireTime, rt::Date* out)
{
    if (n != 10 && n != 16 && n != 19 && !(n >= 21 && n <= 23))
        return false;
    if (requireTime && n == 10)
        return false;
    if (p[4] != '-' || p[7] != '-')
        return false;
    const int y = digits(p, 4), mo = digits(p + 5, 2), d = digits(p + 8, 2);
    int h = 0, mi = 0, s = 0, ms = 0;
    if (n > 10) {
        if ((p[10] != ' ' && p[10] != 'T') || p[13] != ':')
            return false;
        h = digits(p + 11, 2);
        mi = digits(p + 14, 2);
        if (n > 16) {
            if (p[16] != ':')
                return false;
            s = digits(p + 17, 2);
        }
        if (n > 19) {
            if (p[19] != '.')
                return false;
            ms = digits(p + 20, n - 20);
            for (int k = n - 20; k < 3; ++k)
                ms *= 10;
        }
    }
    const QDate date(y, mo, d);
    const QTime time(h, mi, s, ms);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || ms < 0 || !date.isValid() || !time.isValid())
        return false;
    *out = makeDate(date, time);
    return true;
}

// Text the server would take for a datetime parameter: US "12/27/2026 02:07 PM", "12/27/2026",
// ISO, or a time alone (which the server dates 1900-01-01).
bool parseDateText(const QString& text, rt::Date* out)
{
    const QString t = text.trimmed();
    const QByteArray utf8 = t.toUtf8();
    if (parseIso(utf8.constData(), static_cast<int>(utf8.size()), false, out))
        return true;
    static const QRegularExpression us(QStringLiteral(
        "^(?:(\\d{1,2})/(\\d{1,2})/(\\d{4}))?\\s*(?:(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?\\s*([AaPp][Mm])?)?$"));
    const QRegularExpressionMatch m = us.match(t);
    if (!m.hasMatch() || t.isEmpty())
        return false;
    QDate date(1900, 1, 1);
    if (m.capturedLength(3) > 0)
        date = QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    int h = m.captured(4).toInt();
    const int mi = m.captured(5).toInt(), s = m.captured(6).toInt();
    int ms = 0;
    if (m.capturedLength(7) > 0)
        ms = m.captured(7).leftJustified(3, QLatin1Char('0')).toInt();
    if (m.capturedLength(8) > 0) {
        if (h < 1 || h > 12)
            return false;
        const bool pm = m.captured(8).startsWith(QLatin1Char('P'), Qt::CaseInsensitive);
        h = (h % 12) + (pm ? 12 : 0);
    }
    const QTime time(h, mi, s, ms);
    if (!date.isValid() || !time.isValid())
        return false;
    *out = makeDate(date, time);
    return true;
}

// The server cannot keep a NUL in a text and would cut it there: both engines refuse it alike.
SqlValue textValue(const QString& text)
{
    if (text.contains(QChar(0)))
        fail(QStringLiteral("A text holds the character NUL (code 0), which the database cannot keep; "
                            "remove it and try again."));
    return SqlValue::string(text);
}

SqlValue plainValue(const rt::Variant& v)
{
    switch (v.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null: return {};
    case rt::VarType::Boolean: return SqlValue::integer(v.asBool() ? 1 : 0);
    case rt::VarType::Integer: return SqlValue::integer(v.asInteger());
    case rt::VarType::Long: return SqlValue::integer(v.asLong());
    case rt::VarType::Double: return SqlValue::real(v.asDouble());
    case rt::VarType::Date: return SqlValue::string(isoText(v.asDate()));
    case rt::VarType::String: return textValue(v.asString());
    }
    return {};
}

QString numberText(const rt::Variant& v)
{
    switch (v.type()) {
    case rt::VarType::Boolean: return v.asBool() ? QStringLiteral("1") : QStringLiteral("0");
    case rt::VarType::Integer: return QString::number(v.asInteger());
    case rt::VarType::Long: return QString::number(v.asLong());
    case rt::VarType::Double: return QString::number(v.asDouble(), 'g', 15);
    default: return {};
    }
}

double numberOf(const rt::Variant& v)
{
    switch (v.type()) {
    case rt::VarType::Boolean: return v.asBool() ? 1 : 0;
    case rt::VarType::Integer: return v.asInteger();
    case rt::VarType::Long: return v.asLong();
    case rt::VarType::Double: return v.asDouble();
    default: return 0;
    }
}

// A value for a declared parameter, converted the way the server converts implicitly.
SqlValue paramValue(const rt::Variant& v, const ProcedureParam& p, const QString& procedure)
{
    using Kind = ProcedureParam::Kind;
    if (v.isNull() || v.isEmpty())
        return {};
    const auto wrong = [&](const char* what) -> SqlValue {
        fail(QStringLiteral("Procedure '%1': the value for %2 (%3) is not %4.")
                 .arg(procedure, p.name, p.type, QLatin1String(what)));
    };
    switch (p.kind) {
    case Kind::Text:
        if (v.isText())
            return textValue(v.asString());
        if (v.isDate())
            return SqlValue::string(isoText(v.asDate()));
        return SqlValue::string(numberText(v));
    case Kind::Integer: {
        if (v.isNumber()) {
            const double d = std::trunc(numberOf(v)); // the server truncates a fraction
            if (std::fabs(d) > 9.2e18)
                return wrong("a whole number in range");
            return SqlValue::integer(static_cast<qint64>(d));
        }
        if (v.isText()) {
            const QString t = v.asString().trimmed();
            if (t.isEmpty())
                return SqlValue::integer(0);
            bool ok = false;
            const qint64 n = t.toLongLong(&ok);
            if (ok)
                return SqlValue::integer(n);
        }
        return wrong("a whole number");
    }
    case Kind::Float: {
        if (v.isNumber())
            return SqlValue::real(numberOf(v));
        if (v.isText()) {
            const QString t = v.asString().trimmed();
            if (t.isEmpty())
                return SqlValue::real(0);
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok && std::isfinite(d))
                return SqlValue::real(d);
        }
        return wrong("a number");
    }
    case Kind::Bit: {
        if (v.isNumber())
            return SqlValue::integer(numberOf(v) != 0 ? 1 : 0);
        if (v.isText()) {
            const QString t = v.asString().trimmed();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return SqlValue::integer(1);
            if (t.isEmpty() || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return SqlValue::integer(0);
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok)
                return SqlValue::integer(d != 0 ? 1 : 0);
        }
        return wrong("a truth value");
    }
    case Kind::DateTime: {
        if (v.isDate())
            return SqlValue::string(isoText(v.asDate()));
        if (v.isText()) {
            rt::Date d;
            if (v.asString().trimmed().isEmpty())
                return SqlValue::string(QStringLiteral("1900-01-01 00:00:00"));
            if (parseDateText(v.asString(), &d))
                return SqlValue::string(isoText(d));
            return wrong("a date and time");
        }
        if (v.isNumber() && v.type() != rt::VarType::Boolean) {
            // The server counts a number given for a date in days from 1900-01-01.
            const double serial = numberOf(v) + 2.0; // 1900-01-01 is day 2 here
            return SqlValue::string(isoText(rt::Date{serial}));
        }
        return wrong("a date and time");
    }
    }
    return {};
}

// The value must outlive the statement's run: a script clears its bindings before the values go.
void bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, const SqlValue& v)
{
    int rc = SQLITE_OK;
    switch (v.kind) {
    case SqlValue::Null: rc = sqlite3_bind_null(stmt, index); break;
    case SqlValue::Int: rc = sqlite3_bind_int64(stmt, index, v.i); break;
    case SqlValue::Real: rc = sqlite3_bind_double(stmt, index, v.d); break;
    case SqlValue::Text:
        rc = sqlite3_bind_text(stmt, index, v.text.constData(), static_cast<int>(v.text.size()), SQLITE_STATIC);
        break;
    }
    if (rc != SQLITE_OK)
        fail(QStringLiteral("A value could not be bound: %1").arg(sqliteMessage(db)));
}

// How a column's declared type turns its stored value into a Variant.
enum class ColumnKind { Expression, Date, Bit, Integer, Real, Text };

ColumnKind columnKind(const char* decltype_)
{
    if (!decltype_)
        return ColumnKind::Expression;
    const QByteArray t = QByteArray(decltype_).toUpper().trimmed();
    if (t.startsWith("DATETIME") || t == "DATE" || t.startsWith("SMALLDATETIME"))
        return ColumnKind::Date;
    if (t == "BIT")
        return ColumnKind::Bit;
    if (t.contains("INT"))
        return ColumnKind::Integer;
    if (t.startsWith("REAL") || t.startsWith("FLOAT") || t.startsWith("DOUBLE") || t.contains("MONEY")
        || t.startsWith("NUMERIC") || t.startsWith("DECIMAL"))
        return ColumnKind::Real;
    return ColumnKind::Text;
}

rt::Variant integerVariant(sqlite3_int64 v)
{
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return rt::Variant::longValue(static_cast<std::int32_t>(v));
    return rt::Variant(static_cast<double>(v));
}

rt::Variant columnValue(sqlite3_stmt* stmt, int i, ColumnKind kind)
{
    const int type = sqlite3_column_type(stmt, i);
    if (type == SQLITE_NULL)
        return rt::Variant::null();
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, i);
        if (kind == ColumnKind::Bit)
            return rt::Variant(v != 0);
        if (kind == ColumnKind::Real)
            return rt::Variant(static_cast<double>(v));
        return integerVariant(v);
    }
    if (type == SQLITE_FLOAT)
        return rt::Variant(sqlite3_column_double(stmt, i));
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    const int n = sqlite3_column_bytes(stmt, i);
    rt::Date d;
    // An expression (getdate(), isnull(date, ...)) has no declared type: text in the stored
    // date-time form is taken as a date there too.
    if ((kind == ColumnKind::Date || kind == ColumnKind::Expression)
        && parseIso(text, n, kind == ColumnKind::Expression, &d))
        return rt::Variant(d);
    if (kind == ColumnKind::Bit) {
        if (qstrnicmp(text, "true", 4) == 0 && n == 4)
            return rt::Variant(true);
        if (qstrnicmp(text, "false", 5) == 0 && n == 5)
            return rt::Variant(false);
    }
    return rt::Variant(QString::fromUtf8(text, n));
}

// ---------------------------------------------------------------------------------------------
// Collation and server functions, registered on every connection.


void fnGetDate(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QByteArray t = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    int n = sqlite3_value_bytes(argv[0]);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    sqlite3_result_int64(ctx, QString::fromUtf8(text, n).size());
}

void fnRaiseError(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    sqlite3_result_error(ctx, text ? text : "raise_error", -1);
}

// only_chars(text, chars): 1 when every character of the text is one of chars, else 0 (the
// server has the same function, so a procedure may test a text's characters on both).
void fnOnlyChars(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    const QString chars = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
    for (const QChar c : text)
        if (!chars.contains(c)) {
            sqlite3_result_int(ctx, 0);
            return;
        }
    sqlite3_result_int(ctx, 1);
}

void registerFunctions(sqlite3* db)
{
    sqlite3_create_collation(db, "CI", SQLITE_UTF8, nullptr, CompareIgnoringCase);
    sqlite3_create_function(db, "getdate", 0, SQLITE_UTF8, nullptr, fnGetDate, nullptr, nullptr);
    sqlite3_create_function(db, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fnLen, nullptr, nullptr);
    sqlite3_create_function(db, "raise_error", 1, SQLITE_UTF8, nullptr, fnRaiseError, nullptr, nullptr);
    sqlite3_create_function(db, "only_chars", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fnOnlyChars, nullptr, nullptr);
}

QString shortStatement(const QString& sql)
{
    QString s = sql.simplified();
    if (s.size() > 80)
        s = s.left(77) + QStringLiteral("...");
    return s;
}

bool isBlankTail(const char* p)
{
    // Only blanks and comments left after the last statement.
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (!end)
                return true;
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------

const QStringList& databaseNames()
{
    static const QStringList names{QStringLiteral("LABORATORY"), QStringLiteral("Patient_Data"),
                                   QStringLiteral("BUILD_FILE"), QStringLiteral("Inventory")};
    return names;
}

QString databaseFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Quenmoor.db"));
}

QString sqliteMessage(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        return text + QStringLiteral(" (another workstation is saving; try again)");
    return text;
}

namespace {

std::function<void(const char*)>& statementObserver()
{
    static std::function<void(const char*)> observer;
    return observer;
}

int traceStatement(unsigned, void*, void* p, void* x)
{
    // A trigger's statements come as "-- TRIGGER name": the statement that fired it is listed.
    const char* text = static_cast<const char*>(x);
    if (!statementObserver() || (text && std::strncmp(text, "-- TRIGGER", 10) == 0))
        return 0;
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
    if (expanded)
        statementObserver()(expanded);
    sqlite3_free(expanded);
    return 0;
}

} // namespace

void SetStatementObserver(std::function<void(const char*)> observer)
{
    statementObserver() = std::move(observer);
}

sqlite3* openSqliteFile(const QString& path, bool create)
{
    sqlite3* db = nullptr;
    // SQLite would create it readable by all; its journals take the file's mode.
    if (create && !QFileInfo::exists(path) && !files::CreatePrivateFile(path))
        fail(QStringLiteral("Cannot create the database file '%1'.").arg(path));
    // A connection is only ever used by the thread that opened it, so it needs no lock of its own
    // around every call (SQLite's multi-thread mode).
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        fail(QStringLiteral("Cannot open the database file '%1': %2").arg(path, msg));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    registerFunctions(db);
    if (statementObserver())
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    // The rollback journal (not WAL, whose shared memory does not work across workstations on a
    // network folder); FULL sync keeps a commit across a power cut; readers wait for a writer's
    // commit, which the busy timeout covers.
    char* err = nullptr;
    if (sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;",
                     nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        sqlite3_close(db);
        fail(QStringLiteral("Cannot open the database file '%1': %2").arg(path, msg));
    }
    return db;
}

// ---------------------------------------------------------------------------------------------
// Statement text prepared one statement at a time. A later statement is prepared only after the
// earlier ones ran, so a procedure may create a table and use it; the prepared statements are
// kept for the next call.

struct SqliteBackend::Script {
    struct Piece {
        sqlite3_stmt* stmt = nullptr;
        qsizetype end = 0;         // byte offset after this statement
        std::vector<int> argument; // procedures: declared parameter of each "@name", in order
        QStringList names;         // result columns, read once
        std::vector<int> kinds;    // ColumnKind of each
    };
    QByteArray text;
    std::vector<Piece> pieces;
    bool complete = false;
    int placeholders = 0;
    int readOnly = -1; // 1 when every statement only reads; -1 before it is known
    QString what;      // how its errors name it

    ~Script()
    {
        for (Piece& p : pieces)
            sqlite3_finalize(p.stmt);
    }
};

struct SqliteBackend::Procedure {
    QString name;
    QString what; // "Procedure 'name'", as its errors begin
    std::vector<ProcedureParam> params;
    Script body;
    bool readOnly = false; // every statement only reads: known when the body could be prepared whole
};

namespace {

// Prepares the statement after the last prepared one: SQLITE_OK when it was added, SQLITE_DONE
// when the script has no more, else SQLite's error.
int prepareNext(sqlite3* db, SqliteBackend::Script& script)
{
    if (script.complete)
        return SQLITE_DONE;
    const qsizetype offset = script.pieces.empty() ? 0 : script.pieces.back().end;
    const char* start = script.text.constData() + offset;
    if (isBlankTail(start)) {
        script.complete = true;
        return SQLITE_DONE;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int remaining = static_cast<int>(script.text.size() - offset);
    const int rc = sqlite3_prepare_v3(db, start, remaining, SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK)
        return rc;
    if (!stmt) {
        script.complete = true;
        return SQLITE_DONE;
    }
    SqliteBackend::Script::Piece piece;
    piece.stmt = stmt;
    piece.end = tail - script.text.constData();
    script.pieces.push_back(std::move(piece));
    return SQLITE_OK;
}

// Prepares every statement ahead of running any; false when a statement needs an earlier one to
// have run (a table the procedure creates), which leaves the rest to be prepared as it runs.
bool prepareWhole(sqlite3* db, SqliteBackend::Script& script)
{
    int rc;
    while ((rc = prepareNext(db, script)) == SQLITE_OK) {
    }
    return rc == SQLITE_DONE;
}

bool onlyReads(const SqliteBackend::Script& script)
{
    for (const SqliteBackend::Script::Piece& piece : script.pieces)
        if (!sqlite3_stmt_readonly(piece.stmt))
            return false;
    return true;
}

// A full or failing disk is told in a plain sentence; the statement that met it goes to the log.
[[noreturn]] void failStep(sqlite3* db, const QString& what)
{
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (code == SQLITE_FULL || code == SQLITE_IOERR) {
        qWarning("%s failed: %s", qPrintable(what), sqlite3_errmsg(db));
        fail(QStringLiteral("Writing the database failed: %1").arg(sqliteMessage(db)));
    }
    fail(QStringLiteral("%1 failed: %2").arg(what, sqliteMessage(db)));
}

// Binds the values of one piece: `bind(stmt, piece)` fills its parameters.
template <typename Bind>
std::shared_ptr<Recordset> runScript(sqlite3* db, SqliteBackend::Script& script, Bind bind, const QString& what)
{
    std::shared_ptr<Recordset> result;
    for (size_t k = 0;; ++k) {
        if (k == script.pieces.size()) {
            const int rc = prepareNext(db, script);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_OK)
                failStep(db, what);
        }
        SqliteBackend::Script::Piece& piece = script.pieces[k];
        sqlite3_stmt* stmt = piece.stmt;
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() { sqlite3_reset(s); sqlite3_clear_bindings(s); }
        } reset{stmt};

        bind(stmt, piece);

        const int columns = sqlite3_column_count(stmt);
        if (piece.names.size() != columns) {
            piece.names.clear();
            piece.kinds.clear();
            for (int c = 0; c < columns; ++c) {
                piece.names << QString::fromUtf8(sqlite3_column_name(stmt, c));
                piece.kinds.push_back(static_cast<int>(columnKind(sqlite3_column_decltype(stmt, c))));
            }
        }
        std::vector<rt::VariantList> rows;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            rt::VariantList row;
            row.reserve(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(columnValue(stmt, c, static_cast<ColumnKind>(piece.kinds[static_cast<size_t>(c)])));
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            failStep(db, what);
        if (columns > 0)
            result = std::make_shared<Recordset>(piece.names, std::move(rows));
    }
    return result ? result : std::make_shared<Recordset>();
}

} // namespace

void runSqliteScript(sqlite3* db, const QString& sql, const QString& what)
{
    SqliteBackend::Script script;
    script.text = mapSqlNames(sql).toUtf8();
    runScript(db, script, [](sqlite3_stmt*, SqliteBackend::Script::Piece&) {}, what);
}

// ---------------------------------------------------------------------------------------------

namespace {

struct DeclaredParam {
    QString name;        // "@Name"
    QString type;        // "varchar(20)", "decimal (10,2)", "int"
    QString defaultText; // after "=", trimmed; empty when none
};

bool isNameChar(QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_')); }
bool isTypeChar(QChar c) { return isNameChar(c) || c == QLatin1Char(' '); }

// "@Name type[(size)] [= default]", blanks around each part; read by hand, not by a regular
// expression, so that opening a window compiles none.
std::optional<DeclaredParam> readDeclaredParam(const QString& item)
{
    const QString s = item.trimmed();
    const qsizetype n = s.size();
    if (n < 2 || s[0] != QLatin1Char('@'))
        return std::nullopt;
    qsizetype i = 1;
    while (i < n && isNameChar(s[i]))
        ++i;
    if (i == 1 || i == n || !s[i].isSpace())
        return std::nullopt;
    DeclaredParam p;
    p.name = s.left(i);
    while (i < n && s[i].isSpace())
        ++i;
    const qsizetype typeStart = i;
    if (i == n || !(s[i].unicode() < 128 && (s[i].isLetter() || s[i] == QLatin1Char('_'))))
        return std::nullopt;
    while (i < n && isTypeChar(s[i]))
        ++i;
    qsizetype typeEnd = i;
    qsizetype j = i;
    while (j < n && s[j].isSpace())
        ++j;
    if (j < n && s[j] == QLatin1Char('(')) {
        const qsizetype close = s.indexOf(QLatin1Char(')'), j);
        if (close < 0)
            return std::nullopt;
        typeEnd = close + 1;
        j = typeEnd;
        while (j < n && s[j].isSpace())
            ++j;
    }
    p.type = s.mid(typeStart, typeEnd - typeStart).trimmed();
    if (j < n) {
        if (s[j] != QLatin1Char('='))
            return std::nullopt;
        p.defaultText = s.mid(j + 1).trimmed();
    }
    return p;
}

} // namespace

std::vector<ProcedureParam> parseProcedureParams(const QString& list, const QString& procedure)
{
    std::vector<ProcedureParam> out;
    // Split on commas outside parentheses ("decimal(10,2)") and quotes.
    QStringList items;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : list) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++depth;
        else if (!quoted && c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0 && !quoted) {
            items << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty() || !items.isEmpty())
        items << current;

    for (const QString& item : items) {
        const std::optional<DeclaredParam> m = readDeclaredParam(item);
        if (!m)
            fail(QStringLiteral("Procedure '%1' declares a parameter that cannot be read: '%2'.")
                     .arg(procedure, item.trimmed()));
        ProcedureParam p;
        p.name = m->name;
        p.type = m->type;
        const QString t = p.type.toLower();
        if (t.contains(QLatin1String("date")) || t.contains(QLatin1String("time")))
            p.kind = ProcedureParam::Kind::DateTime;
        else if (t == QLatin1String("bit"))
            p.kind = ProcedureParam::Kind::Bit;
        else if (t.contains(QLatin1String("int")))
            p.kind = ProcedureParam::Kind::Integer;
        else if (t.startsWith(QLatin1String("float")) || t.startsWith(QLatin1String("real"))
                 || t.startsWith(QLatin1String("decimal")) || t.startsWith(QLatin1String("numeric"))
                 || t.contains(QLatin1String("money")))
            p.kind = ProcedureParam::Kind::Float;
        if (!m->defaultText.isEmpty()) {
            const QString& d = m->defaultText;
            p.hasDefault = true;
            bool ok = false;
            if (d.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
                p.defaultValue = rt::Variant::null();
            } else if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\''))) {
                p.defaultValue = QString(d.mid(1, d.size() - 2)).replace(QLatin1String("''"), QLatin1String("'"));
            } else if (const int n = d.toInt(&ok); ok) {
                p.defaultValue = n;
            } else if (const double x = d.toDouble(&ok); ok) {
                p.defaultValue = x;
            } else {
                fail(QStringLiteral("Procedure '%1': the default of %2 cannot be read.").arg(procedure, p.name));
            }
        }
        out.push_back(std::move(p));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<SqliteBackend> SqliteBackend::openFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        fail(QStringLiteral("The database folder '%1' does not exist.").arg(folder));
    const QString file = databaseFile(folder);
    if (!QFileInfo::exists(file)) {
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("LABORATORY.db"))))
            fail(QStringLiteral("The database folder '%1' holds the four files of an earlier version; "
                                "build it again with quenmoor-makedb.").arg(folder));
        fail(QStringLiteral("The database folder '%1' has no %2.").arg(folder, QFileInfo(file).fileName()));
    }
    std::unique_ptr<SqliteBackend> backend(new SqliteBackend(openSqliteFile(file, false)));
    backend->removeStraySuperJournals(file);
    return backend;
}

namespace {

// The super-journals of multi-file commits whose main file is `file` ("Quenmoor.db-mj1A2B3C9D4").
QStringList superJournalsOf(const QString& file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QStringLiteral("-mj");
    // "-mj" and 8 or 9 hex digits in capitals, matched by hand: a name filter or a regular
    // expression would compile one at every opening.
    const auto isSuffix = [](QStringView rest) {
        return (rest.size() == 8 || rest.size() == 9) && std::all_of(rest.begin(), rest.end(), [](QChar c) {
                   return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
               });
    };
    QStringList out;
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(prefix) && isSuffix(QStringView(name).mid(prefix.size())))
            out << dir.filePath(name);
    return out;
}

// A super-journal lists the files of its commit; while one of their journals is there, its
// recovery may still need the super-journal.
bool stillNeeded(const QString& superJournal)
{
    QFile f(superJournal);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& child : f.readAll().split('\0'))
        if (!child.isEmpty() && QFileInfo::exists(QFile::decodeName(child) + QStringLiteral("-journal")))
            return true;
    return false;
}

} // namespace

void SqliteBackend::removeStraySuperJournals(const QString& file)
{
    // The component never attaches a second file, but a tool that did and crashed, or a folder
    // moved or reached at another path after such a crash, leaves super-journals that recorded the
    // old path and that no recovery will ever reach again.
    const QStringList found = superJournalsOf(file);
    if (found.isEmpty())
        return;
    // BEGIN IMMEDIATE rolls back a hot journal first; with the write lock held, no other
    // connection can be in the middle of a commit that needs one. When another workstation is
    // saving, they wait for the next opening. The lock writes nothing.
    sqlite3_busy_timeout(m_db, 0);
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        for (const QString& superJournal : found)
            if (!stillNeeded(superJournal))
                QFile::remove(superJournal);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
}

SqliteBackend::SqliteBackend(sqlite3* db) : m_db(db) {}

SqliteBackend::~SqliteBackend()
{
    m_statements.clear();
    m_procedures.clear();
    for (const auto& fixed : m_fixed)
        sqlite3_finalize(fixed.second);
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr); // an open transaction ends unsaved
    sqlite3_close_v2(m_db);
}

void SqliteBackend::exec(const char* sql, const QString& what)
{
    if (stepFixed(sql) != SQLITE_OK)
        failStep(m_db, what);
}

// One statement of fixed text, run to its end; SQLITE_OK, or the error, whose message the
// connection keeps.
int SqliteBackend::stepFixed(const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    for (const auto& [text, prepared] : m_fixed)
        if (text == sql)
            stmt = prepared;
    if (!stmt) {
        const int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        m_fixed.emplace_back(sql, stmt);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteBackend::requireLiveTransaction() const
{
    // SQLite ends a transaction by itself after some failures (disk full, busy on commit). Going on
    // would commit each later statement on its own, so the caller must roll back first.
    if (m_inTransaction && (m_failed || sqlite3_get_autocommit(m_db)))
        fail(QStringLiteral("The transaction was ended by the database after an earlier error; "
                            "nothing of it was saved. Roll it back before going on."));
}

SqliteBackend::Script& SqliteBackend::cachedScript(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return **it;
    if (m_statements.size() >= kStatementCacheSize)
        m_statements.clear();
    auto script = std::make_shared<Script>();
    const QString mapped = mapSqlNames(sql);
    script->text = mapped.toUtf8();
    script->placeholders = countPlaceholders(mapped);
    script->what = QStringLiteral("The statement \"%1\"").arg(shortStatement(sql));
    return **m_statements.insert(sql, script);
}

std::shared_ptr<Recordset> SqliteBackend::execute(const QString& sql, const rt::VariantList& params)
{
    if (QString procedureName; execCallOf(sql, params.size(), &procedureName))
        return callProcedure(procedureName, params);
    requireLiveTransaction();
    Script& script = cachedScript(sql);
    const QString& what = script.what;
    if (script.placeholders != static_cast<int>(params.size()))
        fail(QStringLiteral("%1 has %2 placeholders for %3 values.")
                 .arg(what).arg(script.placeholders).arg(params.size()));
    if (m_readShares > 0 && !m_inTransaction) {
        if (script.readOnly < 0)
            script.readOnly = prepareWhole(m_db, script) && onlyReads(script) ? 1 : 0;
        beforeStatement(script.readOnly == 1);
    }
    std::vector<SqlValue> values;
    values.reserve(params.size());
    for (const rt::Variant& v : params)
        values.push_back(plainValue(v));
    // Values go to the statements in order, each taking as many as it has placeholders.
    size_t next = 0;
    try {
        return runScript(m_db, script, [&](sqlite3_stmt* stmt, Script::Piece&) {
            const int n = sqlite3_bind_parameter_count(stmt);
            for (int i = 1; i <= n && next < values.size(); ++i)
                bindValue(m_db, stmt, i, values[next++]);
        }, what);
    } catch (...) {
        m_failed = m_inTransaction && m_wholeOrNothing;
        throw;
    }
}

SqliteBackend::Procedure& SqliteBackend::procedure(const QString& name)
{
    if (const auto it = m_procedureByCall.constFind(name); it != m_procedureByCall.cend())
        return **it;
    Procedure& found = lookUpProcedure(name);
    if (m_procedureByCall.size() >= kProcedureNameCacheSize)
        m_procedureByCall.clear();
    m_procedureByCall.insert(name, &found);
    return found;
}

SqliteBackend::Procedure& SqliteBackend::lookUpProcedure(const QString& name)
{
    const QualifiedName q = splitQualifiedName(name);
    // A bare name is the connection's catalog's; another catalog must be one of the four.
    const QString catalog = procedureDatabase(q, name);
    const auto notFound = [&]() { fail(QStringLiteral("Could not find stored procedure '%1'.").arg(name.trimmed())); };
    const QString key = catalog.toLower() + QLatin1Char('.') + q.object.toLower();
    if (auto it = m_procedures.find(key); it != m_procedures.end())
        return **it;

    // Procedure names, like every object name, are unique across the four databases; `db` keeps
    // where a procedure belongs (empty for one a test added), so that no other catalog finds it.
    const std::shared_ptr<Recordset> rs =
        execute(QStringLiteral("SELECT name, params, body, db FROM sys_procedures WHERE name = ?"), {q.object});
    if (rs->RecordCount() == 0)
        notFound();
    const QString owner = rt::TextOf(rs->Fields(3));
    if (!owner.isEmpty() && owner.compare(catalog, Qt::CaseInsensitive) != 0)
        notFound();
    auto proc = std::make_shared<Procedure>();
    proc->name = rs->Fields(0).asString();
    proc->what = QStringLiteral("Procedure '%1'").arg(proc->name);
    proc->params = parseProcedureParams(rs->Fields(1).asString(), proc->name);
    proc->body.text = mapSqlNames(rs->Fields(2).asString()).toUtf8();
    proc->readOnly = prepareWhole(m_db, proc->body) && onlyReads(proc->body);
    return **m_procedures.insert(key, proc);
}

std::shared_ptr<Recordset> SqliteBackend::callProcedure(const QString& name, const rt::VariantList& params)
{
    requireLiveTransaction();
    Procedure& proc = procedure(name);
    std::vector<SqlValue> values;
    std::vector<BoundValue> bound = procedureValues(proc.params, params, proc.name);
    values.reserve(bound.size());
    for (BoundValue& b : bound)
        values.push_back(fromBound(std::move(b)));

    // A procedure never commits the caller's work: inside a transaction it runs in a savepoint,
    // so that a failing statement undoes only the procedure's own statements. Outside one, a
    // procedure that writes takes the write lock at once (BEGIN IMMEDIATE), so that two
    // workstations saving together queue on the busy timeout; one that only reads takes a read
    // lock for its statements and writes nothing, so that it works beside a saving workstation
    // and on a full disk (several statements share one read, a single one is a read by itself).
    if (m_readShares > 0 && !m_inTransaction)
        beforeStatement(proc.readOnly);
    enum { Savepoint, Own, Reading, Single, InTransaction } mode = Single;
    if (m_sharedReadOpen)
        mode = Single; // only reads: beforeStatement ended the shared read for any other
    else if (!sqlite3_get_autocommit(m_db))
        mode = m_wholeOrNothing ? InTransaction : Savepoint;
    else if (!proc.readOnly)
        mode = Own;
    else if (proc.body.pieces.size() > 1)
        mode = Reading;
    const QString& what = proc.what;
    if (mode == Savepoint)
        exec("SAVEPOINT qm_procedure", what);
    else if (mode == Own)
        exec("BEGIN IMMEDIATE", what);
    else if (mode == Reading)
        exec("BEGIN DEFERRED", what);

    std::shared_ptr<Recordset> result;
    try {
        result = runScript(m_db, proc.body, [&](sqlite3_stmt* stmt, Script::Piece& piece) {
            const int n = sqlite3_bind_parameter_count(stmt);
            if (piece.argument.size() != static_cast<size_t>(n)) {
                piece.argument.assign(static_cast<size_t>(n), -1);
                for (int i = 1; i <= n; ++i) {
                    const QString pname = QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i));
                    for (size_t k = 0; k < proc.params.size(); ++k)
                        if (proc.params[k].name.compare(pname, Qt::CaseInsensitive) == 0)
                            piece.argument[static_cast<size_t>(i - 1)] = static_cast<int>(k);
                    if (piece.argument[static_cast<size_t>(i - 1)] < 0) {
                        piece.argument.clear();
                        fail(QStringLiteral("Procedure '%1' uses %2, which it does not declare.").arg(proc.name, pname));
                    }
                }
            }
            for (int i = 1; i <= n; ++i)
                bindValue(m_db, stmt, i, values[static_cast<size_t>(piece.argument[static_cast<size_t>(i - 1)])]);
        }, what);
    } catch (...) {
        if (mode == InTransaction)
            m_failed = true; // its earlier statements stay until the caller's rollback
        else if (!sqlite3_get_autocommit(m_db)) {
            if (mode == Savepoint)
                sqlite3_exec(m_db, "ROLLBACK TO qm_procedure; RELEASE qm_procedure", nullptr, nullptr, nullptr);
            else
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
    if (mode == Savepoint)
        exec("RELEASE qm_procedure", what);
    else if (mode == Own)
        commitChecked(what);
    else if (mode == Reading)
        exec("COMMIT", what); // ends a read: nothing to write
    return result;
}

void SqliteBackend::beforeStatement(bool readOnly)
{
    if (m_sharedReadOpen && (!readOnly || m_readPauses > 0))
        endSharedRead();
    else if (!m_sharedReadOpen && readOnly && m_readPauses == 0 && sqlite3_get_autocommit(m_db)) {
        exec("BEGIN DEFERRED", QStringLiteral("Starting a read"));
        m_sharedReadOpen = true;
    }
}

void SqliteBackend::endSharedRead() noexcept
{
    if (!m_sharedReadOpen)
        return;
    m_sharedReadOpen = false;
    // A read has nothing to save; SQLite may have ended it already after an error.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

void SqliteBackend::shareReads(bool on)
{
    m_readShares = std::max(0, m_readShares + (on ? 1 : -1));
    if (m_readShares == 0)
        endSharedRead();
}

void SqliteBackend::pauseSharedReads(bool on)
{
    m_readPauses = std::max(0, m_readPauses + (on ? 1 : -1));
    if (m_readPauses > 0)
        endSharedRead();
}

void SqliteBackend::releaseCache()
{
    // Pages in use by an open read or transaction stay.
    sqlite3_db_release_memory(m_db);
}

void SqliteBackend::beginTransaction(bool wholeOrNothing)
{
    endSharedRead();
    // IMMEDIATE takes the write lock at once, so two workstations saving together queue on the
    // busy timeout instead of one failing when it upgrades a read lock.
    exec("BEGIN IMMEDIATE", QStringLiteral("Starting a transaction"));
    m_inTransaction = true;
    m_wholeOrNothing = wholeOrNothing;
    m_failed = false;
}

void SqliteBackend::commitTransaction()
{
    const bool ended = sqlite3_get_autocommit(m_db);
    m_inTransaction = false;
    if (m_failed) {
        m_failed = false;
        if (!ended)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(QStringLiteral("A statement of the transaction failed; nothing of it was saved."));
    }
    if (ended)
        fail(QStringLiteral("The transaction was ended by the database after an earlier error; nothing of it was saved."));
    commitChecked(QStringLiteral("Saving the transaction"));
}

void SqliteBackend::rollbackTransaction()
{
    m_inTransaction = false;
    m_failed = false;
    if (!sqlite3_get_autocommit(m_db))
        exec("ROLLBACK", QStringLiteral("Rolling back the transaction"));
}

namespace {

// 1 when the commit mark is in the database, 0 when not, -1 when it cannot be read.
int findCommitMark(sqlite3* db, const QByteArray& token)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sys_commits WHERE token = ?", -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_bind_text(stmt, 1, token.constData(), static_cast<int>(token.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW ? 1 : rc == SQLITE_DONE ? 0 : -1;
}

} // namespace

void SqliteBackend::commitChecked(const QString& what)
{
    // After a failed COMMIT, SQLite does not say whether its commit point (the journal's
    // deletion) was passed before the failing step. So the transaction carries a mark of its
    // own, and a read after the failure, which first rolls back what did not commit, finds it or
    // not. Marks older than a day are dropped by later saves.
    unsigned char random[16];
    sqlite3_randomness(sizeof random, random);
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex();
    try {
        execute(QStringLiteral("DELETE FROM sys_commits WHERE made < julianday('now') - 1; "
                               "INSERT INTO sys_commits (token, made) VALUES (?, julianday('now'))"),
                {QString::fromLatin1(token)});
    } catch (const rt::RuntimeError& e) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // The mark is the component's own statement: the user hears the save failed, not its text.
        const QString prefix = QStringLiteral(" failed: ");
        if (!e.description().startsWith(QLatin1String("The statement ")) || !e.description().contains(prefix))
            throw;
        qWarning("%s", qPrintable(e.description()));
        fail(QStringLiteral("%1 failed: %2").arg(what, e.description().section(prefix, 1)));
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (stepFixed("COMMIT") == SQLITE_OK)
        return;
    const QString failure = QStringLiteral("%1 failed: %2").arg(what, sqliteMessage(m_db));
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);

    int found = findCommitMark(m_db, token);
    if (found < 0) { // this connection may be stuck on the error: ask the file afresh
        sqlite3* fresh = nullptr;
        if (sqlite3_open_v2(sqlite3_db_filename(m_db, "main"), &fresh, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(fresh, kBusyTimeoutMs);
            found = findCommitMark(fresh, token);
        }
        sqlite3_close_v2(fresh);
    }
    if (found == 1)
        return;
    if (found == 0)
        fail(failure);
    rt::raise(errCommitUnknown, failure);
}

} // namespace qm::data

// ---------------------------------------------------------------------------------------------
// The value rules above, for the server backend, so that both engines convert alike.

namespace qm::data {

namespace {

BoundValue toBound(const SqlValue& v) { return v; }

} // namespace

BoundValue statementValue(const rt::Variant& v) { return toBound(plainValue(v)); }

BoundValue procedureValue(const rt::Variant& v, const ProcedureParam& p, const QString& procedure)
{
    return toBound(paramValue(v, p, procedure));
}

bool parseStoredDate(const char* text, int n, rt::Date* out) { return parseIso(text, n, false, out); }

QString statementSummary(const QString& sql) { return shortStatement(sql); }

bool execCallOf(const QString& sql, size_t values, QString* procedure)
{
    int placeholders = 0;
    if (!parseExecCall(sql, procedure, &placeholders))
        return false;
    if (placeholders != static_cast<int>(values))
        fail(QStringLiteral("The call of procedure '%1' has %2 placeholders for %3 values.")
                 .arg(*procedure).arg(placeholders).arg(values));
    return true;
}

QString procedureDatabase(const QualifiedName& q, const QString& name)
{
    QString database = q.catalog.isEmpty() ? databaseNames().first() : QString();
    for (const QString& db : databaseNames())
        if (db.compare(q.catalog, Qt::CaseInsensitive) == 0)
            database = db;
    if (database.isEmpty() || q.object.isEmpty())
        fail(QStringLiteral("Could not find stored procedure '%1'.").arg(name.trimmed()));
    return database;
}

std::vector<BoundValue> procedureValues(const std::vector<ProcedureParam>& declared, const rt::VariantList& args,
                                        const QString& procedure)
{
    if (args.size() > declared.size())
        fail(QStringLiteral("Procedure or function '%1' has too many arguments specified.").arg(procedure));
    std::vector<BoundValue> values;
    values.reserve(declared.size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const ProcedureParam& p = declared[i];
        if (i < args.size())
            values.push_back(procedureValue(args[i], p, procedure));
        else if (p.hasDefault)
            values.push_back(procedureValue(p.defaultValue, p, procedure));
        else
            fail(QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                     .arg(procedure, p.name));
    }
    return values;
}

} // namespace qm::data
