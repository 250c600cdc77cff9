/*
 * Describes the fecalysis window to the shared GenericRowForm, which carries out the saving and
 * the report display. The settings given to the constructor say how Enter and the pickers behave,
 * and kRow maps the controls to columns of the saved row. SetupUi has to build the controls before
 * Form_Load can fill the pickers and lists; Save_Entries then sends what they hold. The current
 * request comes from the shared context, modMain::ctx().
 */
#include "forms/microscopy/frmFecalysis.h"

#include "ui_frmFecalysis.h"

#include "entry/modMain.h"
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

// A bit mask of date and time pairs. The header settings and Load_DefaultValues both use it, so a
// pair added here is also set to the current time on opening.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// The ten lists fill columns 1 to 10, so txtOther(0) starts at 11 and txtOther(3) ends at 14.
// Raising kLists without moving this start would make lists and boxes overlap.
constexpr int kFirstBoxColumn = 11;
constexpr int kCommentsColumn = 20;

// The lists, the other findings, remarks and the method.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_Fecalysis"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("xCbo", 0, frmFecalysis::kLists, 1),
                                             row::Elements("txtOther", 0, frmFecalysis::kBoxes, kFirstBoxColumn),
                                             row::Field("rtfComments", kCommentsColumn), row::Field("TxtMethod"),
                                             row::Finished}),
                      .requestMethodAndFinished = true};

} // namespace

frmFecalysis::frmFecalysis()
    : GenericRowForm(QStringLiteral("frmFecalysis"),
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
                      .header = {.pairs = kPairs}},
                     kRow),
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
    // Only the display changes: kRow names its controls by array and index, so hiding the frame
    // takes no column out of the save.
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

bool frmFecalysis::Save_Entries()
{
    // The verifier reaches the database through the signatories dialog, as for the stool exam.
    return Save_Row({});
}

void frmFecalysis::Print_Result()
{
    // The report gets the address and the request number, in this order, and none of the findings
    // on the screen.
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Fecalysis.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
