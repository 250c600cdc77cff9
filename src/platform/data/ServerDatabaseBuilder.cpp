/*
 * Fills a PostgreSQL database from the source scripts inside one transaction, so an exception
 * before the final COMMIT saves none of the schemas or rows. BuildServerDatabase gets a
 * connection, installs the shared functions, builds the four schemas in turn and then adds demo
 * data and fixtures. The order matters: the schemas need the citext type that the shared functions
 * bring in, and bare names land in the schema the search path was last set to. Spellings gathered
 * from the scripts along the way are written to a table in public at the end.
 */
#include "platform/data/ServerDatabaseBuilder.h"

#include "platform/data/ConnectionString.h"
#include "platform/data/DatabaseSources.h"
#include "platform/data/PgSqlText.h"
#include "platform/data/PostgresBackend.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QFileInfo>

#include <libpq-fe.h>

namespace qm::data {

namespace {

[[noreturn]] void fail(const QString& text) { rt::raise(rt::errDatabase, text); }

// What the embedded database has built in (getdate, len, raise_error, instr, the CI collation)
// and the few helpers the procedures share; citext compares without regard to case.
constexpr const char* kSharedFunctions = R"sql(
CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public;
DO $$ BEGIN CREATE DOMAIN public.qm_bit AS smallint; EXCEPTION WHEN duplicate_object THEN NULL; END $$;
CREATE OR REPLACE FUNCTION public.getdate() RETURNS timestamp(3) LANGUAGE sql VOLATILE
    AS $$ SELECT clock_timestamp()::timestamp(3) $$;
CREATE OR REPLACE FUNCTION public.len(text) RETURNS integer LANGUAGE sql IMMUTABLE
    AS $$ SELECT length(rtrim($1, ' ')) $$;
CREATE OR REPLACE FUNCTION public.raise_error(text) RETURNS integer LANGUAGE plpgsql
    AS $$ BEGIN RAISE EXCEPTION USING MESSAGE = $1; END $$;
CREATE OR REPLACE FUNCTION public.instr(text, text) RETURNS integer LANGUAGE sql IMMUTABLE
    AS $$ SELECT strpos($1, $2) $$;
CREATE OR REPLACE FUNCTION public.only_chars(text, text) RETURNS integer LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN $1 IS NULL OR $2 IS NULL THEN NULL WHEN translate($1, $2, '') = '' THEN 1 ELSE 0 END $$;
CREATE TABLE IF NOT EXISTS public.qm_spellings (lowered text PRIMARY KEY, spelling text NOT NULL);
)sql";

// Tries the database first and creates it only when that fails because it is missing. It must run
// before BEGIN, since PostgreSQL refuses CREATE DATABASE inside a transaction block; a database
// made here therefore stays even if the build fails later.
std::unique_ptr<PostgresBackend> openOrCreate(const ConnectionString& cs)
{
    try {
        return PostgresBackend::open(cs);
    } catch (const rt::RuntimeError& e) {
        // An error without these words goes on to the caller unchanged, and nothing is created.
        if (!e.description().contains(QLatin1String("does not exist")))
            throw;
    }
    QString name = cs.initialCatalog().trimmed().toLower();
    if (name.isEmpty())
        name = QStringLiteral("laboratory");
    {
        // CREATE DATABASE has to be sent from a connection to a database that already exists, here
        // postgres. The block ends this connection before the new database is opened.
        const std::unique_ptr<PostgresBackend> admin = PostgresBackend::open(cs, QStringLiteral("postgres"));
        const QByteArray utf8 = name.toUtf8();
        char* quoted = PQescapeIdentifier(admin->handle(), utf8.constData(), static_cast<size_t>(utf8.size()));
        if (!quoted)
            fail(QStringLiteral("The database name '%1' cannot be used.").arg(name));
        // The name is quoted as an identifier because this statement takes no parameters, and it
        // is copied before libpq's buffer is freed. template0 accepts an encoding other than the
        // one template1 has.
        const QByteArray sql = "CREATE DATABASE " + QByteArray(quoted) + " ENCODING 'UTF8' TEMPLATE template0";
        PQfreemem(quoted);
        admin->runRaw(sql.constData(), QStringLiteral("Creating the database '%1'").arg(name));
    }
    return PostgresBackend::open(cs);
}

// The schemas of the four databases, as values for a statement.
const rt::VariantList& laboratorySchemas()
{
    // Built once, on the first call. The statements that take this list write out four
    // placeholders, so it must keep four entries.
    static const rt::VariantList schemas = [] {
        rt::VariantList out;
        for (const QString& name : databaseNames())
            out.push_back(pgSchemaOf(name));
        return out;
    }();
    return schemas;
}

// SET LOCAL lasts until the transaction ends, so it has an effect only after BEGIN. New tables
// with bare names go into `schema`, while citext and the shared functions are still found through
// public.
void setSearchPath(PostgresBackend& be, const QString& schema)
{
    const QByteArray sql = "SET LOCAL search_path = " + schema.toUtf8() + ", public"; // one of four fixed names
    be.runRaw(sql.constData(), schema);
}

// Identity columns count on from the rows the scripts wrote with their own numbers.
void resetIdentities(PostgresBackend& be)
{
    // The values follow the placeholders: first YES for is_identity, then the four schemas.
    rt::VariantList values{QStringLiteral("YES")};
    values.insert(values.end(), laboratorySchemas().begin(), laboratorySchemas().end());
    const auto rs = be.execute(QStringLiteral(
        "SELECT table_schema, table_name, column_name FROM information_schema.columns "
        "WHERE is_identity = ? AND table_schema IN (?, ?, ?, ?)"), values);
    for (const rt::VariantList& row : rs->Rows()) {
        const QString table = row[0].asString() + QLatin1Char('.') + row[1].asString();
        const QString column = row[2].asString();
        // With false as the third argument the next number is the given one itself: after a
        // highest value of 41 the next row gets 42, and an empty table starts at 1. Names cannot
        // be placeholders in the max() query, so they are put into the text.
        be.execute(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), coalesce(max(%1), 0) + 1, false) FROM %2")
                       .arg(column, table), {table, column});
    }
}

