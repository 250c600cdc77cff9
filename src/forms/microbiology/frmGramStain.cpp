/*
 * Runs the Gram stain entry window, which also serves exam code 242 under a KOH heading. Its
 * twelve text boxes form a control array whose index order ties together the saved fields, the
 * load and the save's argument list. Function keys add ready-made captions to the result box, and
 * F9 looks up an interpretation for the box in use, guided by search state that the boxes share.
 * The send-out flag is read from and written to the request's master row, and reagent use is saved
 * within the same run as the result.
 */
#include "forms/microbiology/frmGramStain.h"

#include "ui_frmGramStain.h"

#include "entry/StockCard.h"
#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::TextBox;

namespace {

// Ties the window's name to a factory at start-up, so it can be created from the string.
const com::Registration registration(QStringLiteral("frmGramStain"), [] { return std::make_unique<frmGramStain>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// Index of the box that receives the canned captions; it matches "Result" in kFields.
constexpr int kResultBox = 1;
constexpr int kInterpretationSearch = 28;
constexpr int vbKeyF9 = 120, vbKeyF10 = 121, vbKeyF11 = 122;

// The fields of the saved row, in the order of the boxes txtResult(0) to txtResult(11).
const char* const kFields[frmGramStain::kBoxes] = {"Specimen", "Result", "Pus1",  "Pus2", "Epithelial1", "Epithelial2",
                                                   "Organism", "Seen",   "AFB",   "Smear", "KOH",        "Remarks"};

// The legend label whose caption a function key appends; none for the other keys.
const char* cannedLabel(int KeyCode, int Shift)
{
    // F9 has no label and falls to the null default, which lets txtResult_KeyDown treat it as the
    // search key. Shift makes a difference for F1 alone.
    switch (KeyCode) {
    case forms::vbKeyF1: return (Shift & forms::vbShiftMask) ? "lbl1" : "lblF1";
    case forms::vbKeyF2: return "lblF2";
    case forms::vbKeyF3: return "lblF3";
    case forms::vbKeyF4: return "lblF4";
    case forms::vbKeyF5: return "lblF5";
    case forms::vbKeyF6: return "lblF6";
    case forms::vbKeyF7: return "lblF7";
    case forms::vbKeyF8: return "lblF8";
    case vbKeyF10: return "lblf10";
    case vbKeyF11: return "lblF11";
    case forms::vbKeyF12: return "lblF12";
    default: return nullptr;
    }
}

} // namespace

// Controls are named by strings because the base class is built before m_ui exists.
frmGramStain::frmGramStain()
    : ResultForm(QStringLiteral("frmGramStain"),
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate"},
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs, .shown = false, .clock = PickerClock::Workstation},
                  .rights = {.setButtons = false, .checkRights = false}}),
      m_ui(std::make_unique<Ui::frmGramStain>())
{
}

// Defined here, where Ui::frmGramStain is a complete type that the unique_ptr can delete.
frmGramStain::~frmGramStain() = default;

void frmGramStain::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setWindowFlag(Qt::FramelessWindowHint);
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    // The index is captured by value, so each handler keeps the number of its own box after the
    // loop ends.
    for (int k = 0; k < kBoxes; ++k)
        txtResult(k).KeyDown = [this, k](int& KeyCode, int Shift) { txtResult_KeyDown(k, KeyCode, Shift); };
    m_ui->cboReagent->Click = [this] { m_reagents.Get_ReagentCode(); };
}

// Sets the four date pairs to now, applies the rights, prepares the reagent list and picks the
// heading from the exam code.
void frmGramStain::Form_Load()
{
    Set_PickersToNow(kPairs);
    Apply_StartupRights();
    m_reagents.Setup_Reagent();
    m_ui->Label16_21->setCaption(modMain::ctx().strExamCode == QLatin1String("242") ? QStringLiteral("KOH RESULT")
                                                                                      : QStringLiteral("GRAM STAIN RESULT"));
}

void frmGramStain::Fill_Results()
{
    // Into the request context only: the window shows none of the saved header.
    Fill_ResultHeader();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultGramStain"),
                                             {modMain::ctx().strRequestNum});
    // The state is tested first: 1 means open, and a closed recordset has no EOF to ask for.
    const bool saved = rs->State() == 1 && !rs->EOF_();
    if (saved) {
        forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
        for (int k = 0; k < kBoxes; ++k)
            txtResult(k).setText(rt::TextOf(rs->Fields(QLatin1String(kFields[k]))));
    }
    if (rs->State() == 1)
        rs->Close();
    // Runs with or without a saved result, because the flag belongs to the request's master row.
    // The recorded reagent is shown just when a result was saved.
    Show_SendOuts();
    if (saved)
        m_reagents.Show_Recorded();
}

