/*
 * Keeps named variants in a vector of pairs and turns them into JSON text and back. Lookups are
 * linear and match names exactly, and writing keeps each name unique, so the first match is the
 * only one. ToJson maps each variant through toJson; FromJson parses the text, rebuilds each value
 * with fromJson and stores it through the plain WriteProperty, so nothing is compared with a
 * default on loading.
 */
#include "platform/forms/PropertyBag.h"

#include "platform/runtime/RuntimeError.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace qm::forms {

namespace {

using Json = nlohmann::ordered_json;

// Puts the numeric types on one scale for sameValue. True counts as -1, not 1; a type without a
// number gives NaN, which equals nothing, itself included.
double numberOf(const rt::Variant& v)
{
    switch (v.type()) {
    case rt::VarType::Boolean: return v.asBool() ? -1.0 : 0.0;
    case rt::VarType::Integer: return v.asInteger();
    case rt::VarType::Long: return v.asLong();
    case rt::VarType::Double: return v.asDouble();
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

// A value "is its default" as the language compares them: 1 as Integer and 1 as Long are one.
bool sameValue(const rt::Variant& a, const rt::Variant& b)
{
    if (a.type() == b.type())
        return a == b;
    // Values of different types match only when both are numbers: Integer 1 equals Double 1.0, but
    // the string "1" equals neither.
    return a.isNumber() && b.isNumber() && numberOf(a) == numberOf(b);
}

Json toJson(const rt::Variant& v)
{
    switch (v.type()) {
    case rt::VarType::Empty: return Json{{"Empty", true}};
    case rt::VarType::Null: return nullptr;
    case rt::VarType::Boolean: return v.asBool();
    case rt::VarType::Integer: return v.asInteger();
    case rt::VarType::Long: return v.asLong();
    case rt::VarType::Double: return v.asDouble();
    case rt::VarType::Date: return Json{{"Date", v.asDate().serial}};
    case rt::VarType::String: return v.asString().toStdString();
    }
    return nullptr;
}

[[noreturn]] void unreadable(const QString& why)
{
    rt::raise(rt::errInvalidCall, QStringLiteral("The saved properties cannot be read: %1").arg(why));
}

rt::Variant fromJson(const QString& name, const Json& j)
{
    if (j.is_null())
        return rt::Variant::null();
    if (j.is_boolean())
        return rt::Variant(j.get<bool>());
    // Tested before is_number, which is true for integers as well and would turn them all into
    // Double.
    if (j.is_number_integer()) {
        const auto n = j.get<long long>();
        // Whole numbers beyond 32 bits become Double: 2147483647 is still a Long, 2147483648 is
        // not.
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
            return rt::Variant::longValue(static_cast<std::int32_t>(n));
        return rt::Variant(static_cast<double>(n));
    }
    if (j.is_number())
        return rt::Variant(j.get<double>());
    if (j.is_string())
        return rt::Variant(QString::fromStdString(j.get<std::string>()));
    // The size test makes the match exact: an object with a second member beside "Date" falls
    // through to the error.
    if (j.is_object() && j.size() == 1 && j.contains("Date") && j["Date"].is_number())
        return rt::Variant(rt::Date{j["Date"].get<double>()});
    if (j.is_object() && j.size() == 1 && j.contains("Empty"))
        return {};
    unreadable(QStringLiteral("the value of \"%1\" has an unknown form").arg(name));
}

} // namespace

rt::Variant PropertyBag::ReadProperty(const QString& name, const rt::Variant& defaultValue) const
{
    for (const auto& [key, value] : m_values)
        if (key == name)
            return value;
    return defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const rt::Variant& value)
{
    // Overwriting in place keeps the name's first position, and with it the order of Names() and
    // of the JSON.
    for (auto& [key, stored] : m_values)
        if (key == name) {
            stored = value;
            return;
        }
    m_values.emplace_back(name, value);
}

void PropertyBag::WriteProperty(const QString& name, const rt::Variant& value, const rt::Variant& defaultValue)
{
    if (!sameValue(value, defaultValue)) {
        WriteProperty(name, value);
        return;
    }
    // Dropping the entry matters when the bag is reused: an older, different value would otherwise
    // be read back instead of the default.
    std::erase_if(m_values, [&](const auto& entry) { return entry.first == name; });
}

bool PropertyBag::Contains(const QString& name) const
{
    return std::any_of(m_values.begin(), m_values.end(), [&](const auto& entry) { return entry.first == name; });
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const auto& entry : m_values)
        names << entry.first;
    return names;
}

QString PropertyBag::ToJson() const
{
    // Starts as an object so that an empty bag gives {}; a default Json would print null, which
    // FromJson refuses.
    Json j = Json::object();
    for (const auto& [key, value] : m_values)
        j[key.toStdString()] = toJson(value);
    return QString::fromStdString(j.dump(2));
}

PropertyBag PropertyBag::FromJson(const QString& text)
{
    Json j;
    try {
        j = Json::parse(text.toStdString());
    } catch (const Json::exception& e) { // a syntax fault, or a number beyond a double
        // Parser faults are raised again as the bag's own error, so callers have one kind of
        // failure to handle.
        unreadable(QString::fromUtf8(e.what()));
    }
    if (!j.is_object())
        unreadable(QStringLiteral("the text holds no set of named values"));
    PropertyBag bag;
    for (const auto& [key, value] : j.items()) {
        const QString name = QString::fromStdString(key);
        bag.WriteProperty(name, fromJson(name, value));
    }
    return bag;
}

} // namespace qm::forms
