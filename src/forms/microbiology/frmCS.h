#pragma once
// The culture and sensitivity window: specimen, growth result, colony count, up to four
// organisms, and the antibiotic grid with a susceptibility code ("S", "I", "R", each optionally
// followed by "*": not released on the report) and a zone of inhibition per organism. The grid is
// typed into through one box laid over the current cell, which writes every keystroke into the
// cell; the arrow keys and Enter move on only from a valid code.
//
// A save refuses a grid that still holds an invalid code (one left behind by a click elsewhere):
// it shows the cell and writes nothing.
#include "forms/common/ResultForm.h"

#include <array>
#include <memory>

namespace Ui { class frmCS; }
class CellEditor;
namespace qm::forms {
class FlexGrid;
class TextBox;
} // namespace qm::forms

class frmCS : public ResultForm {
    Q_OBJECT

public:
    frmCS();
    ~frmCS() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    // Whether `text` may stand in a result cell: "", "S", "I", "R", "S*", "I*", "R*" (any case).
    static bool ValidCode(const QString& text);

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    qm::forms::FlexGrid& grid() const;
    qm::forms::TextBox& input() const;
    // A column whose trimmed header is not "ZI" holds codes; the others zones.
    bool ResultColumn(int col) const;

    void Setup_Grid();
    void Open_Editor();
    void Hide_Editor();
    // The leave check: the message for an invalid code; a valid one hides the editor.
    void Leave_Check();
    void Check_Entry(bool& Valid);
    void Move_Row(bool Up);
    void Move_Column(bool Forward);
    void Find_Antibiotic();
    void Show_CurrentRow();

    void txtInput_Change();
    void txtInput_KeyPress(int& KeyAscii);
    void txtInput_KeyDown(int& KeyCode, int Shift);
    void sstbCS_Click(int PreviousTab);

    // The first result cell holding an invalid code, reported and opened; false when every one is valid.
    bool Find_InvalidCell();
    // The editor is placed over a result column.
    bool editorColumnHoldsCodes() const;
    void Report_Invalid();

    std::unique_ptr<Ui::frmCS> m_ui;
    std::unique_ptr<CellEditor> m_editor;
    std::array<bool, 12> mLocked{};
    int m_quiet = 0;         // cell events that leave the editor alone
    bool m_shown = false;
    bool m_reporting = false; // "Invalid entry!" on the screen
};
