// The numeric result report (LabPrint_With_NormalValues, its SI, conversion and blood-count
// sub-reports) of a request of 10, 100 and 1,000 rows to PDF through the engine, as a result
// window prints it (open the file, re-point, read the tables from the embedded database on the
// component's open connection, fill the layout, lay the pages out, write the PDF), beside Qt alone laying out the same pages, one page
// at a time, and writing them as PDF, in interleaved rounds; also at 5,000 rows. Prints per size the time per page of
// both, their ratio, and the engine's time per page at 1,000 rows against 10 rows. Then one page
// of a fixed sample report, and long remarks with and without blanks.
//   build/bench/bench_report
#include "BenchRounds.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/SqliteBackend.h"
#include "platform/report/ReportPages.h"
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
#include <memory>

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

// The component's connection, open for the whole session: a window's print reads on it.
std::shared_ptr<qm::data::Connection> openConnection(const QString& database)
{
    auto cn = std::make_shared<qm::data::Connection>();
    cn->Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + database);
    return cn;
}

struct Setup {
    QTemporaryDir dir;
    QString database;
    std::shared_ptr<qm::data::Connection> connection;
    Setup()
    {
        qputenv("QUENMOOR_CONFIG_DIR", dir.filePath(QStringLiteral("config")).toUtf8());
        qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("Folder"), kFixtures);
        database = dir.filePath(QStringLiteral("db"));
        QFile fixture(kFixtures + QStringLiteral("/sample_fixture.sql"));
        fixture.open(QIODevice::ReadOnly);
        qm::data::BuildDatabaseFolder(database, QStringLiteral(QM_SOURCE_DIR "/database"), false,
                                      {QString::fromUtf8(fixture.readAll())});
        connection = openConnection(database);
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
    r->SetConnection(setup().connection);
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

// Each round: the engine's page and Qt's fixed HTML, in turn.
void BM_OnePage(benchmark::State& state)
{
    setup();
    const auto side = [](void (*render)(QIODevice*)) {
        return [render] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            render(&buffer);
            benchmark::DoNotOptimize(buffer.data().size());
        };
    };
    bench::Rounds& rounds = bench::allRounds()["one page"];
    for (auto _ : state)
        state.SetIterationTime(rounds.run({{"engine", side(renderEngine)}, {"qt", side(renderQt)}}));
}
BENCHMARK(BM_OnePage)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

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


// ---- the real report at 10, 100 and 1,000 rows ----

const QString kRequest = QStringLiteral("LAB-0008");

// The demo database with `rows` saved result rows for the request.
struct RowsDatabase {
    QTemporaryDir dir;
    QString folder;
    std::shared_ptr<qm::data::Connection> connection;
    explicit RowsDatabase(int rows)
    {
        folder = dir.filePath(QStringLiteral("db"));
        const QString fill = QStringLiteral(R"sql(
DELETE FROM tbLabResultNormalValues WHERE RequestNum = 'LAB-0008';
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1)
INSERT INTO tbLabResultNormalValues (RequestNum, ExamCode, LineNo, ExamName, sResult, sNValues, sUnit, sMin, sMax,
                                     CResult, CNValues, CUnit, CMinValue, CMaxValue, Factor, FormType, Verified,
                                     EmployeeCode, SavedDate)
SELECT 'LAB-0008', printf('T%04d', i), i, printf('Test number %d of the panel', i), printf('%d.%d', i % 9 + 1, i % 10),
       '0 - 5.2', 'mmol/L', '0', '5.2', printf('%d.%02d', i % 200 + 1, i % 100), '0 - 200', 'mg/dL', '0', '200',
       '0.0259', 'P', 'N', 'E1002', '2026-12-27 10:15:00' FROM k;
)sql").arg(rows);
        qm::data::BuildDatabaseFolder(folder, QStringLiteral(QM_SOURCE_DIR "/database"), true, {fill});
        connection = openConnection(folder);
    }
};

RowsDatabase& rowsDatabase(int rows)
{
    static std::map<int, std::unique_ptr<RowsDatabase>> all;
    auto& db = all[rows];
    if (!db)
        db = std::make_unique<RowsDatabase>(rows);
    return *db;
}

