#pragma once
// The product family's small list grid (Dovrel.ctlGrid): a flex grid driven through a handful of
// whole-grid calls. Row 0 holds the captions, so Rows counts the caption row; cells are text.
// Changing Rows or Cols keeps the cells that stay inside the grid.
#include "platform/forms/FlexGrid.h"

#include <QList>

namespace qm::family {

class ctlGrid : public forms::FlexGrid {
    Q_OBJECT

public:
    explicit ctlGrid(QWidget* parent = nullptr);

    // All column widths at once, in twips, column 0 first; columns beyond the list keep theirs.
    void Set_ColWidths(const QList<int>& twips);
    // Error 381 outside the grid, as TextMatrix.
    void Set_CellText(int row, int col, const QString& text) { setTextMatrix(row, col, text); }
    QString Get_CellText(int row, int col) const { return TextMatrix(row, col); }
    // Redraws after the row or column counts changed.
    void Refresh_Grid();
    // The grid's fixed look: one caption row, one narrow fixed column, no editing.
    void Apply_FixedAppearance();
};

} // namespace qm::family
