/*
 * Carries a crossmatch result between its window and one saved row. kRow lists the statement's
 * values in order with the columns they are read back from, and the base class walks that list
 * both to fill the controls and to build the save. The rest covers what the list cannot express:
 * conversions for check-box groups and blood-issue pickers, a default set before the row is read,
 * clock moments when nothing was saved, and the method and finished moment after a saved row. Each
 * conversion's load reads the text form its save writes.
 */
#include "forms/bloodbank/frmCrossmatching.h"

#include "ui_frmCrossmatching.h"

#include "entry/modMain.h"
#include "forms/common/PickLists.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::CheckBox;
using forms::DTPicker;
using forms::TextBox;

namespace {

// Ties the window's name to a factory that makes a new window on each call.
const com::Registration registration(QStringLiteral("frmCrossmatching"),
                                     [] { return std::make_unique<frmCrossmatching>(); });

// These four date-and-time pairs are the header's; the other six pickers in kPickers are the
// blood-issue ones, which travel as fields of kRow.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
const QString kListProcedure = QStringLiteral("Lab_Load_CrossmatchingValues");

// The blood-issue pickers travel as texts of their own: the dates without a time, the times
// on a twelve-hour clock with seconds.
const QString kOwnDateFormat = QStringLiteral("mm/dd/yyyy");
// After hh the mm means minutes, while in the date format it means the month: 15:05:09 goes out as
// 03:05:09 PM.
const QString kOwnTimeFormat = QStringLiteral("hh:mm:ss AM/PM");

const char* const kPickers[] = {"dtReportDate", "dtReportTime", "dtSubmitted",  "dtSubmittedTime", "dtLRADate",
                                "dtLRATime",    "dtFinishedDate", "dtFinishedTime", "dtTime",   "dtDate",
                                "dtIssuedDate", "dtIssuedTime", "dtTimeBegun",  "dtTimeCompleted"};

// A group of check boxes as one text: each box's Value in index order, joined by "|".
QString GroupText(forms::Form& frm, const QString& group)
{
    // Three boxes, the first ticked and the last greyed, give "1|0|2".
    QStringList parts;
    const forms::ControlArray<CheckBox> boxes(frm, group);
    for (CheckBox* box : boxes.items())
        parts << QString::number(box->Value());
    return parts.join(QLatin1Char('|'));
}

// A saved group text back into its boxes. Only a text with "|" is a group's; a box whose part is
// missing or no whole number a box takes is unticked.
void Show_Group(forms::Form& frm, const QString& group, const QString& text)
{
    // A text without the separator leaves the boxes as they stand; it does not untick them.
    if (!text.contains(QLatin1Char('|')))
        return;
    const QStringList parts = text.split(QLatin1Char('|'));
    const forms::ControlArray<CheckBox> boxes(frm, group);
    for (CheckBox* box : boxes.items()) {
        bool whole = false;
        // A part is found by the box's own index, not by its place in the list. With "1|x|5", box
        // 0 is ticked, box 1 has no number, box 2 is out of range and a box 3 has no part, so the
        // last three end at 0.
        const int value = box->Index() < parts.size() ? parts[box->Index()].trimmed().toInt(&whole) : 0;
        box->setValue(whole && value >= 0 && value <= 2 ? value : 0);
    }
}

// Row values hold only the address of a conversion, also in the copy each window keeps, so a
// conversion must outlive the windows; namespace scope gives it that.
const RowConversion kGroup{.save = [](forms::Form& frm, const QString& group) { return rt::Variant(GroupText(frm, group)); },
                           .load = [](forms::Form& frm, const QString& group, const QString& saved) {
                               Show_Group(frm, group, saved);
                           }};

// A blood-issue moment saved empty or unreadable shows the server's, as on a new request.
void Show_OwnMoment(forms::Form& frm, const QString& picker, const QString& saved)
{
    // The cast below holds because Load_Row passes the window itself, which is a ResultForm. A
    // time text brings no day and a date text no time, which does not matter to the save: it
    // formats only the picker's own half.
    const rt::Variant text(saved.trimmed());
    auto& window = static_cast<ResultForm&>(frm);
    window.Control<DTPicker>(picker).setValue(rt::IsDate(text) ? rt::CDate(text) : window.PickerMoment());
}
const RowConversion kOwnDate{.save = [](forms::Form& frm, const QString& picker) {
                                 return rt::Variant(rt::Format(frm.Control<DTPicker>(picker).Value(), kOwnDateFormat));
                             },
                             .load = Show_OwnMoment};
const RowConversion kOwnTime{.save = [](forms::Form& frm, const QString& picker) {
                                 return rt::Variant(rt::Format(frm.Control<DTPicker>(picker).Value(), kOwnTimeFormat));
                             },
                             .load = Show_OwnMoment};

// The order is the statement's; the numbers are result columns and need not follow it. Boxes 0 to
// 6 of txtResult come back from columns 13 to 19, boxes 7 to 9 from 21 to 23 and box 10 from 24,
// with column 20 left to cboCMResults. Box 0 is sent twice, the second time without a column, so
// it is read back once. logbookMoment must name the moment given to Opening, or the logbook entry
// and the statement would carry different ones.
const GenericRow kRow{
    .procedure = QStringLiteral("Laboratory..Lab_Save_Crossmatching"),
    .values = row::Values({row::Opening(row::Logbook), row::Field("chkPTransfusion", 1, &kGroup),
                           row::Field("chkPReaction", 2, &kGroup), row::Field("txtBBKNum", 3),
                           row::Field("dtTime", 4, &kOwnTime), row::Field("dtDate", 5, &kOwnDate),
                           row::Field("txtBloodIssuedBy", 6), row::Field("dtIssuedDate", 7, &kOwnDate),
                           row::Field("dtIssuedTime", 8, &kOwnTime), row::Field("dtTimeBegun", 9, &kOwnTime),
                           row::Field("dtTimeCompleted", 10, &kOwnTime), row::Field("txtAmountGiven", 11),
                           row::Field("txtTransfused", 12), row::Elements("txtResult", 0, 7, 13),
                           row::Elements("txtResult", 7, 3, 21), row::Element("txtResult", 10, 24),
                           row::Field("chkPhase", 25, &kGroup), row::Field("chkReaction", 26, &kGroup),
                           row::Field("cboCMResults", 20), row::Field("TxtMethod"), row::Element("txtResult", 0),
                           row::Finished, row::Field("xCbo", 27), row::Field("txtRemarks", 28)}),
    .logbookMoment = modMain::edLogbook};

} // namespace

