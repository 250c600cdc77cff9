/*
 * Maps Qt's three check states to the values 0, 1 and 2 and back. User clicks and setValue both
 * reach Click through the stateChanged signal, so setting the value already held runs nothing.
 */
#include "platform/forms/CheckBox.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Events.h"
#include "platform/runtime/RuntimeError.h"

namespace qm::forms {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { fire(this, Click); });
    // A click cycles checked and unchecked only; grayed is set by code.
    connect(this, &QCheckBox::clicked, this, [this] { setTristate(false); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CheckBox::setValue(int value)
{
    // Checked before anything is touched, so a refused value leaves the box as it was.
    if (value < vbUnchecked || value > vbGrayed)
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    if (value == vbGrayed)
        setTristate(true);
    setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace qm::forms
