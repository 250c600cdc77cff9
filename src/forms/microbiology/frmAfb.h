#pragma once
// The AFB smear window: the specimen, specimen number, visual appearance and AFB result with the
// method and remarks, beside the grading legend of the request's specimen. Three specimen codes
// grade by oil-immersion fields and offer the specimen number and appearance; every other code
// grades by visual fields and keeps those two rows out of sight (their saved texts still travel).
// The reagent the smear consumed is shown and posted with the save.
#include "forms/common/ReagentList.h"
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmAfb; }

class frmAfb : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kBoxes = 4;

    frmAfb();
    ~frmAfb() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    // Whether the specimen code grades by oil-immersion fields (compared exactly).
    static bool GradesByOilImmersion(const QString& SpecimenID);

protected:
    void Show_WithoutRow() override;
    void Show_SavedRow(const HcodeResultRow& row) override;
    void SetupUi() override;
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmAfb> m_ui;
    ReagentList m_reagents{*this};
};
