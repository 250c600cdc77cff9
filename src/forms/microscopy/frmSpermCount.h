#pragma once
// The sperm count window: twelve typed findings, remarks and the method; the sample number and the
// moments stay out of sight. Every save also rewrites the request's one-line result summary.
// No format code opens it: the host opens it by name.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmSpermCount; }

class frmSpermCount : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kFindings = 12;

    frmSpermCount();
    ~frmSpermCount() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    // "Caption=finding; " for each finding that is not blank, then "Remarks: remarks; ".
    QString Result_Summary();

    std::unique_ptr<Ui::frmSpermCount> m_ui;
};
