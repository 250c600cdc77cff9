#pragma once
// A value as the original language held it: Empty, Null, Boolean, Integer (16-bit), Long (32-bit),
// Double, Date or String. Every database value arrives as one of these; conversions with the
// language's rules (CInt, CStr, Val ...) live in Conversions.h.
#include "platform/runtime/Date.h"

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace qm::rt {

enum class VarType { Empty, Null, Boolean, Integer, Long, Double, Date, String };

class Variant {
public:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };

    Variant() = default; // Empty
    Variant(bool v) : m_value(v) {}
    Variant(std::int16_t v) : m_value(v) {}
    Variant(int v) : m_value(static_cast<std::int32_t>(v)) {}
    Variant(double v) : m_value(v) {}
    Variant(Date v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}

    static Variant null() { Variant v; v.m_value = NullTag{}; return v; }
    static Variant integer(std::int16_t v) { return Variant(v); }
    static Variant longValue(std::int32_t v) { return Variant(static_cast<int>(v)); }

    VarType type() const { return static_cast<VarType>(m_value.index()); }
    bool isNull() const { return type() == VarType::Null; }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNumber() const;  // Integer, Long, Double or Boolean
    bool isText() const { return type() == VarType::String; }
    bool isDate() const { return type() == VarType::Date; }

    // Raw access: the value must hold that type.
    bool asBool() const { return std::get<bool>(m_value); }
    std::int16_t asInteger() const { return std::get<std::int16_t>(m_value); }
    std::int32_t asLong() const { return std::get<std::int32_t>(m_value); }
    double asDouble() const { return std::get<double>(m_value); }
    Date asDate() const { return std::get<Date>(m_value); }
    const QString& asString() const { return std::get<QString>(m_value); }

    // Same type and same value; Null equals Null here (this is identity, not the language's `=`).
    bool operator==(const Variant& other) const { return m_value == other.m_value; }

    // For messages and test output only: "Null", "Empty", or the value as text.
    QString debugText() const;

private:
    std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, double, Date, QString> m_value;
};

using VariantList = std::vector<Variant>;

} // namespace qm::rt
