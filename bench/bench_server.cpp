// The data layer on the PostgreSQL server beside the same statements run directly through
// libpq (prepared once, every value read as text): one procedure call, the opening of a request
// (patient row, reagent setting, saved-result header, saved rows) and one save (logbook row,
// three result rows, verification, commit), as ratios; and the opening of a request among 10,000
// and among 1,000,000 requests. libpq's side sends each statement on its own and waits for its
// answer; the layer sends BEGIN with the save lock, and the commit's mark with COMMIT, together.
// The sides run in interleaved rounds and each ratio is printed with its spread. The server is a
// private one in a temporary folder.
#include "platform/data/Connection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/PgSqlText.h"
#include "platform/data/PostgresBackend.h"
#include "platform/data/ServerDatabaseBuilder.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/Date.h"
#include "support/PgServer.h"
#include "BenchRounds.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using qm::data::Connection;

// The layer's side takes the exam code from this request's patient row, while libpq's side has
// CH002 written in, so the request must exist in the demo data with that exam. Generated requests
// start with GEN- and so cannot clash with it.
const QString kRequest = QStringLiteral("LAB-0009");

// A server database with the demo data and `extra` generated requests beside them.
QString database(int extra)
{
    // Each size is built once per process, and later calls get the stored connection string back.
    // BM_Procedure, BM_Open with 0 and BM_Save therefore work on the same database, and the rows
    // that BM_Save writes stay in it.
    static std::map<int, QString> built;
    if (auto it = built.find(extra); it != built.end())
        return it->second;
    const qm::test::PgServer& pg = qm::test::PgServer::instance();
    const QString catalog = QStringLiteral("LAB%1").arg(extra);
    QString cs = pg.connectionString();
    // The match is exact and case-sensitive: if the server's string spelled the catalog
    // differently, nothing would be replaced and all sizes would land in one database. With 10000
    // the catalog becomes LAB10000.
    cs.replace(QStringLiteral("Initial Catalog=LABORATORY"), QStringLiteral("Initial Catalog=") + catalog);
    qm::data::BuildServerDatabase(cs, QStringLiteral(QM_SOURCE_DIR "/database"), true, {}, true);
    if (extra > 0) {
        Connection cn;
        cn.Open(cs);
        // One statement makes all the rows on the server. The number is padded to seven digits, so
        // 1 gives GEN-0000001 and 1000000 gives GEN-1000000; lpad cuts longer numbers, so eight
        // digits would produce duplicates.
        cn.Execute(QStringLiteral("INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, RefNum) "
                                  "SELECT 'GEN-' || lpad(CAST(n AS TEXT), 7, '0'), 'V260004', 'H000104', 'CH002', "
                                  "getdate(), 'CHG-' || CAST(n AS TEXT) FROM generate_series(1, ?) AS n"),
                   {extra});
        // Fresh statistics after the bulk insert let the planner see the real table size at once,
        // instead of whenever autovacuum gets to it.
        cn.Execute(QStringLiteral("ANALYZE"));
    }
    return built[extra] = cs;
}

