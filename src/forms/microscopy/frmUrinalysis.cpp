/*
 * Runs the urinalysis window on GenericRowForm, with its own handling of Enter in the main lists,
 * of a saved row's header and of the choice of report. Opening sets the pickers to now and binds
 * two arrays of lists from one procedure; Show_SavedRow puts saved moments over these defaults. A
 * save goes through kRow and, from a hook, posts the reagent usage. Printing takes its paper size
 * from the signatories dialog.
 */
#include "forms/microscopy/frmUrinalysis.h"

#include "ui_frmUrinalysis.h"

#include "entry/modMain.h"
#include "forms/common/PickLists.h"
#include "forms/common/ReagentList.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "forms/microscopy/frmUrinalysisRefRange.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using family::combo2002;
using forms::DTPicker;
using forms::RichTextBox;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmUrinalysis"), [] { return std::make_unique<frmUrinalysis>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// The boxes follow the 14 lists at 15 to 17, the remarks are at 18, the 6 pads take 21 to 26 and
// the 5 counts 27 to 31. Each start has to stay past the end of the group before it.
constexpr int kFirstBoxColumn = 15, kRemarksColumn = 18, kFirstPadColumn = 21, kFirstCountColumn = 27;
// Enter in the list with this index changes tabs. xCbo_KeyPress also names xCbo_13 directly, so
// the two have to change together.
constexpr int kLastTabOneList = 13;

// WBC and RBC share the list of cell counts.
int xCboList(int index) { return index == 7 ? 6 : index; }
// Pads 0 to 5 ask for lists 15 to 20, clear of the numbers 0 to 13 that xCboList gives the main
// lists.
int cboChemList(int index) { return index + 15; }

// The lists, the result boxes, remarks, the method, the pads and the counts.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_Urinalysis"),
                      .values = row::Values({row::Opening(row::Finished), row::Elements("xCbo", 0, frmUrinalysis::kLists, 1),
                                             row::Elements("rtfResult", 0, frmUrinalysis::kBoxes, kFirstBoxColumn),
                                             row::Field("rtfComments", kRemarksColumn), row::Field("TxtMethod"),
                                             row::Finished,
                                             row::Elements("cboChem", 0, frmUrinalysis::kPads, kFirstPadColumn),
                                             row::Elements("txtResult", 0, frmUrinalysis::kCounts, kFirstCountColumn)}),
                      .kept = modMain::edSubmitted | modMain::edFinished,
                      .savedHeaderFirst = true,
                      .headerPair = 0};

} // namespace

// xCbo is not among enterMovesOn: its Enter key belongs to xCbo_KeyPress, which has to change tabs
// after the last list.
frmUrinalysis::frmUrinalysis()
    : GenericRowForm(QStringLiteral("frmUrinalysis"),
                     {.family = ButtonFamily::Second,
                      .variant = DriverVariants::D,
                      .sampleNumber = {.box = "txtAccNum",
                                       .message = kSampleNumberMessage,
                                       .nextPicker = "dtSubmittedTime",
                                       .enter = SampleEnter::Tab},
                      .enterMovesOn = {{"TxtMethod"}, {"txtResult"}, {"cboChem", EnterMove::KeyPress}},
                      .pickersEnter = PickerEnter::Listed,
                      .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRATime", "dtFinishedDate", "dtFinishedTime"},
                      .pickerChecks = PickerChecks::AgainstReport,
                      .releaseConnSettings = true,
                      .header = {.pairs = kPairs, .shown = false},
                      .rights = {.setButtons = false, .checkRights = false}},
                     kRow),
      m_ui(std::make_unique<Ui::frmUrinalysis>())
{
}

frmUrinalysis::~frmUrinalysis() = default;

void frmUrinalysis::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (combo2002* list : xCbo.items()) {
        // Copied into the lambda, so each list reports its own number. The assignment below
        // replaces any handler the list already had.
        const int Index = list->Index();
        list->KeyPress = [this, Index](int& KeyAscii) { xCbo_KeyPress(Index, KeyAscii); };
    }
    m_ui->cmdUpdateRefRange->Click = [] { SharedUrinalysisRefRange().ShowModal(); };
}

