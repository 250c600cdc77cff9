#pragma once
// The result window of the other test panels: the panel's tests in a grid whose result column is
// typed into through a box laid over the cell (Enter and Down go to the next row, Up to the one
// above), and the blood-count and urinalysis tabs, hidden for the panels that have none. The
// host names the panel exam through Get_ExamID.
#include "forms/panels/ExecutivePanelForm.h"

#include <memory>

namespace Ui { class frmPanel; }

class frmPanel : public ExecutivePanelForm {
    Q_OBJECT

public:
    frmPanel();
    ~frmPanel() override;

protected:
    void SetupUi() override;
    void Form_Load() override;
    QString ExamID() const override;
    QString TestListExamID() const override;

private:
    void Hide_Tabs();
    void txtEntry_KeyDown(int& KeyCode, int Shift);

    std::unique_ptr<Ui::frmPanel> ui;
};