// The statements the layer runs, prepared directly on one libpq connection.
struct Direct {
    PGconn* conn = nullptr;
    std::map<std::string, int> params;
    // Connects to the same database as the layer, from the same connection string.
    explicit Direct(const QString& cs)
    {
        const qm::data::ConnectionString c(cs);
        qm::data::PgTarget t;
        qm::data::parsePgTarget(c.dataSource(), &t);
        // These arrays own the bytes that values[] points to, so they must stay alive until
        // PQconnectdbParams returns. The catalog is lowered (LAB10000 to lab10000) because libpq
        // sends a database name as it stands, without the folding that unquoted SQL names get.
        const QByteArray host = t.host.toUtf8(), port = t.port.toUtf8(), db = c.initialCatalog().toLower().toUtf8(),
                         user = c.userId().toUtf8(), password = c.password().toUtf8();
        // Keys and values are matched by position and both lists end with a null pointer. The
        // search path lets a body name its tables without a schema; the generic plan setting has
        // each prepared statement planned without regard to the values, so the plan can be reused
        // from the first run on.
        const char* keys[] = {"host", "port", "dbname", "user", "password", "options", nullptr};
        const char* values[] = {host.constData(), port.constData(), db.constData(), user.constData(), password.constData(),
                                "-c search_path=laboratory,patient_data,build_file,inventory,public "
                                "-c plan_cache_mode=force_generic_plan", nullptr};
        conn = PQconnectdbParams(keys, values, 0);
    }
    ~Direct() { PQfinish(conn); }
    // Each statement of a procedure's body, mapped and typed as the layer does: NAME0, NAME1 ...
    void prepareProcedure(const char* name, const char* file)
    {
        QFile f(QStringLiteral(QM_SOURCE_DIR "/database/procedures/") + QLatin1String(file));
        f.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(f.readAll());
        // The first line of a procedure file declares its parameters after "-- params:";
        // everything below it is the body.
        const qsizetype eol = text.indexOf(QLatin1Char('\n'));
        const auto declared = qm::data::parseProcedureParams(text.left(eol).mid(QStringLiteral("-- params:").size()), QString());
        // citext comes from an extension, so its type number is given out when the extension is
        // created and can differ between databases. It has to be asked for, unlike the fixed
        // numbers of the built-in types below.
        PGresult* r = PQexec(conn, "SELECT 'citext'::regtype::oid");
        const Oid citext = QByteArray(PQgetvalue(r, 0, 0)).toUInt();
        PQclear(r);
        int k = 0;
        for (const auto& st : qm::data::mapPgScript(text.mid(eol + 1))) {
            // Filled in the order of the statement's names, so the first entry types $1. Each name
            // must match a declared parameter, ignoring case: a name without a match adds nothing
            // and would shift the types after it.
            std::vector<Oid> types;
            for (const QString& n : st.names)
                for (const auto& p : declared)
                    if (p.name.compare(n, Qt::CaseInsensitive) == 0) {
                        using Kind = qm::data::ProcedureParam::Kind;
                        // Built-in types have fixed numbers in PostgreSQL: 20 is bigint, 701
                        // double precision, 23 integer and 1114 timestamp without time zone.
                        types.push_back(p.kind == Kind::Text ? citext : p.kind == Kind::Integer ? 20 : p.kind == Kind::Float ? 701
                                        : p.kind == Kind::Bit ? 23 : 1114);
                    }
            // Callers write these numbered names out, such as row0 and row1, so adding or moving a
            // statement in a procedure file changes which one they run.
            const std::string stName = name + std::to_string(k++);
            // The result is dropped here; a statement that failed to prepare comes to light when
            // run() executes it and aborts.
            PQclear(PQprepare(conn, stName.c_str(), st.text.constData(), static_cast<int>(types.size()), types.data()));
        }
    }
    void prepare(const char* name, const QByteArray& sql, int n)
    {
        // With no types given, the server infers each parameter's type from its place in the
        // statement.
        PQclear(PQprepare(conn, name, sql.constData(), n, nullptr));
        params[name] = n;
    }
    // Values are text in the order $1, $2 and so on, and a null pointer sends SQL NULL. The
    // pointers need to stay valid only until the call returns.
    void run(const char* name, std::initializer_list<const char*> values)
    {
        std::vector<const char*> v(values);
        PGresult* r = PQexecPrepared(conn, name, static_cast<int>(v.size()), v.data(), nullptr, nullptr, 0);
        // A query answers with TUPLES_OK, even for no rows, and a plain INSERT or DELETE with
        // COMMAND_OK. Anything else ends the program, so that a failing statement is never timed
        // as if it had done its work.
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "%s: %s", name, PQresultErrorMessage(r));
            std::abort();
        }
        // Touches each value as a caller would; DoNotOptimize keeps the compiler from dropping the
        // reads. The pointers lead into the result, so it is cleared only afterwards.
        for (int i = 0; i < PQntuples(r); ++i)
            for (int c = 0; c < PQnfields(r); ++c)
                benchmark::DoNotOptimize(PQgetvalue(r, i, c));
        PQclear(r);
    }
    void exec(const char* sql) { PQclear(PQexec(conn, sql)); }
};

