#pragma once
// Shared procedures every result window runs on itself: the rights check that decides which of
// Save, Verify and Print and the sign-off frame may be used, the procedures that switch them, the
// whole-text selection of the focused text box, and a key filter. Controls are found by name
// (ResultWindow.h); a window without one of them fails with error 438.
#include <QString>
#include <QStringList>

namespace qm::forms { class Form; }

namespace modMain {

// Where the employee codes that get every button are configured (comma-separated; none when
// the setting is missing or empty).
inline const QString kRightsApplication = QStringLiteral("Quenmoor");
inline const QString kRightsSection = QStringLiteral("Rights");
inline const QString kFullRightsKey = QStringLiteral("FullRightsEmployees");
QStringList FullRightsEmployees();

// Selects the whole text of the text box that has the focus in the active window.
void Select_Text();

// The key to keep: KeyAscii when its character (any case) is one of ValidChars, or backspace
// when allowed; otherwise 0 with a beep.
int Valid_Key(int KeyAscii, const QString& ValidChars, bool AllowBackspace);

// fraMedTech usable unless the employee is a clerk.
void Lock_MedTechFrame(qm::forms::Form& frm);
// cmdPrint, cmdVerify, cmdSave, in this order.
void Enable_Buttons(qm::forms::Form& frm, bool Enabled);
void Set_Buttons(qm::forms::Form& frm, bool PrintOn, bool VerifyOn, bool SaveOn);

// Save only while nobody has signed the request; Verify, Print and the sign-off frame always;
// everything for the full-rights employees. What the host denies stays denied: Verify and Print
// only when the employee may verify, the sign-off frame never for a clerk.
void Check_Rights(qm::forms::Form& frm);

} // namespace modMain
