#pragma once
// The machine's clock as the program's dates hold it: a wall-clock date and time of the
// workstation's zone, with no zone of its own (a Date read back as a QDateTime says UTC). Moments
// the program shows or saves are compared with this, never with a QDateTime of the local zone,
// which is a different instant wherever the zone is not UTC.
#include "platform/runtime/Date.h"

#include <QDateTime>

#include <cstdlib>

namespace qm::test {

inline QDateTime WallClockNow()
{
    const QDateTime local = QDateTime::currentDateTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

// How far, in seconds either way, a moment of the program is from the wall clock now.
inline qint64 SecondsFromNow(const rt::Date& moment)
{
    return std::abs(moment.toQDateTime().secsTo(WallClockNow()));
}

} // namespace qm::test
