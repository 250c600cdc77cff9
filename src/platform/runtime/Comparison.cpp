/*
 * Reduces the ordering of two values to one three-way result, which the six operators then test
 * against zero. CompareValues settles Null first, then text against text, and turns whatever is
 * left into doubles whose difference gives the sign. For Null its result is empty and tests as
 * false, so the && in the operators stops before reading it.
 */
#include "platform/runtime/Comparison.h"

#include "platform/runtime/Conversions.h"

namespace qm::rt {

namespace {

int sign(double d)
{
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

// A text taken as the kind of the other side.
double asNumberLike(const Variant& text, const Variant& other)
{
    // A Boolean on the other side puts the text on the same -1/0 scale that numberOf gives: "true"
    // against True is -1 - -1 = 0, so equal.
    if (other.isDate())
        return CDate(text).serial;
    if (other.type() == VarType::Boolean)
        return CBool(text) ? -1.0 : 0.0;
    return CDbl(text);
}

double numberOf(const Variant& v)
{
    return v.isDate() ? v.asDate().serial : CDbl(v);
}

} // namespace

std::optional<int> CompareValues(const Variant& a, const Variant& b, Compare compare)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    // Empty counts as text only opposite a text. Two Empty values go on to the numeric branch and
    // compare as 0 with 0.
    const bool textA = a.isText() || (a.isEmpty() && b.isText());
    const bool textB = b.isText() || (b.isEmpty() && a.isText());
    if (textA && textB)
        return StrComp(TextOf(a), TextOf(b), compare);
    if (a.isText())
        return sign(asNumberLike(a, b) - numberOf(b));
    if (b.isText())
        return sign(numberOf(a) - asNumberLike(b, a));
    return sign(numberOf(a) - numberOf(b));
}

bool Equals(const Variant& a, const Variant& b, Compare compare)
{
    const auto c = CompareValues(a, b, compare);
    return c && *c == 0;
}

bool NotEquals(const Variant& a, const Variant& b, Compare compare)
{
    const auto c = CompareValues(a, b, compare);
    return c && *c != 0;
}

bool Less(const Variant& a, const Variant& b, Compare compare)
{
    const auto c = CompareValues(a, b, compare);
    return c && *c < 0;
}

bool LessOrEqual(const Variant& a, const Variant& b, Compare compare)
{
    const auto c = CompareValues(a, b, compare);
    return c && *c <= 0;
}

bool Greater(const Variant& a, const Variant& b, Compare compare)
{
    const auto c = CompareValues(a, b, compare);
    return c && *c > 0;
}

bool GreaterOrEqual(const Variant& a, const Variant& b, Compare compare)
{
    const auto c = CompareValues(a, b, compare);
    return c && *c >= 0;
}

} // namespace qm::rt
