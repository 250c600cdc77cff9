/*
 * Drives a result window from loading to closing as its ResultTemplate says. Setup_Template notes
 * the request's save count and wires buttons, checks and Enter moves; Controls_Ready later raises
 * an error if one of those handlers was overwritten. The header methods carry sample number,
 * moments and remarks between the shared request context and the controls, filling empty moments
 * from the clock. The buttons end in Save_And_Print, which runs the save step, the signatories
 * dialog and the print step, then closes the window or keeps it open by how far it got.
 */
#include "forms/common/ResultForm.h"

#include "entry/FormHelpers.h"
#include "entry/ResultWindow.h"
#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/HcodeResultRow.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "forms/common/Signatories.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Control.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Events.h"
#include "platform/forms/KeyRouter.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/report/PrintQueue.h"
#include "platform/runtime/Runtime.h"

#include <QPointer>
#include <memory>
#include <QTimer>

#include <utility>

using namespace qm;
using forms::CommandButton;
using forms::DTPicker;

namespace {

// Heights in twips, 1440 to the inch: about 1.4 inches while the remarks have the focus, about
// 0.22 otherwise.
constexpr int kRemarksFocusedTwips = 2000;
constexpr int kRemarksTwips = 315;

// Crosses from the widget to its control side. A widget that is no control raises a type mismatch
// carrying its object name, so callers need no null test.
forms::ControlBase& controlBase(QWidget& w)
{
    auto* c = dynamic_cast<forms::ControlBase*>(&w);
    if (!c)
        rt::raise(rt::errTypeMismatch, {}, w.objectName());
    return *c;
}

} // namespace

ResultForm::ResultForm(const QString& name, const ResultTemplate& t) : m_template(t)
{
    setObjectName(name);
}

// The base has nothing to save: a window that reaches this without its own Save_Entries gets the
// missing-member error with the name added. Print_Result below works the same way.
bool ResultForm::Save_Entries()
{
    rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": Save_Entries"));
}

void ResultForm::Print_Result()
{
    rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": Print_Result"));
}

// Wraps a handler so that its replacement can be noticed. The returned function holds the only
// lasting strong reference to the token, while m_wired keeps one that can expire; when a window
// assigns its own handler to the same event, the wrapper is destroyed and the token with it.
template <class F>
auto ResultForm::wired(const QString& what, F handler)
{
    // The template wiring one event twice keeps the later handler only.
    std::erase_if(m_wired, [&what](const auto& w) { return w.first == what; });
    auto token = std::make_shared<const char>('\0');
    m_wired.emplace_back(what, token);
    return [token, handler](auto&&... args) { handler(std::forward<decltype(args)>(args)...); };
}

// Call it after the window has set its own handlers. An expired token means that a handler wired
// by the template is gone, by assignment or because its control was deleted, and the error lists
// each such event. The list is cleared first, so a second call checks only what was wired since.
void ResultForm::Controls_Ready()
{
    QStringList replaced;
    for (const auto& [what, token] : m_wired)
        if (token.expired())
            replaced << what;
    m_wired.clear();
    if (!replaced.isEmpty())
        rt::raise(rt::errInvalidCall, QStringLiteral("%1: the template's handler of %2 was replaced")
                                          .arg(objectName(), replaced.join(QStringLiteral(", "))));
}

// Run it before the window loads its data: a save count read after the loading could already
// include another workstation's save that the window does not show. Without a connection the count
// is left as it was.
void ResultForm::Setup_Template()
{
    // What the window is about to load is what its save may replace.
    if (modMain::HasConnection()) {
        m_loadedSaveCount = modMain::Read_SaveCount(modMain::ctx().strRequestNum);
        modMain::ctx().lngLoadedSaveCount = m_loadedSaveCount;
    }
    wireButtons();
    wireEvents();
    wireEnter();
    // The form sees key presses before the focused control does, which Form_KeyPress needs to
    // change the character.
    if (m_template.apostropheFilter)
        setKeyPreview(true);
}

