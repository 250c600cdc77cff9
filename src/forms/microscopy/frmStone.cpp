#include "forms/microscopy/frmStone.h"

#include "ui_frmStone.h"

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

const com::Registration registration(QStringLiteral("frmStone"), [] { return std::make_unique<frmStone>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kFirstListColumn = 4;

} // namespace

frmStone::frmStone()
    : ResultForm(QStringLiteral("frmStone"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::B,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmittedTime",
                                   .enter = SampleEnter::Tab},
                  .apostropheFilter = false,
                  .enterMovesOn = {{"TxtMethod"}, {"xCbo", EnterMove::KeyPress}},
                  .pickersEnter = PickerEnter::Listed,
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmStone>())
{
}

frmStone::~frmStone() = default;

void frmStone::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
}

void frmStone::Form_Load()
{
    Load_DefaultValues();
    // The med-tech frame off for clerks (MT_Rights), then Set_Buttons and Check_Rights.
    Apply_StartupRights();
}

void frmStone::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    Bind_PickLists(*this, QStringLiteral("Lab_Load_StoneValues"), {.array = "xCbo", .clearUnlessExam106 = true});
}

void frmStone::Fill_Results()
{
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row) {
        Disable_VerifyAndPrint();
        return;
    }
    m_ui->rtfComments->setText(row->Result(20));
    forms::ControlArray<TextBox> txtValues(*this, QStringLiteral("txtValues"));
    for (int k = 0; k < kBoxes; ++k)
        txtValues(k).setText(row->Result(k + 1));
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (int k = 0; k < kLists; ++k)
        xCbo(k).setSelectedText(row->Result(k + kFirstListColumn));
    Show_HcodeHeader(*row, modMain::edLogbook);
    Show_RequestMethodAndFinished();
}

bool frmStone::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    rt::VariantList values{request, d.Submitted, d.Logbook, sampleNumber};
    forms::ControlArray<TextBox> txtValues(*this, QStringLiteral("txtValues"));
    for (int k = 0; k < kBoxes; ++k)
        values.emplace_back(txtValues(k).Text());
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (int k = 0; k < kLists; ++k)
        values.emplace_back(xCbo(k).SelectedText());
    values.insert(values.end(), {m_ui->rtfComments->Text(), m_ui->TxtMethod->Text(), d.Finished});
    // The verifier is the one chosen for this request, never one left from another request.
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify};
    return modMain::Save_OneStatement(options, modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber),
                                      QStringLiteral("Laboratory..Lab_Save_StoneAnalysis"), values,
                                      modMain::SaveModeArgument::First);
}

void frmStone::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_StoneAnalysis.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
