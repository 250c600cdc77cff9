/*
 * Runs window event handlers and turns what they throw into a message box. RunEvent catches the
 * error and RunTimeErrorText words it by exception type.
 */
#include "platform/forms/Events.h"

#include "platform/forms/MsgBox.h"
#include "platform/runtime/RuntimeError.h"

#include <exception>

namespace qm::forms {

QString RunTimeErrorText(const std::exception_ptr& error)
{
    // Rethrowing lets the catch clauses sort the error by type; the pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const rt::RuntimeError& e) {
        return QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
    } catch (const std::exception& e) {
        return QStringLiteral("Run-time error:\n\n%1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("Run-time error:\n\nUnknown error");
    }
}

bool RunEvent(QWidget*, const std::function<void()>& handler)
{
    // Declared out here so that the box opens after the catch block has ended.
    QString text;
    try {
        handler();
        return true;
    } catch (...) {
        text = RunTimeErrorText(std::current_exception());
    }
    try {
        MsgBox(text, vbCritical);
    } catch (...) {
        // A seam that fails while reporting must not take the host down either.
    }
    return false;
}

} // namespace qm::forms
