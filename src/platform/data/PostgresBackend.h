#pragma once
// The laboratory's database server: PostgreSQL, reached through libpq. The four databases are
// the schemas laboratory, patient_data, build_file and inventory of one server database, so a
// save that writes several of them is one transaction. Statements and procedure bodies are the
// same texts as on the embedded database, mapped by mapPgScript().
#include "platform/data/Backend.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace qm::data {

class ConnectionString;
struct PgStatement;

// Where a "Server" value points: a host name or address with an optional port ("labdb",
// "labdb:5433", "labdb,5433", "[::1]:5433"), or the folder of a server's Unix socket.
struct PgTarget {
    QString host;
    QString port; // empty: the server's default
};
// True when `source` names a server rather than an embedded database folder.
bool parsePgTarget(const QString& source, PgTarget* target);
// libpq's sslmode for the string's "Encrypt": TLS when the server offers it ("prefer": no, false,
// 0, off, optional, or none given), required ("require": yes, true, 1, on, required, mandatory), or
// required with the server's certificate checked ("strict": "verify-full"). Any other value is an
// error that names the values it takes.
QByteArray pgSslMode(const ConnectionString& cs);
// How long a statement waits for a lock another connection holds (a save waiting for another
// workstation's save) before it fails; 15 s. Connections opened afterwards take the new value.
void setServerLockWait(int milliseconds);

class PostgresBackend : public Backend {
public:
    // Connects with the string's user and password, or, for an empty user, as the user of the
    // operating system (the server's peer or GSS log-in). TLS is used when the server offers
    // it; "Encrypt=yes" requires it and "Encrypt=strict" also checks the server's certificate.
    // `database` is the server database (by default the catalog's name in lower case).
    static std::unique_ptr<PostgresBackend> open(const ConnectionString& cs, const QString& database = {});
    ~PostgresBackend() override;

    std::shared_ptr<Recordset> execute(const QString& sql, const rt::VariantList& params) override;
    std::shared_ptr<Recordset> callProcedure(const QString& name, const rt::VariantList& params) override;
    void beginTransaction(bool wholeOrNothing = false) override;
    void commitTransaction() override;
    void rollbackTransaction() override;
    bool inTransaction() const override { return m_inTransaction; }

    // Runs a script without values (schema, data); `what` names it in errors.
    void runScript(const QString& sql, const QString& what);
    // Runs text as it is, several statements allowed, no mapping; for the builder's own set-up.
    void runRaw(const char* sql, const QString& what);
    pg_conn* handle() const { return m_conn; }
    bool usesTls() const;

    struct Prepared;
    struct Procedure;
    struct Script;
    // A statement's preparation, kept where the statement is kept: valid while `generation` is
    // the session's (a new session or a full cache drops every preparation).
    struct PreparedSlot {
        std::shared_ptr<Prepared> prepared;
        int generation = -1;
    };

private:
    enum class CommitOutcome { Saved, NotSaved, Unknown };

    explicit PostgresBackend(pg_conn* conn);
    void loadSpellings();
    // Outside a transaction, a connection the server has closed is opened again with the same
    // settings; returns whether no transaction is open (a read may then be asked again).
    bool reviveIfIdle();
    void reconnect();
    void begin(const QString& what, bool mayReconnect, bool saveLock);
    void rollbackQuietly();
    void commitMarked(const QString& what, bool mark);
    CommitOutcome lostCommit(const QByteArray& token);
    void requireLiveTransaction() const;
    Prepared& prepared(const PgStatement& st, const std::vector<unsigned>& types, PreparedSlot& slot);
    void dropPrepared();
    std::shared_ptr<Recordset> run(const PgStatement& st, const std::vector<unsigned>& types, PreparedSlot& slot,
                                   const std::vector<const char*>& values, const std::vector<int>& lengths,
                                   const QString& what);
    Procedure& procedure(const QString& name);
    std::shared_ptr<Script> script(const QString& sql);

    pg_conn* m_conn = nullptr;
    QString m_source; // the "Server" value, for messages
    bool m_inTransaction = false;
    bool m_wholeOrNothing = false; // of the open transaction
    bool m_commitMarks = false;
    unsigned m_citextOid = 0;
    int m_nextStatement = 0;
    int m_generation = 0;
    QHash<QByteArray, std::shared_ptr<Prepared>> m_prepared;
    PreparedSlot m_commitMark, m_oldCommitMarks;
    QHash<QString, std::shared_ptr<Procedure>> m_procedures;
    QHash<QString, Procedure*> m_procedureByCall; // by the name as called
    QHash<QString, std::shared_ptr<Script>> m_scripts; // statements as mapped, by their text
    QHash<QString, QString> m_spellings;
};

} // namespace qm::data