// Without a master row the box is cleared, and "Y" ticks it; for other values, including a null
// read as 'N', it stays as it was.
void frmGramStain::Show_SendOuts()
{
    auto rs = modMain::cnLab().Execute(
        QStringLiteral("SELECT isnull(SendOuts, 'N') AS SendOuts FROM LABORATORY..tbLabMaster WHERE RequestNum = ?"),
        {modMain::ctx().strRequestNum});
    if (rs->RecordCount() == 0)
        m_ui->chkSendOuts->setValue(0);
    else if (rt::TextOf(rs->Fields(QStringLiteral("SendOuts"))) == QLatin1String("Y"))
        m_ui->chkSendOuts->setValue(1);
    rs->Close();
}

// ---- keys of the result boxes ---------------------------------------------------------------

void frmGramStain::txtResult_KeyDown(int Index, int& KeyCode, int Shift)
{
    TextBox& box = Control<TextBox>(QStringLiteral("txtResult"), Index);
    if (const char* label = cannedLabel(KeyCode, Shift)) {
        TextBox& result = Control<TextBox>(QStringLiteral("txtResult"), kResultBox);
        result.setText(result.Text() + QStringLiteral("\r\n") + Control<forms::Label>(QLatin1String(label)).Caption());
    } else if (KeyCode == vbKeyF9) {
        Search_Interpretation(Index);
    } else if (KeyCode == forms::vbKeyReturn) {
        KeyCode = 0;
    }
    // Looks at the text after the key was handled, so a caption or interpretation just put into
    // this box also counts as an edit.
    if (!box.Text().isEmpty())
        mEdited = QStringLiteral("1");
}

// Puts a chosen interpretation into the box. F9 in an empty box, with mEdited still empty,
// searches for "" and fills it; the box then marks mEdited, so a second F9 keeps the empty search
// text and appends on a new line. When the search text was not empty, the interpretation replaces
// the box's text.
void frmGramStain::Search_Interpretation(int Index)
{
    TextBox& box = Control<TextBox>(QStringLiteral("txtResult"), Index);
    if (mEdited.isEmpty())
        mSearchText = box.Text();
    QObject* item = modMain::Search_LabCodes(kInterpretationSearch, modMain::ctx().strExamCode, mSearchText);
    // Without a chosen item the box keeps its text.
    if (!item)
        return;
    const QString interpretation = item->property("Interpretation").toString();
    if (!box.Text().isEmpty() && mSearchText.isEmpty())
        box.setText(box.Text() + QStringLiteral("\r\n") + interpretation);
    else
        box.setText(interpretation);
}

// ---- saving and printing --------------------------------------------------------------------

bool frmGramStain::Save_Entries()
{
    const modMain::EntryDates d = Keep_ResultHeader(kPairs);
    const QString request = modMain::ctx().strRequestNum;
    rt::VariantList values{request};
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    // The request number comes first, then the trimmed boxes in the order of kFields; the
    // procedure takes them by position.
    for (int k = 0; k < kBoxes; ++k)
        values.emplace_back(rt::Trim(txtResult(k).Text()));
    // Any state other than unchecked is stored as "Y".
    const QString sendOuts = m_ui->chkSendOuts->Value() == 0 ? QStringLiteral("N") : QStringLiteral("Y");
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        // SaveMode is ignored: the same procedure is called whichever mode the save is in.
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, m_ui->txtAccNum->Text()), [&](int) {
            data::Connection& cn = modMain::cnLab();
            auto rs = cn.CallProcedure(QStringLiteral("LAB_Save_GramStain"), values);
            // Closes an open result before the same connection is used for the update.
            if (rs->State() == 1)
                rs->Close();
            cn.Execute(QStringLiteral("UPDATE LABORATORY..tbLabMaster SET SendOuts = ? WHERE RequestNum = ?"),
                       {sendOuts, request});
        });
        // Comes after the request's own writes, inside the same Run_Save callback.
        m_reagents.Save_Reagent_Usage();
    });
}

void frmGramStain::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    // The address stands before the request number in this report's parameters, the reverse of
    // frmCS, so the two lists can't be swapped.
    Show_WindowReport(QStringLiteral("\\GramStain.rpt"), {c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("GRAM STAIN"));
}
