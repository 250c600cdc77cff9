#pragma once
// The reference values some windows load into their boxes at start, one call a box: the loading
// procedure with the value kind "1", the box's number as text and an empty third value.
#include <QString>
#include <optional>

// The ResultValue of the procedure's first row, a Null as empty text; none when it gives no row
// (the box then keeps what it has).
std::optional<QString> Load_ReferenceValue(const QString& procedure, int number);
