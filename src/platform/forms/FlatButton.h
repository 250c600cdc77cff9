#pragma once
// The flat button of the original's windows: a command button drawn flat.
#include "platform/forms/CommandButton.h"

namespace qm::forms {

class FlatButton : public CommandButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget* parent = nullptr);
};

} // namespace qm::forms
