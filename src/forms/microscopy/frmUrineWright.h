#pragma once
// The urine Wright stain window: color and clarity picked from the urinalysis pick lists, the
// differential count of neutrophils, lymphocytes and eosinophils in percent (typed, not totalled)
// and comments. It shows no signatories dialog: a successful save prints the report at once.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmUrineWright; }

class frmUrineWright : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kLists = 2, kBoxes = 3;

    frmUrineWright();
    ~frmUrineWright() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmUrineWright> m_ui;
};
