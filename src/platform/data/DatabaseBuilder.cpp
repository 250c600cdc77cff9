#include "platform/data/DatabaseBuilder.h"

#include "platform/data/DatabaseSources.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace qm::data {

namespace {

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

void exec(sqlite3* db, const char* sql, const QString& what)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("%1 failed: %2").arg(what, sqliteMessage(db)));
}

// One database file on its own connection, so that the schema's bare names land in it.
void buildDatabase(const QString& folder, const QString& sourceDir, const QString& database)
{
    Handle h;
    h.db = openSqliteFile(databaseFile(folder, database), true);
    exec(h.db, "BEGIN", database);
    exec(h.db,
         "CREATE TABLE sys_procedures (name TEXT COLLATE CI PRIMARY KEY, params TEXT NOT NULL, "
         "body TEXT NOT NULL)",
         database);

    for (const QString& path : schemaScripts(sourceDir, database))
        runSqliteScript(h.db, readSourceFile(path), QFileInfo(path).fileName());

    for (const ProcedureSource& p : procedureSources(sourceDir, database)) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h.db, "INSERT INTO sys_procedures (name, params, body) VALUES (?, ?, ?)", -1, &stmt, nullptr);
        const QByteArray values[3] = {p.name.toUtf8(), p.params.toUtf8(), p.body.toUtf8()};
        for (int i = 0; i < 3; ++i)
            sqlite3_bind_text(stmt, i + 1, values[i].constData(), static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("Loading procedure '%1' failed: %2").arg(p.name, sqliteMessage(h.db)));
    }
    exec(h.db, "COMMIT", database);
}

void removeDatabaseFiles(const QString& folder)
{
    for (const QString& name : databaseNames()) {
        const QString file = databaseFile(folder, name);
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-journal"));
    }
}

} // namespace

QString defaultDatabaseSourceDir() { return QStringLiteral(QM_DEFAULT_DATABASE_DIR); }

void BuildDatabaseFolder(const QString& folder, const QString& sourceDir, bool withDemoData,
                         const QStringList& extraFixtureSql)
{
    if (!QFileInfo(sourceDir).isDir())
        fail(QStringLiteral("The database sources '%1' do not exist.").arg(sourceDir));
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("Cannot create the database folder '%1'.").arg(folder));
    for (const QString& name : databaseNames())
        if (QFileInfo::exists(databaseFile(folder, name)))
            fail(QStringLiteral("The database folder '%1' already holds %2.db.").arg(folder, name));

    try {
        for (const QString& name : databaseNames())
            buildDatabase(folder, sourceDir, name);

        // Data and fixtures may write to all four files: one connection, one transaction.
        std::unique_ptr<SqliteBackend> all = SqliteBackend::openFolder(folder);
        all->beginTransaction();
        if (withDemoData)
            for (const QString& path : demoScripts(sourceDir))
                runSqliteScript(all->handle(), readSourceFile(path), QFileInfo(path).fileName());
        for (qsizetype i = 0; i < extraFixtureSql.size(); ++i)
            runSqliteScript(all->handle(), extraFixtureSql[i], QStringLiteral("Fixture script %1").arg(i + 1));
        all->commitTransaction();
    } catch (...) {
        removeDatabaseFiles(folder);
        throw;
    }
}

} // namespace qm::data
