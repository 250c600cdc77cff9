// The cost of one stored-procedure call through the data layer, beside the same statement
// prepared once and run directly on SQLite; the ratio is printed at the end.
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/SqlText.h"
#include "platform/data/SqliteBackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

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

Database& database()
{
    static Database db;
    return db;
}

const QString kRequest = QStringLiteral("LAB-0007");

void BM_ProcedureThroughLayer(benchmark::State& state)
{
    qm::data::Connection cn;
    cn.Open(database().connectionString());
    for (auto _ : state) {
        auto rs = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {kRequest});
        benchmark::DoNotOptimize(rs->Fields(QStringLiteral("ExamName")));
    }
}
BENCHMARK(BM_ProcedureThroughLayer);

void BM_SameStatementOnSqlite(benchmark::State& state)
{
    auto backend = qm::data::SqliteBackend::openFolder(database().folder);
    sqlite3* db = backend->handle();
    QFile f(QStringLiteral(QM_SOURCE_DIR "/database/procedures/LABORATORY/Lab_Get_PatientInformation.sql"));
    f.open(QIODevice::ReadOnly);
    QString body = QString::fromUtf8(f.readAll());
    body = body.mid(body.indexOf(QLatin1Char('\n')) + 1); // after the parameter line
    const QByteArray sql = qm::data::mapSqlNames(body).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        return;
    }
    const QByteArray request = kRequest.toUtf8();
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, request.constData(), static_cast<int>(request.size()), SQLITE_STATIC);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_SameStatementOnSqlite);

// Keeps each benchmark's time per call so that the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto layer = reporter.times.find("BM_ProcedureThroughLayer");
    const auto direct = reporter.times.find("BM_SameStatementOnSqlite");
    if (layer != reporter.times.end() && direct != reporter.times.end() && direct->second > 0)
        std::printf("Lab_Get_PatientInformation: layer / direct SQLite = %.2f\n", layer->second / direct->second);
    benchmark::Shutdown();
    return 0;
}