void ResultForm::wireButtons()
{
    // On windows of this family the two verify buttons set the dialog's Verify before the save
    // starts. Save_And_Print clears it again wherever no dialog is shown, through
    // clearDialogVerify.
    const bool first = m_template.family == ButtonFamily::First;
    const auto click = [this](const QString& button, std::function<void()> handler) {
        Control<CommandButton>(button).Click = wired(button + QStringLiteral(".Click"), std::move(handler));
    };
    click(modMain::kSaveButton, [this] { Save_And_Print(false, false); });
    click(modMain::kVerifyButton, [this, first] {
        if (first)
            setDialogVerify();
        Save_And_Print(true, false);
    });
    click(modMain::kPrintButton, [this, first] {
        if (first)
            setDialogVerify();
        Save_And_Print(true, true);
    });
    // Exit: cmdExam, or every element of the control array cmdExam(i) (some windows have two).
    std::vector<CommandButton*> exits;
    // Matches cmdExam itself and names such as cmdExam_1, whose base without the index is cmdExam.
    for (CommandButton* b : findChildren<CommandButton*>()) {
        QString base;
        forms::ControlBase::indexSuffix(b->objectName(), &base);
        if (b->objectName() == QLatin1String("cmdExam") || base == QLatin1String("cmdExam"))
            exits.push_back(b);
    }
    if (exits.empty())
        rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": cmdExam"));
    for (CommandButton* exit : exits) {
        exit->Click = wired(exit->objectName() + QStringLiteral(".Click"), [this] { Unload(); });
        // Leaving must not first insist on a sample number.
        exit->setCausesValidation(false);
        // Only the first Exit found answers Escape, even where the window has two.
        if (m_template.exitOnEscape && exit == exits.front())
            exit->setCancel(true);
    }
}

void ResultForm::wireEvents()
{
    const SampleNumberCheck& s = m_template.sampleNumber;
    if (s.box)
        controlBase(Control(QLatin1String(s.box))).Validate =
            wired(QLatin1String(s.box) + QStringLiteral(".Validate"), [this](bool& Cancel) { Check_SampleNumber(Cancel); });

    if (m_template.growingRemarks) {
        QWidget& remarks = Control(QStringLiteral("txtRemarks"));
        auto& c = controlBase(remarks);
        c.GotFocus = wired(QStringLiteral("txtRemarks.GotFocus"), [&remarks] {
            remarks.resize(remarks.width(), forms::twipsToPixels(kRemarksFocusedTwips));
        });
        c.LostFocus = wired(QStringLiteral("txtRemarks.LostFocus"), [&remarks] {
            remarks.resize(remarks.width(), forms::twipsToPixels(kRemarksTwips));
        });
    }

    if (m_template.pickerChecks != PickerChecks::None) {
        const bool own = m_template.pickerChecks == PickerChecks::AgainstOwnDate;
        struct Check {
            QString picker, date, message;
        };
        // Each row names the time picker that is checked, its date picker and the message. The
        // handlers capture the row by value, since this array is gone when they run.
        const Check checks[] = {
            {QStringLiteral("dtLRATime"), QStringLiteral("dtLRADate"),
             QStringLiteral("Please input the time Recorded in LRA Logbook.")},
            {QStringLiteral("dtSubmittedTime"), QStringLiteral("dtSubmitted"),
             QStringLiteral("Please input the sample submitted time.")},
        };
        for (const Check& ck : checks) {
            if (!HasControl(ck.picker))
                continue;
            if (m_template.pickerChecks == PickerChecks::PairAgainstReport) {
                Control<DTPicker>(ck.picker).Validate = wired(ck.picker + QStringLiteral(".Validate"), [this, ck](bool& Cancel) {
                    checkEntryPair(ck.picker, ck.date, ck.message, Cancel);
                });
                continue;
            }
            // An empty date name tells checkEntryTime to compare with the report pickers instead
            // of the entry's own date.
            const QString date = own ? ck.date : QString();
            Control<DTPicker>(ck.picker).Validate = wired(ck.picker + QStringLiteral(".Validate"), [this, ck, date](bool& Cancel) {
                checkEntryTime(ck.picker, date, ck.message, Cancel);
            });
        }
    }
}

