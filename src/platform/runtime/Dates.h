#pragma once
// Date functions of the language on serial dates (see Date.h). Calendar parts are taken after
// rounding to the whole second, as the language shows them.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

namespace qm::rt {

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    int weekday = 7;   // 1 = Sunday ... 7 = Saturday
    int dayOfYear = 364;
};
DateParts SplitDate(Date d); // a serial outside the years 100 to 9999 raises 6

Date Now();   // the machine's local date and time, to the whole second
Date Today(); // the language's `Date`: today at midnight
Date Time();  // the time of day now, on day 0
double Timer(); // seconds since midnight

// Out-of-range parts carry over as in the language: DateSerial(2026, 13, 1) is 1/1/2027,
// DateSerial(2026, 3, 0) the last day of February; years 0 to 29 mean 2000 to 2029, 30 to 99
// mean 1930 to 1999. Dates outside the years 100 to 9999 raise 5.
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second); // a time on day 0 (or beyond, when it carries)

// Intervals "yyyy", "q", "m", "y"/"d"/"w" (days), "ww" (weeks), "h", "n", "s", in any case.
// Adding months keeps the day when it exists and otherwise takes the month's last day.
// An unknown interval or a result outside the years 100 to 9999 raises 5.
Date DateAdd(const QString& interval, double number, Date d);
// Boundaries crossed from d1 to d2: "d" counts midnights, "h" hour changes, "yyyy" year changes.
std::int32_t DateDiff(const QString& interval, Date d1, Date d2);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
int Weekday(Date d); // 1 = Sunday
// The same for any value CDate reads (Null raises 94).
int Year(const Variant& v);
int Month(const Variant& v);
int Day(const Variant& v);
int Hour(const Variant& v);
int Minute(const Variant& v);
int Second(const Variant& v);

// The moment without its seconds, as the pickers show and the windows save one.
Date toMinute(Date d);

Date DateValue(const Variant& v); // the date part of CDate(v)
Date TimeValue(const Variant& v); // the time part of CDate(v), on day 0

QString MonthName(int month, bool abbreviate = false);     // English, "December" / "Dec"
QString WeekdayName(int weekday, bool abbreviate = false); // 1 = "Sunday"

namespace detail {
// Reads a date text in US form, independent of the machine's locale (see CDate).
bool parseUsDate(const QString& text, Date& out);
// Continuous day count (the time always adding) to serial and back; the two differ before day 0.
double linearDays(Date d);
Date fromLinearDays(double days);
bool inDateRange(double serial);
} // namespace detail

} // namespace qm::rt
