#include "forms/panels/frmExecutive.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "ui_frmExecutive.h"

namespace {

const qm::com::Registration registration(QStringLiteral("frmExecutive"), [] { return std::make_unique<frmExecutive>(); });

const ExecutivePanelLayout kLayout{
    .testList = "LABORATORY..sp_Search_ExecutivePanel",
    .savedRows = "LABORATORY..Lab_GetResultExecutivePanel",
    .widths = {0, 0, 3500, 0, 0, 0, 1200, 1000, 1000, 825, 825, 900},
    .editable = {9, 10, 11},
    .rowsTable = "Laboratory..tbLABResultExecutivePanel",
    .rowProcedure = "LAB_Save_ResultExecutivePanel",
    .sent = {0, 1, 9, 10, 11},
    .cbcProcedure = "Lab_Save_ResultExecutiveCBC",
    .cbcBoxes = 16,
    .stool = true,
    .reportFile = "\\ExecutivePanel.rpt",
    .reportTitle = "Executive Panel",
};

} // namespace

frmExecutive::frmExecutive() : ExecutivePanelForm(QStringLiteral("frmExecutive"), kLayout), ui(std::make_unique<Ui::frmExecutive>()) {}

frmExecutive::~frmExecutive() = default;

QString frmExecutive::PackageExamID(int intResult)
{
    static const char* const packages[] = {"275", "276", "271", "274"};
    return intResult >= 0 && intResult < 4 ? QLatin1String(packages[intResult]) : QString();
}

void frmExecutive::SetupUi()
{
    ui->setupUi(this);
    Setup_Panel();
    auto& grid = *ui->grdTest;
    grid.EnterCell = [this, &grid] { Editable(grid.Col()) ? Editor().Place() : Editor().Release(); };
    grid.LeaveCell = [this] { Editor().Release(); };
    // Enter ends the value typed over a cell and goes on to the next row: without it, a second
    // value typed after Enter joined the first in one cell ("130" Enter "250" gave "130250").
    ui->txtEntry->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == qm::forms::vbKeyReturn)
            Move_EditorRows(1);
    };
    ui->txtEntry->LostFocus = [this] { Editor().Commit(); };
}

void frmExecutive::Form_Load()
{
    Start_Panel([] {
        // Chosen for this request alone: an index without a package never falls back on the
        // package of the request before.
        RequestContext& c = modMain::ctx();
        c.strPackageExamID = PackageExamID(c.intResultIndex);
    });
}

QString frmExecutive::ExamID() const { return modMain::ctx().strPackageExamID; }
