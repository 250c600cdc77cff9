#include "forms/microbiology/frmAfb.h"

#include "ui_frmAfb.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

#include <QTimer>

using namespace qm;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmAfb"), [] { return std::make_unique<frmAfb>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kSavedPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kRemarksColumn = 20;

} // namespace

frmAfb::frmAfb()
    : ResultForm(QStringLiteral("frmAfb"),
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check},
                  .enterMovesOn = {{"txtResult"}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate"},
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs, .shown = false},
                  .rights = {.setButtons = false, .checkRights = false}}),
      m_ui(std::make_unique<Ui::frmAfb>())
{
}

frmAfb::~frmAfb() = default;

bool frmAfb::GradesByOilImmersion(const QString& SpecimenID)
{
    return SpecimenID == QLatin1String("0") || SpecimenID == QLatin1String("3") || SpecimenID == QLatin1String("21");
}

void frmAfb::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setWindowFlag(Qt::FramelessWindowHint);
    m_ui->cboReagent->Click = [this] { m_reagents.Get_ReagentCode(); };
    // Enter in a filled sample number goes on past the submitted date, to its time: the Tab
    // follows the check's move. An empty one stays after the one message.
    TextBox& acc = *m_ui->txtAccNum;
    acc.KeyDown = [this, &acc, check = acc.KeyDown](int& KeyCode, int Shift) {
        const bool enter = KeyCode == forms::vbKeyReturn;
        if (check)
            check(KeyCode, Shift);
        if (enter && !rt::Trim(acc.Text()).isEmpty())
            QTimer::singleShot(0, this, [this] { SendTab(); });
    };
    // Save first, then the two of the frame, then Exit; the AFB RESULT box only after them.
    ResultButtons& b = *m_ui->buttons;
    int tab = b.FirstTabIndex();
    for (forms::CommandButton* button : {&b.cmdSave(), &b.cmdVerify(), &b.cmdPrint(), &b.cmdExam()})
        button->setTabIndex(tab++);
}

void frmAfb::Form_Load()
{
    const bool oil = GradesByOilImmersion(modMain::ctx().strSpecimenID);
    m_ui->frLegendEta->setVisible(oil);
    m_ui->frLegend->setVisible(!oil);
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->Label3_0, m_ui->txtResult_1, m_ui->Label3_1, m_ui->txtResult_2})
        row->setVisible(oil);
    m_reagents.Setup_Reagent();
    Apply_StartupRights();
}

void frmAfb::Fill_Results()
{
    Fill_ResultHeader();
    const RequestContext& c = modMain::ctx();
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(c.strRequestNum);
    if (!row) {
        Set_PickersToNow(kPairs);
        txtResult(0).setText(c.strSpecimen);
        return;
    }
    Show_HcodeHeader(*row, modMain::edLogbook);
    m_ui->rtfComments->setText(row->Result(kRemarksColumn));
    for (int k = 0; k < kBoxes; ++k)
        txtResult(k).setText(row->Result(k + 1));
    // The exam's method now, not a saved one.
    m_ui->TxtMethod->setText(c.strMethod);
    const rt::Date saved = c.dtResultFinished;
    const rt::Date finished = saved == rt::Date() ? PickerMoment() : saved;
    m_ui->dtFinishedDate->setValue(finished);
    m_ui->dtFinishedTime->setValue(finished);
    m_reagents.Show_Recorded();
}

bool frmAfb::Save_Entries()
{
    const RequestContext& c = modMain::ctx();
    const QString request = c.strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(kSavedPairs);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    const modMain::SaveOptions options{.recordsVerification = true,
                                       .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Logbook, sampleNumber), [&](int SaveMode) {
            // A request saved before keeps who saved it again.
            if (SaveMode == 1)
                modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_ResultSaveLastEdit"),
                                               {request, c.strEmployeeCode});
            rt::VariantList values{SaveMode, request, d.Submitted, d.Logbook, sampleNumber};
            for (int k = 0; k < kBoxes; ++k)
                values.emplace_back(txtResult(k).Text());
            values.emplace_back(m_ui->rtfComments->Text());
            values.emplace_back(m_ui->TxtMethod->Text());
            values.emplace_back(d.Finished);
            modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_Save_AFB"), values);
        });
        m_reagents.Save_Reagent_Usage();
    });
}

void frmAfb::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Afb.RPT"), {c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("AFB Result"));
}