// Enter moves on as a Tab would where the template says, by key-down or by key-press.
void ResultForm::wireEnter()
{
    // The name is built from the widget's object name, so two wirings of one event on one control
    // share a key and wired keeps just the later one.
    const auto named = [](forms::ControlBase& c, const char* event) {
        return dynamic_cast<QWidget&>(c).objectName() + QLatin1String(event);
    };
    const auto onKeyDown = [this, named](forms::ControlBase& c) {
        c.KeyDown = wired(named(c, ".KeyDown"), [this](int& KeyCode, int) {
            if (KeyCode == forms::vbKeyReturn)
                SendTab();
        });
    };
    const auto onKeyPress = [this, named](forms::ControlBase& c) {
        c.KeyPress = wired(named(c, ".KeyPress"), [this](int& KeyAscii) {
            if (KeyAscii == forms::vbKeyReturn) {
                KeyAscii = 0; // the move takes the Enter: no line break, no beep
                SendTab();
            }
        });
    };

    // Named pickers are looked up and must exist; with All, a window without pickers simply wires
    // nothing. A picker that is also listed in enterMovesOn for key-down gets that later handler.
    if (m_template.pickersEnter == PickerEnter::All) {
        for (DTPicker* picker : findChildren<DTPicker*>())
            onKeyDown(*picker);
    } else {
        for (const QString& name : m_template.enterPickers)
            onKeyDown(Control<DTPicker>(name));
    }

    for (const EnterMove& m : m_template.enterMovesOn) {
        const QString name = QLatin1String(m.control);
        std::vector<forms::ControlBase*> targets;
        // A control with exactly this name wins; only without one is the name taken as a control
        // array. With elements txtA_0 and txtA_3, the entry "txtA" wires both. A name that matches
        // nothing raises an error instead of being passed over.
        if (HasControl(name)) {
            targets.push_back(&controlBase(Control(name)));
        } else {
            // A control array: every element, whatever its index.
            for (QWidget* w : findChildren<QWidget*>()) {
                QString base;
                auto* c = dynamic_cast<forms::ControlBase*>(w);
                if (c && forms::ControlBase::indexSuffix(w->objectName(), &base) >= 0 && base == name)
                    targets.push_back(c);
            }
            if (targets.empty())
                rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": ") + name);
        }
        for (forms::ControlBase* c : targets)
            m.on == EnterMove::KeyPress ? onKeyPress(*c) : onKeyDown(*c);
    }

    // Wired last, so for the same event on the sample number box this choice replaces one made
    // through enterMovesOn.
    const SampleNumberCheck& s = m_template.sampleNumber;
    if (!s.box || s.enter == SampleEnter::Nothing)
        return;
    auto& box = controlBase(Control(QLatin1String(s.box)));
    if (s.enter == SampleEnter::Tab) {
        s.enterOnKeyPress ? onKeyPress(box) : onKeyDown(box);
        return;
    }
    if (s.enterOnKeyPress) {
        box.KeyPress = wired(named(box, ".KeyPress"), [this](int& KeyAscii) {
            if (KeyAscii != forms::vbKeyReturn)
                return;
            KeyAscii = 0;
            // The check's verdict is not needed here: on an empty number it shows its message and
            // returns before any move, so the focus stays in the box.
            bool cancel = false;
            Check_SampleNumber(cancel, true);
        });
    } else {
        box.KeyDown = wired(named(box, ".KeyDown"), [this](int& KeyCode, int) {
            if (KeyCode != forms::vbKeyReturn)
                return;
            bool cancel = false;
            Check_SampleNumber(cancel, true);
        });
    }
}

