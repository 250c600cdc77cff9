#pragma once
// The body fluid window: fourteen typed findings in two columns, each with a hidden reference
// value loaded at start and saved with the result, and the remarks. A request of the section
// "HEMATOLOGY" sees only the appearance and cell-count rows; the hidden rows are still saved.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmBodyFluid; }

class frmBodyFluid : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kRows = 14;
    // The saved row's column of a row's reference value.
    static int ReferenceColumn(int row);

    frmBodyFluid();
    ~frmBodyFluid() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void Show_SavedRow(const HcodeResultRow& row) override;
    void SetupUi() override;
    void Form_Load() override;

private:
    void Setup_SectionLayout();
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmBodyFluid> m_ui;
};
