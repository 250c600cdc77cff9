/*
 * Runs a result window whose saving, key handling and header are mostly declared as data: kRow
 * lists the values of the saved row in order, and the constructor's options name the boxes and
 * pickers the base class works on. The code here adds the F9 search for interpretations, the
 * reagent choice and its usage, and the display of a saved row. SetupUi has to create the controls
 * before Form_Load or any handler can use them.
 */
#include "forms/bloodbank/frmAPTT.h"

#include "ui_frmAPTT.h"

#include "entry/StockCard.h"
#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::TextBox;

namespace {

// Registers the maker under the window's name during static initialisation, so the window can be
// created by name without its header.
const com::Registration registration(QStringLiteral("frmAPTT"), [] { return std::make_unique<frmAPTT>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kMethod = 0, kInr = 7;
constexpr int kCommentsColumn = 20;
constexpr int kInterpretationSearch = 28;

// The boxes (the method first, the hidden INR row among them), the comments, the method again.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_APTT"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("txtResult", 0, frmAPTT::kBoxes, 1),
                                             row::Field("rtfComments", kCommentsColumn), row::Element("txtResult", kMethod),
                                             row::Finished}),
                      .savedHeaderFirst = true,
                      .pickersNowWithoutRow = true};

} // namespace

// Controls are given by name because they do not exist until SetupUi runs; a renamed control in
// the design must be renamed here too.
frmAPTT::frmAPTT()
    : GenericRowForm(QStringLiteral("frmAPTT"),
                     {.family = ButtonFamily::First,
                      .variant = DriverVariants::B,
                      .sampleNumber = {.box = "txtAccNum",
                                       .message = kSampleNumberMessage,
                                       .nextPicker = "dtSubmitted",
                                       .enter = SampleEnter::Check},
                      .apostropheFilter = false, // key preview is off here: the filter never ran
                      .enterMovesOn = {{"txtResult"}},
                      .pickersEnter = PickerEnter::Listed,
                      .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate"},
                      .releaseConnSettings = true,
                      .header = {.pairs = kPairs, .shown = false}},
                     kRow),
      m_ui(std::make_unique<Ui::frmAPTT>())
{
}

// Defined here because deleting the Ui object needs its complete type, which the header only
// declares.
frmAPTT::~frmAPTT() = default;

void frmAPTT::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // Hidden, not removed: box 7 is still in the saved row, and the two pickers are still in the
    // Enter list above.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_ui->lblLRA, m_ui->dtLRADate, m_ui->dtLRATime,
                                                           m_ui->lblLabels_7, m_ui->txtResult_7})
        hidden->setVisible(false);
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    for (int k = 0; k < kBoxes; ++k) {
        TextBox& box = txtResult(k);
        // Wraps the handler already on the box, copied before the assignment, so other keys behave
        // as before. A handler assigned later would drop F9.
        box.KeyDown = [this, k, enter = box.KeyDown](int& KeyCode, int Shift) {
            if (KeyCode == forms::vbKeyF9)
                Search_Interpretation(k);
            else if (enter)
                enter(KeyCode, Shift);
        };
    }
    m_ui->cboReagent->Click = [this] { m_reagents.Get_ReagentCode(); };
    ResultButtons& b = *m_ui->buttons;
    int tab = b.FirstTabIndex();
    for (forms::CommandButton* button : {&b.cmdSave(), &b.cmdPrint(), &b.cmdVerify(), &b.cmdExam()})
        button->setTabIndex(tab++);
}

void frmAPTT::Form_Load()
{
    // The INR row belongs to ValueType "B", which opens another window: it stays hidden here.
    const RequestContext& c = modMain::ctx();
    // Both codes come from the request's patient record, so that must be loaded before the window.
    // Form type "H" with value type "A" leaves the row hidden.
    const bool inr = c.strFormType == QLatin1String("H") && c.strValueType == QLatin1String("B");
    m_ui->lblLabels_7->setVisible(inr);
    m_ui->txtResult_7->setVisible(inr);
    m_reagents.Setup_Reagent();
    Apply_StartupRights();
}

// kRow sends this box twice, so saving again stores the request's present method in both places.
void frmAPTT::Show_SavedRow(const HcodeResultRow&)
{
    // The request's method now, not the one saved with the result.
    Control<TextBox>(QStringLiteral("txtResult"), kMethod).setText(modMain::ctx().strMethod);
    Show_SavedFinished();
    m_reagents.Show_Recorded();
}

// m_picked holds the whole box text as the last pick left it. Typing "abc" and picking "Normal"
// leaves "Normal"; adding " high" then searches for "high", and picking "Raised" gives "Normal", a
// line break and "Raised". If the earlier text itself was edited, the prefix no longer matches,
// and the whole text is searched for and replaced.
void frmAPTT::Search_Interpretation(int Index)
{
    TextBox& box = Control<TextBox>(QStringLiteral("txtResult"), Index);
    const QString text = box.Text();
    // Only what was typed in this box since its last pick searches; the pick replaces it.
    QString kept;
    QString search = text;
    if (const std::optional<QString>& picked = m_picked[size_t(Index)]; picked && text.startsWith(*picked)) {
        kept = *picked;
        search = text.mid(picked->size());
    }
    QObject* item = modMain::Search_LabCodes(kInterpretationSearch, modMain::ctx().strExamCode, search.trimmed());
    // Without a pick, both the box and its remembered text stay as they were.
    if (!item)
        return;
    const QString interpretation = item->property("Interpretation").toString();
    if (!kept.isEmpty())
        box.setText(kept + QStringLiteral("\r\n") + interpretation);
    else
        box.setText(interpretation);
    // Read back from the box, so the next prefix test compares with the text exactly as the box
    // returns it.
    m_picked[size_t(Index)] = box.Text();
}

// The usage is written from the callback, while Save_Row is still running, and not after it
// returns, when the transaction would be over.
bool frmAPTT::Save_Entries()
{
    // One transaction with the logbook row and the stock card.
    return Save_Row({}, {.afterStatement = [this](int) { m_reagents.Save_Reagent_Usage(); }});
}

// No box text is passed, just the address and the request number in the order of the report's
// parameters, so unsaved typing does not reach the print.
void frmAPTT::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_APTT.RPT"), {c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("APTT Result"));
}
