#include "forms/microscopy/frmBodyFluid.h"

#include "ui_frmBodyFluid.h"

#include "entry/modMain.h"
#include "forms/common/ReferenceValue.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::TextBox;
using forms::twipsToPixels;

namespace {

const com::Registration registration(QStringLiteral("frmBodyFluid"), [] { return std::make_unique<frmBodyFluid>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kFirstReferenceColumn = 15, kRemarksColumn = 20;
// Reference value 5 would fall on the remarks' column; it has one of its own.
constexpr int kReference5Column = 29;

void place(QWidget& w, int topTwips, int heightTwips)
{
    w.setGeometry(w.x(), twipsToPixels(topTwips), w.width(), twipsToPixels(heightTwips));
}

// Every row travels, those the layout hides included, then its reference values, remarks and
// the method.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_BodyFluids"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("txtResult", 0, frmBodyFluid::kRows, 1),
                                             row::Elements("txtNValue", 0, frmBodyFluid::kRows, &frmBodyFluid::ReferenceColumn),
                                             row::Field("txtRemarks", kRemarksColumn), row::Field("TxtMethod"),
                                             row::Finished}),
                      .savedHeaderFirst = true};

} // namespace

int frmBodyFluid::ReferenceColumn(int row)
{
    const int column = kFirstReferenceColumn + row;
    return column == kRemarksColumn ? kReference5Column : column;
}

frmBodyFluid::frmBodyFluid()
    : GenericRowForm(QStringLiteral("frmBodyFluid"),
                     {.family = ButtonFamily::First,
                      .variant = DriverVariants::B,
                      .sampleNumber = {.box = "txtAccNum",
                                       .message = kSampleNumberMessage,
                                       .nextPicker = "dtSubmittedTime",
                                       .enter = SampleEnter::Tab},
                      .apostropheFilter = false, // key preview is off here: the filter never ran
                      .enterMovesOn = {{"TxtMethod"}, {"txtResult", EnterMove::KeyPress}},
                      .pickersEnter = PickerEnter::Listed,
                      .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRATime", "dtFinishedDate", "dtFinishedTime"},
                      .pickerChecks = PickerChecks::AgainstReport,
                      .releaseConnSettings = true,
                      // The saved header only feeds the finished moment; the rest comes from the row.
                      .header = {.pairs = kPairs, .shown = false}},
                     kRow),
      m_ui(std::make_unique<Ui::frmBodyFluid>())
{
}

frmBodyFluid::~frmBodyFluid() = default;

void frmBodyFluid::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // Save comes right after the remarks, before the med-tech buttons.
    m_ui->buttons->cmdSave().setTabIndex(m_ui->txtRemarks->TabIndex() + 1);
}

void frmBodyFluid::Form_Load()
{
    Setup_SectionLayout();
    Load_DefaultValues();
    Apply_StartupRights();
}

void frmBodyFluid::Setup_SectionLayout()
{
    const bool hematology = rt::Trim(modMain::ctx().strLabSection) == QLatin1String("HEMATOLOGY");
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    QWidget& before = Control(QStringLiteral("Label7"), 0);
    QWidget& after = Control(QStringLiteral("Label9"), 0);
    place(before, hematology ? 420 : 1020, hematology ? 765 : 615);
    place(after, hematology ? 1170 : 1620, hematology ? 765 : 615);
    place(txtResult(2), hematology ? 420 : 1020, hematology ? 765 : 615);
    place(txtResult(3), hematology ? 1170 : 1620, hematology ? 765 : 615);
    // The boxes of rows 0 and 1 stay where they are, under the appearance-before box.
    txtResult(2).raise();
    for (const char* label : {"Label3", "Label5", "Label11_0", "Label15_0", "Label9_1", "Label11_1", "Label13_1"})
        Control(QLatin1String(label)).setVisible(!hematology);
    for (int row : {11, 12, 13, 4, 5})
        txtResult(row).setVisible(!hematology);
}

void frmBodyFluid::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    // By the row's index; a row without a value keeps its box empty.
    forms::ControlArray<TextBox> txtNValue(*this, QStringLiteral("txtNValue"));
    for (int i = 0; i < kRows; ++i)
        if (const std::optional<QString> value = Load_ReferenceValue(QStringLiteral("LABORATORY..Lab_Load_BodyFluidValues"), i))
            txtNValue(i).setText(*value);
}

void frmBodyFluid::Show_SavedRow(const HcodeResultRow&)
{
    // The request's method now, and the finished moment of the saved header.
    m_ui->TxtMethod->setText(modMain::ctx().strMethod);
    Show_SavedFinished();
}

bool frmBodyFluid::Save_Entries()
{
    return Save_Row({});
}

void frmBodyFluid::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_BodyFluid.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
