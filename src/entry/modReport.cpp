#include "entry/modReport.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/Form.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/runtime/RuntimeError.h"

using namespace qm;

namespace modMain {

namespace {

// Company text, tables and parameters: what a report and each of its sub-reports get alike.
// The password goes to the tables' log-on and nowhere else.
void Prepare_Report(report::Report& rpt, const QString& DBName, const rt::VariantList& Params)
{
    const RequestContext& c = ctx();
    rpt.SetCompanyText(c.strCompany);
    rpt.RepointTables(DBName, c.strServer, c.strUser, c.strPassword);
    if (!Params.empty())
        rpt.SetParameterValues(Params);
}

report::Report& openReport()
{
    if (!rptCurrent())
        rt::raise(rt::errObjectNotSet);
    return *rptCurrent();
}

void setViewerProperty(QObject& viewer, const char* name, bool value)
{
    if (!viewer.setProperty(name, value))
        rt::raise(rt::errNoSuchMember, {}, QString::fromLatin1(name));
}

} // namespace

std::shared_ptr<report::Report>& rptCurrent()
{
    static std::shared_ptr<report::Report> current;
    return current;
}

void Open_Report(const QString& ReportFile, const QString& DBName, const rt::VariantList& Params)
{
    rptCurrent().reset();
    rptCurrent() = report::ReportEngine().OpenReport(ReportFile, 1);
    // The component's open connection: a print reads what the save just wrote without opening
    // the database again.
    rptCurrent()->SetConnection(SharedConnection());
    Prepare_Report(*rptCurrent(), DBName, Params);
}

void Open_SubReport(const QString& SubreportName, const QString& DBName, const rt::VariantList& Params)
{
    Prepare_Report(openReport().OpenSubreport(SubreportName), DBName, Params);
}

void Show_Report(bool ShowGroupTree, const QString& Title, bool DirectPrint)
{
    report::Report& rpt = openReport();
    if (DirectPrint) {
        // The engine never prompts for parameters, so there is no prompting to turn off first.
        rpt.PrintOut(false);
        rptCurrent().reset();
        return;
    }
    // The viewer is created by name: the entry does not know the dialogs.
    std::unique_ptr<QObject> object = com::CreateObject(QStringLiteral("frmReportViewer"));
    auto* viewer = qobject_cast<forms::Form*>(object.get());
    if (!viewer)
        rt::raise(rt::errTypeMismatch, {}, QStringLiteral("frmReportViewer"));
    setViewerProperty(*viewer, "ShowGroupTree", ShowGroupTree);
    viewer->setCaption(Title); // loads the window, which shows rptCurrent
    setViewerProperty(*viewer, "DirectPrint", DirectPrint);
    viewer->Control<report::ReportViewer>(QStringLiteral("crViewer1")).Zoom(1);
    viewer->Show(forms::vbModal);
}

} // namespace modMain