// Serves two callers. As the Validate handler it runs while the focus is already leaving, and
// Cancel holds it back; with enter set it runs from the key handler, where no move is under way
// and it must start one itself. A number of blanks counts as empty.
void ResultForm::Check_SampleNumber(bool& Cancel, bool enter)
{
    const SampleNumberCheck& s = m_template.sampleNumber;
    if (rt::Trim(Control<forms::TextBox>(QLatin1String(s.box)).Text()).isEmpty()) {
        forms::MsgBox(QLatin1String(s.message), forms::vbInformation, QStringLiteral("Incomplete Data"));
        Cancel = true;
        return;
    }
    // Only Tab and Enter go on to the window's next picker; a click, an access key or an arrow
    // key leaves the focus where the user sent it.
    if (!enter && !forms::KeyRouter::instance().tabMove())
        return;
    QWidget* picker = s.nextPicker && HasControl(QLatin1String(s.nextPicker)) ? &Control(QLatin1String(s.nextPicker))
                                                                             : nullptr;
    // Without a visible picker, Enter falls back to an ordinary Tab. A Tab that brought us here is
    // already moving on, so nothing is added.
    if (!picker || !picker->isVisible()) {
        if (enter)
            SendTab();
        return;
    }
    // After the move that is running: the picker, not the control the move was heading for.
    QPointer<QWidget> target(picker);
    // A zero timer runs once control is back in the event loop, after the current focus change.
    // The picker is the timer's context and also guarded, so closing the window in between does no
    // harm.
    QTimer::singleShot(0, picker, [target] {
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    });
}

void ResultForm::checkEntryPair(const QString& picker, const QString& date, const QString& message, bool& Cancel)
{
    // Both sides as day counts added: each picker holds a full date-time value.
    const rt::Date entered = Control<DTPicker>(date).Value() + Control<DTPicker>(picker).Value();
    const rt::Date reported =
        Control<DTPicker>(QStringLiteral("dtReportDate")).Value() + Control<DTPicker>(QStringLiteral("dtReportTime")).Value();
    // Equal sums mean that the entry was left at the report's moment. If all four pickers hold
    // 45000.5, both sides are 90001, the message appears and the focus stays.
    if (entered == reported) {
        forms::MsgBox(message, forms::vbInformation, QStringLiteral("Message"));
        Cancel = true;
    }
}

void ResultForm::checkEntryTime(const QString& picker, const QString& date, const QString& message, bool& Cancel)
{
    // Day counts added, as the language adds two dates.
    const rt::Date against =
        date.isEmpty() ? Control<DTPicker>(QStringLiteral("dtReportDate")).Value() +
                             Control<DTPicker>(QStringLiteral("dtReportTime")).Value()
                       : Control<DTPicker>(date).Value() + Control<DTPicker>(picker).Value();
    if (Control<DTPicker>(picker).Value() == against) {
        forms::MsgBox(message, forms::vbInformation, QStringLiteral("Message"));
        Cancel = true;
    }
}

void ResultForm::Form_KeyPress(int& KeyAscii)
{
    // Turns a typed apostrophe (39) into a grave accent (96) before the control receives it.
    if (m_template.apostropheFilter && KeyAscii == 39)
        KeyAscii = 96;
}

void ResultForm::Form_Unload(int& Cancel)
{
    (void)Cancel;
    if (m_template.releaseConnSettings)
        modMain::ReleaseConnSettings();
}

// ---- start-up and loading ---------------------------------------------------------------------

void ResultForm::Apply_StartupRights()
{
    // The order matters: the template's steps may switch buttons on or off, and the access right
    // is applied after them so that none of them can switch Verify or Print back on.
    const StartupRights& r = m_template.rights;
    const RequestContext& c = modMain::ctx();
    if (r.lockMedTechFrame)
        modMain::Lock_MedTechFrame(*this);
    if (r.setButtons)
        modMain::Set_Buttons(*this, c.blnCanVerify, c.blnCanVerify, true);
    if (r.checkRights)
        modMain::Check_Rights(*this);
    // CanVerify is the host's access right: no window may leave it unchecked.
    if (!c.blnCanVerify)
        for (const QString& name : {modMain::kVerifyButton, modMain::kPrintButton})
            Control(name).setEnabled(false);
}

