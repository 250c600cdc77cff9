#include "forms/common/CellEditor.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"

using qm::forms::twipsToPixels;

CellEditor::CellEditor(qm::forms::FlexGrid& grid, qm::forms::TextBox& box) : m_grid(&grid), m_box(&box) {}

void CellEditor::Place()
{
    Release();
    if (!m_grid || !m_box)
        return;
    qm::forms::FlexGrid& g = *m_grid;
    const int row = g.Row();
    const int col = g.Col();
    if (row < 0 || row >= g.Rows() || col < 0 || col >= g.Cols())
        return;
    // The grid and the box share a parent: the cell's place inside the grid plus the grid's own.
    const QPoint origin = g.geometry().topLeft();
    m_box->setGeometry(origin.x() + twipsToPixels(g.CellLeft()), origin.y() + twipsToPixels(g.CellTop()),
                       twipsToPixels(g.CellWidth()), twipsToPixels(g.CellHeight()));
    m_box->setText(g.TextMatrix(row, col));
    m_row = row;
    m_col = col;
    m_box->raise();
    m_box->show();
    m_box->SetFocus();
}

void CellEditor::Commit()
{
    if (!Placed() || !m_grid || !m_box)
        return;
    // The grid may have been rebound to fewer rows since.
    if (m_row < m_grid->Rows() && m_col < m_grid->Cols())
        m_grid->setTextMatrix(m_row, m_col, m_box->Text());
}

void CellEditor::Release()
{
    Commit();
    m_row = m_col = -1;
    if (!m_box)
        return;
    m_box->setText(QString());
    m_box->hide();
}
