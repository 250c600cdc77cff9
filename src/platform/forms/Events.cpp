#include "platform/forms/Events.h"

#include "platform/forms/MsgBox.h"
#include "platform/runtime/RuntimeError.h"

#include <exception>

namespace qm::forms {

bool RunEvent(QWidget*, const std::function<void()>& handler)
{
    QString text;
    try {
        handler();
        return true;
    } catch (const rt::RuntimeError& e) {
        text = QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
    } catch (const std::exception& e) {
        text = QStringLiteral("Run-time error:\n\n%1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        text = QStringLiteral("Run-time error:\n\nUnknown error");
    }
    try {
        MsgBox(text, vbCritical);
    } catch (...) {
        // A seam that fails while reporting must not take the host down either.
    }
    return false;
}

} // namespace qm::forms
