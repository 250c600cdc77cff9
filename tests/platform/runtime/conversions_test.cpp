/*
 * Checks the conversions between runtime values and plain types, and the error each raises when it
 * cannot convert. Tables of input, expected value and error number run through a shared checker
 * for the numeric and Boolean conversions. CStr, Val and IsNumeric have tables of their own,
 * because their results or rules differ in shape. Null raises in the strict conversions, while
 * TextOf and IsNumeric accept it.
 */
#include "RuntimeTestSupport.h"

#include "platform/runtime/Conversions.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace qm::rt;

namespace {

// One row of a table. With a nonzero error the expected field is not looked at, so rows such as
// {"40000", 0, 6} carry only a filler there.
template <typename T>
struct ConversionCase {
    Variant in;
    T expected; // when error is 0
    int error;
};
using WholeCase = ConversionCase<long long>;

// Each case either converts to its expected value or raises its error.
template <typename T, size_t N, typename F>
void checkConversions(const ConversionCase<T> (&cases)[N], F convert)
{
    // The array is taken by reference so that its length N is deduced, and convert is a lambda so
    // that overloaded functions can be passed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.debugText().toStdString());
        if (c.error) {
            EXPECT_EQ(errorOf([&] { convert(c.in); }), c.error);
        } else {
            // The cast brings a narrower result to the type of the table, so one WholeCase table
            // type serves both CInt and CLng.
            EXPECT_EQ(static_cast<T>(convert(c.in)), c.expected);
        }
    }
}

const Variant kNull = Variant::null();

} // namespace

// Doubles are written with at most 15 significant digits, which turns 0.1 + 0.2 into 0.3. A
// 15-digit whole number stays plain, while 1e15 switches to an exponent of at least two digits.
// Dates drop a midnight time, unless the day is 0, where only the time is written.
TEST(CStr, WritesValuesAsTheLanguageDoes)
{
    const struct {
        Variant in;
        QString expected;
    } cases[] = {
        {true, "True"},
        {false, "False"},
        {Variant::integer(-5), "-5"},
        {Variant::longValue(-70000), "-70000"},
        {2.5, "2.5"},
        {100.0, "100"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e-5, "1.5E-05"},
        {0.0, "0"},
        {Date::fromParts(2026, 12, 27), "12/27/2026"},
        {Date::fromParts(2026, 12, 27, 14, 7, 0), "12/27/2026 2:07:00 PM"},
        {Date::fromParts(2026, 1, 5, 0, 5, 9), "1/5/2026 12:05:09 AM"},
        {Date{0.5}, "12:00:00 PM"},   // time only: day 0 is not written
        {Date{0.0}, "12:00:00 AM"},
        {Date{-1.0}, "12/29/1899"},
        {Date{-1.25}, "12/29/1899 6:00:00 AM"},
        {"abc", "abc"},
        {Variant(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.debugText().toStdString());
        EXPECT_EQ(CStr(c.in), c.expected);
    }
    EXPECT_EQ(errorOf([] { CStr(kNull); }), errInvalidNull);
}

TEST(TextOf, ReadsNullAsEmptyText)
{
    EXPECT_EQ(TextOf(kNull), "");
    EXPECT_EQ(TextOf(Variant()), "");
    EXPECT_EQ(TextOf(Variant::integer(12)), "12");
    EXPECT_EQ(TextOf(" x "), " x ");
    EXPECT_EQ(TextOf(true), "True");
}

// Rounding comes before the range check. So 32767.5 goes to the even 32768 and fails, while
// -32768.5 goes to the even -32768 and still fits. Four hex digits are read as a signed 16-bit
// pattern, which makes &HFFFF -1.
TEST(CInt, RoundsHalfToEvenAndChecksRange)
{
    const WholeCase cases[] = {
        {2.5, 2, 0},         {3.5, 4, 0},       {-2.5, -2, 0},        {-3.5, -4, 0},
        {0.5, 0, 0},         {1.5, 2, 0},       {2.4999, 2, 0},       {2.6, 3, 0},
        {32767.4, 32767, 0}, {32767.5, 0, 6},   {-32768.5, -32768, 0}, {-32768.6, 0, 6},
        {Variant::longValue(70000), 0, 6},
        {"12", 12, 0},       {" 12 ", 12, 0},   {"2.5", 2, 0},        {"1,234", 1234, 0},
        {"&HFF", 255, 0},    {"&HFFFF", -1, 0}, {"-7", -7, 0},        {"+7", 7, 0},
        {"1e3", 1000, 0},    {"40000", 0, 6},
        {"abc", 0, 13},      {"", 0, 13},       {"12abc", 0, 13},     {"12/27/2026", 0, 13},
        {true, -1, 0},       {false, 0, 0},     {Variant(), 0, 0},    {kNull, 0, 94},
        {Date{2.5}, 2, 0},
    };
    checkConversions(cases, [](const Variant& v) { return CInt(v); });
}

// The same order of rounding and checking holds at the 32-bit limits: 2147483647.4 fits,
// 2147483647.5 does not. Eight hex digits fill the sign bit, so &HFFFFFFFF is -1, but &H10000 is
// simply 65536.
TEST(CLng, RoundsHalfToEvenAndChecksRange)
{
    const WholeCase cases[] = {
        {2.5, 2, 0},
        {-70000.5, -70000, 0},
        {Variant::longValue(70000), 70000, 0},
        {2147483647.4, 2147483647, 0},
        {2147483647.5, 0, 6},
        {-2147483648.5, -2147483648LL, 0},
        {"2147483648", 0, 6},
        {"&HFFFFFFFF", -1, 0},
        {"&H10000", 65536, 0},
        {"1,000,000", 1000000, 0},
        {"x", 0, 13},
        {kNull, 0, 94},
    };
    checkConversions(cases, [](const Variant& v) { return CLng(v); });
}

// The whole text must be a number: an exponent without digits or a second point raises 13, and a
// value too large for a double raises 6. An empty text raises as well, although an empty Variant
// converts to 0.
TEST(CDbl, ReadsNumericTextsOnly)
{
    const ConversionCase<double> cases[] = {
        {"1,234.5", 1234.5, 0}, {" -1.5 ", -1.5, 0}, {"1e-3", 0.001, 0},  {"1E+3", 1000, 0},
        {".5", 0.5, 0},         {"5.", 5, 0},        {"- 2", -2, 0},      {"\t7\t", 7, 0},
        {".", 0, 13},           {"-", 0, 13},        {"1.2.3", 0, 13},    {"1e", 0, 13},
        {"abc", 0, 13},         {"", 0, 13},         {"1e999", 0, 6},
        {true, -1, 0},          {Date{45000.5}, 45000.5, 0}, {Variant(), 0, 0}, {kNull, 0, 94},
    };
    checkConversions(cases, [](const Variant& v) { return CDbl(v); });
}

// Numbers and numeric texts are true when not zero. Other texts must spell true or false, in
// whatever case and with blanks around them.
TEST(CBool, ReadsNumbersAndTrueFalseTexts)
{
    const ConversionCase<bool> cases[] = {
        {Variant::integer(0), false, 0}, {Variant::integer(2), true, 0}, {-1.5, true, 0},
        {"True", true, 0},               {"false", false, 0},            {" TRUE ", true, 0},
        {"0", false, 0},                 {"3", true, 0},                 {Variant(), false, 0},
        {"yes", false, 13},              {"", false, 13},                {kNull, false, 94},
    };
    checkConversions(cases, [](const Variant& v) { return CBool(v); });
}

// Val reads as far as it can instead of refusing. Blanks, tabs and line breaks are skipped even
// between digits, so "1 2" is 12, but a comma ends the number, so "1,234" is 1. An exponent
// without digits is left out: "1e+" gives 1.
TEST(Val, ReadsTheLeadingNumber)
{
    const struct {
        QString in;
        double expected;
    } cases[] = {
        {"", 0},           {"1 2", 12},        {" 12abc", 12},    {"1,234", 1},
        {"1.2.3", 1.2},    {"&H1F", 31},       {"&hff", 255},     {"&HFFFF", -1},
        {"&H10000", 65536}, {"&O17", 15},      {"&H", 0},         {"-3.5", -3.5},
        {"- 3", -3},       {"+4", 4},          {"1e3", 1000},     {"1e", 1},
        {"1e+", 1},        {"1d2", 100},       {"2.5E-1x", 0.25}, {"abc", 0},
        {".5", 0.5},       {"-", 0},           {"12/27/2026", 12}, {"\t4\n2", 42},
        {"3\r4", 3},       {"  -0.25 mg", -0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_DOUBLE_EQ(Val(c.in), c.expected);
    }
    EXPECT_DOUBLE_EQ(Val(Variant(2.5)), 2.5);
    EXPECT_DOUBLE_EQ(Val(Variant(" 7 kg")), 7);
    EXPECT_EQ(errorOf([] { Val(kNull); }), errInvalidNull);
    // Nine hex digits do not fit in 32 bits. This is one of the inputs Val raises on instead of
    // returning what it has read.
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("&H123456789")); }), errOverflow);
}

