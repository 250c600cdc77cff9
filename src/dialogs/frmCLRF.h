#pragma once
// A result-window layout that no format code opens yet: six frames of nine result boxes and
// four frames of eight database-bound pick lists on a tabbed control, the report, submitted,
// finished and LRA logbook moments, the sample number and method, and the sign-off buttons. It
// loads, saves and prints nothing. Verify and Print only mark the signatories dialog for
// verification; since this window never shows the dialog, it takes the mark back when it closes.
// Created by name ("frmCLRF").
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmCLRF; }

class frmCLRF : public qm::forms::Form {
    Q_OBJECT
public:
    frmCLRF();
    ~frmCLRF() override;

protected:
    void SetupUi() override;
    void Form_Unload(int& Cancel) override;

private:
    void Mark_Verify();

    std::unique_ptr<Ui::frmCLRF> ui;
    bool m_markedVerify = false;
};
