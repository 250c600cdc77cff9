#pragma once
// Positions and sizes of the windows' code are twips: 1440 to the inch, 15 to a pixel at 96 dpi.
#include <QColor>
#include <cmath>

namespace qm::forms {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Colours are longs written &HBBGGRR: blue in the high byte, red in the low byte.
inline QColor colorFromLong(long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline long longFromColor(const QColor& c) { return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16); }

} // namespace qm::forms
