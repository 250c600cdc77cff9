/*
 * Checks dates held as serial numbers: whole days counted from 30 December 1899, with the time of
 * day as the fraction. Texts and numbers are turned into serials, taken apart, shifted, compared
 * and written back. The tests lean on at() and timeOnly() to state expected dates. Later tests
 * change the process-wide locale and time zone to show that neither affects the results, and put
 * both back afterwards.
 */
#include "RuntimeTestSupport.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Format.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <clocale>
#include <ctime>
#include <cmath>
#include <string>

using namespace qm::rt;

namespace {

// Builds the expected value from calendar parts; without a time it means midnight.
Date at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return Date::fromParts(y, mo, d, h, mi, s);
}

// Computes the fraction directly, without going through the date functions: 14:07 is 50820 seconds
// of 86400, about 0.588.
Date timeOnly(int h, int mi, int s = 0)
{
    return Date{(h * 3600.0 + mi * 60.0 + s) / 86400.0};
}

} // namespace

// Slashed and dashed dates are read month first unless the year leads. Two-digit years fall in
// different centuries: 26 is 2026, 45 is 1945. With a marker 12 AM is hour 0, and without one the
// hour is on the 24-hour clock.
TEST(CDate, ReadsUsAndIsoTexts)
{
    const struct {
        QString text;
        Date expected;
    } cases[] = {
        {"12/27/2026", at(2026, 12, 27)},
        {"1/5/2026", at(2026, 1, 5)},
        {" 01/05/2026 ", at(2026, 1, 5)},
        {"12/27/2026 02:07 PM", at(2026, 12, 27, 14, 7)},
        {"12/27/2026 2:07:30 pm", at(2026, 12, 27, 14, 7, 30)},
        {"12/27/2026 12:05 AM", at(2026, 12, 27, 0, 5)},
        {"12/27/2026 12:05 PM", at(2026, 12, 27, 12, 5)},
        {"12/27/2026 2 PM", at(2026, 12, 27, 14)},
        {"12/27/2026 14:07", at(2026, 12, 27, 14, 7)},
        {"2026-12-27 14:07:00", at(2026, 12, 27, 14, 7)},
        {"2026-12-27T14:07:00", at(2026, 12, 27, 14, 7)},
        {"2026-12-27", at(2026, 12, 27)},
        {"12-27-2026", at(2026, 12, 27)},
        {"Dec 27, 2026", at(2026, 12, 27)},
        {"December 27, 2026 02:07 PM", at(2026, 12, 27, 14, 7)},
        {"27-Dec-2026", at(2026, 12, 27)},
        {"Sunday, December 27, 2026", at(2026, 12, 27)},
        {"12/27/26", at(2026, 12, 27)},
        {"1/1/45", at(1945, 1, 1)},
        {"02:07 PM", timeOnly(14, 7)},   // a time alone is on day 0
        {"14:07", timeOnly(14, 7)},
        {"00:05", timeOnly(0, 5)},
        {"12/29/1899 06:00 AM", Date{-1.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CDate(c.text), c.expected);
        // IsDate must accept exactly the texts that CDate converts, so both are checked on each
        // row, here and in the table of refused texts.
        EXPECT_TRUE(IsDate(c.text));
    }
}

// The order of day and month is never swapped to rescue a text: 27/12/2026 fails because there is
// no month 27. A bare "5" is no date either, although the number 5 would be taken as a serial.
TEST(CDate, RefusesTextsThatAreNoUsDate)
{
    const QString bad[] = {"abc", "", "  ", "13/1/2026", "2/30/2026", "12/27/2026 25:00",
                           "27.12.2026", "27/12/2026", "5", "13:00 PM", "12:60", "12/27/2026 PM",
                           "12/27/2026 02:07 XM", "1/1/10000", "Dec 32, 2026"};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(errorOf([&] { CDate(text); }), errTypeMismatch);
        EXPECT_FALSE(IsDate(text));
    }
}

