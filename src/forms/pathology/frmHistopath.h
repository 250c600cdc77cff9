#pragma once
// The surgical pathology report: specimens, clinical and operative diagnoses, gross and
// microscopic description, pathologic diagnosis and comments on three pages, the reader,
// physician, resident and conforming pathologist. The reader signs as the report's pathologist.
#include "forms/pathology/PathologyReportForm.h"

#include <memory>

namespace Ui { class frmHistopath; }

class frmHistopath : public PathologyReportForm {
    Q_OBJECT

public:
    frmHistopath();
    ~frmHistopath() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmHistopath> m_ui;
};