// Runs the schema scripts first, then stores the procedures as rows of text without running them.
// CREATE SCHEMA fails on a schema that exists, so an old one must be gone by now.
void buildSchema(PostgresBackend& be, const QString& sourceDir, const QString& database, QHash<QString, QString>* spellings)
{
    const QString schema = pgSchemaOf(database);
    be.runRaw(QByteArray("CREATE SCHEMA " + schema.toUtf8()).constData(), database);
    setSearchPath(be, schema);
    // The citext key lets a procedure be found in any case, and two names that differ only in case
    // collide here.
    be.runRaw("CREATE TABLE sys_procedures (name citext PRIMARY KEY, params text NOT NULL, body text NOT NULL)", database);

    for (const QString& path : schemaScripts(sourceDir, database)) {
        const QString text = readSourceFile(path);
        collectSpellings(text, spellings);
        be.runScript(text, QFileInfo(path).fileName());
    }
    for (const ProcedureSource& p : procedureSources(sourceDir, database)) {
        collectSpellings(p.body, spellings);
        be.execute(QStringLiteral("INSERT INTO sys_procedures (name, params, body) VALUES (?, ?, ?)"), {p.name, p.params, p.body});
    }
}

} // namespace

void BuildServerDatabase(const QString& connectionString, const QString& sourceDir, bool withDemoData,
                         const QStringList& extraFixtureSql, bool replace)
{
    if (!QFileInfo(sourceDir).isDir())
        fail(QStringLiteral("The database sources '%1' do not exist.").arg(sourceDir));
    const ConnectionString cs(connectionString);
    const std::unique_ptr<PostgresBackend> be = openOrCreate(cs);
    be->runRaw("BEGIN", QStringLiteral("Starting the build"));
    const auto existing = be->execute(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname IN (?, ?, ?, ?)"),
                                      laboratorySchemas());
    // Even one of the four schemas counts as an existing build.
    if (existing->Fields(0).asLong() > 0) {
        if (!replace)
            fail(QStringLiteral("The server database already holds the laboratory's schemas."));
        // CASCADE also drops whatever depends on the objects in these schemas. The public schema
        // is kept, so the shared objects installed next must be written in a form that can run
        // again.
        be->runRaw("DROP SCHEMA IF EXISTS laboratory, patient_data, build_file, inventory CASCADE",
                   QStringLiteral("Dropping the old schemas"));
    }
    be->runRaw(kSharedFunctions, QStringLiteral("Installing the shared functions"));

    QHash<QString, QString> spellings;
    for (const QString& name : databaseNames())
        buildSchema(*be, sourceDir, name, &spellings);

    // The loop left the path at the last schema, and bare names in the demo and fixture scripts
    // would otherwise resolve there.
    setSearchPath(*be, QStringLiteral("laboratory"));
    // Each save's mark, so that a save whose answer was lost with the connection can be looked up.
    be->runRaw("CREATE TABLE laboratory.sys_commits (token text PRIMARY KEY, made timestamptz NOT NULL)",
               QStringLiteral("Creating the commit records"));
    be->runRaw("CREATE INDEX sys_commits_made ON laboratory.sys_commits (made)", QStringLiteral("Creating the commit records"));
    if (withDemoData)
        for (const QString& path : demoScripts(sourceDir))
            be->runScript(readSourceFile(path), QFileInfo(path).fileName());
    // Fixtures come as text without a file name, so errors name them by position, counted from 1.
    for (qsizetype i = 0; i < extraFixtureSql.size(); ++i) {
        collectSpellings(extraFixtureSql[i], &spellings);
        be->runScript(extraFixtureSql[i], QStringLiteral("Fixture script %1").arg(i + 1));
    }
    // This has to follow the last script, or the counters could hand out numbers that its rows
    // already use.
    resetIdentities(*be);

    QStringList words;
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it)
        words << it.value();
    // The whole list travels as one value, joined and split on blanks, so a spelling must not
    // contain one. Where a lower-case key is already there, for instance from an earlier build,
    // the stored spelling stays.
    be->execute(QStringLiteral("INSERT INTO public.qm_spellings (lowered, spelling) "
                               "SELECT lower(s), s FROM unnest(string_to_array(?, ' ')) AS s ON CONFLICT DO NOTHING"),
                {words.join(QLatin1Char(' '))});
    be->runRaw("COMMIT", QStringLiteral("Saving the build"));
}

} // namespace qm::data
