#include "platform/runtime/Date.h"

#include <cmath>

namespace qm::rt {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}

Date Date::fromQDate(const QDate& d)
{
    return Date{static_cast<double>(kEpoch.daysTo(d))};
}

Date Date::fromQDateTime(const QDateTime& dt)
{
    const double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    // Negative day counts keep the time as a positive distance from midnight: -1 + 0.25 -> -1.25.
    return Date{days < 0 ? days - frac : days + frac};
}

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second)
{
    return fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

Date Date::now()
{
    return fromQDateTime(QDateTime::currentDateTime());
}

Date Date::today()
{
    return fromQDate(QDate::currentDate());
}

QDate Date::datePart() const
{
    return kEpoch.addDays(static_cast<qint64>(std::trunc(serial)));
}

QTime Date::timePart() const
{
    double frac = std::fabs(serial - std::trunc(serial));
    qint64 ms = std::llround(frac * kMsPerDay);
    if (ms >= static_cast<qint64>(kMsPerDay))
        ms = static_cast<qint64>(kMsPerDay) - 1;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime Date::toQDateTime() const
{
    return QDateTime(datePart(), timePart());
}

} // namespace qm::rt
