/*
 * Checks how two runtime values are ordered when their kinds may differ. CompareValues is taken as
 * the root: it yields -1, 0 or 1, or no value when Null takes part, and the six operators are held
 * to agree with it. Case tables drive the checks, and a scoped trace names the pair that failed.
 */
#include "RuntimeTestSupport.h"

#include "platform/runtime/Comparison.h"

#include <gtest/gtest.h>

using namespace qm::rt;

// With Null on either side the comparison has no outcome, so even NotEquals is false. Code that
// negates Equals therefore gets a different answer from code that calls NotEquals.
TEST(Comparison, NullIsNeverEqualNorUnequal)
{
    // Null itself is in the list, so Null against Null is covered too.
    const Variant values[] = {Variant::null(), Variant(), Variant::integer(1), "", "x", Date{0.0}, true};
    for (const Variant& other : values) {
        SCOPED_TRACE(other.debugText().toStdString());
        for (const auto& [a, b] : {std::pair{Variant::null(), other}, std::pair{other, Variant::null()}}) {
            EXPECT_FALSE(CompareValues(a, b).has_value());
            EXPECT_FALSE(Equals(a, b));
            EXPECT_FALSE(NotEquals(a, b));
            EXPECT_FALSE(Less(a, b));
            EXPECT_FALSE(LessOrEqual(a, b));
            EXPECT_FALSE(Greater(a, b));
            EXPECT_FALSE(GreaterOrEqual(a, b));
        }
    }
}

TEST(Comparison, NumbersTextsAndDates)
{
    const struct {
        Variant a, b;
        Compare compare;
        int expected; // -1, 0, 1
    } cases[] = {
        {Variant::integer(1), 1.0, Compare::Binary, 0},
        {Variant::integer(1), Variant::longValue(1), Compare::Binary, 0},
        {2.5, Variant::integer(3), Compare::Binary, -1},
        {Variant::integer(2), "10", Compare::Binary, -1},   // the text is read as a number
        {" 5 ", Variant::integer(5), Compare::Binary, 0},
        {"2", "10", Compare::Binary, 1},                      // two texts compare as texts
        {"abc", "ABC", Compare::Binary, 1},
        {"abc", "ABC", Compare::Text, 0},
        {"b", "a", Compare::Binary, 1},
        {"", Variant(), Compare::Binary, 0},
        {Variant(), Variant::integer(0), Compare::Binary, 0},
        {Variant(), Variant(), Compare::Binary, 0},
        {true, Variant::integer(-1), Compare::Binary, 0},
        {true, "True", Compare::Binary, 0},
        {false, "0", Compare::Binary, 0},
        {Date::fromParts(2026, 12, 27), "12/27/2026", Compare::Binary, 0},
        {Date::fromParts(2026, 12, 27), Date::fromParts(2026, 12, 28), Compare::Binary, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.debugText().toStdString() + " vs " + c.b.debugText().toStdString());
        EXPECT_EQ(CompareValues(c.a, c.b, c.compare), c.expected);
        // Swapping the operands must flip the sign: 2.5 against 3 gives -1, so 3 against 2.5 gives
        // 1.
        EXPECT_EQ(CompareValues(c.b, c.a, c.compare), -c.expected);
        EXPECT_EQ(Equals(c.a, c.b, c.compare), c.expected == 0);
        EXPECT_EQ(NotEquals(c.a, c.b, c.compare), c.expected != 0);
        EXPECT_EQ(Less(c.a, c.b, c.compare), c.expected < 0);
        EXPECT_EQ(LessOrEqual(c.a, c.b, c.compare), c.expected <= 0);
        EXPECT_EQ(Greater(c.a, c.b, c.compare), c.expected > 0);
        EXPECT_EQ(GreaterOrEqual(c.a, c.b, c.compare), c.expected >= 0);
    }
}

// A number or date on one side forces the text to be converted, and failure raises instead of
// falling back to text order.
TEST(Comparison, TextThatIsNoNumberAgainstANumberIsAMismatch)
{
    EXPECT_EQ(errorOf([] { Equals("abc", Variant::integer(1)); }), errTypeMismatch);
    EXPECT_EQ(errorOf([] { Equals(Date{1.0}, "soon"); }), errTypeMismatch);
}