// What a result window does to print: the report and its sub-reports opened, re-pointed and given
// their values.
std::shared_ptr<qm::report::Report> openNumericReport(const RowsDatabase& db)
{
    const QString& database = db.folder;
    auto r = qm::report::ReportEngine().OpenReport(QStringLiteral("\\LabPrint_With_NormalValues.RPT"));
    r->SetConnection(db.connection);
    r->SetCompanyText(QStringLiteral("GENERAL HOSPITAL"));
    r->RepointTables(QStringLiteral("LABORATORY"), database, QStringLiteral("labuser"), QStringLiteral("pw"));
    r->SetParameterValues({QStringLiteral("1 Hospital Road"), kRequest});
    const std::pair<const char*, qm::rt::VariantList> subs[] = {
        {"Conversion", {kRequest, QString()}}, {"SI", {kRequest, QString()}}, {"CBC", {kRequest}}};
    for (const auto& [name, values] : subs) {
        qm::report::Report& sub = r->OpenSubreport(QString::fromLatin1(name));
        sub.RepointTables(QStringLiteral("LABORATORY"), database, QStringLiteral("labuser"), QStringLiteral("pw"));
        sub.SetParameterValues(values);
    }
    return r;
}

// Qt alone: the HTML the engine laid out, on pages of the same size with the same footer (its page
// number laid out on each page, as the engine must), as PDF, each page laid out on its own (the results table cut into the engine's pages, its head on each),
// so that Qt's time a page does not grow with the report.
struct QtSide {
    std::vector<QString> pages; // the body HTML of each page
    QString style, footer; // the footer with %1 for its page number
    QPageLayout layout;
    QFont font;
};

// The body cut into `pages` pages: the longest table's rows shared out evenly, its head repeated.
std::vector<QString> cutIntoPages(const QString& body, int pages)
{
    const qsizetype headEnd = body.lastIndexOf(QLatin1String("</thead>"), -1, Qt::CaseInsensitive);
    const qsizetype tableEnd = headEnd < 0 ? -1 : body.indexOf(QLatin1String("</table>"), headEnd, Qt::CaseInsensitive);
    if (pages <= 1 || tableEnd < 0)
        return {body};
    const qsizetype tableStart = body.lastIndexOf(QLatin1String("<table"), headEnd, Qt::CaseInsensitive);
    const QString before = body.left(tableStart), after = body.mid(tableEnd + 8);
    const QString head = body.mid(tableStart, headEnd + 8 - tableStart);
    QStringList rows;
    for (qsizetype at = body.indexOf(QLatin1String("<tr"), headEnd, Qt::CaseInsensitive); at >= 0 && at < tableEnd;) {
        const qsizetype end = body.indexOf(QLatin1String("</tr>"), at, Qt::CaseInsensitive) + 5;
        rows << body.mid(at, end - at);
        at = body.indexOf(QLatin1String("<tr"), end, Qt::CaseInsensitive);
    }
    const int perPage = int((rows.size() + pages - 1) / pages);
    std::vector<QString> out;
    for (int p = 0; p < pages; ++p) {
        QString html = (p == 0 ? before : QString()) + head;
        for (int r = p * perPage; r < std::min<int>(int(rows.size()), (p + 1) * perPage); ++r)
            html += rows[r];
        html += QStringLiteral("</table>");
        if (p == pages - 1)
            html += after;
        out.push_back(html);
    }
    return out;
}

void renderWithQt(const QtSide& q, QIODevice* out)
{
    QPdfWriter writer(out);
    writer.setResolution(300);
    writer.setPageLayout(q.layout);
    const double scale = writer.resolution() / 96.0;
    const QRectF inner = q.layout.paintRect(QPageLayout::Point);
    const QSizeF content = inner.size() * (96.0 / 72.0);
    const auto footerOf = [&](size_t page) {
        auto footer = std::make_unique<QTextDocument>();
        footer->setDefaultFont(q.font);
        footer->setDocumentMargin(0);
        footer->setHtml(q.footer.arg(page + 1));
        footer->setTextWidth(content.width());
        return footer;
    };
    std::unique_ptr<QTextDocument> footer = footerOf(0);
    const double footerHeight = footer->size().height();
    QPainter painter(&writer);
    painter.scale(scale, scale);
    for (size_t p = 0; p < q.pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        QTextDocument doc;
        doc.setDefaultFont(q.font);
        doc.setDocumentMargin(0);
        doc.setDefaultStyleSheet(q.style);
        doc.setPageSize(QSizeF(content.width(), content.height() - footerHeight));
        doc.setHtml(q.pages[p]);
        painter.save();
        doc.drawContents(&painter, QRectF(0, 0, content.width(), doc.pageSize().height()));
        painter.restore();
        painter.save();
        painter.translate(0, content.height() - footerHeight);
        if (p > 0)
            footer = footerOf(p);
        footer->drawContents(&painter);
        painter.restore();
    }
}

