#include "forms/microscopy/frmSpermCount.h"

#include "ui_frmSpermCount.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "forms/microscopy/SemenFrame.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

using namespace qm;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmSpermCount"), [] { return std::make_unique<frmSpermCount>(); });

constexpr int kRemarksColumn = 20;

void Run_Statement(const QString& procedure, const rt::VariantList& values)
{
    auto rs = modMain::cnLab().CallProcedure(procedure, values);
    if (rs->State() == 1)
        rs->Close();
}

} // namespace

frmSpermCount::frmSpermCount()
    : ResultForm(QStringLiteral("frmSpermCount"), SemenFrame(DriverVariants::B1, {"txtResult"})),
      m_ui(std::make_unique<Ui::frmSpermCount>())
{
}

frmSpermCount::~frmSpermCount() = default;

void frmSpermCount::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
}

void frmSpermCount::Form_Load()
{
    Set_PickersToNow(kSemenFramePairs);
    Apply_StartupRights();
}

void frmSpermCount::Fill_Results()
{
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row)
        return;
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    for (int k = 0; k < kFindings; ++k)
        txtResult(k).setText(row->Result(k + 1));
    m_ui->rtfComments->setText(row->Result(kRemarksColumn));
    Show_HcodeHeader(*row, modMain::edLogbook);
    // The method and the finished moment are the request's, not the saved row's.
    Show_RequestMethodAndFinished();
}

QString frmSpermCount::Result_Summary()
{
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    forms::ControlArray<forms::Label> lblResult(*this, QStringLiteral("lblResult"));
    QString summary;
    for (int i = 0; i < kFindings; ++i)
        if (!rt::Trim(txtResult(i).Text()).isEmpty())
            summary += lblResult(i).Caption() + QLatin1Char('=') + txtResult(i).Text() + QStringLiteral("; ");
    return summary + QStringLiteral("Remarks: ") + m_ui->rtfComments->Text() + QStringLiteral("; ");
}

bool frmSpermCount::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    rt::VariantList values{0, request, d.Submitted, d.Logbook, sampleNumber};
    for (int k = 0; k < kFindings; ++k)
        values.emplace_back(txtResult(k).Text());
    values.emplace_back(m_ui->rtfComments->Text());
    values.emplace_back(m_ui->TxtMethod->Text());
    values.emplace_back(d.Finished);
    const QString summary = Result_Summary();
    // The verifier is the one chosen for this request, never one left from another request.
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        Run_Statement(QStringLiteral("Lab_DeleteDump_ResultSummary"), {request});
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber), [&](int SaveMode) {
            values[0] = SaveMode;
            Run_Statement(QStringLiteral("Laboratory..Lab_Save_SpermCount"), values);
            Run_Statement(QStringLiteral("Lab_SaveDump_ResultSummary"), {request, summary});
        });
    });
}

void frmSpermCount::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_SpermCount.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