// Relies on the context's dtResultDate, so modMain::Get_ResultHeader has to run first, as it does
// in Fill_ResultHeader.
bool ResultForm::Has_SavedResult()
{
    const RequestContext& c = modMain::ctx();
    auto rs = modMain::cnLab().Execute(QStringLiteral("select * from laboratory..tblablogbook where requestnum = ?"),
                                       {c.strRequestNum});
    const bool logbook = !rs->EOF_();
    rs->Close();
    // A logbook row without a saved header has no moments to show.
    return logbook && c.dtResultDate != rt::Date();
}

void ResultForm::Fill_ResultHeader()
{
    modMain::Get_ResultHeader();
    // A template without a shown header still gets the header read; only the controls are left
    // alone.
    if (!m_template.header.shown)
        return;
    if (Has_SavedResult())
        Show_ResultHeader();
    else
        Set_PickersToNow(m_template.header.pairs);
}

namespace {

// Ties one flag of a pairs mask to its two pickers and to the header field that holds the moment.
// The field is a member pointer of ResultHeader and is applied to the request context, which
// therefore has to derive from it.
struct PairPickers {
    int pair;
    const char* date;
    const char* time;
    rt::Date ResultHeader::*moment;
};
const PairPickers kPairs[] = {
    {modMain::edSubmitted, "dtSubmitted", "dtSubmittedTime", &ResultHeader::dtSampleSubmitted},
    {modMain::edLogbook, "dtLRADate", "dtLRATime", &ResultHeader::dtLRALogbookTime},
    {modMain::edFinished, "dtFinishedDate", "dtFinishedTime", &ResultHeader::dtResultFinished},
    {modMain::edReported, "dtReportDate", "dtReportTime", &ResultHeader::dtResultDate},
};

} // namespace

// Both pickers receive the whole moment, not a date part and a time part, so each of them holds a
// full value.
void Show_Moment(DTPicker& date, DTPicker& time, const rt::Date& moment)
{
    date.setValue(moment);
    time.setValue(moment);
}

// A Null leaves both pickers as they are, unlike the header methods, which put the clock's moment
// there.
void Show_StoredMoment(DTPicker& date, DTPicker& time, const rt::Variant& stored)
{
    if (!rt::IsNull(stored))
        Show_Moment(date, time, toMinute(rt::CDate(stored)));
}

void ResultForm::Show_Moment(const QString& date, const QString& time, const rt::Date& moment)
{
    ::Show_Moment(Control<DTPicker>(date), Control<DTPicker>(time), moment);
}

// The template decides between the database server's clock and this workstation's; every moment
// the window fills in by itself comes from here.
rt::Date ResultForm::PickerMoment()
{
    return toMinute(m_template.header.clock == PickerClock::Server ? modMain::Get_ServerDate() : rt::Date::now());
}

void ResultForm::Set_PickersToNow(int pairs)
{
    // One reading per picker, date before time, as the pickers were always filled.
    for (const PairPickers& p : kPairs) {
        if (!(pairs & p.pair))
            continue;
        Control<DTPicker>(QLatin1String(p.date)).setValue(PickerMoment());
        Control<DTPicker>(QLatin1String(p.time)).setValue(PickerMoment());
    }
}

// The parameter second is a single flag, not a mask: it names the pair that takes lratime, logbook
// or finished. The reported and submitted pairs are decided before it is looked at, and a pair
// that matches none of them keeps its pickers.
void ResultForm::Show_HcodeHeader(const HcodeResultRow& row, int second)
{
    if (m_template.sampleNumber.box)
        Control<forms::TextBox>(QLatin1String(m_template.sampleNumber.box)).setText(row.AccessionNum);
    const rt::Date secondMoment = row.lratime ? *row.lratime : PickerMoment();
    for (const PairPickers& p : kPairs) {
        rt::Date moment;
        if (p.pair == modMain::edReported)
            moment = toMinute(row.ReportedAt());
        else if (p.pair == modMain::edSubmitted)
            moment = row.samplesubmitted;
        else if (p.pair == second)
            moment = secondMoment;
        else
            continue;
        // An empty moment from the row would show as day zero, so the clock's takes its place.
        if (moment == rt::Date())
            moment = PickerMoment();
        Show_Moment(QLatin1String(p.date), QLatin1String(p.time), moment);
    }
}

