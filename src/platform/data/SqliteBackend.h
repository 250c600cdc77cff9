#pragma once
// The embedded database: one SQLite file, Quenmoor.db, in the folder that "Server" names, holding
// the objects of all four databases under their own names. One file because SQLite commits
// several attached files atomically only through a super-journal that records the folder's
// absolute path: a folder moved after a crash, or reached at another mount path, would recover
// half of a save. mapSqlNames() drops the database part of the server's qualified names, and
// the builder refuses two databases that use one object name.
#include "platform/data/Backend.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qm::data {

// The four databases in the order they are created; the first is the connection's catalog.
const QStringList& databaseNames();
QString databaseFile(const QString& folder); // folder/Quenmoor.db

// Opens one file with everything the layer needs on every connection: the CI collation, the
// server functions (getdate, len, raise_error), the pragmas of a safe commit and a busy timeout.
// A file it creates is readable by its owner only.
sqlite3* openSqliteFile(const QString& path, bool create);
// For measurements: every statement that files opened from now on run, as SQLite expands it
// (the bound values written in). An empty function ends it for files opened later.
void SetStatementObserver(std::function<void(const char* expandedSql)> observer);
// Runs every statement of a script in order, names mapped; `what` names it in errors.
void runSqliteScript(sqlite3* db, const QString& sql, const QString& what);
// SQLite's message for the last failure on `db`, as text for our errors.
QString sqliteMessage(sqlite3* db);

// One declared parameter of a stored procedure: "@SaveMode int", "@ResultDate datetime = NULL".
struct ProcedureParam {
    enum class Kind { Text, Integer, Float, Bit, DateTime };
    QString name; // with its "@"
    QString type; // as declared
    Kind kind = Kind::Text;
    bool hasDefault = false;
    rt::Variant defaultValue;
};
// The list after "-- params:" in a procedure's first line; fails naming the procedure.
std::vector<ProcedureParam> parseProcedureParams(const QString& list, const QString& procedure);

// A value as it goes to the engine, converted by the rules both backends share: Null, a whole
// number, a number, or UTF-8 text (dates as 'yyyy-MM-dd HH:mm:ss[.zzz]').
struct BoundValue {
    enum Kind { Null, Int, Real, Text } kind = Null;
    qint64 i = 0;
    double d = 0;
    QByteArray text;
};
BoundValue statementValue(const rt::Variant& v); // for a "?" placeholder
BoundValue procedureValue(const rt::Variant& v, const ProcedureParam& p, const QString& procedure);
// 'yyyy-MM-dd', 'yyyy-MM-dd HH:mm:ss' or with '.zzz'; false for any other text.
bool parseStoredDate(const char* text, int n, rt::Date* out);
// A statement shortened for an error message.
QString statementSummary(const QString& sql);
// "EXEC name ?, ?": true and the name when `sql` calls a procedure; fails when the placeholders
// are not as many as the values.
bool execCallOf(const QString& sql, size_t values, QString* procedure);
// Which of the four databases holds a procedure ("LABORATORY" for a bare name); fails naming
// the procedure when none does.
struct QualifiedName;
QString procedureDatabase(const QualifiedName& q, const QString& name);
// A call's values in the order of the procedure's parameters, defaults filled in; fails for
// too many values or a missing one without a default.
std::vector<BoundValue> procedureValues(const std::vector<ProcedureParam>& declared, const rt::VariantList& args,
                                        const QString& procedure);

class SqliteBackend : public Backend {
public:
    // Fails with a clear message when the folder or its database file is missing.
    static std::unique_ptr<SqliteBackend> openFolder(const QString& folder);
    ~SqliteBackend() override;

    std::shared_ptr<Recordset> execute(const QString& sql, const rt::VariantList& params) override;
    std::shared_ptr<Recordset> callProcedure(const QString& name, const rt::VariantList& params) override;
    void beginTransaction(bool wholeOrNothing = false) override;
    void commitTransaction() override;
    void rollbackTransaction() override;
    bool inTransaction() const override { return m_inTransaction; }
    void shareReads(bool on) override;
    void pauseSharedReads(bool on) override;
    void releaseCache() override;

    sqlite3* handle() const { return m_db; }

    struct Script;    // statement text prepared piece by piece, kept for the next call
    struct Procedure; // a procedure's parameters and its prepared body

private:
    explicit SqliteBackend(sqlite3* db);
    Script& cachedScript(const QString& sql);
    Procedure& procedure(const QString& name);
    Procedure& lookUpProcedure(const QString& name);
    void requireLiveTransaction() const;
    void exec(const char* sql, const QString& what);
    int stepFixed(const char* sql);
    void removeStraySuperJournals(const QString& file);
    // COMMIT, and after a failure the truth: returns when it took effect after all, fails with
    // errDatabase when it did not, with errCommitUnknown when that cannot be found out. The
    // transaction is over in every case.
    void commitChecked(const QString& what);
    // Before a statement outside the caller's transaction: a shared read begins for one that
    // only reads, ends for one that writes.
    void beforeStatement(bool readOnly);
    void endSharedRead() noexcept;

    sqlite3* m_db = nullptr;
    bool m_inTransaction = false;
    bool m_wholeOrNothing = false; // of the open transaction
    bool m_failed = false;         // a statement of a whole-or-nothing transaction failed
    int m_readShares = 0, m_readPauses = 0;
    bool m_sharedReadOpen = false;
    QHash<QString, std::shared_ptr<Script>> m_statements;
    QHash<QString, std::shared_ptr<Procedure>> m_procedures;
    // The procedures by the name as the caller spells it, found without taking the name apart.
    QHash<QString, Procedure*> m_procedureByCall;
    // Transaction statements (BEGIN, COMMIT, SAVEPOINT ...) prepared once, by their text.
    std::vector<std::pair<std::string, sqlite3_stmt*>> m_fixed;
};

} // namespace qm::data
