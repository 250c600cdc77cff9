/*
 * Saves typed findings as one row and keeps a text summary of them beside it. The row goes through
 * kRow, while the summary is handled by two further procedures that Save_Entries hooks into
 * Save_Row. With no pick lists to bind, opening only sets the pickers to now and applies the
 * rights. Result_Summary pairs boxes with labels by index, which makes the captions on the form
 * part of the stored text.
 */
#include "forms/microscopy/frmSpermCount.h"

#include "ui_frmSpermCount.h"

#include "entry/modMain.h"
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

// Runs a procedure for its effect alone: any rows are dropped unread. Close is called only when
// State is 1 and skipped in any other state.
void Run_Statement(const QString& procedure, const rt::VariantList& values)
{
    auto rs = modMain::cnLab().CallProcedure(procedure, values);
    if (rs->State() == 1)
        rs->Close();
}

// The findings, remarks and the method.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_SpermCount"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("txtResult", 0, frmSpermCount::kFindings, 1),
                                             row::Field("rtfComments", kRemarksColumn), row::Field("TxtMethod"),
                                             row::Finished}),
                      .disableWithoutRow = false,
                      .requestMethodAndFinished = true};

} // namespace

frmSpermCount::frmSpermCount()
    : GenericRowForm(QStringLiteral("frmSpermCount"), SemenFrame(DriverVariants::B1, {"txtResult"}), kRow),
      m_ui(std::make_unique<Ui::frmSpermCount>())
{
}

// Defined here because the header only forward-declares Ui::frmSpermCount, and unique_ptr needs
// the full type to delete it.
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

QString frmSpermCount::Result_Summary()
{
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    forms::ControlArray<forms::Label> lblResult(*this, QStringLiteral("lblResult"));
    QString summary;
    // Blank is judged on the trimmed text, but the text goes in as typed. If lblResult(0) reads
    // Volume, its box holds 2.5 and all else is empty, the result is "Volume=2.5; Remarks: ; ".
    for (int i = 0; i < kFindings; ++i)
        if (!rt::Trim(txtResult(i).Text()).isEmpty())
            summary += lblResult(i).Caption() + QLatin1Char('=') + txtResult(i).Text() + QStringLiteral("; ");
    return summary + QStringLiteral("Remarks: ") + m_ui->rtfComments->Text() + QStringLiteral("; ");
}

bool frmSpermCount::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    // Built before Save_Row starts, so the summary holds the findings as they stood at that point.
    // Both hooks capture these locals by reference and may therefore only run before Save_Entries
    // returns.
    const QString summary = Result_Summary();
    // The verifier is the one chosen for this request, never one left from another request.
    return Save_Row({.recordsVerification = true, .verify = mVerify},
                    {.beforeRequest = [&] { Run_Statement(QStringLiteral("Lab_DeleteDump_ResultSummary"), {request}); },
                     .afterStatement = [&](int) { Run_Statement(QStringLiteral("Lab_SaveDump_ResultSummary"), {request, summary}); }});
}

void frmSpermCount::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_SpermCount.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
