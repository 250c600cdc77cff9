/*
 * Switches the buttons and sign-off frame of a result window and handles keys and text selection
 * in its boxes. Check_Rights turns the recorded signature, the full-rights list and the host's
 * flags in the shared request context into four switches. The other switching procedures set the
 * same controls without reading the signature or the full-rights list. The last call wins, so one
 * made after Check_Rights can undo what it denied.
 */
#include "entry/FormHelpers.h"

#include "entry/ResultWindow.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

#include <QApplication>

using namespace qm;

namespace modMain {

namespace {

void setEnabled(forms::Form& frm, const QString& name, bool enabled)
{
    frm.Control<QWidget>(name).setEnabled(enabled);
}

} // namespace

QStringList FullRightsEmployees()
{
    QStringList codes;
    const QString list = settings::GetSetting(kRightsApplication, kRightsSection, kFullRightsKey);
    for (const QString& code : list.split(QLatin1Char(','))) {
        // Blank entries are dropped: "12, ,34," gives 12 and 34, and an empty employee code can
        // never match.
        const QString trimmed = rt::Trim(code);
        if (!trimmed.isEmpty())
            codes << trimmed;
    }
    return codes;
}

void Select_Text()
{
    forms::Form* window = forms::Form::ActiveForm();
    if (!window)
        return;
    auto* box = dynamic_cast<forms::TextBox*>(window->ActiveControl());
    if (!box)
        return;
    box->setSelStart(0);
    box->setSelLength(box->Text().size());
}

int Valid_Key(int KeyAscii, const QString& ValidChars, bool AllowBackspace)
{
    QString allowed = rt::UCase(ValidChars);
    if (AllowBackspace)
        allowed += QChar(8);
    const QString typed = rt::UCase(QString(QChar(KeyAscii)));
    // Case is ignored for the match, but the key comes back as typed: 97 ("a") with ValidChars
    // "ABC" returns 97, not 65.
    if (KeyAscii > 0 && KeyAscii <= 0xFFFF && allowed.contains(typed, Qt::CaseInsensitive))
        return KeyAscii;
    QApplication::beep();
    return 0;
}

void Lock_MedTechFrame(forms::Form& frm)
{
    setEnabled(frm, kMedTechFrame, !ctx().blnClerk);
}

void Enable_Buttons(forms::Form& frm, bool Enabled)
{
    setEnabled(frm, kPrintButton, Enabled);
    setEnabled(frm, kVerifyButton, Enabled);
    setEnabled(frm, kSaveButton, Enabled);
}

void Set_Buttons(forms::Form& frm, bool PrintOn, bool VerifyOn, bool SaveOn)
{
    setEnabled(frm, kPrintButton, PrintOn);
    setEnabled(frm, kVerifyButton, VerifyOn);
    setEnabled(frm, kSaveButton, SaveOn);
}

void Check_Rights(forms::Form& frm)
{
    const RequestContext& c = ctx();
    QString recorded;
    auto rs = cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetSelectedMedtech"),
                                    {rt::Trim(c.strRequestNum)});
    // No row and a blank MedTechID both count as unsigned.
    if (rs->RecordCount() > 0)
        recorded = rt::TextOf(rs->Fields(QStringLiteral("MedTechID")));
    rs->Close();

    // Once a medical technologist has signed, a plain save would overwrite the signed result.
    bool save = rt::Trim(recorded).isEmpty();
    bool frame = true;
    bool verify = true;
    bool print = true;
    // Full rights lift the signature's bar on saving, but the host's limits come after and win: on
    // a signed request with blnCanVerify false, such an employee can save but neither verify nor
    // print.
    if (FullRightsEmployees().contains(rt::Trim(c.strEmployeeCode)))
        save = frame = verify = print = true;

    // The host's rights stand above both: verifying (and so printing the verified result) only
    // for an employee who may verify, and no sign-off for a clerk.
    if (!c.blnCanVerify)
        verify = print = false;
    if (c.blnClerk)
        frame = false;

    setEnabled(frm, kSaveButton, save);
    setEnabled(frm, kMedTechFrame, frame);
    setEnabled(frm, kVerifyButton, verify);
    setEnabled(frm, kPrintButton, print);
}

} // namespace modMain
