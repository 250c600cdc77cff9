#include "forms/common/ResultForm.h"

#include "entry/FormHelpers.h"
#include "entry/ResultWindow.h"
#include "entry/modMain.h"
#include "forms/common/Signatories.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Control.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

#include <QPointer>
#include <QTimer>

using namespace qm;
using forms::CommandButton;
using forms::DTPicker;

namespace {

constexpr int kRemarksFocusedTwips = 2000;
constexpr int kRemarksTwips = 315;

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

bool ResultForm::Save_Entries()
{
    rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": Save_Entries"));
}

void ResultForm::Print_Result()
{
    rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": Print_Result"));
}

void ResultForm::Setup_Template()
{
    wireButtons();
    wireEvents();
    if (m_template.apostropheFilter)
        setKeyPreview(true);
}

void ResultForm::wireButtons()
{
    const bool first = m_template.family == ButtonFamily::First;
    Control<CommandButton>(modMain::kSaveButton).Click = [this] { Save_And_Print(false, false); };
    Control<CommandButton>(modMain::kVerifyButton).Click = [this, first] {
        if (first)
            setDialogVerify();
        Save_And_Print(true, false);
    };
    Control<CommandButton>(modMain::kPrintButton).Click = [this, first] {
        if (first)
            setDialogVerify();
        Save_And_Print(true, true);
    };
    Control<CommandButton>(QStringLiteral("cmdExam")).Click = [this] { Unload(); };
}

void ResultForm::wireEvents()
{
    // Enter moves on, as a Tab would, in every picker and in the boxes the window names.
    auto moveOn = [this](int& KeyCode, int) {
        if (KeyCode == forms::vbKeyReturn)
            SendTab();
    };
    for (DTPicker* picker : findChildren<DTPicker*>())
        picker->KeyDown = moveOn;
    for (const QString& name : m_template.enterMovesOn)
        controlBase(Control(name)).KeyDown = moveOn;

    const SampleNumberCheck& s = m_template.sampleNumber;
    if (s.box) {
        auto& box = controlBase(Control(QLatin1String(s.box)));
        box.Validate = [this](bool& Cancel) { Check_SampleNumber(Cancel); };
        if (s.onEnter)
            box.KeyDown = [this](int& KeyCode, int) {
                if (KeyCode != forms::vbKeyReturn)
                    return;
                bool cancel = false;
                Check_SampleNumber(cancel);
            };
    }

    if (m_template.growingRemarks) {
        QWidget& remarks = Control(QStringLiteral("txtRemarks"));
        auto& c = controlBase(remarks);
        c.GotFocus = [&remarks] { remarks.resize(remarks.width(), forms::twipsToPixels(kRemarksFocusedTwips)); };
        c.LostFocus = [&remarks] { remarks.resize(remarks.width(), forms::twipsToPixels(kRemarksTwips)); };
    }

    if (m_template.pickerChecks != PickerChecks::None) {
        const bool own = m_template.pickerChecks == PickerChecks::AgainstOwnDate;
        struct Check {
            QString picker, date, message;
        };
        const Check checks[] = {
            {QStringLiteral("dtLRATime"), QStringLiteral("dtLRADate"),
             QStringLiteral("Please input the time Recorded in LRA Logbook.")},
            {QStringLiteral("dtSubmittedTime"), QStringLiteral("dtSubmitted"),
             QStringLiteral("Please input the sample submitted time.")},
        };
        for (const Check& ck : checks) {
            if (!HasControl(ck.picker))
                continue;
            const QString date = own ? ck.date : QString();
            Control<DTPicker>(ck.picker).Validate = [this, ck, date](bool& Cancel) {
                checkEntryTime(ck.picker, date, ck.message, Cancel);
            };
        }
    }
}