void ResultForm::Disable_VerifyAndPrint()
{
    Control<CommandButton>(modMain::kPrintButton).setEnabled(false);
    Control<CommandButton>(modMain::kVerifyButton).setEnabled(false);
}

void ResultForm::Show_RequestMethodAndFinished()
{
    const PatientRequestInfo& request = modMain::ctx();
    Control<forms::TextBox>(QStringLiteral("TxtMethod")).setText(request.strMethod);
    // An empty finish moment leaves the pickers alone instead of showing day zero.
    if (request.dtDateFinished != rt::Date())
        Show_Moment(QStringLiteral("dtFinishedDate"), QStringLiteral("dtFinishedTime"), request.dtDateFinished);
}

// Saved values are shown only when editing or verifying; otherwise the window starts as for a new
// entry, with the clock's moments and empty remarks and sample number. The pairs given apply to
// that new entry, while Show_ResultHeader goes by the template's pairs.
void ResultForm::Show_SavedHeaderByMode(int pairs)
{
    const RequestContext& c = modMain::ctx();
    modMain::Get_ResultHeader();
    if (c.blnEditMode || c.blnVerifyMode) {
        Show_ResultHeader();
        return;
    }
    Set_PickersToNow(pairs);
    Control<forms::RichTextBox>(QStringLiteral("txtRemarks")).setText(QString());
    Control<forms::TextBox>(QStringLiteral("txtAccNum")).setText(QString());
}

void ResultForm::Show_ResultHeader()
{
    const RequestContext& c = modMain::ctx();
    if (m_template.sampleNumber.box)
        Control<forms::TextBox>(QLatin1String(m_template.sampleNumber.box)).setText(c.strAccessionNum);
    for (const PairPickers& p : kPairs) {
        if (!(m_template.header.pairs & p.pair))
            continue;
        // A moment saved as Null comes back empty: the pickers take the clock's, as on a new request.
        const rt::Date saved = c.*(p.moment);
        Show_Moment(QLatin1String(p.date), QLatin1String(p.time), saved == rt::Date() ? PickerMoment() : toMinute(saved));
    }
    // Set through the Qt property, so the remarks box may be of any control class that has a Text
    // property.
    if (HasControl(QStringLiteral("txtRemarks")))
        Control(QStringLiteral("txtRemarks")).setProperty("Text", c.strRemarks);
}

// The counterpart of Show_ResultHeader: puts what the controls hold into the request context and
// returns the formatted texts for the window's own statement. Only the submitted, logbook and
// finished moments named in pairs are overwritten; the reported one is handed back in the result
// but not stored here.
modMain::EntryDates ResultForm::Keep_ResultHeader(int pairs)
{
    RequestContext& c = modMain::ctx();
    const modMain::EntryDates d = modMain::Format_EntryDates(*this, pairs);
    if (pairs & modMain::edSubmitted)
        c.dtSampleSubmitted = modMain::EntryDateValue(d.Submitted);
    if (pairs & modMain::edLogbook)
        c.dtLRALogbookTime = modMain::EntryDateValue(d.Logbook);
    if (pairs & modMain::edFinished)
        c.dtResultFinished = modMain::EntryDateValue(d.Finished);
    if (m_template.sampleNumber.box)
        c.strAccessionNum = Control<forms::TextBox>(QLatin1String(m_template.sampleNumber.box)).Text();
    if (HasControl(QStringLiteral("txtRemarks")))
        c.strRemarks = Control(QStringLiteral("txtRemarks")).property("Text").toString();
    return d;
}

// ---- printing ----------------------------------------------------------------------------------