// Numbers are day counts, so True, being -1, is the day before day 0. An empty Variant counts as
// 0, while Null raises.
TEST(CDate, TakesNumbersAsSerials)
{
    EXPECT_EQ(CDate(45000.0), Date{45000.0});
    EXPECT_EQ(CDate(45000.0), at(2023, 3, 15));
    EXPECT_EQ(CDate(Variant::integer(0)), Date{0.0});
    EXPECT_EQ(CDate(true), Date{-1.0});
    EXPECT_EQ(CDate(Variant()), Date{0.0});
    EXPECT_EQ(errorOf([] { CDate(1e10); }), errOverflow);
    EXPECT_EQ(errorOf([] { CDate(Variant::null()); }), errInvalidNull);
    // IsDate looks at the kind of value: a number is not a date even though CDate would convert
    // it.
    EXPECT_FALSE(IsDate(45000.0));
}

// Before day 0 the whole part and the fraction are read separately: -1.25 is one day back, then a
// quarter day forward to 06:00. Reading it as a plain sum would give 18:00 on 28 December.
TEST(Dates, SerialsCountFromDayZero)
{
    EXPECT_EQ(at(1899, 12, 30).serial, 0.0);
    EXPECT_EQ(at(1899, 12, 31).serial, 1.0);
    EXPECT_EQ(at(1899, 12, 29, 6).serial, -1.25); // the time still counts forward from midnight
    EXPECT_EQ(at(2026, 12, 27).serial, 46383.0);

    // Taking the serial apart must undo what fromParts built, including the forward time on a
    // negative day.
    const DateParts p = SplitDate(Date{-1.25});
    EXPECT_EQ(p.year, 1899);
    EXPECT_EQ(p.month, 12);
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 6);

    // A time-only value carries day 0.
    EXPECT_EQ(Year(timeOnly(14, 7)), 1899);
    EXPECT_EQ(Month(timeOnly(14, 7)), 12);
    EXPECT_EQ(Day(timeOnly(14, 7)), 30);
}

TEST(Dates, PartsRoundToTheSecond)
{
    const Date d{at(2026, 12, 27, 23, 59, 59).serial + 0.7 / 86400.0};
    EXPECT_EQ(Day(d), 28);
    EXPECT_EQ(Hour(d), 0);
    EXPECT_EQ(Second(d), 0);
    EXPECT_EQ(d.timePart(), QTime(23, 59, 59, 700)); // the Qt view keeps the milliseconds
    // This is less than a microsecond before midnight. Date and time must carry over together,
    // otherwise the value would show midnight of the wrong day.
    const Date nearlyMidnight{at(2026, 12, 27).serial + 1.0 - 1e-11};
    EXPECT_EQ(nearlyMidnight.datePart(), QDate(2026, 12, 28));
    EXPECT_EQ(nearlyMidnight.timePart(), QTime(0, 0));
    // The seconds are rounded even though the pattern does not show them: 14:07:59.6 is written as
    // 14:08.
    const Date e{at(2026, 12, 27, 14, 7, 59).serial + 0.6 / 86400.0};
    EXPECT_EQ(Format(e, "HH:mm"), "14:08");
}

// The calendar runs from year 100 to year 9999. Serials beyond it raise an overflow in the split
// and also when written as text.
TEST(Dates, SerialsOutsideTheCalendarOverflow)
{
    EXPECT_EQ(errorOf([] { SplitDate(Date{1e300}); }), errOverflow);
    EXPECT_EQ(errorOf([] { Year(Date{-700000.0}); }), errOverflow);
    EXPECT_EQ(errorOf([] { CStr(Date{3e6}); }), errOverflow);
    EXPECT_EQ(Year(Date{-657434.0}), 100);
    EXPECT_EQ(Year(Date{2958465.5}), 9999);
}

