#pragma once
// Every event handler of the windows' code runs inside RunEvent: an error escaping a handler is
// shown in a message box ("Run-time error '13':" and the text) and the window stays open with its
// values. No exception may cross the Qt event loop: it would end the host.
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace qm::forms {

// The text an escaping error is shown with: "Run-time error '13':" and its description.
QString RunTimeErrorText(const std::exception_ptr& error);

// Runs `handler`; returns false when it failed (the error has been shown).
bool RunEvent(QWidget* where, const std::function<void()>& handler);

// Raises a control's event when a handler is attached: fire(this, Click), fire(this, KeyPress, k).
template <class... P, class... A>
void fire(QWidget* where, const std::function<void(P...)>& event, A&&... args)
{
    if (event)
        RunEvent(where, [&] { event(std::forward<A>(args)...); });
}

} // namespace qm::forms
