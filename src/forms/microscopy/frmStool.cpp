/*
 * Sets up the stool examination window: which controls make up the saved row, how keys behave in
 * them and which report is shown. SetupUi builds the controls, wraps key handlers and hides the
 * finished pickers; Form_Load then sets the pickers to now, binds the lists and applies the
 * rights. The lists come from the same procedure as those of the fecalysis window, so a change to
 * it is felt in both.
 */
#include "forms/microscopy/frmStool.h"

#include "ui_frmStool.h"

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
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using family::combo2002;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmStool"), [] { return std::make_unique<frmStool>(); });

// There is no logbook pair here, unlike in the fecalysis and stone windows. The finished pair
// stays in the mask although its pickers are hidden, so it still gets the opening time.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edFinished;
// The numbered columns leave no gap: 7 lists in 1 to 7, 21 boxes in 8 to 28, the comments at 29.
// One more list or box means moving the constants after it.
constexpr int kFirstBoxColumn = 8;
constexpr int kCommentsColumn = 29;

// The boxes turn a typed apostrophe into a back-quote themselves: key preview is off here.
void Filter_Apostrophe(forms::ControlBase& box)
{
    // The old handler is copied into the lambda before the new one replaces it, so it still runs
    // afterwards and sees 96, not 39. The copy may be empty, hence the test before the call.
    box.KeyPress = [next = box.KeyPress](int& KeyAscii) {
        if (KeyAscii == 39)
            KeyAscii = 96;
        if (next)
            next(KeyAscii);
    };
}

// The lists, the boxes (the helminth names among them: a saved empty name replaces the starting
// one), the report moment as two texts, and the comments last.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_StoolExam"),
                      .values = row::Values({row::Opening(row::Finished), row::Elements("xCbo", 0, frmStool::kLists, 1),
                                             row::Elements("txtResult", 0, frmStool::kBoxes, kFirstBoxColumn),
                                             row::ReportMoment, row::Field("rtfComments", kCommentsColumn)}),
                      .kept = modMain::edSubmitted | modMain::edFinished,
                      .headerPair = modMain::edFinished,
                      .pickersNowWithoutRow = true};

} // namespace

frmStool::frmStool()
    : GenericRowForm(QStringLiteral("frmStool"),
                     {.family = ButtonFamily::First,
                      .variant = DriverVariants::B,
                      .sampleNumber = {.box = "txtAccNum",
                                       .message = kAccessionNumberMessage,
                                       .nextPicker = "dtSubmitted",
                                       .enter = SampleEnter::Check},
                      .apostropheFilter = false,
                      .enterMovesOn = {{"xCbo", EnterMove::KeyPress}, {"txtResult", EnterMove::KeyPress}},
                      .pickersEnter = PickerEnter::Listed,
                      .enterPickers = {"dtSubmitted", "dtSubmittedTime"},
                      .releaseConnSettings = true,
                      .header = {.pairs = kPairs}},
                     kRow),
      m_ui(std::make_unique<Ui::frmStool>())
{
}

frmStool::~frmStool() = default;

void frmStool::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    // Comes after Setup_Template: Filter_Apostrophe keeps a handler set before it, but a plain
    // assignment to KeyPress afterwards would discard the filter.
    for (int k = 0; k < kBoxes; ++k)
        Filter_Apostrophe(txtResult(k));
    Filter_Apostrophe(*m_ui->rtfComments);
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_ui->Label3, m_ui->dtFinishedDate, m_ui->dtFinishedTime})
        hidden->setVisible(false);
    m_ui->SSTab1->setTab(0);
}

void frmStool::Form_Load()
{
    Load_DefaultValues();
    Apply_StartupRights();
}

void frmStool::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    Bind_PickLists(*this, QStringLiteral("Lab_Load_FecalysisValues"), {.array = "xCbo"});
}

bool frmStool::Save_Entries()
{
    // One transaction: a failing statement leaves neither the logbook row nor the result, and
    // the connection is handed back outside any transaction.
    return Save_Row({});
}

void frmStool::Print_Result()
{
    // The title is in capitals for the report only: toUpper returns a copy and the context keeps
    // its own spelling.
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_StoolExam.RPT"), {c.strTitle.toUpper(), c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("CYA Result"));
}
