#pragma once
// The screen's mouse pointer, assigned and not stacked: however often the hourglass was set,
// one vbDefault brings the normal pointer back.
#include "platform/forms/Constants.h"

namespace qm::forms {

void Screen_MousePointer(int pointer);
int Screen_MousePointer();

// Hourglass for a scope; the normal pointer comes back when it ends, also by an exception.
class HourglassGuard {
public:
    HourglassGuard() { Screen_MousePointer(vbHourglass); }
    ~HourglassGuard() { Screen_MousePointer(vbDefault); }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};

} // namespace qm::forms
