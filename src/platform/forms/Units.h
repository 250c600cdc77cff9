#pragma once
// Units of the windows' code: positions and sizes in twips (1440 to the inch, 15 to a pixel at
// 96 dpi) and colours as &HBBGGRR longs.
#include <QColor>
#include <QPalette>
#include <QWidget>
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

// Sets one colour of a control's palette; a back colour also fills the control's background.
inline void setPaletteColor(QWidget& w, QPalette::ColorRole role, long bgr)
{
    QPalette p = w.palette();
    p.setColor(role, colorFromLong(bgr));
    w.setPalette(p);
    if (role == QPalette::Window)
        w.setAutoFillBackground(true);
}

} // namespace qm::forms
