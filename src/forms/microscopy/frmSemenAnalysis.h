#pragma once
// The semen analysis window: twenty-four findings picked from the semen lists on two tabs, the
// reference normal values beside the first eleven (shown, never saved), remarks and the method.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmSemenAnalysis; }

class frmSemenAnalysis : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kLists = 24;

    frmSemenAnalysis();
    ~frmSemenAnalysis() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmSemenAnalysis> m_ui;
};