// The first call must stay first, because the exam code in its row is the key of the reagent
// query. BM_Open's libpq side repeats these four steps in the same order.
void openThroughLayer(Connection& cn, const QString& request)
{
    auto patient = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {request});
    const QString exam = patient->Fields(QStringLiteral("code")).asString();
    benchmark::DoNotOptimize(cn.Execute(QStringLiteral("SELECT * FROM BUILD_FILE..tbcoLabExamReagent WHERE LabExamID = ?"), {exam}));
    benchmark::DoNotOptimize(cn.CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult"), {request}));
    benchmark::DoNotOptimize(cn.CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult_ReagentValues"), {request}));
}

constexpr int kCallsPerRound = 20;

// Each round: the layer's side and libpq's, kCallsPerRound times each, the sides in turn.
template <typename Layer, typename Bare>
void interleaved(benchmark::State& state, const std::string& name, Layer layer, Bare bare)
{
    // The name is the key under which main looks the figures up; a name changed only here would
    // drop its line from the printout without an error.
    bench::Rounds& rounds = bench::allRounds()[name];
    for (auto _ : state) {
        const double seconds = rounds.run({
            {"layer", [&] { for (int i = 0; i < kCallsPerRound; ++i) layer(); }},
            {"libpq", [&] { for (int i = 0; i < kCallsPerRound; ++i) bare(); }},
        });
        // Divides a round down to one call, so the benchmark's own table shows time per call. The
        // value counts only because the benchmarks are registered with UseManualTime.
        state.SetIterationTime(seconds / kCallsPerRound);
    }
}

// Building, connecting and preparing all happen before interleaved() starts, so none of it enters
// the timing.
void BM_Procedure(benchmark::State& state)
{
    Connection cn;
    cn.Open(database(0));
    Direct d(database(0));
    d.prepareProcedure("patient", "LABORATORY/Lab_Get_PatientInformation.sql");
    const QByteArray request = kRequest.toUtf8();
    interleaved(
        state, "procedure",
        [&] { benchmark::DoNotOptimize(cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {kRequest})); },
        [&] { d.run("patient0", {request.constData()}); });
}
// The fixed count makes 30 rounds of 20 calls, instead of letting the library choose how many to
// run.
BENCHMARK(BM_Procedure)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_Open(benchmark::State& state)
{
    const int extra = static_cast<int>(state.range(0));
    Connection cn;
    cn.Open(database(extra));
    Direct d(database(extra));
    d.prepareProcedure("patient", "LABORATORY/Lab_Get_PatientInformation.sql");
    d.prepare("reagent", "SELECT * FROM build_file.tbcoLabExamReagent WHERE LabExamID = $1", 1);
    d.prepareProcedure("header", "LABORATORY/Lab_FormMaker_GetResult.sql");
    d.prepareProcedure("rows", "LABORATORY/Lab_FormMaker_GetResult_ReagentValues.sql");
    const QByteArray request = kRequest.toUtf8();
    interleaved(state, "open/" + std::to_string(extra), [&] { openThroughLayer(cn, kRequest); },
                [&] {
                    d.run("patient0", {request.constData()});
                    // The layer's side reads this code from the patient row; here it is fixed,
                    // which holds only while kRequest's exam is CH002.
                    d.run("reagent", {"CH002"});
                    d.run("header0", {request.constData()});
                    d.run("rows0", {request.constData()});
                });
}
BENCHMARK(BM_Open)->Arg(0)->Arg(10000)->Arg(1000000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// Exam code, result in mg/dL and the same result in umol/L, which is the second times the factor
// 88.4 passed with each row: 1.1 x 88.4 = 97.24, kept as 97.2.
const char* const kRowArgs[][3] = {{"CH002", "1.1", "97.2"}, {"CH002", "1.2", "106.1"}, {"CH002", "0.9", "79.6"}};

void BM_Save(benchmark::State& state)
{
    Connection cn;
    cn.Open(database(0));
    // The same moment as whenText below; change both together, or the two sides save different
    // values.
    const qm::rt::Date when = qm::rt::Date::fromParts(2026, 12, 27, 9, 15, 0);
    Direct d(database(0));
    d.prepareProcedure("logbook", "LABORATORY/Lab_ResultEntryDLL_SaveToLogbook.sql");
    d.prepareProcedure("row", "LABORATORY/Lab_FormMaker_SaveResultWithNormalValues.sql");
    d.prepareProcedure("verify", "LABORATORY/LAB_Save_VerifyResults.sql");
    d.prepare("old marks", "DELETE FROM laboratory.sys_commits WHERE made < now() - interval '1 day'", 0);
    d.prepare("mark", "INSERT INTO laboratory.sys_commits (token, made) VALUES ($1, now())", 1);
    // Raised before each use, so every libpq save of the run has its own token, starting at 1.
    long marks = 0;
    const QByteArray request = kRequest.toUtf8();
    const char* whenText = "2026-12-27 09:15:00";
    interleaved(
        state, "save",
        [&] {
            cn.BeginTrans(Connection::OnFailure::RollBackAll); // as a window's save
            // Six arguments are passed here; libpq's side binds ten for the same statement, with
            // null for the empty second one and for the last four.
            cn.CallProcedure(QStringLiteral("LABORATORY..Lab_ResultEntryDLL_SaveToLogbook"),
                             {kRequest, QString(), QStringLiteral("E1001"), when, when, QStringLiteral("S26-0909")});
            for (const auto& row : kRowArgs)
                cn.CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_SaveResultWithNormalValues"),
                                 {kRequest, QString::fromLatin1(row[0]), QString::fromLatin1(row[1]), QStringLiteral("0.6 - 1.2"),
                                  QStringLiteral("mg/dL"), QStringLiteral("0.6"), QStringLiteral("1.2"), QString::fromLatin1(row[2]),
                                  QStringLiteral("53 - 106"), QStringLiteral("umol/L"), QStringLiteral("53"), QStringLiteral("106"),
                                  QStringLiteral("88.4"), QStringLiteral("P"), 1, QStringLiteral("S26-0909"), QString(),
                                  QStringLiteral("12/27/2026 09:15 AM"), QStringLiteral("12/27/2026 09:20 AM"), QString(),
                                  QStringLiteral("E1001"), QStringLiteral("Y"), QStringLiteral("Jaffe"),
                                  QStringLiteral("12/27/2026 10:00 AM")});
            cn.CallProcedure(QStringLiteral("LABORATORY..LAB_Save_VerifyResults"), {kRequest, QStringLiteral("E1002")});
            cn.CommitTrans();
        },
        [&] {
            d.exec("BEGIN");
            // A transaction-level lock, so it must follow BEGIN: outside a transaction block it
            // would be released as soon as its own statement ended. COMMIT releases it, and no
            // unlock call is needed.
            d.exec("SELECT pg_advisory_xact_lock(7170001)");
            d.run("logbook0", {request.constData(), nullptr, "E1001", whenText, whenText, "S26-0909", nullptr, nullptr,
                               nullptr, nullptr});
            for (const auto& row : kRowArgs) {
                // In the order of the statement's own parameters ($1 ...), as the layer binds them.
                d.run("row0", {request.constData(), row[0], "1", row[1], "0.6 - 1.2", "mg/dL", "0.6", "1.2", row[2],
                               "53 - 106", "umol/L", "53", "106", "88.4", "P", "Y", "E1001"});
                // The second statement of the same procedure. The layer passes its times as
                // month/day/year text, while here they are already in the form the timestamp
                // parameters read.
                d.run("row1", {request.constData(), "2026-12-27 09:20:00", whenText, nullptr, "S26-0909", "Jaffe",
                               "2026-12-27 10:00:00"});
            }
            d.run("verify0", {request.constData(), "E1002"});
            // The commit's mark, by which a lost answer to COMMIT is found out.
            d.run("old marks", {});
            // Written inside the transaction, so the mark exists exactly when the save was
            // committed. The temporary byte array lives until run() returns.
            d.run("mark", {QByteArray::number(++marks).constData()});
            d.exec("COMMIT");
        });
}
BENCHMARK(BM_Save)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    auto& all = bench::allRounds();
    const auto print = [&](const char* what, const std::string& key) {
        // A benchmark left out by a command-line filter has no rounds, and its line is skipped.
        const auto it = all.find(key);
        if (it != all.end() && it->second.count() > 0)
            it->second.print(what, "layer", {"libpq"}, 1e6 / kCallsPerRound);
    };
    print("Lab_Get_PatientInformation on the server", "procedure");
    print("opening a request on the server", "open/0");
    print("opening a request among 10,000 requests", "open/10000");
    print("opening a request among 1,000,000 requests", "open/1000000");
    print("one save on the server", "save");
    // The counts are checked first because indexing the map would add an empty entry for a missing
    // key; the last test keeps the division from having a zero divisor.
    if (all.count("open/10000") && all.count("open/1000000") && all["open/10000"].wall("layer") > 0) {
        // Despite the names these are not bounds. The first is the layer's plain growth in time,
        // the second the growth of its ratio to libpq. If the layer goes from 200 to 240 while its
        // ratio stays 1.5, they are 1.20 and 1.00: libpq slowed just as much.
        const auto [lo, hi] = std::pair{all["open/1000000"].wall("layer") / all["open/10000"].wall("layer"),
                                        all["open/1000000"].ratio("layer", {"libpq"}) / all["open/10000"].ratio("layer", {"libpq"})};
        std::printf("opening a request: 1,000,000 requests / 10,000 ratio %.2f (%.2f measured against libpq's side)\n", lo, hi);
    }
    benchmark::Shutdown();
    return 0;
}
