// A report file from the report folder: it loads or is refused with the engine's own error, and
// one that loads renders its pages (without data: the tables are left out after their
// statements are built) and paints the first.
#include "FuzzSupport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportLoader.h"

#include <QGuiApplication>
#include <QImage>

using namespace qm;
using namespace qm::fuzz;

namespace {

void leaveOutTables(report::Report& r)
{
    for (const report::DatabaseTable& t : r.Tables())
        ownErrorsOnly([&] { (void)report::BuildTableQuery(t, r); });
    r.Tables().clear();
    for (const QString& name : r.SubreportNames())
        leaveOutTables(r.OpenSubreport(name));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    std::shared_ptr<report::Report> r;
    if (!ownErrorsOnly([&] { r = report::Report::FromText(text, QStringLiteral("Fuzz.rpt")); }))
        return 0;
    leaveOutTables(*r);
    ownErrorsOnly([&] { r->SetParameterValues({rt::Variant(QStringLiteral("R-1")), rt::Variant(1.5)}); });
    report::ReportPages pages;
    try {
        pages = r->Render();
    } catch (const rt::RuntimeError& e) {
        fail("a report that loads does not render:", e.description());
    }
    check(pages.pageCount() >= 1, "a report renders no page");
    check(!pages.pageImage(0, 120).isNull(), "the first page does not paint");
    return 0;
}
