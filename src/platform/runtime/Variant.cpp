/*
 * Answers two questions from the type a Variant holds: whether it counts as a number, and how it
 * reads in messages.
 */
#include "platform/runtime/Variant.h"

namespace qm::rt {

// Only the held type counts, not the content: the String "12" is no number here.
bool Variant::isNumber() const
{
    switch (type()) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
        return true;
    default:
        return false;
    }
}

QString Variant::debugText() const
{
    switch (type()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Boolean: return asBool() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QString::number(asInteger());
    case VarType::Long: return QString::number(asLong());
    // Fifteen significant digits drop binary rounding noise, so 0.1 + 0.2 reads 0.3.
    case VarType::Double: return QString::number(asDouble(), 'g', 15);
    case VarType::Date: return asDate().toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case VarType::String: return asString();
    }
    return {};
}

} // namespace qm::rt
