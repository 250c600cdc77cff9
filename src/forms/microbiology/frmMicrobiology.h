#pragma once
// The bacteriology report window: a preliminary report, a final report without growth and a final
// report with growth, whose antibiotics come in eight group grids (groups A, B, C and U, each for
// the two organism types of the chosen family) with at most one tick S, I or R a row. Antibiotics
// picked by hand are appended to a grid and remembered in the hidden grid grdAdd for the save.
// The window has no key handling of its own and no format code opens it: it is reached by name.
//
// A tick is kept as the original kept it, the character "ü" in the Wingdings font, which the
// grid draws as a check mark.
//
// Where the original lost data, this window does not: a save without any antibiotic row still
// stores the report's fields (in one row without an antibiotic), and a family switch forgets the
// hand-added antibiotics it takes off the grids.
#include "forms/common/ResultForm.h"

#include <memory>

namespace Ui { class frmMicrobiology; }
namespace qm::forms {
class FlexGrid;
class TextBox;
} // namespace qm::forms

class frmMicrobiology : public ResultForm {
    Q_OBJECT

public:
    frmMicrobiology();
    ~frmMicrobiology() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;
    Q_INVOKABLE void GetResult();

    // The grid that grid number `number` (1 to 8: A1, A2, B1, B2, C1, C2, U1, U2) names.
    qm::forms::FlexGrid& GroupGrid(int number) const;
    int TargetGrid() const { return intTargetGrid; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Option1_Click(int Index);
    void Show_FamilyHeadings(int family);
    // The eight grids bound for the family's two organism types: the lists, or the saved rows.
    void Load_Grids(int family, bool saved);
    void Format_Grids();
    void Format_Ticks();
    void Tick(qm::forms::FlexGrid& grid);
    void Command_Click(int gridNumber);

    void Fill_List(qm::forms::FlexGrid& list, const QString& table);
    // Shows a picker panel with row 1 of its list current and its search box empty and focused.
    void Open_Panel(QWidget& panel, qm::forms::FlexGrid& list, qm::forms::TextBox& search);
    void Show_AntibioticList();
    void Find_InList(qm::forms::FlexGrid& list, qm::forms::TextBox& search);
    void txtSearch_Change();
    void cmdSelectAnti_Click();
    // Whether a group grid holds a row of this key.
    bool HasRowKey(const QString& key) const;
    void cmdOthers_Click();
    void cmdSelect_Click();
    void cmdAdd_Click();

    int Family_Index();

    std::unique_ptr<Ui::frmMicrobiology> m_ui;
    int intTargetGrid = 0;
};
