#pragma once
// What the entry requires of every result window, and the one place that opens one.
//
// A result window is a qm::forms::Form registered by its name with platform/com:
//
//   static const qm::com::Registration r(QStringLiteral("frmUrinalysis"),
//                                        [] { return std::make_unique<frmUrinalysis>(); });
//
// It has a public procedure `Q_INVOKABLE void Fill_Results()` (called by name, late bound), and
// it names its print, verify and save buttons and its sign-off frame as the shared helpers of
// FormHelpers.h expect: cmdPrint, cmdVerify, cmdSave and fraMedTech, each a control whose Enabled
// the helpers switch.
//
// Opening it (OpenResultWindow): a new window object; Top first, which loads the window and runs
// its Form_Load with the request context already loaded for the request; then Left; then
// Fill_Results, which shows the request's saved result or the defaults; then the modal display,
// which returns when the window has unloaded itself (after its save and print, or on Exit).
// The window is released afterwards; it keeps no reference to the entry class and passes nothing
// back.
#include <QString>

namespace modMain {

inline const QString kSaveButton = QStringLiteral("cmdSave");
inline const QString kVerifyButton = QStringLiteral("cmdVerify");
inline const QString kPrintButton = QStringLiteral("cmdPrint");
inline const QString kMedTechFrame = QStringLiteral("fraMedTech");

// Creates the window registered as `name` and runs it as above; returns when it has closed.
// Error 429 when no window has that name, 13 when the object registered under it is no window,
// 438 when it has no Fill_Results. Errors of its loading and filling reach the caller.
void OpenResultWindow(const QString& name, int Top, int Left);

} // namespace modMain
