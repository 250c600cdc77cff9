/*
 * Builds the embedded database file from the source scripts in two steps. First a plain SQLite
 * handle creates the schemas and stores the procedures of all databases in one transaction; then,
 * with that handle closed, the file is opened as a SqliteBackend and the demo and fixture scripts
 * run in a second transaction. Before the folder is touched, each database is built alone in
 * memory to find object names that two of them share. A failure during either step removes the
 * file again.
 */
#include "platform/data/DatabaseBuilder.h"

#include "platform/data/DatabaseSources.h"
#include "platform/data/SqliteBackend.h"
#include "platform/files/PrivateFiles.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

namespace qm::data {

namespace {

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

// Closes on every way out, exceptions included, which rolls back a transaction still open; closing
// a null handle does nothing.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

void exec(sqlite3* db, const char* sql, const QString& what)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("%1 failed: %2").arg(what, sqliteMessage(db)));
}

// The layer's own tables: the procedures of all four databases, and the marks by which a failed
// commit is found to have taken effect or not.
void createSystemTables(sqlite3* db)
{
    exec(db,
         "CREATE TABLE sys_procedures (name TEXT COLLATE CI PRIMARY KEY, params TEXT NOT NULL, "
         "body TEXT NOT NULL, db TEXT COLLATE CI);"
         "CREATE TABLE sys_commits (token TEXT PRIMARY KEY, made REAL NOT NULL);"
         "CREATE INDEX sys_commits_made ON sys_commits (made);",
         QStringLiteral("Creating the system tables"));
}

// Runs the schema of one database (its bare names land in the one file) and stores its procedures.
// Returns the procedures' names.
QStringList buildDatabase(sqlite3* db, const QString& sourceDir, const QString& database)
{
    for (const QString& path : schemaScripts(sourceDir, database))
        runSqliteScript(db, readSourceFile(path), QFileInfo(path).fileName());

    QStringList names;
    for (const ProcedureSource& p : procedureSources(sourceDir, database)) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO sys_procedures (name, params, body, db) VALUES (?, ?, ?, ?)", -1, &stmt, nullptr);
        const QByteArray values[4] = {p.name.toUtf8(), p.params.toUtf8(), p.body.toUtf8(), database.toUtf8()};
        // An empty text, such as the parameters of a procedure that has none, binds as '' and not
        // as NULL, because constData() is not null even then; the NOT NULL columns rely on it.
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_text(stmt, i + 1, values[i].constData(), static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
        // A failed prepare leaves stmt null, and stepping null returns an error code, so that case
        // ends in the message below as well. A name already stored, in whatever case, breaks the
        // primary key and fails here.
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("Loading procedure '%1' failed: %2").arg(p.name, sqliteMessage(db)));
        names << p.name;
    }
    return names;
}

// The objects one database's sources create, each database built alone in memory, so that a
// name two databases share is reported as such rather than as a failing CREATE.
QStringList objectNamesOf(const QString& sourceDir, const QString& database)
{
    Handle h;
    h.db = openSqliteFile(QStringLiteral(":memory:"), false);
    // buildDatabase inserts into sys_procedures, so even this throwaway database needs the system
    // tables.
    createSystemTables(h.db);
    QStringList names = buildDatabase(h.db, sourceDir, database);
    sqlite3_stmt* stmt = nullptr;
    // The backslash makes the underscore literal, as LIKE takes a bare one for any character:
    // 'sys_%' would also drop a table named system. Procedures are rows, not schema objects, so
    // their names come from buildDatabase.
    sqlite3_prepare_v2(h.db,
                       "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                       "AND name NOT LIKE 'sys\\_%' ESCAPE '\\'",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return names;
}

} // namespace

void CheckObjectNames(const QString& sourceDir)
{
    QHash<QString, QString> owner; // lower-case name -> database
    for (const QString& database : databaseNames()) {
        for (const QString& name : objectNamesOf(sourceDir, database)) {
            const QString key = name.toLower();
            const auto it = owner.constFind(key);
            // A name repeated within one database passes, for instance a table and a procedure
            // sharing it; tbX in one and TBX in another meet under the key tbx and fail.
            if (it != owner.constEnd() && *it != database)
                fail(QStringLiteral("The name '%1' is used by both %2 and %3; the databases share one file, "
                                    "so an object name may belong to one database only.")
                         .arg(name, *it, database));
            owner.insert(key, database);
        }
    }
}

namespace {

// The journal goes too: SQLite could take a leftover one for unfinished work on a new file of the
// same name.
void removeDatabaseFiles(const QString& folder)
{
    const QString file = databaseFile(folder);
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

} // namespace

QString defaultDatabaseSourceDir() { return QStringLiteral(QM_DEFAULT_DATABASE_DIR); }

void BuildDatabaseFolder(const QString& folder, const QString& sourceDir, bool withDemoData,
                         const QStringList& extraFixtureSql)
{
    if (!QFileInfo(sourceDir).isDir())
        fail(QStringLiteral("The database sources '%1' do not exist.").arg(sourceDir));
    CheckObjectNames(sourceDir);
    if (!files::MakePrivatePath(folder))
        fail(QStringLiteral("Cannot create the database folder '%1'.").arg(folder));
    const QString file = databaseFile(folder);
    // Must stay ahead of the try block: its handler deletes the database file, which would destroy
    // an existing database.
    if (QFileInfo::exists(file))
        fail(QStringLiteral("The database folder '%1' already holds %2.").arg(folder, QFileInfo(file).fileName()));

    try {
        {
            // The enclosing scope closes this handle before the backend opens the same file.
            Handle h;
            h.db = openSqliteFile(file, true);
            exec(h.db, "BEGIN", QStringLiteral("Building the database"));
            createSystemTables(h.db);
            for (const QString& name : databaseNames())
                buildDatabase(h.db, sourceDir, name);
            exec(h.db, "COMMIT", QStringLiteral("Building the database"));
        }

        // Data and fixtures through the layer, as every statement: one transaction.
        std::unique_ptr<SqliteBackend> all = SqliteBackend::openFolder(folder);
        all->beginTransaction();
        if (withDemoData)
            for (const QString& path : demoScripts(sourceDir))
                runSqliteScript(all->handle(), readSourceFile(path), QFileInfo(path).fileName());
        for (qsizetype i = 0; i < extraFixtureSql.size(); ++i)
            runSqliteScript(all->handle(), extraFixtureSql[i], QStringLiteral("Fixture script %1").arg(i + 1));
        all->commitTransaction();
    } catch (...) {
        // The schema may already be committed when a demo or fixture script fails, so a rollback
        // alone would not undo it. Unwinding has destroyed the handle and the backend by now.
        removeDatabaseFiles(folder);
        throw;
    }
}

} // namespace qm::data