TEST(Dates, PartFunctions)
{
    const Date d = at(2026, 12, 27, 14, 7, 5);
    EXPECT_EQ(Year(d), 2026);
    EXPECT_EQ(Month(d), 12);
    EXPECT_EQ(Day(d), 27);
    EXPECT_EQ(Hour(d), 14);
    EXPECT_EQ(Minute(d), 7);
    EXPECT_EQ(Second(d), 5);
    // Weekdays count from Sunday as 1, the same numbering WeekdayName takes.
    EXPECT_EQ(Weekday(d), 1); // Sunday
    // A text given to a part function is first read as a date, so an unreadable one raises a type
    // mismatch rather than giving 0.
    EXPECT_EQ(Year(Variant("12/27/2026")), 2026);
    EXPECT_EQ(Hour(Variant("02:07 PM")), 14);
    EXPECT_EQ(errorOf([] { Year(Variant::null()); }), errInvalidNull);
    EXPECT_EQ(errorOf([] { Year(Variant("soon")); }), errTypeMismatch);
}

TEST(Dates, DateAndTimeValues)
{
    const Variant text("12/27/2026 02:07 PM");
    EXPECT_EQ(DateValue(text), at(2026, 12, 27));
    EXPECT_EQ(TimeValue(text), timeOnly(14, 7));
    // The time part comes out positive although the serial is negative, which puts 06:00 on day 0.
    EXPECT_EQ(TimeValue(Date{-1.25}), Date{0.25});
    // Adding a date to a time adds the day counts.
    EXPECT_EQ(DateValue(text) + TimeValue(text), CDate(text));
    EXPECT_EQ(at(2026, 12, 27) + 1.0, at(2026, 12, 28));
    EXPECT_EQ(at(2026, 12, 27) - at(2026, 12, 20), 7.0);
}

// Parts outside their usual range move the date. Month 13 is January of the next year, month 0 is
// the December before, and day 0 is the last day of the previous month, which gives 29 February in
// 2024. Years below 100 follow the same two-digit rule as texts.
TEST(Dates, DateSerialCarriesOver)
{
    const struct {
        int y, m, d;
        Date expected;
    } cases[] = {
        {2026, 12, 27, at(2026, 12, 27)}, {2026, 13, 1, at(2027, 1, 1)},  {2026, 3, 0, at(2026, 2, 28)},
        {2024, 3, 0, at(2024, 2, 29)},    {2026, 0, 1, at(2025, 12, 1)},  {2026, 1, -1, at(2025, 12, 30)},
        {2026, -11, 1, at(2025, 1, 1)},   {2026, 1, 32, at(2026, 2, 1)},  {26, 1, 1, at(2026, 1, 1)},
        {45, 1, 1, at(1945, 1, 1)},       {1899, 12, 29, Date{-1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.expected);
    }
    // The range is checked on the resulting date: day 0 of January 100 falls in year 99 and is
    // refused.
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { DateSerial(100, 1, 0); }), errInvalidCall);
}

TEST(Dates, TimeSerial)
{
    EXPECT_EQ(TimeSerial(14, 7, 0), timeOnly(14, 7));
    EXPECT_EQ(TimeSerial(0, 90, 0), timeOnly(1, 30));
    // A day's worth of hours is not wrapped away: 25 hours is one whole day plus one hour.
    EXPECT_DOUBLE_EQ(TimeSerial(25, 0, 0).serial, 1.0 + 1.0 / 24.0);
}

