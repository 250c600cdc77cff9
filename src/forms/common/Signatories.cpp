/*
 * Reaches the signatories dialog by property and control name, and remembers who was chosen in it.
 * MedTechDialog wraps either the installed replacement or the shared dialog in a light Signatories
 * handle. A caller sets properties through it, adjusts rows and paper options, then calls Show,
 * which blocks and afterwards stores the request and verifier in one process-wide record.
 * Verifier_For reads that record later, so its answer depends on the last Show and not on the
 * handle that made it.
 */
#include "forms/common/Signatories.h"

#include "dialogs/SharedDialogs.h"
#include "dialogs/frmMedTech.h"
#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Runtime.h"

#include <QMetaProperty>
#include <QVariant>

using namespace qm;

namespace {

// Empty until SetSignatoriesDialog fills it. A Signatories holds only a bare pointer, so after a
// swap the handle has to be fetched again from MedTechDialog.
std::shared_ptr<QObject>& installed()
{
    static std::shared_ptr<QObject> dialog;
    return dialog;
}

// The request and verifier of the dialog's last showing through Show.
struct LastShowing {
    QString RequestNum;
    QString VerifierID;
    bool shown = false;
};
LastShowing& last()
{
    static LastShowing l;
    return l;
}

} // namespace

Signatories MedTechDialog()
{
    if (installed())
        return Signatories(*installed());
    return Signatories(SharedMedTech());
}

void SetSignatoriesDialog(std::shared_ptr<QObject> dialog)
{
    installed() = std::move(dialog);
}

// Request numbers are compared trimmed, so a padded one still matches. If the last showing was for
// 1001 and named E7, asking for 1001 gives E7; asking for 1002, or after a showing that named
// nobody, gives the signed-in employee.
QString Verifier_For(const QString& RequestNum)
{
    const LastShowing& l = last();
    if (l.shown && rt::Trim(l.RequestNum) == rt::Trim(RequestNum) && !rt::Trim(l.VerifierID).isEmpty())
        return l.VerifierID;
    return modMain::ctx().strEmployeeCode;
}

void Forget_Signatories()
{
    // A fresh record has shown = false, which alone sends Verifier_For to the signed-in employee.
    last() = LastShowing{};
}

void Signatories::set(const char* property, const QVariant& value)
{
    // A property the dialog does not declare would silently become a dynamic one.
    if (m_dialog->metaObject()->indexOfProperty(property) < 0)
        rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": ") +
                                           QLatin1String(property));
    m_dialog->setProperty(property, value);
}

QVariant Signatories::get(const char* property) const
{
    if (m_dialog->metaObject()->indexOfProperty(property) < 0)
        rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": ") +
                                           QLatin1String(property));
    return m_dialog->property(property);
}

void Signatories::setRequestNum(const QString& RequestNum) { set("RequestNum", RequestNum); }
void Signatories::setVerify(bool Verify) { set("Verify", Verify); }
void Signatories::setShowPaperSizeOption(bool Show) { set("ShowPaperSizeOption", Show); }
void Signatories::setPathologist(const QString& Pathologist) { set("Pathologist", Pathologist); }
void Signatories::setDeferRecording(bool Defer) { set("DeferRecording", Defer); }

void Signatories::RecordDeferred()
{
    // Errors of the dialog's statements reach the save that called it, which rolls back.
    qm::com::CallByName(m_dialog, "Record_Signatories");
}

// The dialog is held as a plain QObject so that a replacement needs only the properties; the calls
// that touch controls or show the window also need it to be a Form, and raise a type mismatch
// otherwise.
forms::Form& Signatories::Window() const
{
    auto* form = dynamic_cast<forms::Form*>(m_dialog);
    if (!form)
        rt::raise(rt::errTypeMismatch, QStringLiteral("Type mismatch: the signatories dialog is not a window"));
    return *form;
}

// The row's caption is an element of the Label1 control array, so it is found by index: 2 for the
// verifier, 0 for the medical technologist.
void Signatories::hideRow(const QString& box, const QString& button, int label)
{
    forms::Form& w = Window();
    for (const QString& name : {box, button}) {
        QWidget& c = w.Control(name);
        c.setEnabled(false);
        c.setVisible(false);
    }
    w.Control(QStringLiteral("Label1"), label).setVisible(false);
}

void Signatories::HideVerifierRow() { hideRow(QStringLiteral("txtVerified"), QStringLiteral("cmdMedtect2"), 2); }
void Signatories::HideMedTechRow() { hideRow(QStringLiteral("txtMedTech"), QStringLiteral("cmdMedTech"), 0); }

void Signatories::OfferNewFormat()
{
    Window().Control(QStringLiteral("optPaperSize"), 2).setVisible(true);
}

void Signatories::SelectPaperOption(int index)
{
    forms::Form& w = Window();
    // The chosen one last: selecting it clears the others in the original's option group.
    for (int i = 0; i < 3; ++i)
        if (i != index)
            w.Control(QStringLiteral("optPaperSize"), i).setProperty("Value", false);
    w.Control(QStringLiteral("optPaperSize"), index).setProperty("Value", true);
}

void Signatories::Show()
{
    // Read before the dialog opens, so the record keeps the request it was opened for even if the
    // property changes meanwhile; the verifier exists only after it closes.
    const QString request = get("RequestNum").toString();
    Window().ShowModal();
    last() = LastShowing{request, VerifierID(), true};
}

bool Signatories::Cancelled() const
{
    return rt::CBool(rt::Variant(get("Cancelled").toString()));
}

QString Signatories::PaperSize() const { return get("PaperSize").toString(); }
QString Signatories::VerifierID() const { return get("VerifierID").toString(); }
