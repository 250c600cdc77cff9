// One save of a ten-row numeric result through frmWithNormalValues (statements built from the
// grid, the logbook check, each row's statement and verification in one transaction), beside the
// floor: the statements SQLite ran for that save (captured once, as SQLite expanded them), replayed
// on a bare SQLite connection with each statement prepared once; and, for reference, the same
// calls made by hand through the data layer. Interleaved rounds, on databases of 10,000 and
// 1,000,000 requests; prints the ratios of the medians in wall and in CPU time, with their spread.
#include "BenchDatabase.h"
#include "BenchRounds.h"
#include "BenchShots.h"
#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "forms/numeric/frmWithNormalValues.h"
#include "controls/grdEntry.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/SqliteBackend.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kRows = 10;
const QString kRequest = QStringLiteral("LAB-0008");

// Where the statements SQLite runs go while a save is captured.
std::vector<std::string>* capturing = nullptr;

// The component's connection on a database of n requests, the request's patient loaded.
void useDatabase(int n)
{
    static std::map<int, std::shared_ptr<qm::data::Connection>> connections;
    auto& cn = connections[n];
    if (!cn) {
        qm::data::SetStatementObserver([](const char* sql) {
            if (capturing)
                capturing->emplace_back(sql);
        });
        cn = std::make_shared<qm::data::Connection>();
        cn->Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + bench::database(n).folder);
    }
    modMain::SetConnection(cn);
    RequestContext& c = modMain::ctx();
    c.strRequestNum = kRequest;
    c.strEmployeeCode = QStringLiteral("E1002");
    c.blnVerifyMode = true; // the verification before each row, as a verifying re-save runs it
    modMain::Get_PatientInformation(kRequest);
}

// The window with its save reachable without the dialog and the report.
class BenchWindow : public frmWithNormalValues {
public:
    bool SaveOnce() { return Save_Step(); }
};

void fillGrid(BenchWindow& w)
{
    auto& g = w.Control<qm::controls::grdEntry>(QStringLiteral("grdEntry"));
    g.setRows(kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
        const QStringList cells = {kRequest, QStringLiteral("T%1").arg(r), QStringLiteral("  Test %1").arg(r),
                                   QStringLiteral("5.2"), QStringLiteral("0 - 5.2"), QStringLiteral("mmol/L"),
                                   QStringLiteral("0"), QStringLiteral("5.2"), QStringLiteral("200.77"),
                                   QStringLiteral("0 - 200"), QStringLiteral("mg/dL"), QStringLiteral("0"),
                                   QStringLiteral("200"), QStringLiteral("0.0259"), QStringLiteral("P")};
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(r, c, cells[c]);
    }
    w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0808"));
}

// The save's statements, run directly on the component's connection.
void saveDirectly(qm::data::Connection& cn, const std::vector<qm::rt::VariantList>& rows)
{
    cn.BeginTrans();
    for (const qm::rt::VariantList& row : rows) {
        auto check = cn.Execute(QStringLiteral("select * from laboratory..tblablogbook where requestnum = ?"), {kRequest});
        if (!check->EOF_())
            cn.CallProcedure(QStringLiteral("laboratory..LAB_Save_VerifyResults"), {kRequest, QStringLiteral("E1002")});
        auto logbook = cn.Execute(QStringLiteral("Select * from Laboratory..tbLabLogbook where RequestNum = ?"), {kRequest});
        if (logbook->EOF_()) {
            const qm::rt::Date now = row.back().asDate();
            cn.CallProcedure(QStringLiteral("Laboratory..Lab_ResultEntryDLL_SaveToLogbook"),
                             {kRequest, QString(), QStringLiteral("E1002"), now, now, QStringLiteral("S26-0808")});
        }
        cn.CallProcedure(QStringLiteral("Lab_FormMaker_SaveResultWithNormalValues"), row);
    }
    cn.Execute(QStringLiteral("UPDATE Laboratory..tbLabLogBook SET MethodAgeValue = ? WHERE Requestnum = ?"),
               {QString(), kRequest});
    cn.CommitTrans();
}

std::map<int, size_t>& statementCounts()
{
    static std::map<int, size_t> counts;
    return counts;
}

// One round: the window's save, its statements replayed on bare SQLite, and the same calls by hand
// through the layer, in turn.
void BM_Save(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    useDatabase(n);
    BenchWindow w;
    w.setTop(0);
    fillGrid(w);
    const qm::rt::Date now = qm::rt::Date::fromParts(2026, 12, 27, 10, 15, 0);
    std::vector<qm::rt::VariantList> rows;
    for (int r = 1; r <= kRows; ++r)
        rows.push_back({kRequest, QStringLiteral("T%1").arg(r), QStringLiteral("5.2"), QStringLiteral("0 - 5.2"),
                        QStringLiteral("mmol/L"), QStringLiteral("0"), QStringLiteral("5.2"), QStringLiteral("200.77"),
                        QStringLiteral("0 - 200"), QStringLiteral("mg/dL"), QStringLiteral("0"), QStringLiteral("200"),
                        QStringLiteral("0.0259"), QStringLiteral("P"), r, QStringLiteral("S26-0808"), QString(), now,
                        now, QString(), QStringLiteral("E1002"), QStringLiteral("Y"), QString(), now});
    bench::Rounds& rounds = bench::allRounds()[std::to_string(n)];
    bool failed = !w.SaveOnce(); // the first save writes what later ones overwrite
    std::vector<std::string> captured;
    capturing = &captured;
    failed = failed || !w.SaveOnce();
    capturing = nullptr;
    // Captured: no side's statements are expanded into text any more.
    qm::data::SetStatementObserver({});
    bench::BareReplay bare(bench::database(n).folder, std::move(captured));
    statementCounts()[n] = bare.size();
    for (auto _ : state) {
        // The replay counts a save of its own, as another workstation's would: the window saves
        // as one opened after it, or its save would rightly refuse to replace that result.
        state.SetIterationTime(rounds.run(
            {
                {"window", [&] { failed = failed || !w.SaveOnce(); }},
                {"bare SQLite", [&] { bare.run(); }},
                {"layer", [&] { saveDirectly(modMain::cnLab(), rows); }},
            },
            [](const std::string& side) {
                if (side == "window")
                    modMain::ctx().lngLoadedSaveCount = modMain::Read_SaveCount(kRequest);
            }));
    }
    if (failed)
        state.SkipWithError("the save failed");
    modMain::SetConnection(nullptr);
}
BENCHMARK(BM_Save)->Arg(10000)->Arg(1000000)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        auto& all = bench::allRounds();
        for (int n : {10000, 1000000}) {
            const auto it = all.find(std::to_string(n));
            if (it == all.end() || it->second.count() == 0)
                continue;
            const bench::Rounds& r = it->second;
            const std::string what = "one save of a ten-row result, " + std::to_string(n) + " requests, " +
                                     std::to_string(statementCounts()[n]) + " statements";
            r.print(what.c_str(), "window", {"bare SQLite"});
            r.print((what + ", against the same calls through the layer").c_str(), "window", {"layer"});
        }
        if (all.count("10000") && all.count("1000000") && all["10000"].wall("window") > 0)
            std::printf("window save at 1,000,000 / 10,000 requests %.2f\n",
                        all["1000000"].wall("window") / all["10000"].wall("window"));
        modMain::SetConnection(nullptr);
    });
}