// Months, quarters and years keep the day where they can and otherwise take the last day of the
// month, so 31 January plus one month is 28 February. Here "y" and "w" add days just as "d" does,
// and "ww" adds weeks. Across day 0 the sum follows the calendar: one day after -1.25 is 0.25, not
// -0.25.
TEST(Dates, DateAdd)
{
    const struct {
        const char* interval;
        double number;
        Date from, expected;
    } cases[] = {
        {"d", 1, at(2026, 12, 31), at(2027, 1, 1)},
        {"D", -1, at(2026, 1, 1, 8), at(2025, 12, 31, 8)},
        {"y", 1, at(2026, 12, 31), at(2027, 1, 1)},
        {"w", 2, at(2026, 12, 1), at(2026, 12, 3)},
        {"ww", 1, at(2026, 12, 1), at(2026, 12, 8)},
        {"m", 1, at(2026, 1, 31), at(2026, 2, 28)},
        {"m", 1, at(2024, 1, 31), at(2024, 2, 29)},
        {"m", -1, at(2026, 3, 31, 10), at(2026, 2, 28, 10)},
        {"q", 1, at(2026, 1, 31), at(2026, 4, 30)},
        {"yyyy", 1, at(2024, 2, 29), at(2025, 2, 28)},
        {"h", 10, at(2026, 12, 27, 20), at(2026, 12, 28, 6)},
        {"n", -5, at(2026, 12, 27, 0, 2), at(2026, 12, 26, 23, 57)},
        {"s", 30, at(2026, 12, 27, 14, 7, 45), at(2026, 12, 27, 14, 8, 15)},
        {"d", 1.5, at(2026, 12, 27), at(2026, 12, 29)},   // the number rounds half to even
        {"d", 2.5, at(2026, 12, 27), at(2026, 12, 29)},
        {"d", 1, Date{-1.25}, Date{0.25}},                 // across day 0
        {"h", 20, Date{-1.25}, timeOnly(2, 0)},
        {"d", -1, Date{0.25}, Date{-1.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + std::to_string(c.number) + " " + CStr(c.from).toStdString());
        const Date got = DateAdd(c.interval, c.number, c.from);
        // Adding hours or seconds as fractions of a day may leave a tiny remainder, so the serials
        // need only agree to within 1e-9 day, under a tenth of a millisecond.
        EXPECT_NEAR(got.serial, c.expected.serial, 1e-9) << CStr(got).toStdString();
    }
    EXPECT_EQ(errorOf([] { DateAdd("x", 1, Date{}); }), errInvalidCall);
    // The result would be year 10026, past the end of the calendar.
    EXPECT_EQ(errorOf([] { DateAdd("yyyy", 8000, at(2026, 1, 1)); }), errInvalidCall);
}

// Counts the boundaries crossed, not the time elapsed: two minutes around midnight make one day.
// "ww" counts the Sundays passed, while "w" counts spans of seven days. From -1.25 to 0.25 is 24
// hours, although subtracting the serials would suggest 36.
TEST(Dates, DateDiffCountsBoundaries)
{
    const struct {
        const char* interval;
        Date a, b;
        int expected;
    } cases[] = {
        {"d", at(2026, 12, 27, 23, 59), at(2026, 12, 28, 0, 1), 1},
        {"d", at(2026, 12, 28, 0, 1), at(2026, 12, 27, 23, 59), -1},
        {"d", at(2026, 12, 27, 0, 0), at(2026, 12, 27, 23, 59), 0},
        {"y", at(2026, 12, 1), at(2026, 12, 31), 30},
        {"h", at(2026, 12, 27, 14, 59), at(2026, 12, 27, 15, 1), 1},
        {"n", at(2026, 12, 27, 14, 7, 59), at(2026, 12, 27, 14, 8, 0), 1},
        {"s", at(2026, 12, 27, 14, 7, 59), at(2026, 12, 27, 14, 8, 1), 2},
        {"m", at(2026, 1, 31), at(2026, 2, 1), 1},
        {"q", at(2026, 3, 31), at(2026, 4, 1), 1},
        {"yyyy", at(2026, 12, 31), at(2027, 1, 1), 1},
        {"ww", at(2026, 12, 26), at(2026, 12, 27), 1}, // Saturday to Sunday
        {"ww", at(2026, 12, 27), at(2027, 1, 2), 0},
        {"w", at(2026, 12, 1), at(2026, 12, 15), 2},
        {"d", Date{-1.25}, Date{0.25}, 1},
        {"h", Date{-1.25}, Date{0.25}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + CStr(c.a).toStdString() + " .. " + CStr(c.b).toStdString());
        EXPECT_EQ(DateDiff(c.interval, c.a, c.b), c.expected);
    }
    EXPECT_EQ(errorOf([] { DateDiff("hours", Date{}, Date{}); }), errInvalidCall);
}

// These values depend on the clock, so only their form and range can be checked.
TEST(Dates, NowTodayAndTime)
{
    const Date now = Now();
    const double seconds = now.serial * 86400.0;
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3); // whole seconds, as the language's Now
    EXPECT_EQ(Today().serial, std::trunc(Today().serial));
    EXPECT_GE(Time().serial, 0.0);
    EXPECT_LT(Time().serial, 1.0);
    EXPECT_GE(Timer(), 0.0);
    EXPECT_LT(Timer(), 86400.0);
}

