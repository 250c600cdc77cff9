#pragma once
// The report procedures every result window prints through: open a report file and prepare it
// (company text, tables re-pointed and logged on, parameter values in order), prepare one of its
// sub-reports the same way, and print it at once or preview it in frmReportViewer. One report is
// open at a time, in rptCurrent.
#include "platform/runtime/Variant.h"

#include <QString>
#include <memory>

namespace qm::report { class Report; }

namespace modMain {

// The report that is open; empty when none is. Open_Report replaces it, a direct print and the
// preview's unload release it.
std::shared_ptr<qm::report::Report>& rptCurrent();

// Opens `ReportFile` (a name the report folder resolves) into rptCurrent, sets its company text to
// strCompany, re-points every table at `DBName` with the context's log-on, and gives the
// parameter fields `Params` in order. It reads on the component's open connection. The engine's
// errors reach the caller.
void Open_Report(const QString& ReportFile, const QString& DBName, const qm::rt::VariantList& Params);

// The same preparation for the sub-report `SubreportName` of rptCurrent; error 91 when no report
// is open.
void Open_SubReport(const QString& SubreportName, const QString& DBName, const qm::rt::VariantList& Params);

// Prints rptCurrent at once and releases it (`DirectPrint`), or previews it modally in
// frmReportViewer (one kept for the component, shown as new each time) captioned `Title`, which
// releases it when it closes. Error 91 when no report is
// open.
void Show_Report(bool ShowGroupTree, const QString& Title, bool DirectPrint);

} // namespace modMain
