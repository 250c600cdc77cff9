#include "platform/forms/OptionButton.h"

#include "platform/forms/Events.h"

namespace qm::forms {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fire(this, Click);
    });
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    if (selected) {
        setChecked(true);
        return;
    }
    // Qt refuses to clear the selected option of a group; the original allowed it.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace qm::forms
