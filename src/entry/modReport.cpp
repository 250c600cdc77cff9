#include "entry/modReport.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/Form.h"
#include "platform/forms/SharedForm.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/runtime/RuntimeError.h"

#include <typeinfo>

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

const QString kViewer = QStringLiteral("frmReportViewer");

// The preview window, made by name at its first showing and kept for the component: making and
// ending a window each time costs more than the page it shows. Each showing builds its controls
// anew in it, as a new window would. A preview opened while it shows, or after its registration
// was replaced (a test's), gets a window of its own.
struct KeptViewer {
    std::unique_ptr<QObject> object;
    const std::type_info* madeBy = nullptr; // the registration's maker it came from
    bool releaseRegistered = false;
    ~KeptViewer()
    {
        if (!QCoreApplication::instance())
            (void)object.release(); // a window cannot be deleted once the application has gone
    }
};

KeptViewer& keptViewer()
{
    static KeptViewer kept;
    return kept;
}

forms::Form& asViewer(QObject* object)
{
    auto* viewer = qobject_cast<forms::Form*>(object);
    if (!viewer)
        rt::raise(rt::errTypeMismatch, {}, kViewer);
    return *viewer;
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
    KeptViewer& kept = keptViewer();
    const com::Factory factory = com::RegisteredFactory(kViewer);
    const bool sameMaker = factory && kept.madeBy && factory.target_type() == *kept.madeBy;
    const bool inUse = kept.object && asViewer(kept.object.get()).IsLoaded();
    std::unique_ptr<QObject> own;
    if (!kept.object || !sameMaker || inUse) {
        own = com::CreateObject(kViewer);
        asViewer(own.get());
        if (!inUse) {
            kept.object = std::move(own);
            kept.madeBy = &factory.target_type();
            if (!kept.releaseRegistered && QCoreApplication::instance()) {
                forms::ReleaseAtApplicationEnd([] { keptViewer().object.reset(); });
                kept.releaseRegistered = true;
            }
        }
    }
    forms::Form& viewer = asViewer(own ? own.get() : kept.object.get());
    // A window that closed without its unload (ended by force, or its start-up failed) lets go
    // of the report, and the next showing starts afresh.
    const auto letGo = [&] {
        if (viewer.IsLoaded())
            return;
        if (auto* shown = viewer.findChild<report::ReportViewer*>(QStringLiteral("crViewer1")))
            shown->setReportSource(nullptr);
    };
    try {
        setViewerProperty(viewer, "ShowGroupTree", ShowGroupTree);
        viewer.setCaption(Title); // loads the window, which shows rptCurrent
        setViewerProperty(viewer, "DirectPrint", DirectPrint);
        viewer.Control<report::ReportViewer>(QStringLiteral("crViewer1")).Zoom(1);
        viewer.Show(forms::vbModal);
    } catch (...) {
        viewer.ForceUnload();
        letGo();
        throw;
    }
    letGo();
}

} // namespace modMain
