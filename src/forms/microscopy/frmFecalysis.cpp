#include "forms/microscopy/frmFecalysis.h"

#include "ui_frmFecalysis.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/PickLists.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using family::combo2002;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmFecalysis"), [] { return std::make_unique<frmFecalysis>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kFirstBoxColumn = 11;
constexpr int kCommentsColumn = 20;

} // namespace

frmFecalysis::frmFecalysis()
    : ResultForm(QStringLiteral("frmFecalysis"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::B,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmittedTime",
                                   .enter = SampleEnter::Tab},
                  .enterMovesOn = {{"TxtMethod"}, {"xCbo", EnterMove::KeyPress}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRATime", "dtFinishedDate", "dtFinishedTime"},
                  .pickerChecks = PickerChecks::AgainstReport,
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmFecalysis>())
{
}

frmFecalysis::~frmFecalysis() = default;

void frmFecalysis::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
}

void frmFecalysis::Form_Load()
{
    Load_DefaultValues();
    m_ui->Frame2->setVisible(false);
    Apply_StartupRights();
    // Shown for the record; picking in it loads nothing, and the grid below stays empty.
    m_reagents.Setup_Reagent();
}

void frmFecalysis::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    Bind_PickLists(*this, QStringLiteral("Lab_Load_FecalysisValues"), {.array = "xCbo", .clearUnlessExam106 = true});
}

void frmFecalysis::Fill_Results()
{
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row) {
        Disable_VerifyAndPrint();
        return;
    }
    m_ui->rtfComments->setText(row->Result(kCommentsColumn));
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (int i = 0; i < kLists; ++i)
        xCbo(i).setSelectedText(row->Result(i + 1));
    forms::ControlArray<TextBox> txtOther(*this, QStringLiteral("txtOther"));
    for (int k = 0; k < kBoxes; ++k)
        txtOther(k).setText(row->Result(kFirstBoxColumn + k));
    Show_HcodeHeader(*row, modMain::edLogbook);
    Show_RequestMethodAndFinished();
}

bool frmFecalysis::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    rt::VariantList values{request, d.Submitted, d.Logbook, sampleNumber};
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (int i = 0; i < kLists; ++i)
        values.emplace_back(xCbo(i).SelectedText());
    forms::ControlArray<TextBox> txtOther(*this, QStringLiteral("txtOther"));
    for (int k = 0; k < kBoxes; ++k)
        values.emplace_back(txtOther(k).Text());
    values.insert(values.end(), {m_ui->rtfComments->Text(), m_ui->TxtMethod->Text(), d.Finished});
    // The verifier reaches the database through the signatories dialog, as for the stool exam.
    return modMain::Save_OneStatement({}, modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber),
                                      QStringLiteral("Laboratory..Lab_Save_Fecalysis"), values,
                                      modMain::SaveModeArgument::First);
}

void frmFecalysis::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Fecalysis.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
