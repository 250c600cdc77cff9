#pragma once
// The property store a window keeps for each user control it places: named values that the
// control writes when its state is saved and reads when it is made from a saved state. A value
// equal to its default is not stored, and a name the store lacks reads as the default, so a store
// holds only what differs from a fresh control.
//
// The store travels as JSON text, one member a property in the order written: texts, numbers,
// booleans and null as themselves, a date as {"Date": serial}, an empty value as {"Empty": true}.
// Whole numbers come back as Long, so Integer and Long read alike.
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace qm::forms {

class PropertyBag {
public:
    // The stored value, or `defaultValue` when the store has none under `name`.
    rt::Variant ReadProperty(const QString& name, const rt::Variant& defaultValue = {}) const;
    // Stores `value`; with a default, a value equal to it is left out (and one stored earlier
    // under that name is dropped).
    void WriteProperty(const QString& name, const rt::Variant& value);
    void WriteProperty(const QString& name, const rt::Variant& value, const rt::Variant& defaultValue);

    bool Contains(const QString& name) const;
    // The names stored, in the order they were first written.
    QStringList Names() const;
    bool IsEmpty() const { return m_values.empty(); }

    QString ToJson() const;
    // Error 5 with the reason when the text is no store (not JSON, not an object, a value of an
    // unknown form).
    static PropertyBag FromJson(const QString& text);

private:
    std::vector<std::pair<QString, rt::Variant>> m_values;
};

} // namespace qm::forms
