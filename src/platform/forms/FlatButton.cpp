/*
 * A command button that its constructor switches to flat drawing.
 */
#include "platform/forms/FlatButton.h"

namespace qm::forms {

FlatButton::FlatButton(QWidget* parent) : CommandButton(parent) { setFlat(true); }

} // namespace qm::forms
