#pragma once
// The product family's grid-entry control (Marrowby.Sorbel): text cells with a caption row and
// leading label columns, typed into in place. Row 0 is the caption row; the label columns are
// FixedCols. A column of width 0 is hidden and keeps its texts; a locked column (LockColumn)
// takes no typing, while the program still writes it through TextMatrix.
//
// Typing on an open cell opens the cell's editor with the typed character; Enter, Tab, an arrow
// key, a click elsewhere or a move of Row/Col by code enter the edited text into the cell the
// editing began on; Esc leaves the cell as it was. KeyDown (by reference; 0 swallows the key) is
// raised for every key while the grid or its editor has the focus, before the grid acts on it.
#include "platform/forms/FlexGrid.h"

#include <map>
#include <set>

class QLineEdit;

namespace qm::family {

class Sorbel : public forms::FlexGrid {
    Q_OBJECT

public:
    explicit Sorbel(QWidget* parent = nullptr);

    void LockColumn(int Col, bool Locked);
    // The most characters a column's cells take from typing or a paste (as its database column
    // holds); 0 is no limit. Text the program writes is not cut.
    void setColumnMaxLength(int Col, int Length);
    bool ColumnLocked(int Col) const { return m_locked.count(Col) > 0; }
    // Whether the current cell takes typing: not a caption or label cell, not locked, not hidden.
    bool CellOpen() const;

    bool IsEditing() const;
    void BeginEdit(const QString& typed = QString());
    void CommitEdit();
    void CancelEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_editor = nullptr;
    int m_editRow = -1;
    int m_editCol = -1;
    bool m_committing = false;
    std::set<int> m_locked;
    std::map<int, int> m_maxLength;
};

} // namespace qm::family