std::map<int, int>& pagesOf()
{
    static std::map<int, int> pages;
    return pages;
}

void reportFolder(const QString& folder)
{
    qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("Folder"), folder);
}

void BM_NumericReport(benchmark::State& state)
{
    setup();
    reportFolder(QStringLiteral(QM_SOURCE_DIR "/reports"));
    const int rows = static_cast<int>(state.range(0));
    const RowsDatabase& database = rowsDatabase(rows);
    QtSide q;
    {
        // QM_BENCH_TRACE=1 lists the statements of one print on stderr.
        if (qEnvironmentVariableIsSet("QM_BENCH_TRACE"))
            qm::data::SetStatementObserver([](const char* sql) { std::fprintf(stderr, "SQL: %.150s\n", sql); });
        auto r = openNumericReport(database);
        const qm::report::ReportPages pages = r->Render();
        pagesOf()[rows] = pages.pageCount();
        qm::data::SetStatementObserver({});
        q.pages = cutIntoPages(r->RenderBodyHtml(), pages.pageCount());
        q.style = r->StyleSheet();
        q.layout = pages.pageLayout();
        q.font = QFont(QStringLiteral("DejaVu Sans"));
        q.font.setPointSizeF(8);
        q.footer = QStringLiteral("<p align=\"right\" style=\"font-size: 8pt\">Printed 12/27/2026 10:15 AM - page %1 of ")
                   + QString::number(pages.pageCount()) + QStringLiteral("</p>");
    }
    bench::Rounds& rounds = bench::allRounds()[std::to_string(rows)];
    for (auto _ : state) {
        state.SetIterationTime(rounds.run({
            {"engine", [&] {
                 QBuffer buffer;
                 buffer.open(QIODevice::WriteOnly);
                 auto r = openNumericReport(database);
                 r->Render().writePdf(&buffer, r->Title());
             }},
            {"qt", [&] {
                 QBuffer buffer;
                 buffer.open(QIODevice::WriteOnly);
                 renderWithQt(q, &buffer);
             }},
        }));
    }
    state.counters["pages"] = pagesOf()[rows];
    reportFolder(kFixtures);
}
BENCHMARK(BM_NumericReport)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

void printNumericReport()
{
    auto& all = bench::allRounds();
    double perPage10 = 0;
    double ratio10 = 0;
    for (int rows : {10, 100, 1000, 5000}) {
        const auto it = all.find(std::to_string(rows));
        if (it == all.end() || it->second.count() == 0)
            continue;
        const int pages = std::max(1, pagesOf()[rows]);
        const double engine = it->second.wall("engine") / pages, qt = it->second.wall("qt") / pages;
        const auto [lo, hi] = it->second.spread("engine", {"qt"});
        if (rows == 10) {
            perPage10 = engine;
            ratio10 = it->second.ratio("engine", {"qt"});
        }
        std::printf("numeric report, %d rows, %d pages: engine %.2f ms a page, Qt %.2f ms a page, ratio %.2f "
                    "(spread %.2f-%.2f, medians of %zu interleaved rounds)\n",
                    rows, pages, engine * 1e3, qt * 1e3, it->second.ratio("engine", {"qt"}), lo, hi, it->second.count());
        if (rows > 10 && perPage10 > 0 && ratio10 > 0)
            std::printf("numeric report: engine's time a page at %d / 10 rows ratio %.2f (%.2f measured against Qt's side)\n",
                        rows, engine / perPage10, it->second.ratio("engine", {"qt"}) / ratio10);
    }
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
    printNumericReport();
    const auto it = bench::allRounds().find("one page");
    if (it != bench::allRounds().end() && it->second.count() > 0)
        it->second.print("one page to PDF", "engine", {"qt"}, 1e3, "ms");
    return 0;
}
