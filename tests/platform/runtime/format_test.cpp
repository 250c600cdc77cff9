/*
 * Checks the text that Format makes of a value and a pattern. Each table row goes through check(),
 * which formats the value and compares the result. The pattern decides whether the value is
 * treated as a number or a date, and a value that cannot be read that way comes back as its text
 * instead of raising. The last test covers ShortDate under several default locales.
 */
#include "RuntimeTestSupport.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace qm::rt;

namespace {

// The value is a Variant so that one table can mix numbers, texts, dates and Null.
struct FormatCase {
    Variant value;
    QString pattern;
    QString expected;
};

// A failure is reported at the line inside this function, so the trace is what tells which row it
// came from.
void check(const FormatCase& c)
{
    SCOPED_TRACE(c.value.debugText().toStdString() + " with " + c.pattern.toStdString());
    EXPECT_EQ(Format(c.value, c.pattern), c.expected);
}

} // namespace

// Rounding works on the decimal text of the number, not its binary value: 1.005 is stored slightly
// low and would otherwise give 1.00. A # writes no digit for a leading or trailing zero. A comma
// at the end divides by a thousand, so 1500 becomes 1.5 and then 2. With sections the negative one
// supplies its own sign, hence (5). In scientific form the rounding may raise the exponent, as
// 9.999 does.
TEST(Format, NumberPatterns)
{
    const FormatCase cases[] = {
        // Half away from zero, on the decimal as written.
        {2.345, "0.00", "2.35"},
        {2.344, "0.00", "2.34"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {-2.345, "0.00", "-2.35"},
        {0.1 + 0.2, "0.00", "0.30"},
        {10.05 / 10.0, "0.00", "1.01"}, // 1.0049999999999999 computed, 1.005 meant
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {7.0, "0", "7"},
        {123456789012.0, "0", "123456789012"},
        {0.0, "0.00", "0.00"},
        {10.0, "0.00", "10.00"},
        {1e-20, "0.00", "0.00"},
        {-0.001, "0.00", "-0.00"}, // the sign of the value stays, as in the language
        {0.04, "0.0", "0.0"},
        {0.05, "0.0", "0.1"},
        {2.25, "0.0", "2.3"},
        {99.95, "0.0", "100.0"},
        {0.0, "#", ""},
        {5.0, "#", "5"},
        {0.4, "#", ""},
        {3.0, "####", "3"},
        {12345.0, "####", "12345"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234.5, "#,##0.00", "1,234.50"},
        {999.999, "#,##0.00", "1,000.00"},
        {12.0, "#,##0.00", "12.00"},
        {0.5, "#,##0.00", "0.50"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1500.0, "#,##0,", "2"},
        {0.5, "#.##", ".5"},
        {1.5, "0.0#", "1.5"},
        {1.255, "0.0#", "1.26"},
        {5.0, "00", "05"},
        {0.255, "0%", "26%"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;-0;\"zero\"", "zero"},
        {5.0, "0 \"mg\"", "5 mg"},
        {1234.0, "0.00E+00", "1.23E+03"},
        {0.00123, "0.00E+00", "1.23E-03"},
        {9.999, "0.00E+00", "1.00E+01"},
        {12.5, ".00", "12.50"},
    };
    for (const auto& c : cases)
        check(c);
}

// Numeric texts are converted first, and others such as "<0.5" pass through as they are. Null and
// empty values give an empty text, not a zero. True counts as -1 and a date as its serial.
TEST(Format, NumberPatternsOnOtherValues)
{
    const FormatCase cases[] = {
        {"2.345", "0.00", "2.35"},       // numeric text is converted
        {" 12 ", "0.00", "12.00"},
        {"1,234.5", "#,##0.00", "1,234.50"},
        {"abc", "0.00", "abc"},          // other text passes unchanged
        {"", "0.00", ""},
        {"<0.5", "0.00", "<0.5"},
        {Variant::null(), "0.00", ""},
        {Variant(), "0.00", ""},
        {true, "0", "-1"},
        {Variant::integer(3), "0.00", "3.00"},
        {Variant::longValue(70000), "#,##0", "70,000"},
        {Date{1.5}, "0.00", "1.50"},
    };
    for (const auto& c : cases)
        check(c);
}

// The letters m and mm mean the month, except after an hour, where they mean minutes; nn means
// minutes in itself. An AM/PM marker puts the hour on the 12-hour clock whether it is written hh
// or HH, so 14 becomes 02. A backslash or quotes make the letters literal.
TEST(Format, DatePatterns)
{
    const Date d = Date::fromParts(2026, 12, 27, 14, 7, 5);
    // This value and the next cover the two hours that the 12-hour clock writes as 12: five past
    // midnight and noon.
    const Date early = Date::fromParts(2026, 1, 5, 0, 5, 0);
    const Date noon = Date::fromParts(2026, 1, 5, 12, 0, 0);
    const FormatCase cases[] = {
        {d, "mm/dd/yyyy", "12/27/2026"},
        {d, "MM/dd/yyyy", "12/27/2026"},
        {d, "HH:mm AM/PM", "02:07 PM"},
        {d, "hh:mm AM/PM", "02:07 PM"},
        {d, "h:mm AM/PM", "2:07 PM"},
        {d, "HH:mm:ss AM/PM", "02:07:05 PM"},
        {d, "hh:mm:ss AM/PM", "02:07:05 PM"},
        {d, "hh:mm:ss AMPM", "02:07:05 PM"},
        {d, "HH:mm", "14:07"},
        {d, "HH:mm:ss", "14:07:05"},
        {d, "mm/dd/yyyy HH:mm AM/PM", "12/27/2026 02:07 PM"},
        {d, "yyyy-mm-dd", "2026-12-27"},
        {d, "yyyy-mm-dd hh:nn:ss", "2026-12-27 14:07:05"},
        {d, "mmm dd, yyyy", "Dec 27, 2026"},
        {d, "MMMM dd, yyyy", "December 27, 2026"},
        {d, "dddd", "Sunday"},
        {d, "ddd d", "Sun 27"},
        {d, "h:mm am/pm", "2:07 pm"},
        {d, "h:mm a/p", "2:07 p"},
        {d, "m/d/yy", "12/27/26"},
        {d, "q", "4"},
        {d, "y", "361"},
        {d, "\\D\\a\\y d", "Day 27"},
        {d, "\"at\" h", "at 14"},
        {d, "c", "12/27/2026 2:07:05 PM"},
        {d, "Short Date", "12/27/2026"},
        {d, "Long Date", "Sunday, December 27, 2026"},
        {d, "Long Time", "2:07:05 PM"},
        {d, "Short Time", "14:07"},
        {d, "General Date", "12/27/2026 2:07:05 PM"},
        {early, "HH:mm AM/PM", "12:05 AM"},
        {early, "mm/dd/yyyy", "01/05/2026"},
        {early, "m/d/yyyy", "1/5/2026"},
        {early, "mmm d", "Jan 5"},
        {noon, "hh:mm AM/PM", "12:00 PM"},
        // A time-only value is on day 0; days before it count back with the time forward.
        {Date{0.5}, "mm/dd/yyyy", "12/30/1899"},
        {Date{0.5}, "HH:mm AM/PM", "12:00 PM"},
        {Date{-1.25}, "mm/dd/yyyy HH:mm AM/PM", "12/29/1899 06:00 AM"},
        {Date{-400.5}, "yyyy-mm-dd hh:nn", "1898-11-25 12:00"},
    };
    for (const auto& c : cases)
        check(c);
}

// A text is parsed as a date before the pattern applies, and a number is taken as a serial. Text
// that is no date is returned unchanged.
TEST(Format, DatePatternsOnOtherValues)
{
    const FormatCase cases[] = {
        {"12/27/2026 02:07 PM", "mm/dd/yyyy", "12/27/2026"},
        {"2026-12-27 14:07:00", "HH:mm AM/PM", "02:07 PM"},
        {"not a date", "mm/dd/yyyy", "not a date"},
        {"", "mm/dd/yyyy", ""},
        {45000.0, "mm/dd/yyyy", "03/15/2023"},
        {Variant::null(), "mm/dd/yyyy", ""},
    };
    for (const auto& c : cases)
        check(c);
}

// The yes/no kinds of format ask only whether the number is zero, so 2.0 is True. Without a
// pattern the result matches CStr, except that Null gives an empty text where CStr raises.
TEST(Format, NamedNumberFormatsAndNoPattern)
{
    const FormatCase cases[] = {
        {1234.5, "Fixed", "1234.50"},
        {1234.5, "Standard", "1,234.50"},
        {0.125, "Percent", "12.50%"},
        {-3.5, "Currency", "($3.50)"},
        {2.5, "General Number", "2.5"},
        {Variant::integer(0), "Yes/No", "No"},
        {2.0, "True/False", "True"},
        {1.0, "On/Off", "On"},
        {2.5, "", "2.5"},
        {true, "", "True"},
        {Date::fromParts(2026, 12, 27), "", "12/27/2026"},
        {Variant::null(), "", ""},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(Format, NumbersBeyondRangeAreTheirTextNeverAnError)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The date patterns are included because an infinite number is no valid serial, and Format
    // must not pass on the overflow that such a serial raises elsewhere.
    for (const char* pattern : {"0.00", "#,##0", "0%", "mm/dd/yyyy", "HH:mm AM/PM"}) {
        SCOPED_TRACE(pattern);
        // Comparing with CStr ties the two functions together without fixing how infinity is
        // spelled.
        EXPECT_EQ(Format(Variant(inf), QLatin1String(pattern)), CStr(Variant(inf)));
        EXPECT_EQ(Format(Variant(-inf), QLatin1String(pattern)), CStr(Variant(-inf)));
        EXPECT_EQ(Format(Variant(std::nan("")), QLatin1String(pattern)), CStr(Variant(std::nan(""))));
    }
    EXPECT_EQ(Format(Variant(QStringLiteral("1e309")), QStringLiteral("0.00")), "1e309"); // no number
}

// The month and day carry no leading zero, and the time of day is left out.
TEST(Format, ShortDateIsTheUsFormWhateverTheMachinesLocale)
{
    // Holds the default locale from before the loop, which is put back at the end because the
    // setting is shared by the whole process.
    const QLocale before;
    for (const char* machine : {"en_US", "de_DE", "fr_FR", "ja_JP"}) {
        QLocale::setDefault(QLocale(QLatin1String(machine)));
        EXPECT_EQ(ShortDate(Date::fromParts(2026, 12, 7, 14, 7, 0)), QStringLiteral("12/7/2026")) << machine;
        EXPECT_EQ(ShortDate(Date::fromParts(2027, 1, 15, 0, 0, 0)), QStringLiteral("1/15/2027")) << machine;
    }
    QLocale::setDefault(before);
}
