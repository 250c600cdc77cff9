#pragma once
// The stool examination window: the physical examination in seven pick lists, flagellates, blood
// parasites and filaria as free text, a table of six helminths (name, wet mount, concentration)
// and comments. The finished moment is kept out of sight: it is the moment the window opened, or
// the saved one.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmStool; }

class frmStool : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kLists = 7, kBoxes = 21;

    frmStool();
    ~frmStool() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmStool> m_ui;
};
