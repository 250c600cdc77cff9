#pragma once
// The language's date value: days since 1899-12-30 with the time of day as the fraction.
// A time-only value carries day 0; for days before day 0 the fraction still counts forward
// from midnight (-1.25 is 1899-12-29 06:00).
#include <QDateTime>

namespace qm::rt {

struct Date {
    double serial = 0.0;

    bool operator==(const Date&) const = default;
    auto operator<=>(const Date&) const = default;

    static Date fromQDateTime(const QDateTime& dt); // its wall-clock time, milliseconds kept
    static Date fromQDate(const QDate& d);
    static Date fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static Date now();   // the machine's local time, to the whole second
    static Date today(); // the machine's local date, time 0

    // The wall-clock time as a UTC value: no time zone arithmetic, no daylight-saving gap, and no
    // look-up of the machine's zone for every value.
    QDateTime toQDateTime() const;
    QDate datePart() const;
    QTime timePart() const;
};

// Date arithmetic works on the serials, as in the language: adding a date to a date adds both
// day counts (a date plus a time-only value is that date at that time, for dates from day 0 on).
inline Date operator+(Date a, Date b) { return Date{a.serial + b.serial}; }
inline Date operator+(Date a, double days) { return Date{a.serial + days}; }
inline Date operator-(Date a, double days) { return Date{a.serial - days}; }
inline double operator-(Date a, Date b) { return a.serial - b.serial; }

} // namespace qm::rt
