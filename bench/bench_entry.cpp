// Opening a request in the real result windows, from Show_ResultEntry to the window drawn once:
// frmWithNormalValues (a numeric exam) and frmNVExams (a blood count), on databases of 10,000
// and 1,000,000 requests. Beside it, in interleaved rounds over the same requests:
//  - qt:   Qt alone building the same widgets (the stock class each control derives from, with
//          its name, place, font, palette and visibility), filling them with the values the real
//          window showed (texts, list items, grid cells) and drawing the window once: the floor
//          Qt allows for that window;
//  - sql:  the statements the opening ran, as SQLite saw them, run again on bare SQLite (one
//          connection, each statement prepared, stepped to its end and every column read).
// Prints per window and size the medians, entry / qt, entry / (qt + sql), and the entry's time
// at 1,000,000 against 10,000 requests.
//   build/bench/bench_entry
#include "BenchDatabase.h"
#include "BenchRounds.h"
#include "BenchShots.h"
#include "entry/clsResultEntry.h"
#include "entry/modMain.h"
#include "platform/data/SqliteBackend.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using bench::WindowShot;

constexpr int kRequestsPerRound = 10;

// ---- the real window ----

// The modal display draws the window once and closes it; the capture keeps what it showed.
class DrawOnce final : public qm::forms::Interaction {
public:
    std::function<void(qm::forms::Form&)> onShown;
    int messageBox(const qm::forms::MessageRequest&) override { return qm::forms::vbOK; }
    void showModal(qm::forms::Form& form) override
    {
        benchmark::DoNotOptimize(form.grab().width());
        if (onShown)
            onShown(form);
        form.ForceUnload();
    }
};

struct Case {
    const char* window;
    int kind; // the exam kind of the database's requests
};
const Case kCases[] = {{"frmWithNormalValues", 0}, {"frmNVExams", 3}};

// The requests of one round, what their windows showed and the statements they ran.
struct Captured {
    std::vector<QString> requests;
    std::vector<WindowShot> shots;
    std::vector<std::vector<std::string>> statements;
    size_t floorWidgets = 0, windowWidgets = 0; // of the first request's window
};

clsResultEntry* newEntry()
{
    auto* entry = new clsResultEntry;
    entry->setEmployeeCode(QStringLiteral("E1002"));
    entry->setCanVerify(true);
    return entry;
}

Captured capture(const bench::Database& db, const Case& c, DrawOnce& seam)
{
    Captured out;
    std::vector<std::string>* current = nullptr;
    qm::data::SetStatementObserver([&](const char* sql) {
        if (current)
            current->emplace_back(sql);
    });
    std::unique_ptr<clsResultEntry> entry(newEntry());
    WindowShot shot;
    bool shown = false;
    seam.onShown = [&](qm::forms::Form& form) {
        shown = form.objectName() == QLatin1String(c.window);
        shot = bench::shootWindow(form);
        if (out.floorWidgets == 0) {
            out.floorWidgets = shot.widgets.size();
            out.windowWidgets = static_cast<size_t>(form.findChildren<QWidget*>().size());
        }
    };
    for (int k = 0; k < kRequestsPerRound; ++k) {
        out.requests.push_back(db.request(k, c.kind));
        out.statements.emplace_back();
        current = &out.statements.back();
        shown = false;
        entry->Show_ResultEntry(out.requests.back(), 0);
        current = nullptr;
        if (!shown) {
            std::fprintf(stderr, "%s did not open for %s\n", c.window, qPrintable(out.requests.back()));
            std::exit(1);
        }
        out.shots.push_back(shot);
    }
    seam.onShown = nullptr;
    entry.reset();
    qm::data::SetStatementObserver({});
    return out;
}

std::map<std::string, std::pair<size_t, size_t>>& widgetCounts()
{
    static std::map<std::string, std::pair<size_t, size_t>> counts;
    return counts;
}

std::string key(const Case& c, int n)
{
    return std::string(c.window) + "/" + std::to_string(n);
}

void BM_Open(benchmark::State& state, Case c)
{
    const int n = static_cast<int>(state.range(0));
    bench::Database& db = bench::database(n);
    bench::useDatabase(db);
    DrawOnce seam;
    qm::forms::Interaction* previous = qm::forms::setInteraction(&seam);
    const Captured cap = capture(db, c, seam);
    widgetCounts()[c.window] = {cap.floorWidgets, cap.windowWidgets};
    sqlite3* bare = qm::data::openSqliteFile(qm::data::databaseFile(db.folder), false);
    std::unique_ptr<clsResultEntry> entry(newEntry());
    bench::Rounds& rounds = bench::allRounds()[key(c, n)];
    for (auto _ : state) {
        const double seconds = rounds.run({
            {"entry", [&] { for (const QString& r : cap.requests) entry->Show_ResultEntry(r, 0); }},
            {"qt", [&] { for (const WindowShot& s : cap.shots) bench::buildWithQt(s); }},
            {"sql", [&] { for (const auto& s : cap.statements) bench::runBare(bare, s); }},
        });
        state.SetIterationTime(seconds / kRequestsPerRound);
    }
    entry.reset();
    sqlite3_close(bare);
    qm::forms::setInteraction(previous);
}

BENCHMARK_CAPTURE(BM_Open, frmWithNormalValues, kCases[0])->Arg(10000)->Arg(1000000)->UseManualTime()->Iterations(15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Open, frmNVExams, kCases[1])->Arg(10000)->Arg(1000000)->UseManualTime()->Iterations(15)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        auto& all = bench::allRounds();
        for (const Case& c : kCases) {
            const auto [floorCount, windowCount] = widgetCounts()[c.window];
            std::printf("%s: the Qt floor builds %zu widgets; the window holds %zu (the rest are the inner parts of "
                        "stock widgets, which the floor's widgets make themselves)\n", c.window, floorCount, windowCount);
            for (int n : {10000, 1000000}) {
                auto it = all.find(key(c, n));
                if (it == all.end() || it->second.count() == 0)
                    continue;
                const bench::Rounds& r = it->second;
                const double per = 1e6 / kRequestsPerRound;
                const auto [lo, hi] = r.spread("entry", {"qt", "sql"});
                std::printf("%s, %d requests: entry %.0f us, qt %.0f us, sql %.0f us; entry / qt %.2f, "
                            "entry / (qt + sql) ratio %.2f (spread %.2f-%.2f, medians of %zu interleaved rounds)\n",
                            c.window, n, r.wall("entry") * per, r.wall("qt") * per, r.wall("sql") * per,
                            r.ratio("entry", {"qt"}), r.ratio("entry", {"qt", "sql"}), lo, hi, r.count());
            }
            auto small = all.find(key(c, 10000)), large = all.find(key(c, 1000000));
            if (small != all.end() && large != all.end() && small->second.wall("entry") > 0)
                // Also against Qt's side of the same run, which a machine busy with other work slows alike.
                std::printf("%s: entry at 1,000,000 / 10,000 requests %.2f (%.2f measured against Qt's side)\n",
                            c.window, large->second.wall("entry") / small->second.wall("entry"),
                            large->second.ratio("entry", {"qt"}) / small->second.ratio("entry", {"qt"}));
        }
    });
}
