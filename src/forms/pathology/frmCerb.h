#pragma once
// The C-erbB-2 (HER-2/neu) score: a grade from the list (or typed), the final status, the
// paraffin block and the positive control.
#include "forms/pathology/ImmunohistoForm.h"

#include <memory>

namespace Ui { class frmCerb; }

class frmCerb : public ImmunohistoForm {
    Q_OBJECT

public:
    frmCerb();
    ~frmCerb() override;

    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Show_Results(const Results& stored) override;
    Results Entered_Results() override;

private:
    std::unique_ptr<Ui::frmCerb> m_ui;
};
