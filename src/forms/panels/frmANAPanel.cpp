/*
 * Loads one request's saved row into fifteen text boxes, sends the boxes back as one procedure
 * call and shows the request's report. Loading reads a named column for each box and saving sends
 * the boxes by position, so a box's index ties its column to its place among the arguments. The
 * request number is read from the shared request context at each step, with no copy kept in the
 * window. Loading does not clear the boxes: without a saved row they stay as they were.
 */
#include "forms/panels/frmANAPanel.h"

#include "ui_frmANAPanel.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmANAPanel"), [] { return std::make_unique<frmANAPanel>(); });

// Used by both the header options and the start-up call, so the two cover the same pickers. A save
// asks for the submitted and finished pairs alone, the two that go into the logbook entry.
constexpr int kPairs = modMain::edReported | modMain::edLogbook | modMain::edSubmitted | modMain::edFinished;

// The saved columns of txtResult(0) to txtResult(14), in the save procedure's order.
const char* const kColumns[frmANAPanel::kBoxes] = {
    "NSubstrate", "NResult",   "NPattern",  "NTiter",   "DSubstrate", "DResult",   "DTiter", "Sci70Result",
    "JO1Result",  "SSAResult", "SSBResult", "SmResult", "RNPResult",  "Others",    "LEPrep"};

} // namespace

frmANAPanel::frmANAPanel()
    : ResultForm(QStringLiteral("frmANAPanel"),
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A,
                  .apostropheFilter = false,
                  .enterMovesOn = {{"txtResult"}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtLRADate", "dtLRATime"},
                  .releaseConnSettings = true,
                  .exitOnEscape = true,
                  .header = {.pairs = kPairs, .shown = false, .clock = PickerClock::Workstation},
                  .rights = {.setButtons = false, .checkRights = false}}),
      m_ui(std::make_unique<Ui::frmANAPanel>())
{
}

// Defined here because the header only forward-declares the Ui class, and destroying the
// unique_ptr needs the complete type.
frmANAPanel::~frmANAPanel() = default;

void frmANAPanel::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // Save comes first here, then Print, Verify and Exit.
    ResultButtons& b = *m_ui->buttons;
    // The numbers run on from the group's first index: if that is 20, the four buttons get 20, 21,
    // 22 and 23 in the order listed.
    int tab = b.FirstTabIndex();
    for (forms::CommandButton* button : {&b.cmdSave(), &b.cmdPrint(), &b.cmdVerify(), &b.cmdExam()})
        button->setTabIndex(tab++);
}

void frmANAPanel::Form_Load()
{
    Set_PickersToNow(kPairs);
    Apply_StartupRights();
}

void frmANAPanel::Fill_Results()
{
    Fill_ResultHeader();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultANAPanel"),
                                             {modMain::ctx().strRequestNum});
    // State 1 is an open recordset. Without one there are no rows to read and nothing to close.
    if (rs->State() != 1)
        return;
    if (!rs->EOF_()) {
        forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
        for (int i = 0; i < kBoxes; ++i)
            txtResult(i).setText(rt::TextOf(rs->Fields(QLatin1String(kColumns[i]))));
    }
    rs->Close();
}

bool frmANAPanel::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    // The arguments go by position: the request number, then boxes 0 to 14, sixteen values in all.
    // An empty box still sends its empty text, since leaving it out would shift the values after
    // it.
    rt::VariantList values{request};
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    for (int i = 0; i < kBoxes; ++i)
        values.emplace_back(rt::Trim(txtResult(i).Text()));

    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Save_OneStatement(options, modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber),
                                      QStringLiteral("LABORATORY..LAB_Save_ANAPanel"), values);
}

void frmANAPanel::Print_Result()
{
    Show_WindowReport(QStringLiteral("\\ANAPanel.rpt"), {modMain::ctx().strRequestNum}, {}, QStringLiteral("ANA PANEL"));
}
