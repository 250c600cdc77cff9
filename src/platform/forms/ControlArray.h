#pragma once
// A control array: the controls of one window named "<name>_<index>" (see Control.h), found by
// name and kept in Index order. Events attached through on() receive the Index of the element:
//
//   ControlArray<OptionButton> optPaperSize(*this, "optPaperSize");
//   optPaperSize.on(&OptionButton::Click, [this](int Index) { ... });
//   optPaperSize(1).setValue(true);
#include "platform/forms/Form.h"

#include <QList>
#include <functional>
#include <type_traits>

namespace qm::forms {

template <class T>
class ControlArray {
public:
    ControlArray(Form& form, const QString& name) : m_name(name)
    {
        form.EnsureLoaded();
        for (T* c : form.findChildren<T*>())
            if (c->Name() == name && c->Index() >= 0 && Form::of(c) == &form)
                m_items.append(c);
        std::sort(m_items.begin(), m_items.end(), [](T* a, T* b) { return a->Index() < b->Index(); });
    }

    // Error 340 when no element has that index.
    T& operator()(int index) const
    {
        for (T* c : m_items)
            if (c->Index() == index)
                return *c;
        rt::raise(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), m_name);
    }
    int Count() const { return int(m_items.size()); }
    int LBound() const { return m_items.isEmpty() ? 0 : m_items.front()->Index(); }
    int UBound() const { return m_items.isEmpty() ? -1 : m_items.back()->Index(); }
    const QList<T*>& items() const { return m_items; }

    template <class... A>
    void on(std::function<void(A...)> T::*event, std::function<void(int, std::type_identity_t<A>...)> handler)
    {
        for (T* c : m_items) {
            const int index = c->Index();
            (c->*event) = [handler, index](A... args) { handler(index, std::forward<A>(args)...); };
        }
    }

private:
    QString m_name;
    QList<T*> m_items;
};

} // namespace qm::forms
