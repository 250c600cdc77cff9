#pragma once
// The urinary stone window: the appearance before and after pulverization, the hidden size box,
// eight constituents picked from the stone lists, remarks and the method. Key handlers only move
// on with Enter: an apostrophe is saved as typed.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmStone; }

class frmStone : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kBoxes = 3, kLists = 8;

    frmStone();
    ~frmStone() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmStone> m_ui;
};