void frmUrinalysis::xCbo_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii != forms::vbKeyReturn)
        return;
    // Zero swallows the keystroke, so the Enter is not processed a second time by the list.
    KeyAscii = 0;
    if (Index != kLastTabOneList) {
        SendTab();
        return;
    }
    // The last list of the first screen goes on to the second. The switch hides the list and the
    // tab hands the focus on by itself: it goes to the list's next control in tab order instead.
    const int from = m_ui->xCbo_13->TabIndex();
    m_ui->sstbMain->setTab(1);
    // Takes the first control whose TabIndex is above that of xCbo_13; if there is none, the focus
    // stays where the tab switch left it. The cast is to a reference and throws std::bad_cast for
    // a widget that is no ControlBase, so TabOrder must hold nothing else.
    for (QWidget* next : TabOrder()) {
        if (dynamic_cast<forms::ControlBase&>(*next).TabIndex() > from) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void frmUrinalysis::Form_Load()
{
    Load_DefaultValues();
    m_ui->sstbMain->setTab(0);
    Apply_StartupRights();
}

void frmUrinalysis::Load_DefaultValues()
{
    Set_PickersToNow(kPairs);
    Bind_PickLists(*this, QStringLiteral("Lab_Load_UrinalysisValues"),
                   {.array = "xCbo", .listNumber = xCboList, .clearUnlessExam106 = true});
    Bind_PickLists(*this, QStringLiteral("Lab_Load_UrinalysisValues"), {.array = "cboChem", .listNumber = cboChemList});
}

// Does not call the base version, so a header control that should follow the saved row has to be
// set here. A default rt::Date() counts as no moment. The leading :: selects the free function
// Show_Moment, not a member of that name.
void frmUrinalysis::Show_SavedRow(const HcodeResultRow& row)
{
    m_ui->txtAccNum->setText(row.AccessionNum);
    // A moment saved as Null keeps the clock's; the LRA moment is never saved here.
    if (row.ResultDate != rt::Date())
        ::Show_Moment(*m_ui->dtReportDate, *m_ui->dtReportTime, row.ResultDate);
    // The LRA pair below has no such test: without a saved lratime it is set to PickerMoment().
    if (row.samplesubmitted != rt::Date())
        ::Show_Moment(*m_ui->dtSubmitted, *m_ui->dtSubmittedTime, row.samplesubmitted);
    ::Show_Moment(*m_ui->dtLRADate, *m_ui->dtLRATime, row.lratime ? *row.lratime : PickerMoment());
    // The finished moment and the method are taken from the request context, not from the row.
    const RequestContext& c = modMain::ctx();
    if (c.dtDateFinished != rt::Date())
        ::Show_Moment(*m_ui->dtFinishedDate, *m_ui->dtFinishedTime, c.dtDateFinished);
    m_ui->TxtMethod->setText(c.strResultMethod);
}

bool frmUrinalysis::Save_Entries()
{
    // The verifier is the one chosen for this request, never one left from another request.
    return Save_Row({.recordsVerification = true, .verify = mVerify},
                    {.afterStatement = [](int) { Save_ExamReagent_Usage(); }});
}

// The comparison is exact: "W" and "H" have files of their own, while an empty text or a
// lower-case "w" gets the new format.
QString frmUrinalysis::ReportFile(const QString& PaperSize)
{
    if (PaperSize == QLatin1String("W"))
        return QStringLiteral("\\LabPrint_Urinalysis_revised.RPT");
    if (PaperSize == QLatin1String("H"))
        return QStringLiteral("\\LabPrint_Urinalysis.RPT");
    return QStringLiteral("\\LabPrint_Urinalysis_NewFormat.RPT");
}

void frmUrinalysis::Print_Result()
{
    // The paper size is read from the dialog at the moment of printing, not remembered by this
    // window.
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(ReportFile(MedTechDialog().PaperSize()), {c.strAddress, c.strRequestNum}, {}, QString());
}
