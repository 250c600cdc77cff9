/*
 * Adds whole-grid calls to the flex grid and applies its fixed look on construction.
 */
#include "platform/family/ctlGrid.h"

namespace qm::family {

ctlGrid::ctlGrid(QWidget* parent) : forms::FlexGrid(parent)
{
    Apply_FixedAppearance();
}

void ctlGrid::Set_ColWidths(const QList<int>& twips)
{
    // Stops at the shorter of the two: five widths on three columns set three.
    for (int c = 0; c < twips.size() && c < Cols(); ++c)
        setColWidth(c, twips[c]);
}

void ctlGrid::Refresh_Grid()
{
    viewport()->update();
}

void ctlGrid::Apply_FixedAppearance()
{
    if (Rows() > 0)
        setFixedRows(1);
    if (Cols() > 0)
        setFixedCols(1);
    setShowGrid(true);
    setWordWrap(false);
}

} // namespace qm::family
