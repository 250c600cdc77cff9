// What a technologist waits for after pressing Save in frmWithNormalValues: the statements of the
// save, the signatories dialog drawn (then finished) and the print preview drawn with its first
// page (then closed). Beside it, in interleaved rounds, the floor: Qt alone building and drawing
// the same dialog and the same viewer, painting the same report page from the report's HTML, and
// the statements SQLite ran for the save replayed on a bare connection, each prepared once. A new
// request of a database of 10,000 each round; prints the ratio with its spread.
//   build/bench/bench_user_save
#include "BenchDatabase.h"
#include "BenchRounds.h"
#include "BenchShots.h"
#include "controls/grdEntry.h"
#include "entry/clsResultEntry.h"
#include "forms/numeric/frmWithNormalValues.h"
#include "platform/data/SqliteBackend.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRequests = 10000;
constexpr int kRounds = 20;

// What the first save showed, for the floor.
struct Floor {
    bench::WindowShot dialog, viewer;
    QSize page;               // the viewer's page area
    QString pageHtml, style;  // the report's body
    std::unique_ptr<bench::BareReplay> statements;
};

// Qt alone: the report's first page painted at the viewer's size.
void paintPage(const Floor& f)
{
    QImage image(f.page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QTextDocument doc;
    doc.setDefaultStyleSheet(f.style);
    doc.setPageSize(QSizeF(816, 1056)); // a letter page at 96 dpi
    doc.setHtml(f.pageHtml);
    QPainter painter(&image);
    painter.scale(f.page.width() / 816.0, f.page.width() / 816.0);
    doc.drawContents(&painter, QRectF(0, 0, 816, 1056));
}

// The desktop of the benchmark: answers Yes, draws each modal window once, finishes the
// signatories and closes the preview; the first save's windows are kept for the floor.
class UserWait final : public qm::forms::Interaction {
public:
    std::function<void(qm::forms::Form&)> onWindow;
    Floor* capture = nullptr;

    int messageBox(const qm::forms::MessageRequest& r) override
    {
        if (capture || qEnvironmentVariableIsSet("QM_BENCH_TRACE"))
            std::fprintf(stderr, "message: %s\n", qPrintable(r.prompt));
        return qm::forms::buttonsOf(r.buttons()).contains(qm::forms::vbYes) ? int(qm::forms::vbYes) : qm::forms::vbOK;
    }
    void showModal(qm::forms::Form& form) override
    {
        const QString name = form.objectName();
        if (qEnvironmentVariableIsSet("QM_BENCH_TRACE"))
            std::fprintf(stderr, "window: %s\n", qPrintable(name));
        if (name == QLatin1String("frmMedTech")) {
            benchmark::DoNotOptimize(form.grab().width());
            if (capture)
                capture->dialog = bench::shootWindow(form);
            qm::forms::ScriptedUser::click(form, QStringLiteral("cmdFinish"));
        } else if (name == QLatin1String("frmReportViewer")) {
            benchmark::DoNotOptimize(form.grab().width());
            if (capture) {
                capture->viewer = bench::shootWindow(form);
                capture->page = form.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).pageRect().size();
            }
            form.Unload();
        } else if (onWindow) {
            onWindow(form);
        }
        if (form.IsLoaded())
            form.ForceUnload();
    }
};

// Results in every row and a sample number, as a technologist leaves them before Save.
void typeResults(qm::forms::Form& f)
{
    auto& g = f.Control<qm::controls::grdEntry>(QStringLiteral("grdEntry"));
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, frmWithNormalValues::colExamCode).isEmpty())
            g.setTextMatrix(r, frmWithNormalValues::colSResult, QStringLiteral("5.%1").arg(r % 10));
    f.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1234"));
}

// The report's body as the window prints it, for Qt's page.
void readReport(Floor& f, const QString& folder, const QString& request)
{
    auto r = qm::report::ReportEngine().OpenReport(QStringLiteral("\\LabPrint_With_NormalValues.RPT"));
    r->RepointTables(QStringLiteral("LABORATORY"), folder, QStringLiteral("labuser"), QStringLiteral("pw"));
    r->SetParameterValues({QStringLiteral("1 Hospital Road"), request});
    const std::pair<const char*, qm::rt::VariantList> subs[] = {
        {"Conversion", {request, QString()}}, {"SI", {request, QString()}}, {"CBC", {request}}};
    for (const auto& [name, values] : subs) {
        qm::report::Report& s = r->OpenSubreport(QString::fromLatin1(name));
        s.RepointTables(QStringLiteral("LABORATORY"), folder, QStringLiteral("labuser"), QStringLiteral("pw"));
        s.SetParameterValues(values);
    }
    f.pageHtml = r->RenderBodyHtml();
    f.style = r->StyleSheet();
}

void BM_SaveAsAUserWaits(benchmark::State& state)
{
    bench::Database& db = bench::database(kRequests);
    bench::useDatabase(db);
    std::vector<std::string> captured;
    bool capturing = false;
    qm::data::SetStatementObserver([&](const char* sql) {
        if (capturing)
            captured.emplace_back(sql);
    });
    UserWait seam;
    qm::forms::Interaction* previous = qm::forms::setInteraction(&seam);
    auto entry = std::make_unique<clsResultEntry>();
    entry->setEmployeeCode(QStringLiteral("E1001"));
    entry->setEmployeeName(QStringLiteral("Medical Technologist"));
    entry->setCanVerify(true);

    Floor floor;
    const auto qtSide = [&] {
        bench::buildWithQt(floor.dialog);
        bench::buildWithQt(floor.viewer);
        paintPage(floor);
        floor.statements->run();
    };
    bench::Rounds& rounds = bench::allRounds()["save"];
    bool saved = true;
    int k = 0;
    for (auto _ : state) {
        const QString request = db.request(k++, 1); // a new request of a numeric exam
        bool shown = false;
        seam.onWindow = [&](qm::forms::Form& f) {
            shown = f.objectName() == QLatin1String("frmWithNormalValues");
            typeResults(f);
            const auto save = [&] {
                f.Control<qm::forms::CommandButton>(QStringLiteral("cmdSave")).setValue(true);
                saved = saved && !f.IsLoaded();
            };
            if (!floor.statements) {
                // The first save shows what the floor builds; it is not timed.
                seam.capture = &floor;
                capturing = true;
                save();
                capturing = false;
                seam.capture = nullptr;
                floor.statements = std::make_unique<bench::BareReplay>(db.folder, std::move(captured));
                readReport(floor, db.folder, request);
                return;
            }
            state.SetIterationTime(rounds.run({{"window", save}, {"qt", qtSide}}));
        };
        entry->Show_ResultEntry(request, 0);
        if (!shown) {
            state.SkipWithError("the window did not open");
            break;
        }
    }
    if (!saved)
        state.SkipWithError("a save kept the window open (it failed)");
    entry.reset();
    qm::forms::setInteraction(previous);
    qm::data::SetStatementObserver({});
}
BENCHMARK(BM_SaveAsAUserWaits)->UseManualTime()->Iterations(kRounds + 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        const auto it = bench::allRounds().find("save");
        if (it != bench::allRounds().end() && it->second.count() > 0)
            it->second.print("the save a user waits for (statements, signatories dialog, preview)", "window", {"qt"},
                             1e3, "ms");
    });
}
