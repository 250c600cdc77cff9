// One page of a report to PDF through the engine (open the file, re-point, read the tables from an
// embedded database, fill the layout, lay the page out, write the PDF) beside Qt alone rendering a
// fixed HTML page of the same look to a PDF. Prints the ratio of the two. Then long remarks with
// and without blanks.
//   build/bench/bench_report
#include "platform/data/DatabaseBuilder.h"
#include "platform/report/Report.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

const QString kFixtures = QStringLiteral(QM_SOURCE_DIR "/tests/platform/report");

// The sample page as fixed HTML, what the engine's layout produces for request R-1001.
const char* const kFixedPage = R"(
<table width="100%"><tr><td>GENERAL HOSPITAL</td><td align="right">Sample Result</td></tr></table><hr/>
<p align="center"><span style="font-size: 13pt; font-weight: bold">GENERAL HOSPITAL</span><br/>CBC</p>
<table width="100%" cellpadding="2">
<tr><td>Patient: <b>DELA CRUZ, JUAN</b></td><td>Request: R-1001</td></tr>
<tr><td>Sex / Age: M / 42</td><td>Released: March 14, 2026 09:05 AM</td></tr></table>
<table width="100%" border="1" cellspacing="0" cellpadding="3" style="border-collapse: collapse; margin-top: 8px">
<thead><tr><th align="left">Exam</th><th align="right">Result</th><th align="left">Unit</th><th align="left">Normal values</th></tr></thead>
<tr><td>Hemoglobin</td><td align="right">141.00</td><td>g/L</td><td>130 - 180</td></tr>
<tr><td>Hematocrit</td><td align="right">0.42</td><td>L/L</td><td>0.40 - 0.54</td></tr>
<tr><td>Platelet count &lt;auto&gt;</td><td align="right">250.50</td><td>x10^9/L</td><td>150 - 400</td></tr></table>
<p><b>Notes for request R-1001</b></p><p>1. Specimen slightly hemolyzed</p><p>2. Repeat run confirmed</p>
<table width="100%" style="margin-top: 24px"><tr>
<td align="center"><br/><br/>______________________________<br/>Medical Technologist</td>
<td align="center"><br/><br/>______________________________<br/>Pathologist</td></tr></table>
<hr/><table width="100%"><tr><td>Printed 12/27/2026</td><td align="right">Page 1 of 1</td></tr></table>)";

struct Setup {
    QTemporaryDir dir;
    QString database;
    Setup()
    {
        qputenv("QUENMOOR_CONFIG_DIR", dir.filePath(QStringLiteral("config")).toUtf8());
        qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("Folder"), kFixtures);
        database = dir.filePath(QStringLiteral("db"));
        QFile fixture(kFixtures + QStringLiteral("/sample_fixture.sql"));
        fixture.open(QIODevice::ReadOnly);
        qm::data::BuildDatabaseFolder(database, QStringLiteral(QM_SOURCE_DIR "/database"), false,
                                      {QString::fromUtf8(fixture.readAll())});
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

void renderEngine(QIODevice* out)
{
    auto r = qm::report::ReportEngine().OpenReport(QStringLiteral("\\Sample_Result.rpt"));
    r->SetCompanyText(QStringLiteral("GENERAL HOSPITAL"));
    r->RepointTables(QStringLiteral("LABORATORY"), setup().database, QStringLiteral("labuser"), QStringLiteral("pw"));
    r->SetParameterValues({"R-1001", "CBC"});
    qm::report::Report& details = r->OpenSubreport(QStringLiteral("Details"));
    details.RepointTables(QStringLiteral("LABORATORY"), setup().database, QStringLiteral("labuser"), QStringLiteral("pw"));
    details.SetParameterValues({"R-1001"});
    r->Render().writePdf(out, r->Title());
}

void renderQt(QIODevice* out)
{
    QPdfWriter writer(out);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    doc.setHtml(QString::fromUtf8(kFixedPage));
    QPainter painter(&writer);
    const double scale = writer.resolution() / 96.0;
    doc.setTextWidth(writer.width() / scale);
    painter.scale(scale, scale);
    doc.drawContents(&painter);
}

template <void (*Render)(QIODevice*)>
void BM_Page(benchmark::State& state)
{
    setup();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Render(&buffer);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

BENCHMARK(BM_Page<renderEngine>)->Name("ReportEngine_OnePagePdf")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page<renderQt>)->Name("QtFixedHtml_OnePagePdf")->Unit(benchmark::kMillisecond);

// A report whose remarks are one long word without a blank (a paste of text with its spaces lost)
// beside the same amount of ordinary text, laid out into pages and written as PDF, at 256 KB to
// 1 MB: both grow in a straight line with the size.
const QByteArray kRemarksReport = R"({"format": "quenmoor-report/1", "title": "Remarks",
    "parameters": [{"name": "Remarks"}],
    "layout": {"heading": "<h2>Laboratory result</h2>",
               "rows": "<p><b>Remarks:</b> {{Remarks}}</p>",
               "pageFooter": "<p>Page {{PageNumber}} of {{PageCount}}</p>"}})";

QString remarks(int64_t size, bool blanks)
{
    QString text;
    text.reserve(qsizetype(size));
    for (int64_t i = 0; i < size; ++i)
        text += blanks && i % 7 == 6 ? QChar(u' ') : QChar(char16_t(u'A' + i % 26));
    return text;
}

std::shared_ptr<qm::report::Report> reportWith(const QString& text)
{
    auto r = qm::report::Report::FromText(kRemarksReport, QStringLiteral("remarks.rpt"));
    r->SetParameterValues({text});
    return r;
}

void BM_Layout(benchmark::State& state, bool blanks)
{
    auto r = reportWith(remarks(state.range(0), blanks));
    for (auto _ : state)
        benchmark::DoNotOptimize(r->Render().pageCount());
    state.SetComplexityN(state.range(0));
}

void BM_Pdf(benchmark::State& state, bool blanks)
{
    auto r = reportWith(remarks(state.range(0), blanks));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        r->Render().writePdf(&buffer, r->Title());
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(BM_Layout, Unbroken, false)->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Layout, OrdinaryWords, true)->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pdf, Unbroken, false)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Pdf, OrdinaryWords, true)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);

double secondsPer(void (*render)(QIODevice*), int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        render(&buffer);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    setup();
    const int runs = 20;
    const double engine = secondsPer(renderEngine, runs);
    const double qt = secondsPer(renderQt, runs);
    std::printf("one page to PDF: engine %.2f ms, Qt fixed HTML %.2f ms, ratio %.2f\n", engine * 1e3, qt * 1e3,
                engine / qt);
    return 0;
}
