#include "entry/ResultWindow.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/Form.h"
#include "platform/runtime/RuntimeError.h"

namespace modMain {

void OpenResultWindow(const QString& name, int Top, int Left)
{
    std::unique_ptr<QObject> object = qm::com::CreateObject(name);
    auto* window = dynamic_cast<qm::forms::Form*>(object.get());
    if (!window)
        qm::rt::raise(qm::rt::errTypeMismatch,
                      QStringLiteral("Type mismatch: %1 is not a window").arg(name));
    {
        const LoadReads reads;
        window->setTop(Top);
        window->setLeft(Left);
        qm::com::CallByName(window, "Fill_Results");
    }
    ReleaseLoadMemory();
    // Result windows have the size they were laid out in: a larger one would show the controls
    // placed outside it.
    window->setFixedSize(window->size());
    window->ShowModal();
}

} // namespace modMain
