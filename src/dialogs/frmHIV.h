#pragma once
// The HIV screening result layout: specimen, occupation and nationality, the screening kit with
// its lot, cut-off and patient's values, the result text, the collection, submitted, finished,
// reported and LRA logbook moments and the sign-off buttons. No format code opens it and it
// does nothing of its own. Created by name ("frmHIV").
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmHIV; }

class frmHIV : public qm::forms::Form {
    Q_OBJECT
public:
    frmHIV();
    ~frmHIV() override;

protected:
    void SetupUi() override;

private:
    std::unique_ptr<Ui::frmHIV> ui;
};