void ResultForm::Check_SampleNumber(bool& Cancel)
{
    const SampleNumberCheck& s = m_template.sampleNumber;
    if (rt::Trim(Control<forms::TextBox>(QLatin1String(s.box)).Text()).isEmpty()) {
        forms::MsgBox(QLatin1String(s.message), forms::vbInformation, QStringLiteral("Incomplete Data"));
        Cancel = true;
        return;
    }
    if (!s.nextPicker || !HasControl(QLatin1String(s.nextPicker)))
        return;
    QWidget& picker = Control(QLatin1String(s.nextPicker));
    if (!picker.isVisible())
        return;
    // After the move that is running: the picker, not the control the move was heading for.
    QPointer<QWidget> target(&picker);
    QTimer::singleShot(0, &picker, [target] {
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    });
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
    if (m_template.apostropheFilter && KeyAscii == 39)
        KeyAscii = 96;
}

void ResultForm::Form_Unload(int& Cancel)
{
    (void)Cancel;
    if (m_template.releaseConnSettings)
        modMain::ReleaseConnSettings();
}

void ResultForm::showSignatories(bool Verify, bool& cancelled)
{
    const DriverVariant& v = m_template.variant;
    Signatories dialog = MedTechDialog();
    dialog.setRequestNum(modMain::ctx().strRequestNum);
    if (v.verifyOnVerify && Verify)
        dialog.setVerify(true);
    if (v.pathologistBox)
        dialog.setPathologist(Control<forms::TextBox>(QLatin1String(v.pathologistBox)).Text());
    switch (v.paper) {
    case DriverVariant::Paper::Leave: break;
    case DriverVariant::Paper::Show: dialog.setShowPaperSizeOption(true); break;
    case DriverVariant::Paper::Hide: dialog.setShowPaperSizeOption(false); break;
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
    m_dialogVerifySet = false; // the dialog clears it when it closes
    dialog.Show();
    cancelled = dialog.Cancelled();
}

void ResultForm::setDialogVerify()
{
    MedTechDialog().setVerify(true);
    m_dialogVerifySet = true;
}

void ResultForm::clearDialogVerify()
{
    if (!m_dialogVerifySet)
        return;
    MedTechDialog().setVerify(false);
    m_dialogVerifySet = false;
}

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
    for (const QString& name : {modMain::kPrintButton, modMain::kVerifyButton, modMain::kSaveButton}) {
        QWidget& b = Control(name);
        buttons.push_back({&b, controlBase(b).Enabled()});
    }
    modMain::Enable_Buttons(*this, false);
    mVerify = Verify;

    bool saved = false;
    try {
        saved = Save_Step();
    } catch (...) {
        saved = false;
        // An error outside the saving steps' own trap: reported by the event guard.
        for (const ButtonState& b : buttons)
            if (b.button)
                b.button->setEnabled(b.enabled);
        clearDialogVerify();
        throw;
    }
    if (!saved) {
        // The dialog's Verify holds only for a showing; there is none.
        clearDialogVerify();
        for (const ButtonState& b : buttons)
            if (b.button)
                b.button->setEnabled(b.enabled);
        return;
    }

    // Saved: whatever fails from here on, the result stays saved and the window closes.
    struct UnloadAtEnd {
        ResultForm* w;
        bool keep = false;
        ~UnloadAtEnd()
        {
            forms::Screen_MousePointer(forms::vbDefault);
            if (keep)
                return;
            try {
                w->Unload();
            } catch (...) {
                w->ForceUnload(); // an error of the unload must not hide the one being reported
            }
        }
    } unloadAtEnd{this};

    bool cancelled = false;
    if (v.showDialog)
        showSignatories(Verify, cancelled);
    else
        clearDialogVerify();

    bool print = v.printWhenCancelled || !cancelled;
    if (v.saveAfterDialog) {
        if (!Save_After_Signatories()) {
            // Nothing of this save remains: the window stays with what was typed.
            unloadAtEnd.keep = true;
            for (const ButtonState& b : buttons)
                if (b.button)
                    b.button->setEnabled(b.enabled);
            return;
        }
        print = !cancelled;
    }
    if (print)
        Print_Step();
}
