#include "forms/bloodbank/frmABG.h"

#include "ui_frmABG.h"

#include "entry/modMain.h"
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

// The boxes, the comments and the report moment as two texts.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_ABG"),
                      .values = row::Values({row::Opening(row::Finished),
                                             row::Elements("txtResults", 0, frmABG::kBoxes, &frmABG::ResultColumn),
                                             row::Field("rtfComments", 20), row::ReportMoment}),
                      .kept = modMain::edSubmitted | modMain::edFinished,
                      // The time finished is kept as the LRA moment.
                      .headerPair = modMain::edFinished,
                      .pickersNowWithoutRow = true};

} // namespace

frmABG::frmABG()
    : GenericRowForm(QStringLiteral("frmABG"),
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
                      .header = {.pairs = kPairs}},
                     kRow),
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

bool frmABG::Save_Entries()
{
    // One transaction: a failing statement leaves neither the logbook row nor the result.
    return Save_Row({});
}

void frmABG::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_abg.RPT"), {c.strTitle.toUpper(), c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("Blood Gas Result"));
}
