#include "forms/bloodbank/frmABG.h"

#include "ui_frmABG.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/ReferenceValue.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmABG"), [] { return std::make_unique<frmABG>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edFinished;

} // namespace

frmABG::frmABG()
    : ResultForm(QStringLiteral("frmABG"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::B,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kAccessionNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check},
                  .apostropheFilter = false, // key preview is off here: the filter never ran
                  .enterMovesOn = {{"txtResults"}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"},
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmABG>())
{
}

frmABG::~frmABG() = default;

void frmABG::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // Save, Print and Verify, then the normal values, and Exit last.
    ResultButtons& b = *m_ui->buttons;
    int tab = b.FirstTabIndex();
    for (forms::CommandButton* button : {&b.cmdSave(), &b.cmdPrint(), &b.cmdVerify()})
        button->setTabIndex(tab++);
    forms::ControlArray<TextBox> txtResults(*this, QStringLiteral("txtResults"));
    for (int i = kFirstNormal; i <= kLastNormal; ++i)
        txtResults(i).setTabIndex(tab++);
    b.cmdExam().setTabIndex(tab);
}

void frmABG::Form_Load()
{
    Load_DefaultValues();
    Apply_StartupRights();
}

void frmABG::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    // By the box's own index; a box without a value keeps its design text.
    forms::ControlArray<TextBox> txtResults(*this, QStringLiteral("txtResults"));
    for (int i = kFirstNormal; i <= kLastNormal; ++i)
        if (const std::optional<QString> value = Load_ReferenceValue(QStringLiteral("Lab_Load_ABGValues"), i))
            txtResults(i).setText(*value);
}

void frmABG::Fill_Results()
{
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row) {
        Disable_VerifyAndPrint();
        Set_PickersToNow(kPairs);
        return;
    }
    // The time finished is kept as the LRA moment.
    Show_HcodeHeader(*row, modMain::edFinished);
    m_ui->rtfComments->setText(row->Result(20));
    forms::ControlArray<TextBox> txtResults(*this, QStringLiteral("txtResults"));
    for (int i = 0; i < kBoxes; ++i)
        txtResults(i).setText(row->Result(ResultColumn(i)));
}

bool frmABG::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    forms::ControlArray<TextBox> txtResults(*this, QStringLiteral("txtResults"));
    // One transaction: a failing statement leaves neither the logbook row nor the result.
    return modMain::Run_Save({}, [&](modMain::SaveRun& run) {
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber), [&](int SaveMode) {
            rt::VariantList values{SaveMode, request, d.Submitted, d.Finished, sampleNumber};
            for (int i = 0; i < kBoxes; ++i)
                values.emplace_back(txtResults(i).Text());
            values.emplace_back(m_ui->rtfComments->Text());
            const rt::VariantList reported = modMain::Format_ReportMoment(*this);
            values.insert(values.end(), reported.begin(), reported.end());
            modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_ABG"), values);
        });
    });
}

void frmABG::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_abg.RPT"), {c.strTitle.toUpper(), c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("Blood Gas Result"));
}
