#pragma once
// Printing of runtime values in test messages, and the error number a call raises.
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace qm::rt {
inline void PrintTo(const Variant& v, std::ostream* os)
{
    *os << v.debugText().toStdString();
}
inline void PrintTo(const Date& d, std::ostream* os)
{
    *os << "Date{" << d.serial << "}";
}
} // namespace qm::rt

// The runtime error number `f` raises, 0 when it returns.
template <typename F>
int errorOf(F&& f)
{
    try {
        f();
    } catch (const qm::rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