// The base keeps its own copy of kRow. Only the holder m_ui is made here; the controls it points
// to come with SetupUi, so nothing may use them earlier.
frmCrossmatching::frmCrossmatching()
    : GenericRowForm(QStringLiteral("frmCrossmatching"),
                     {.family = ButtonFamily::First,
                      .variant = DriverVariants::B,
                      .sampleNumber = {.box = "txtAccNum",
                                       .message = kSampleNumberMessage,
                                       .nextPicker = "dtSubmitted",
                                       .enter = SampleEnter::Check},
                      .apostropheFilter = false, // key preview is off here: the filter never ran
                      .enterMovesOn = {{"txtResult"}},
                      .pickersEnter = PickerEnter::Listed,
                      .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate",
                                       "dtFinishedTime"},
                      .releaseConnSettings = true,
                      .header = {.pairs = kPairs, .shown = false}},
                     kRow),
      m_ui(std::make_unique<Ui::frmCrossmatching>())
{
}

// Defined here, where Ui::frmCrossmatching is a complete type: unique_ptr cannot delete it from
// the header's forward declaration.
frmCrossmatching::~frmCrossmatching() = default;

void frmCrossmatching::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
}

void frmCrossmatching::Form_Load()
{
    Load_CrossmatchLists();
    const RequestContext& c = modMain::ctx();
    // Both codes must match; ValueType "2" with another form type keeps the frames visible.
    if (c.strValueType == QLatin1String("2") && c.strFormType == QLatin1String("X")) {
        m_ui->fraCrossmatch_0->setVisible(false);
        m_ui->fraCrossmatch_1->setVisible(false);
    }
    m_reagents.Setup_Reagent();
    Apply_StartupRights();
}

void frmCrossmatching::Load_CrossmatchLists()
{
    // One procedure serves both lists, and its argument tells which one is wanted.
    Bind_PickList(*m_ui->xCbo, kListProcedure, QStringLiteral("1"));
    Bind_PickList(*m_ui->cboCMResults, kListProcedure, QStringLiteral("2"));
}

void frmCrossmatching::Show_BeforeRow()
{
    // Only a default: a saved row overwrites it from column 13, even with an empty text.
    m_ui->txtResult_0->setText(modMain::ctx().strBloodType);
}

// Runs in place of Show_SavedRow. The row's pickersNowWithoutRow stays off, as it covers only the
// template's pairs and not the blood-issue pickers.
void frmCrossmatching::Show_WithoutRow()
{
    // One reading of the server's clock for all fourteen pickers.
    const rt::Date now = PickerMoment();
    for (const char* picker : kPickers)
        Control<DTPicker>(QLatin1String(picker)).setValue(now);
}

// Load_Row skips TxtMethod because it has no column, so the request's method fills it here. The
// finished pair is set here too, since the row's headerPair is the logbook one; an empty rt::Date
// means no moment was saved.
void frmCrossmatching::Show_SavedRow(const HcodeResultRow& row)
{
    m_ui->TxtMethod->setText(modMain::ctx().strMethod);
    ::Show_Moment(*m_ui->dtFinishedDate, *m_ui->dtFinishedTime,
                row.DateFinished == rt::Date() ? PickerMoment() : toMinute(row.DateFinished));
}

bool frmCrossmatching::Save_Entries()
{
    // Default options and no steps of the window's own, so the statement carries just the values
    // of kRow and the save mode.
    return Save_Row({});
}

void frmCrossmatching::Print_Result()
{
    // The report is handed the address and the request number, none of the text in the boxes.
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Crossmatch.RPT"), {c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("Crossmatching Result"));
}
