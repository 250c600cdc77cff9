#pragma once
// The result window of the check-up packages: the package's tests in a grid whose three result
// columns are typed into through a box laid over the cell, and the blood-count, urinalysis and
// stool tabs. The host's layout index chooses the package (0 to 3); any other index shows no
// package, whatever an earlier request chose.
#include "forms/panels/ExecutivePanelForm.h"

#include <memory>

namespace Ui { class frmExecutive; }

class frmExecutive : public ExecutivePanelForm {
    Q_OBJECT

public:
    frmExecutive();
    ~frmExecutive() override;

    // The package exam of a layout index; empty outside 0 to 3.
    static QString PackageExamID(int intResult);

protected:
    void SetupUi() override;
    void Form_Load() override;
    QString ExamID() const override;

private:
    std::unique_ptr<Ui::frmExecutive> ui;
};
