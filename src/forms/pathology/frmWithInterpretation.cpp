/*
 * Loads, saves and prints a free-text result together with its legend. Fill_Results either shows
 * the stored row or prepares a new result, with the server's time in the pickers and the legend
 * fetched by exam code. Save_Entries sends the texts to one procedure along with a logbook entry,
 * then saves the conforming pathologist within the same run. The request number in the shared
 * request context ties loading, saving and printing to the same result, so it has to be set before
 * any of them is called.
 */
#include "forms/pathology/frmWithInterpretation.h"

#include "ui_frmWithInterpretation.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmWithInterpretation"),
                                     [] { return std::make_unique<frmWithInterpretation>(); });
// The same set of date pairs serves the header options and Format_EntryDates in Save_Entries; a
// pair dropped here is dropped from both.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook;

} // namespace

frmWithInterpretation::frmWithInterpretation()
    : PathologyForm(QStringLiteral("frmWithInterpretation"),
                    {.family = ButtonFamily::First,
                     .variant = DriverVariants::C,
                     .sampleNumber = {.box = "txtAccNum",
                                      .message = kAccessionNumberMessage,
                                      .nextPicker = "dtSubmitted",
                                      .enter = SampleEnter::Check},
                     .pickersEnter = PickerEnter::Listed,
                     .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"},
                     .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmWithInterpretation>())
{
}

frmWithInterpretation::~frmWithInterpretation() = default;

void frmWithInterpretation::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    Setup_Doctors();
    m_ui->buttons->cmdSave().setToolTip(QStringLiteral("For Clerk"));
    setKeyPreview(true);
    // Moves the focus to the text of the chosen page: the legend on tab 1, the result on any
    // other. A box that is not visible is passed over, and the focus stays where it is.
    m_ui->sstbMain->Click = [this](int) {
        forms::RichTextBox& box = m_ui->sstbMain->Tab() == 1 ? *m_ui->rtfLegend : *m_ui->rtfResult;
        if (box.isVisible())
            box.setFocus(Qt::OtherFocusReason);
    };
}

void frmWithInterpretation::Form_Load()
{
    m_ui->sstbMain->setTab(0);
    Apply_StartupRights();
}

void frmWithInterpretation::Fill_Results()
{
    const RequestContext& c = modMain::ctx();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultWithInterpretation"), {c.strRequestNum});
    if (rs->EOF_()) {
        rs->Close();
        // Nothing is stored for this request yet, so there is no result to verify or print.
        Disable_VerifyAndPrint();
        // Read once, so that all six pickers show the same moment. The date and the time picker of
        // a pair each take the full value.
        const rt::Date moment = toMinute(modMain::Get_ServerDate());
        for (forms::DTPicker* p : {m_ui->dtReportDate, m_ui->dtSubmitted, m_ui->dtLRADate, m_ui->dtReportTime,
                                   m_ui->dtSubmittedTime, m_ui->dtLRATime})
            p->setValue(moment);
        // A new result starts with the legend kept for its exam code; if there is none, rtfLegend
        // is left as it is. A stored result shows the Interpretation column of its own row
        // instead.
        auto legend = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_BF_GetInterpretation"), {c.strExamCode});
        if (!legend->EOF_())
            m_ui->rtfLegend->setText(rt::TextOf(legend->Fields(QStringLiteral("Interpretation"))));
        legend->Close();
    } else {
        const auto field = [&rs](const char* name) { return rs->Fields(QLatin1String(name)); };
        m_ui->txtAccNum->setText(rt::TextOf(field("AccessionNum")));
        Show_StoredMoment(*m_ui->dtReportDate, *m_ui->dtReportTime, field("ResultDate"));
        Show_StoredMoment(*m_ui->dtSubmitted, *m_ui->dtSubmittedTime, field("samplesubmitted"));
        Show_StoredMoment(*m_ui->dtLRADate, *m_ui->dtLRATime, field("lratime"));
        m_ui->rtfLegend->setText(rt::TextOf(field("Interpretation")));
        m_ui->rtfResult->setText(rt::TextOf(field("Result")));
        m_ui->rtfInterpretation->setText(rt::TextOf(field("ResultInterpretation")));
        m_ui->txtSite->setText(rt::TextOf(field("site")));
        m_ui->txtSpecimen->setText(rt::TextOf(field("Specimen")));
        rs->Close();
    }
    // The conforming pathologist is loaded in both cases, once the recordsets are closed.
    Load_Conforme();
}

bool frmWithInterpretation::Save_Entries()
{
    const modMain::EntryDates d = modMain::Format_EntryDates(*this, kPairs);
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    // A copy, so the logbook entry and the procedure name the same request even if the shared
    // context changes during the run.
    const QString request = modMain::ctx().strRequestNum;
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        // The function ignores the mode it is given, because this procedure takes none: its values
        // begin with the request number.
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Logbook, m_ui->txtAccNum->Text()), [&](int) {
            // The remarks box is never shown: its value is always the empty text.
            modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_WithInterpretation"),
                                           {request, d.Submitted, d.Logbook, m_ui->txtAccNum->Text(), m_ui->rtfResult->Text(),
                                            QString(), m_ui->rtfLegend->Text(), m_ui->rtfInterpretation->Text(),
                                            m_ui->txtSite->Text(), m_ui->txtSpecimen->Text()});
        });
        // Follows the request within the same run, so the result is handed over before its
        // pathologist.
        Save_Conforme();
    });
}

void frmWithInterpretation::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    const QString title = QStringLiteral("CYTOLOGY Result");
    // Paper size "W" takes the full report with two values. Any other size takes the half-page
    // one, which needs the three values of the conforming pathologist as well, in this order.
    if (MedTechDialog().PaperSize() == QLatin1String("W"))
        Show_WindowReport(QStringLiteral("\\LabPrint_WithInterpretation.RPT"), {c.strAddress, c.strRequestNum}, {}, title);
    else
        Show_WindowReport(QStringLiteral("\\LabPrint_WithInterpretation_Half.RPT"),
                          {c.strAddress, c.strRequestNum, ConformeValue(), SignatureValue(), PathologistName()}, {}, title);
}
