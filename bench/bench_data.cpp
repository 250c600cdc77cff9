// The cost of one stored-procedure call through the data layer, beside the same statement
// prepared once and run directly on SQLite; the ratio is printed at the end.
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/SqlText.h"
#include "platform/data/SqliteBackend.h"
#include "BenchRounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// A database folder inside a temporary directory, which is removed together with this object.
struct Database {
    QTemporaryDir dir;
    QString folder;
    Database()
    {
        folder = dir.filePath(QStringLiteral("db"));
        qm::data::BuildDatabaseFolder(folder, QStringLiteral(QM_SOURCE_DIR "/database"), true);
    }
    QString connectionString() const { return QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + folder; }
};

// Built on the first call, which BM_Procedure makes before its timed loop, and kept until the
// program ends.
Database& database()
{
    static Database db;
    return db;
}

const QString kRequest = QStringLiteral("LAB-0007");

// Times are taken per round and divided by this: a round of 10 ms comes out as 50 us a call.
constexpr int kCallsPerRound = 200;

// Each round: the procedure through the layer and the same statement prepared once on bare
// SQLite, kCallsPerRound calls a side, the sides in turn.
void BM_Procedure(benchmark::State& state)
{
    qm::data::Connection cn;
    cn.Open(database().connectionString());
    // A second connection to the same folder for the bare side. The backend owns the handle, so it
    // has to outlive the statement prepared on it.
    auto backend = qm::data::SqliteBackend::openFolder(database().folder);
    sqlite3* db = backend->handle();
    QFile f(QStringLiteral(QM_SOURCE_DIR "/database/procedures/LABORATORY/Lab_Get_PatientInformation.sql"));
    f.open(QIODevice::ReadOnly);
    QString body = QString::fromUtf8(f.readAll());
    // Without a line break indexOf gives -1, and mid(0) keeps the whole text.
    body = body.mid(body.indexOf(QLatin1Char('\n')) + 1); // after the parameter line
    const QByteArray sql = qm::data::mapSqlNames(body).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        return;
    }
    const QByteArray request = kRequest.toUtf8();
    // The entry is created only after the statement has been prepared, so a skipped benchmark
    // leaves none behind and main prints nothing for it.
    bench::Rounds& rounds = bench::allRounds()["procedure"];
    for (auto _ : state) {
        // run returns the wall time of the first side listed, so the layer has to stay first for
        // the reported time to be its own.
        const double seconds = rounds.run({
            {"layer", [&] {
                 for (int i = 0; i < kCallsPerRound; ++i) {
                     auto rs = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {kRequest});
                     benchmark::DoNotOptimize(rs->Fields(QStringLiteral("ExamName")));
                 }
             }},
            {"bare SQLite", [&] {
                 for (int i = 0; i < kCallsPerRound; ++i) {
                     // SQLITE_STATIC spares the copy: request is declared outside the loop and
                     // outlives every step.
                     sqlite3_bind_text(stmt, 1, request.constData(), static_cast<int>(request.size()), SQLITE_STATIC);
                     while (sqlite3_step(stmt) == SQLITE_ROW)
                         for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                             benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                     // SQLite refuses to bind to a statement that has been stepped and not reset,
                     // so the next call depends on this.
                     sqlite3_reset(stmt);
                 }
             }},
        });
        state.SetIterationTime(seconds / kCallsPerRound);
    }
    sqlite3_finalize(stmt);
}
// One iteration is one round, so this gives 30 rounds for the medians. Manual time makes the
// library report what SetIterationTime was given.
BENCHMARK(BM_Procedure)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        // find, unlike the index operator, adds no empty entry when a filter on the command line
        // left the benchmark out.
        const auto it = bench::allRounds().find("procedure");
        if (it != bench::allRounds().end() && it->second.count() > 0)
            it->second.print("Lab_Get_PatientInformation, one call", "layer", {"bare SQLite"}, 1e6 / kCallsPerRound);
    });
}
