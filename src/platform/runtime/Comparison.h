#pragma once
// The language's comparison operators on values. A comparison with Null is never true: every
// function here returns false when either side is Null (so NotEquals(Null, 1) is false too).
// Numbers (Boolean, Integer, Long, Double, Date serials, Empty as 0) compare as numbers, texts as
// texts (binary unless Compare::Text, Empty as ""); a text against a number is read as a number
// (against a date as a date, against a Boolean as CBool), raising 13 when it is none.
#include "platform/runtime/Strings.h"
#include "platform/runtime/Variant.h"

#include <optional>

namespace qm::rt {

// -1, 0 or 1; no value when either side is Null.
std::optional<int> CompareValues(const Variant& a, const Variant& b, Compare compare = Compare::Binary);

bool Equals(const Variant& a, const Variant& b, Compare compare = Compare::Binary);
bool NotEquals(const Variant& a, const Variant& b, Compare compare = Compare::Binary);
bool Less(const Variant& a, const Variant& b, Compare compare = Compare::Binary);
bool LessOrEqual(const Variant& a, const Variant& b, Compare compare = Compare::Binary);
bool Greater(const Variant& a, const Variant& b, Compare compare = Compare::Binary);
bool GreaterOrEqual(const Variant& a, const Variant& b, Compare compare = Compare::Binary);

} // namespace qm::rt
