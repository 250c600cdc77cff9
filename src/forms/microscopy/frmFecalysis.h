#pragma once
// The fecalysis window: gross and microscopic findings of a stool specimen in ten pick lists
// (five of them, and the amoeba box, kept out of sight but loaded and saved all the same), free
// text findings and remarks, on the request's generic result row. The exam's reagent is shown
// for the record only: nothing is posted from here.
#include "forms/common/ReagentList.h"
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmFecalysis; }

class frmFecalysis : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kLists = 10, kBoxes = 4;

    frmFecalysis();
    ~frmFecalysis() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmFecalysis> m_ui;
    ReagentList m_reagents{*this};
};
