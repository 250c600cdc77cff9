#pragma once
// One window object for the life of the component, made on first use: the shared dialogs keep
// their public values between showings while their controls are made anew for each showing.
// The object ends with the application; one that would outlive it is let go instead, since a
// window cannot be deleted once the application object is gone.
#include <QCoreApplication>
#include <functional>
#include <memory>

namespace qm::forms {

// Runs `release` when the application object ends (once per call).
void ReleaseAtApplicationEnd(std::function<void()> release);

template <class T>
class SharedForm {
public:
    SharedForm() = default;
    SharedForm(const SharedForm&) = delete;
    SharedForm& operator=(const SharedForm&) = delete;
    ~SharedForm()
    {
        if (!QCoreApplication::instance())
            (void)m_form.release();
    }

    T& get()
    {
        if (!m_form) {
            m_form = std::make_unique<T>();
            if (!m_releaseRegistered && QCoreApplication::instance()) {
                ReleaseAtApplicationEnd([this] { release(); });
                m_releaseRegistered = true;
            }
        }
        return *m_form;
    }
    void release() { m_form.reset(); }

private:
    std::unique_ptr<T> m_form;
    bool m_releaseRegistered = false;
};

} // namespace qm::forms
