#include "dialogs/frmReportViewer.h"

#include "entry/modReport.h"
#include "platform/com/Registry.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Report.h"

#include <QResizeEvent>
#include <QSizeGrip>

using namespace qm;

namespace {
const com::Registration registration(QStringLiteral("frmReportViewer"),
                                     [] { return std::make_unique<frmReportViewer>(); });
}

frmReportViewer::frmReportViewer()
{
    setObjectName(QStringLiteral("frmReportViewer"));
}

void frmReportViewer::SetupUi()
{
    // The window is kept between previews and each builds its controls anew: it opens at its
    // made size, as a new one, with a size grip made again (the last one went with its controls)
    // and above the viewer, where a new window's first resize puts it.
    setWindowState(Qt::WindowNoState);
    setSizeGripEnabled(false);
    ui.setupUi(this);
    if (auto* grip = findChild<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly))
        grip->raise();
    setKeyPreview(true);
    ui.cmdEdit->Click = [this] { Unload(); };
    connect(ui.crViewer1, &report::ReportViewer::PrintButtonClicked, this,
            [this] { forms::RunEvent(this, [this] { crViewer1_PrintButtonClicked(); }); });
    // A failing print of the viewer's own button is shown like any handler's error.
    ui.crViewer1->setErrorHandler([](const rt::RuntimeError& e) {
        forms::MsgBox(e.description(), forms::vbCritical);
    });
}

void frmReportViewer::Form_Load()
{
    ui.crViewer1->setReportSource(modMain::rptCurrent());
    ui.crViewer1->Zoom(1);
    ui.crViewer1->setDisplayGroupTree(false);
    ui.crViewer1->setEnableGroupTree(false);
    ui.crViewer1->ViewReport();
    Form_Resize();
}

void frmReportViewer::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode == forms::vbKeyEscape)
        Unload();
}

void frmReportViewer::Form_Unload(int&)
{
    // The viewer lets go of the report too, so nothing holds it once the window has closed.
    ui.crViewer1->setReportSource(nullptr);
    modMain::rptCurrent().reset();
}

void frmReportViewer::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    if (IsLoaded())
        Form_Resize();
}

void frmReportViewer::Form_Resize()
{
    ui.crViewer1->setGeometry(0, 0, width(), height());
}

void frmReportViewer::crViewer1_PrintButtonClicked()
{
    ui.crViewer1->PrintReport();
    Unload();
}
