#pragma once
// The windows' font: the original's 8-point dialog font, "MS Sans Serif" at 8.25 points, which at
// the 96 dpi that the twip sizes assume is 11 pixels. The windows' controls are placed in pixels
// (15 twips to a pixel), so their fonts are set in pixels too: a desktop's font or dpi setting
// then changes neither the font nor what a control's size holds.
#include <QFont>

class QWidget;

namespace qm::forms {

inline constexpr const char* kDialogFontFamily = "MS Sans Serif";
inline constexpr int kDialogFontPixels = 11;

// The font every window uses. Found through the font database; where fontconfig does not list it
// (Debian's fonts-wine keeps it under the data folder wine/fonts), the file is loaded from there.
// When it is not installed at all, the desktop's sans takes its place at the same size and one
// warning says so: captions may then not fit their controls.
QFont DialogFont();
// Whether DialogFont() is the dialog font itself, not the stand-in.
bool HasDialogFont();

// Gives `window` the dialog font, keeping what its layout set (bold, a size of its own), and turns
// every size a layout gave in points into the pixels it had at 96 dpi.
void ApplyDialogFont(QWidget& window);

} // namespace qm::forms