// Both functions count from 1 and raise for a number outside their range instead of returning an
// empty name.
TEST(Dates, EnglishNames)
{
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(1, true), "Jan");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(7, true), "Sat");
    EXPECT_EQ(errorOf([] { MonthName(13); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { WeekdayName(0); }), errInvalidCall);
}

// Texts are read and written in US form whatever the machine's language is.
class GermanMachine : public ::testing::Test {
protected:
    // The old settings are read before they are replaced, since both are global to the process.
    void SetUp() override
    {
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A null argument only asks for the current locale. The returned string may be overwritten
        // by the next setlocale call, so it is copied at once.
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_savedC = old ? old : "C";
        std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the machine has it
    }
    // Runs even when an assertion has ended the test body early, so the German settings do not
    // leak into other tests.
    void TearDown() override
    {
        QLocale::setDefault(m_saved);
        std::setlocale(LC_ALL, m_savedC.c_str());
    }

private:
    QLocale m_saved;
    std::string m_savedC;
};

TEST_F(GermanMachine, DatesAndNumbersStayInUsForm)
{
    // Makes sure the German default is in force; without it the checks below would prove nothing.
    ASSERT_EQ(QLocale().decimalPoint(), ",");
    EXPECT_EQ(CDate("12/27/2026 02:07 PM"), at(2026, 12, 27, 14, 7));
    EXPECT_EQ(errorOf([] { CDate("Dez 27, 2026"); }), errTypeMismatch); // no German month names
    EXPECT_EQ(CStr(at(2026, 12, 27, 14, 7)), "12/27/2026 2:07:00 PM");
    EXPECT_EQ(Format(at(2026, 12, 27, 14, 7), "mmm dd, yyyy HH:mm AM/PM"), "Dec 27, 2026 02:07 PM");
    EXPECT_EQ(Format(2.345, "0.00"), "2.35");
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(CStr(2.5), "2.5");
    EXPECT_EQ(CDbl("1,5"), 15.0); // the comma is a thousands separator here
    EXPECT_EQ(Val("2,5"), 2.0);
}

// Serials are wall-clock values: a time that a daylight-saving change skips still exists as a
// serial (the lab may have written it), and the machine's time zone never moves it.
TEST(Dates, WallClockTimesIgnoreDaylightSaving)
{
    // An unset variable gives a null array and an empty one does not. The restore below relies on
    // this to choose between unsetting and setting TZ.
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the new TZ value; the change to the environment alone may go
    // unnoticed.
    tzset();
    // In Berlin the clocks jump from 02:00 to 03:00 on this day, so 02:30 does not occur there.
    const Date skipped = Date::fromParts(2026, 3, 29, 2, 30);
    EXPECT_EQ(Format(skipped, "yyyy-mm-dd hh:nn"), "2026-03-29 02:30");
    EXPECT_EQ(CDate("3/29/2026 2:30 AM"), skipped);
    EXPECT_EQ(DateAdd("h", 1, Date::fromParts(2026, 3, 29, 1, 30)), skipped);
    // Only three hours really pass in Berlin between these times, but the serials are four hours
    // apart.
    EXPECT_EQ(DateDiff("h", Date::fromParts(2026, 3, 29, 0, 0), Date::fromParts(2026, 3, 29, 4, 0)), 4);
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}