void ResultForm::Show_WindowReport(const QString& file, const rt::VariantList& params,
                                   const std::vector<SubReport>& subreports, const QString& title, bool directPrint)
{
    // Keeps the wait pointer until the function is left, also by an error. The main report is
    // opened first, then its subreports, and only the complete set is shown.
    forms::HourglassGuard hourglass;
    const QString database = QStringLiteral("LABORATORY");
    modMain::Open_Report(file, database, params);
    for (const SubReport& sub : subreports)
        modMain::Open_SubReport(sub.name, database, sub.params);
    modMain::Show_Report(false, title, directPrint);
}

// ---- the driver --------------------------------------------------------------------------------

void ResultForm::showSignatories(bool Verify, bool& cancelled)
{
    const DriverVariant& v = m_template.variant;
    Signatories dialog = MedTechDialog();
    // The settings run in a fixed order: first the template's properties, then the window's own
    // through Signatories_Settings, which can override them, and last the calls that hide rows or
    // offer the new format.
    dialog.setRequestNum(modMain::ctx().strRequestNum);
    if (v.verifyOnVerify && Verify)
        dialog.setVerify(true);
    if (v.pathologistBox)
        dialog.setPathologist(Control<forms::TextBox>(QLatin1String(v.pathologistBox)).Text());
    switch (v.paper) {
    case DriverVariant::Paper::Leave: break;
    case DriverVariant::Paper::Show: dialog.setShowPaperSizeOption(true); break;
    case DriverVariant::Paper::Hide: dialog.setShowPaperSizeOption(false); break;
    // Verify is not passed on here, so the dialog keeps its own setting when verifying.
    case DriverVariant::Paper::ShowUnlessVerify:
        if (!Verify)
            dialog.setShowPaperSizeOption(true);
        break;
    }
    // The window's own settings are properties too; they go before the first touch of a control.
    Signatories_Settings(dialog, Verify);
    if (v.hideVerifierAlways || (v.hideVerifierUnlessVerify && !Verify))
        dialog.HideVerifierRow();
    if (v.hideMedTechAlways)
        dialog.HideMedTechRow();
    if (v.offerNewFormat)
        dialog.OfferNewFormat();
    // The statements come after the dialog: the signatories wait for their transaction.
    if (v.saveAfterDialog)
        dialog.setDeferRecording(true);
    m_dialogVerifySet = false; // the dialog clears it when it closes
    dialog.Show();
    cancelled = dialog.Cancelled();
}

void ResultForm::setDialogVerify()
{
    MedTechDialog().setVerify(true);
    m_dialogVerifySet = true;
}

// Does nothing unless setDialogVerify was called and no dialog has been shown since, so it can be
// called on each way out.
void ResultForm::clearDialogVerify()
{
    if (!m_dialogVerifySet)
        return;
    MedTechDialog().setVerify(false);
    m_dialogVerifySet = false;
}

