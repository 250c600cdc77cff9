#pragma once
// The Pap smear's choice of form: the Bethesda layout (frmPapsmear) or the surgical pathology
// layout (frmHistopath, for both its other choices). It opens the chosen window itself, at the
// top of the screen's lower part, and unloads when that window has closed.
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmBethesda; }

class frmBethesda : public qm::forms::Form {
    Q_OBJECT

public:
    frmBethesda();
    ~frmBethesda() override;

    // The entry calls it as on every result window; the choice is made in the window.
    Q_INVOKABLE void Fill_Results() {}

protected:
    void SetupUi() override;

private:
    void cmdUse_Click();

    std::unique_ptr<Ui::frmBethesda> m_ui;
};
