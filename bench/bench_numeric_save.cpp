// One save of a ten-row numeric result through frmWithNormalValues (statements built from the
// grid, the logbook check, each row's statement and verification in one transaction), beside the
// same statements run directly on the connection; the ratio is printed at the end.
#include "BenchWindows.h"
#include "entry/modMain.h"
#include "forms/numeric/frmWithNormalValues.h"
#include "controls/grdEntry.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kRows = 10;
const QString kRequest = QStringLiteral("LAB-0008");

struct Database {
    QTemporaryDir dir;
    QString folder;
    std::shared_ptr<qm::data::Connection> cn = std::make_shared<qm::data::Connection>();
    Database()
    {
        folder = dir.filePath(QStringLiteral("db"));
        qm::data::BuildDatabaseFolder(folder, QStringLiteral(QM_SOURCE_DIR "/database"), true);
        cn->Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + folder);
        modMain::SetConnection(cn);
        RequestContext& c = modMain::ctx();
        c.strRequestNum = kRequest;
        c.strEmployeeCode = QStringLiteral("E1002");
        c.blnVerifyMode = true; // the verification before each row, as a verifying re-save runs it
        modMain::Get_PatientInformation(kRequest);
    }
};

Database& database()
{
    static Database db;
    return db;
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

std::map<std::string, double>& timePerSave()
{
    static std::map<std::string, double> t;
    return t;
}

template <typename F>
void timed(benchmark::State& state, const char* name, F body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0)
        timePerSave()[name] = seconds / double(state.iterations());
}

void BM_WindowSave(benchmark::State& state)
{
    database();
    BenchWindow w;
    w.setTop(0);
    fillGrid(w);
    timed(state, "window", [&] {
        if (!w.SaveOnce())
            state.SkipWithError("the save failed");
    });
}
BENCHMARK(BM_WindowSave)->Unit(benchmark::kMicrosecond);

void BM_SameStatementsDirectly(benchmark::State& state)
{
    qm::data::Connection& cn = *database().cn;
    const qm::rt::Date now = qm::rt::Date::fromParts(2026, 12, 27, 10, 15, 0);
    std::vector<qm::rt::VariantList> rows;
    for (int r = 1; r <= kRows; ++r)
        rows.push_back({kRequest, QStringLiteral("T%1").arg(r), QStringLiteral("5.2"), QStringLiteral("0 - 5.2"),
                        QStringLiteral("mmol/L"), QStringLiteral("0"), QStringLiteral("5.2"), QStringLiteral("200.77"),
                        QStringLiteral("0 - 200"), QStringLiteral("mg/dL"), QStringLiteral("0"), QStringLiteral("200"),
                        QStringLiteral("0.0259"), QStringLiteral("P"), r, QStringLiteral("S26-0808"), QString(), now,
                        now, QString(), QStringLiteral("E1002"), QStringLiteral("Y"), QString(), now});
    timed(state, "direct", [&] {
        cn.BeginTrans();
        for (const qm::rt::VariantList& row : rows) {
            auto check = cn.Execute(QStringLiteral("select * from laboratory..tblablogbook where requestnum = ?"), {kRequest});
            if (!check->EOF_())
                cn.CallProcedure(QStringLiteral("laboratory..LAB_Save_VerifyResults"), {kRequest, QStringLiteral("E1002")});
            auto logbook = cn.Execute(QStringLiteral("Select * from Laboratory..tbLabLogbook where RequestNum = ?"), {kRequest});
            if (logbook->EOF_())
                cn.CallProcedure(QStringLiteral("Laboratory..Lab_ResultEntryDLL_SaveToLogbook"),
                                 {kRequest, QString(), QStringLiteral("E1002"), now, now, QStringLiteral("S26-0808")});
            cn.CallProcedure(QStringLiteral("Lab_FormMaker_SaveResultWithNormalValues"), row);
        }
        cn.Execute(QStringLiteral("UPDATE Laboratory..tbLabLogBook SET MethodAgeValue = ? WHERE Requestnum = ?"),
                   {QString(), kRequest});
        cn.CommitTrans();
    });
}
BENCHMARK(BM_SameStatementsDirectly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, "one save of a ten-row result", "same statements directly",
                               [] { return std::pair{timePerSave()["window"], timePerSave()["direct"]}; });
}
