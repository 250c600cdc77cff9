/*
 * Configures the urinary stone window on top of GenericRowForm, which supplies the saving and the
 * report display. Text boxes and pick lists share one run of columns in the saved row, boxes
 * first. On opening, the pickers are set and the lists bound before the rights are applied. A save
 * sends the controls named in kRow together with the verifier held in mVerify.
 */
#include "forms/microscopy/frmStone.h"

#include "ui_frmStone.h"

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

const com::Registration registration(QStringLiteral("frmStone"), [] { return std::make_unique<frmStone>(); });

// The header settings and Set_PickersToNow both take this mask, which keeps them on the same
// pairs.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;

// The appearance boxes (the size box hidden among them), the constituents, remarks and method.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_StoneAnalysis"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("txtValues", 0, frmStone::kBoxes, 1),
                                             row::Elements("xCbo", 0, frmStone::kLists, 4),
                                             row::Field("rtfComments", 20), row::Field("TxtMethod"), row::Finished}),
                      .requestMethodAndFinished = true};

} // namespace

// kRow, handed to the base here, puts txtValues(0) to txtValues(2) in columns 1 to 3 and xCbo(0)
// to xCbo(7) in 4 to 11. The start at 4 is a plain number there, so it has to be moved by hand if
// kBoxes changes.
frmStone::frmStone()
    : GenericRowForm(QStringLiteral("frmStone"),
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
                      .header = {.pairs = kPairs}},
                     kRow),
      m_ui(std::make_unique<Ui::frmStone>())
{
}

frmStone::~frmStone() = default;

void frmStone::SetupUi()
{
    // Creates the controls and sets the pointers in m_ui to them, so nothing may touch a control
    // through m_ui before this call.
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

bool frmStone::Save_Entries()
{
    // The verifier is the one chosen for this request, never one left from another request.
    return Save_Row({.recordsVerification = true, .verify = mVerify});
}

void frmStone::Print_Result()
{
    // The values are passed as a plain list without names, so their order matters: address first,
    // then request number.
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_StoneAnalysis.RPT"), {c.strAddress, c.strRequestNum}, {}, QString());
}
