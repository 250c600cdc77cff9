/*
 * Supplies the shared panel window with its procedures, columns and key handling, and leaves
 * loading, saving and printing to the base class. At start-up the base class calls back to hide
 * unused tabs just before it binds the test list. Typed results pass through one floating text
 * box, placed over a cell of the editable column and committed when it loses focus or moves on.
 */
#include "forms/panels/frmPanel.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"
#include "ui_frmPanel.h"

using namespace qm;

namespace {

const qm::com::Registration registration(QStringLiteral("frmPanel"), [] { return std::make_unique<frmPanel>(); });

// The single column typed into. It is also sent on a save, after columns 0 and 1, so both lists in
// the layout use this constant.
constexpr int kResultColumn = 6;
constexpr int kCbcTab = 1;
constexpr int kUrinalysisTab = 2;
constexpr int kKeyReturn = 13;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

const ExecutivePanelLayout kLayout{
    .testList = "LABORATORY..sp_Search_OtherPanel",
    .savedRows = "LABORATORY..Lab_GetResultOtherPanel",
    .widths = {0, 0, 3500, 0, 0, 0, 3000, 3000, 1500, 1500},
    .editable = {kResultColumn},
    .rowsTable = "Laboratory..tbLABResultOtherPanel",
    .rowProcedure = "LAB_Save_ResultOtherPanel",
    .sent = {0, 1, kResultColumn},
    .cbcProcedure = "Lab_Save_ResultPanelCBC",
    .cbcBoxes = 21,
    .stool = false,
    .reportFile = "\\OtherPanel.rpt",
    .reportTitle = "Panel",
};

} // namespace

frmPanel::frmPanel() : ExecutivePanelForm(QStringLiteral("frmPanel"), kLayout), ui(std::make_unique<Ui::frmPanel>()) {}

frmPanel::~frmPanel() = default;

void frmPanel::SetupUi()
{
    ui->setupUi(this);
    Setup_Panel();
    auto& grid = *ui->grdTest;
    // Used for clicks as well as cell entry, so a click on the cell that is already current can
    // bring the box back.
    const auto place = [this, &grid] { Editable(grid.Col()) ? Editor().Place() : Editor().Release(); };
    grid.Click = place;
    grid.EnterCell = place;
    ui->txtEntry->KeyDown = [this](int& KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    ui->txtEntry->LostFocus = [this] { Editor().Commit(); };
}

void frmPanel::Form_Load()
{
    Start_Panel([this] { Hide_Tabs(); });
}

void frmPanel::Hide_Tabs()
{
    // Tabs are only ever hidden here. Exams 284 and 285 lose both, 589 and 590 lose urinalysis
    // alone, and other exams keep the tabs as designed.
    const QString exam = TestListExamID();
    auto& tabs = *ui->SSTab2;
    if (exam == QLatin1String("284") || exam == QLatin1String("285")) {
        tabs.setTabVisible(kCbcTab, false);
        tabs.setTabVisible(kUrinalysisTab, false);
    } else if (exam == QLatin1String("589") || exam == QLatin1String("590")) {
        tabs.setTabVisible(kUrinalysisTab, false);
    }
}

void frmPanel::txtEntry_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Move_EditorRows stores the typed text before moving, and does not go beyond the first or
    // last row.
    if (KeyCode == kKeyReturn || KeyCode == kKeyDown)
        Move_EditorRows(1);
    else if (KeyCode == kKeyUp)
        Move_EditorRows(-1);
}

// The host's ID as given; only the test list and the tabs go by the trimmed one.
QString frmPanel::ExamID() const { return modMain::ctx().strExamID; }
// Trimming makes an ID of blanks count as no exam, and lets "284 " match in Hide_Tabs.
QString frmPanel::TestListExamID() const { return rt::Trim(modMain::ctx().strExamID); }
