#pragma once
// A text box laid over one cell of a flex grid, for grids whose cells are typed into. The box
// remembers the cell it was placed over: whatever moves the grid's current cell in between (a
// click on another row, a key handler, a rebinding), what was typed goes into that cell and no
// other, and a box that was emptied or moved on never writes over it again.
//
//   CellEditor editor(*ui->grdTest, *ui->txtEntry);
//   ui->grdTest->EnterCell = [&] { editable(col) ? editor.Place() : editor.Release(); };
//   ui->txtEntry->LostFocus = [&] { editor.Commit(); };
#include <QPointer>

namespace qm::forms {
class FlexGrid;
class TextBox;
} // namespace qm::forms

class CellEditor {
public:
    CellEditor(qm::forms::FlexGrid& grid, qm::forms::TextBox& box);

    // Commits any cell it is placed over, then covers the grid's current cell exactly, takes the
    // cell's text, shows itself and takes the focus.
    void Place();
    // Writes the typed text into the cell it was placed over; it stays placed there.
    void Commit();
    // Commits, then leaves the cell: emptied and hidden.
    void Release();

    bool Placed() const { return m_row >= 0; }
    int Row() const { return m_row; }
    int Col() const { return m_col; }

private:
    QPointer<qm::forms::FlexGrid> m_grid;
    QPointer<qm::forms::TextBox> m_box;
    int m_row = -1;
    int m_col = -1;
};
