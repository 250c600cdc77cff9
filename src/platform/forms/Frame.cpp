#include "platform/forms/Frame.h"

#include "platform/forms/Twips.h"

namespace qm::forms {

Frame::Frame(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void Frame::setBackColor(long bgr)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromLong(bgr));
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace qm::forms