// The common path of the three buttons: buttons off, save step, dialog, print step, close. Each
// early return before the close gives the buttons back, since the window stays open there. An
// error thrown by the save step goes on to the caller after the same clean-up.
void ResultForm::Save_And_Print(bool Verify, bool Print)
{
    (void)Print;
    const DriverVariant& v = m_template.variant;
    forms::HourglassGuard hourglass;

    // Kept so that a failed save gives the buttons back as the rights check left them.
    struct ButtonState {
        QPointer<QWidget> button;
        bool enabled;
    };
    std::vector<ButtonState> buttons;
    // The states are taken before Enable_Buttons switches the buttons off; taken later, they would
    // all read as disabled and a failed save would leave the window unusable.
    for (const QString& name : {modMain::kPrintButton, modMain::kVerifyButton, modMain::kSaveButton}) {
        QWidget& b = Control(name);
        buttons.push_back({&b, controlBase(b).Enabled()});
    }
    const auto giveButtonsBack = [&buttons] {
        for (const ButtonState& b : buttons)
            if (b.button)
                b.button->setEnabled(b.enabled);
    };
    modMain::Enable_Buttons(*this, false);
    mVerify = Verify;
    // The context is shared and may hold another window's count, so this window's own is put back
    // before the save compares it.
    modMain::ctx().lngLoadedSaveCount = m_loadedSaveCount;

    bool saved = false;
    try {
        saved = Save_Step();
    } catch (...) {
        // An error outside the saving steps' own trap: reported by the event guard.
        giveButtonsBack();
        clearDialogVerify();
        throw;
    }
    if (!saved) {
        // The dialog's Verify holds only for a showing; there is none.
        clearDialogVerify();
        giveButtonsBack();
        // The flag is cleared as it is read, so it cannot reopen another window later. Nothing of
        // this object may be touched after reopen, which unloads it.
        if (std::exchange(modMain::ctx().blnReopenRequest, false))
            reopen();
        return;
    }
    // Takes over the count after the save. The window can stay open when printing fails, and a
    // second save must then be measured against its own first one.
    m_loadedSaveCount = modMain::ctx().lngLoadedSaveCount;

    // Saved, except on the variant whose statements are written after the dialog.
    bool committed = !v.saveAfterDialog;
    bool printing = false; // the report is being printed or shown
    bool held = false;     // the print waits in a paused or held queue
    QString error;
    try {
        bool cancelled = false;
        if (v.showDialog)
            showSignatories(Verify, cancelled);
        else
            clearDialogVerify();
        // On the usual path a cancelled dialog stops the print unless printWhenCancelled is set.
        // Where the statements follow the dialog, that setting is not used: cancelling means no
        // print.
        bool print = v.printWhenCancelled || !cancelled;
        if (v.saveAfterDialog) {
            if (!Save_After_Signatories()) {
                // Nothing of this save remains: the window stays with what was typed.
                giveButtonsBack();
                return;
            }
            committed = true;
            print = !cancelled;
        }
        if (print) {
            // Set just before the call, so that an error from the dialog is not reported as a
            // failed print.
            printing = true;
            Print_Step();
        }
    } catch (...) {
        clearDialogVerify();
        error = forms::RunTimeErrorText(std::current_exception());
        // Rethrown only to look at its type: a runtime error numbered errPrintHeld means that the
        // job waits in the queue, and its plain description replaces the full error text.
        try {
            throw;
        } catch (const rt::RuntimeError& e) {
            held = e.number() == report::errPrintHeld;
            if (held)
                error = e.description();
        } catch (...) {
        }
    }
    if (committed && printing && !error.isEmpty() && !held) {
        // The result is saved but not on paper: the window stays, so that the user can print it
        // again or close it knowing it was not printed.
        forms::Screen_MousePointer(forms::vbDefault);
        giveButtonsBack();
        forms::MsgBox(QStringLiteral("The result was saved, but it was not printed.\n\n") + error, forms::vbCritical);
        return;
    }
    if (held) {
        forms::Screen_MousePointer(forms::vbDefault);
        forms::MsgBox(QStringLiteral("The result was saved.\n\n") + error, forms::vbInformation);
        // Already shown, so closeAfterSave must not report it a second time.
        error.clear();
    }
    if (!committed) {
        // Nothing was written: show what failed and keep what was typed.
        forms::Screen_MousePointer(forms::vbDefault);
        giveButtonsBack();
        forms::MsgBox(error, forms::vbCritical);
        return;
    }
    closeAfterSave(error);
}

// Another workstation's result replaces this window: the same window, loaded afresh where this
// one stood.
void ResultForm::reopen()
{
    // Position and name are read before the unload, as the window cannot be asked for them
    // afterwards.
    const int top = Top();
    const int left = Left();
    const QString name = objectName();
    Unload();
    modMain::OpenResultWindow(name, top, left);
}

// Whatever failed after the save committed, the result stays saved and the window closes, never
// left with its buttons off under the hourglass.
void ResultForm::closeAfterSave(const QString& error)
{
    forms::Screen_MousePointer(forms::vbDefault);
    // An empty text means that there is nothing to report and the window just closes.
    if (!error.isEmpty()) {
        try {
            forms::MsgBox(QStringLiteral("The result was saved.\n\n") + error, forms::vbCritical);
        } catch (...) {
            // A failing message seam must not keep the window open.
        }
    }
    try {
        Unload();
    } catch (...) {
        ForceUnload(); // an error of the unload must not hide the one being reported
    }
}
