/*
 * A group box that takes no focus itself and colours its background through the palette.
 */
#include "platform/forms/Frame.h"

#include "platform/forms/Units.h"

namespace qm::forms {

Frame::Frame(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void Frame::setBackColor(long bgr) { setPaletteColor(*this, QPalette::Window, bgr); }

} // namespace qm::forms
