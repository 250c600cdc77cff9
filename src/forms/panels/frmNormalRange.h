#pragma once
// The normal-range window: twelve fixed layouts (prothrombin time, Coombs test, bleeding and
// clotting time, single results with their range, B-HCG, thyroid, LH/FSH/prolactin, PSA and an
// adult range by sex and age), one shown, chosen by the host's layout index or, once saved, by
// the saved row's. Its normal-range boxes take typing but nothing keeps what is typed there.
#include "forms/common/ResultForm.h"

#include <memory>

namespace Ui { class frmNormalRange; }

class frmNormalRange : public ResultForm {
    Q_OBJECT

public:
    frmNormalRange();
    ~frmNormalRange() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    static constexpr int kLayouts = 12;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Show_Layout(int layout);
    QString ValueOf(const char* control);

    std::unique_ptr<Ui::frmNormalRange> m_ui;
};
