#include "platform/data/DatabaseBuilder.h"

#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace qm::data {

namespace {

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read '%1'.").arg(path));
    return QString::fromUtf8(f.readAll());
}

QStringList sqlFilesIn(const QString& dir)
{
    QStringList out;
    const QDir d(dir);
    for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << d.filePath(name);
    return out;
}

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

    const QString schemaDir = QDir(sourceDir).filePath(QStringLiteral("schema"));
    QStringList scripts;
    const QString mainScript = QDir(schemaDir).filePath(database + QStringLiteral(".sql"));
    if (QFileInfo::exists(mainScript))
        scripts << mainScript;
    scripts << sqlFilesIn(QDir(schemaDir).filePath(database));
    for (const QString& path : scripts)
        runSqliteScript(h.db, readText(path), QFileInfo(path).fileName());

    // Each procedure file: "-- params: @A varchar, @B int = NULL" on its first line, the body after.
    for (const QString& path : sqlFilesIn(QDir(sourceDir).filePath(QStringLiteral("procedures/") + database))) {
        const QString name = QFileInfo(path).completeBaseName();
        const QString text = readText(path);
        const qsizetype eol = text.indexOf(QLatin1Char('\n'));
        const QString header = text.left(eol < 0 ? text.size() : eol).trimmed();
        static const QString tag = QStringLiteral("-- params:");
        if (!header.startsWith(tag, Qt::CaseInsensitive))
            fail(QStringLiteral("Procedure file '%1' does not start with \"-- params:\".").arg(path));
        const QString params = header.mid(tag.size()).trimmed();
        parseProcedureParams(params, name); // fails now rather than at the first call
        const QString body = eol < 0 ? QString() : text.mid(eol + 1);

        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h.db, "INSERT INTO sys_procedures (name, params, body) VALUES (?, ?, ?)", -1, &stmt, nullptr);
        const QByteArray values[3] = {name.toUtf8(), params.toUtf8(), body.toUtf8()};
        for (int i = 0; i < 3; ++i)
            sqlite3_bind_text(stmt, i + 1, values[i].constData(), static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("Loading procedure '%1' failed: %2").arg(name, sqliteMessage(h.db)));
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
            for (const QString& path : sqlFilesIn(QDir(sourceDir).filePath(QStringLiteral("demo"))))
                runSqliteScript(all->handle(), readText(path), QFileInfo(path).fileName());
        for (qsizetype i = 0; i < extraFixtureSql.size(); ++i)
            runSqliteScript(all->handle(), extraFixtureSql[i], QStringLiteral("Fixture script %1").arg(i + 1));
        all->commitTransaction();
    } catch (...) {
        removeDatabaseFiles(folder);
        throw;
    }
}

} // namespace qm::data
