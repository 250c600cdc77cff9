#include "platform/runtime/Date.h"

#include <cmath>
#include <utility>

namespace qm::rt {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}

Date Date::fromQDate(const QDate& d)
{
    return Date{static_cast<double>(kEpoch.daysTo(d))};
}

namespace {
Date fromDateAndTime(const QDate& date, const QTime& time)
{
    const double days = static_cast<double>(kEpoch.daysTo(date));
    const double frac = time.msecsSinceStartOfDay() / kMsPerDay;
    // Negative day counts keep the time as a positive distance from midnight: -1 + 0.25 -> -1.25.
    return Date{days < 0 ? days - frac : days + frac};
}
} // namespace

Date Date::fromQDateTime(const QDateTime& dt)
{
    return fromDateAndTime(dt.date(), dt.time());
}

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second)
{
    // Not through a local QDateTime: a wall-clock time that daylight saving skips must stay as given.
    return fromDateAndTime(QDate(year, month, day), QTime(hour, minute, second));
}

Date Date::now()
{
    // The language's Now has no milliseconds; keeping them would make 14:07:59.6 show as 14:08.
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return fromQDateTime(QDateTime(now.date(), QTime(t.hour(), t.minute(), t.second())));
}

Date Date::today()
{
    return fromQDate(QDate::currentDate());
}

namespace {
// The calendar day and the milliseconds into it; a time that rounds up to midnight is the next day.
std::pair<qint64, qint64> splitSerial(double serial)
{
    const double day = std::trunc(serial);
    qint64 ms = std::llround(std::fabs(serial - day) * kMsPerDay);
    qint64 days = static_cast<qint64>(day);
    if (ms >= static_cast<qint64>(kMsPerDay)) {
        ms -= static_cast<qint64>(kMsPerDay);
        ++days;
    }
    return {days, ms};
}
} // namespace

QDate Date::datePart() const
{
    return kEpoch.addDays(splitSerial(serial).first);
}

QTime Date::timePart() const
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(splitSerial(serial).second));
}

QDateTime Date::toQDateTime() const
{
    return QDateTime(datePart(), timePart(), Qt::UTC);
}

} // namespace qm::rt