TEST(IsNumeric, AcceptsWhatCDblReads)
{
    const struct {
        Variant in;
        bool expected;
    } cases[] = {
        {"12", true},       {" 12 ", true},     {"1,234.5", true},  {"1e5", true},
        {"1E-5", true},     {"-1", true},       {"+1", true},       {"&HFF", true},
        {".5", true},       {"5.", true},       {"", false},        {" ", false},
        {"-", false},       {".", false},       {"abc", false},     {"12abc", false},
        {"$12", false},     {"1e", false},      {"&H", false},      {"12/27/2026", false},
        {"1.2.3", false},   {kNull, false},     {Variant(), true},  {Variant::integer(5), true},
        {2.5, true},        {true, true},       {Date{45000.0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.debugText().toStdString());
        EXPECT_EQ(IsNumeric(c.in), c.expected);
        // For texts the answer must match whether CDbl succeeds. Other kinds are left out because
        // they can differ: CDbl takes a date, yet IsNumeric says false for it.
        if (c.in.isText()) {
            EXPECT_EQ(errorOf([&] { CDbl(c.in); }) == 0, c.expected);
        }
    }
}

// The two differ only below zero: Fix cuts toward zero, Int goes down to the next lower whole
// number.
TEST(Rounding, FixAndInt)
{
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Int(-2.7), -3);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Fix(2.7), 2);
}

// Negative numbers are written as their 32-bit two's complement pattern, hence eight digits for
// -1. Other values get no leading zeros.
TEST(Hex, WritesUpperCaseDigits)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0xC0FFFF), "C0FFFF");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Hex(0), "0");
}
