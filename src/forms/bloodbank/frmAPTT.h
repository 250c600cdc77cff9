#pragma once
// The APTT window: the method, the patient and control clotting values with their normal values,
// and comments, all typed text; the reagent the exam consumed is shown and posted with the save.
// F9 in a result box picks an interpretation for it.
#include "forms/common/ReagentList.h"
#include "forms/common/GenericRowForm.h"

#include <array>
#include <memory>

namespace Ui { class frmAPTT; }

class frmAPTT : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kBoxes = 9;

    frmAPTT();
    ~frmAPTT() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void Show_SavedRow(const HcodeResultRow& row) override;
    void SetupUi() override;
    void Form_Load() override;

private:
    void Search_Interpretation(int Index);

    std::unique_ptr<Ui::frmAPTT> m_ui;
    ReagentList m_reagents{*this};
    // Per box, its text right after its last pick: what follows it was typed since.
    std::array<std::optional<QString>, kBoxes> m_picked{};
};
