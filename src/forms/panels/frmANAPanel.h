#pragma once
// The ANA panel: fifteen free-text results in two columns (antibodies to nuclear antigen and to
// double-stranded DNA with their substrates, the single antigens, others and the LE preparation),
// saved as one row.
#include "forms/common/ResultForm.h"

#include <memory>

namespace Ui { class frmANAPanel; }

class frmANAPanel : public ResultForm {
    Q_OBJECT

public:
    frmANAPanel();
    ~frmANAPanel() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    static constexpr int kBoxes = 15;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmANAPanel> m_ui;
};
