#include "forms/microscopy/frmUrineWright.h"

#include "ui_frmUrineWright.h"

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
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using family::combo2002;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmUrineWright"), [] { return std::make_unique<frmUrineWright>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook;
constexpr int kFirstBoxColumn = 3;

} // namespace

frmUrineWright::frmUrineWright()
    : ResultForm(QStringLiteral("frmUrineWright"),
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A2,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kAccessionNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check},
                  .apostropheFilter = false, // key preview is off here: the filter never ran
                  .enterMovesOn = {{"txtResults"}, {"xCbo", EnterMove::KeyPress}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"},
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs},
                  .rights = {.setButtons = false, .checkRights = false}}),
      m_ui(std::make_unique<Ui::frmUrineWright>())
{
}

frmUrineWright::~frmUrineWright() = default;

void frmUrineWright::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    ResultButtons& b = *m_ui->buttons;
    int tab = b.FirstTabIndex();
    for (forms::CommandButton* button : {&b.cmdSave(), &b.cmdPrint(), &b.cmdVerify(), &b.cmdExam()})
        button->setTabIndex(tab++);
}

void frmUrineWright::Form_Load()
{
    Load_DefaultValues();
    Apply_StartupRights();
}

void frmUrineWright::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    // The lists keep their design texts, "Yellow" and "Clear".
    Bind_PickLists(*this, QStringLiteral("Lab_Load_UrinalysisValues"), {.array = "xCbo"});
}

void frmUrineWright::Fill_Results()
{
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row) {
        Set_PickersToNow(kPairs);
        return;
    }
    Show_HcodeHeader(*row, modMain::edLogbook);
    m_ui->rtfComments->setText(row->Result(20));
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (int i = 0; i < kLists; ++i)
        xCbo(i).setSelectedText(row->Result(i + 1));
    forms::ControlArray<TextBox> txtResults(*this, QStringLiteral("txtResults"));
    for (int i = 0; i < kBoxes; ++i)
        txtResults(i).setText(row->Result(kFirstBoxColumn + i));
}

bool frmUrineWright::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edLogbook);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    forms::ControlArray<TextBox> txtResults(*this, QStringLiteral("txtResults"));
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Logbook, sampleNumber), [&](int SaveMode) {
            rt::VariantList values{SaveMode, request, d.Submitted, d.Logbook, sampleNumber};
            for (int i = 0; i < kLists; ++i)
                values.emplace_back(xCbo(i).SelectedText());
            for (int i = 0; i < kBoxes; ++i)
                values.emplace_back(txtResults(i).Text());
            const rt::VariantList reported = modMain::Format_ReportMoment(*this);
            values.insert(values.end(), reported.begin(), reported.end());
            values.emplace_back(m_ui->rtfComments->Text());
            modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_UrineWright"), values);
        });
    });
}

void frmUrineWright::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_UrineWright.RPT"),
                      {c.strTitle.toUpper(), c.strAddress, c.strEmployeeName, c.strPathologist, c.strRequestNum}, {},
                      QStringLiteral("Urine Wright Result"), true);
}
