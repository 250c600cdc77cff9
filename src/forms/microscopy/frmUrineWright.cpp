/*
 * Describes a result window mostly as data: kRow says which controls make up the saved row, and
 * the constructor's options say how the header, the pickers and the Enter key behave.
 * GenericRowForm does the work with both, so this class adds only its button order, its default
 * values and its report. Saving goes through Save_Row with the layout in kRow, while printing
 * takes its values from the shared request context.
 */
#include "forms/microscopy/frmUrineWright.h"

#include "ui_frmUrineWright.h"

#include "entry/modMain.h"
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

// Built during static initialization, so the name is known before a window is asked for; the
// factory makes a new window at each call.
const com::Registration registration(QStringLiteral("frmUrineWright"), [] { return std::make_unique<frmUrineWright>(); });

// The same set serves the header options and the pickers set to now, so the two cannot drift
// apart.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook;
// The two lists start at 1 and take 1 and 2, so the boxes begin at 3. A change to kLists has to
// move this number too.
constexpr int kFirstBoxColumn = 3;

// The lists, the boxes, the report moment as two texts, and the comments last.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_UrineWright"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("xCbo", 0, frmUrineWright::kLists, 1),
                                             row::Elements("txtResults", 0, frmUrineWright::kBoxes, kFirstBoxColumn),
                                             row::ReportMoment, row::Field("rtfComments", 20)}),
                      .kept = modMain::edSubmitted | modMain::edLogbook,
                      .logbookMoment = modMain::edLogbook,
                      .disableWithoutRow = false,
                      .pickersNowWithoutRow = true};

} // namespace

// Controls are named here as strings because the base is constructed before m_ui and the controls
// exist only after SetupUi. A control renamed in the design has to be renamed here and in kRow as
// well.
frmUrineWright::frmUrineWright()
    : GenericRowForm(QStringLiteral("frmUrineWright"),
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
                      .rights = {.setButtons = false, .checkRights = false}},
                     kRow),
      m_ui(std::make_unique<Ui::frmUrineWright>())
{
}

frmUrineWright::~frmUrineWright() = default;

void frmUrineWright::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    ResultButtons& b = *m_ui->buttons;
    // The four buttons take consecutive tab positions in the order listed: if the first is 30,
    // Save gets 30, Print 31, Verify 32 and Exam 33.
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

bool frmUrineWright::Save_Entries()
{
    // The values come from kRow; only the way the save is recorded is chosen here. The result goes
    // back unchanged, so the caller learns of a refused save.
    return Save_Row({.recordsVerification = true, .verify = mVerify, .verifier = modMain::VerifierSource::Employee});
}

void frmUrineWright::Print_Result()
{
    // The report values come from the request context and not from the controls, so the sheet is
    // for whichever request the context names at this moment.
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_UrineWright.RPT"),
                      {c.strTitle.toUpper(), c.strAddress, c.strEmployeeName, c.strPathologist, c.strRequestNum}, {},
                      QStringLiteral("Urine Wright Result"), true);
}
