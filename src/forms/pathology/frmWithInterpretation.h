#pragma once
// A cytology-type result with its interpretation: the findings, the diagnosis, the FNAB site,
// the specimen, a legend that a new result takes from the exam's template, and the conforming
// pathologist.
#include "forms/pathology/PathologyForm.h"

#include <memory>

namespace Ui { class frmWithInterpretation; }

class frmWithInterpretation : public PathologyForm {
    Q_OBJECT

public:
    frmWithInterpretation();
    ~frmWithInterpretation() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmWithInterpretation> m_ui;
};
