#pragma once
// The crossmatching window: the patient's transfusion history, the blood component and when it
// is needed, patient and donor blood typing, the crossmatch with its test phases, the issue and
// transfusion of the unit and the patient's monitoring, kept as one generic result row. The
// exam's reagent is shown only; the save posts none. ValueType "2" hides the typing and crossmatch
// frames, whose boxes are still loaded and saved.
#include "forms/common/ReagentList.h"
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmCrossmatching; }

class frmCrossmatching : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kBoxes = 11;

    frmCrossmatching();
    ~frmCrossmatching() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void Show_BeforeRow() override;
    void Show_WithoutRow() override;
    void Show_SavedRow(const HcodeResultRow& row) override;
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_CrossmatchLists();

    std::unique_ptr<Ui::frmCrossmatching> m_ui;
    // Shown only: a pick loads no items and the save posts nothing.
    ReagentList m_reagents{*this, 25};
};
