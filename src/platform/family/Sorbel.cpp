/*
 * One line edit, a child of the viewport, serves every cell in turn, and m_editRow and m_editCol
 * name the cell it is open on, -1 when closed. A printable key reaches keyPressEvent and opens it
 * through BeginEdit; after that the keys arrive in eventFilter, which turns them into CommitEdit,
 * CancelEdit or ordinary typing. Only CommitEdit writes to the grid.
 */
#include "platform/family/Sorbel.h"

#include "platform/forms/Events.h"
#include "platform/forms/LengthLimit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace qm::family {

Sorbel::Sorbel(QWidget* parent) : forms::FlexGrid(parent)
{
    m_editor = new QLineEdit(viewport());
    m_editor->setFrame(false);
    m_editor->hide();
    m_editor->installEventFilter(this);
    // A move of the current cell, by the user or by code, enters what was being typed first.
    connect(this, &QTableWidget::currentCellChanged, this, [this] {
        if (IsEditing())
            forms::RunEvent(this, [this] { CommitEdit(); });
    });
}

void Sorbel::LockColumn(int Col, bool Locked)
{
    if (Locked)
        m_locked.insert(Col);
    else
        m_locked.erase(Col);
}

void Sorbel::setColumnMaxLength(int Col, int Length)
{
    m_maxLength[Col] = Length;
}

bool Sorbel::CellOpen() const
{
    const int r = Row();
    const int c = Col();
    return r >= FixedRows() && r < Rows() && c >= FixedCols() && c < Cols() && !ColumnLocked(c) && ColWidth(c) > 0;
}

bool Sorbel::IsEditing() const { return m_editRow >= 0; }

void Sorbel::BeginEdit(const QString& typed)
{
    if (IsEditing() || !CellOpen())
        return;
    m_editRow = Row();
    m_editCol = Col();
    const auto limit = m_maxLength.find(m_editCol);
    // The editor is shared by the columns, so the limit is set on each opening; a column without
    // one gets 0, or it would keep the limit of the column edited before.
    forms::LengthLimit::of(m_editor).setMaximum(limit == m_maxLength.end() ? 0 : limit->second);
    // A null text means open with the cell's content, all selected; any other text replaces it.
    // Typing 7 on a cell holding 12 starts with 7, not 127.
    m_editor->setText(typed.isNull() ? TextMatrix(m_editRow, m_editCol) : typed);
    m_editor->setGeometry(visualRect(model()->index(m_editRow, m_editCol)));
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    if (typed.isNull())
        m_editor->selectAll();
}

void Sorbel::CommitEdit()
{
    if (!IsEditing() || m_committing)
        return;
    m_committing = true;
    const int r = m_editRow;
    const int c = m_editCol;
    const QString text = m_editor->text();
    const bool hadFocus = m_editor->hasFocus();
    // Cleared before the focus moves and the editor hides: either can raise FocusOut, which would
    // otherwise find an open edit and commit again. The copies r and c keep the target.
    m_editRow = m_editCol = -1;
    if (hadFocus)
        setFocus(Qt::OtherFocusReason); // before the editor hides, so the focus stays in the grid
    m_editor->hide();
    // Rows or columns may have been removed during the edit. With the editor on row 5 and Rows now
    // 5, the text is dropped.
    if (r < Rows() && c < Cols())
        setTextMatrix(r, c, text);
    m_committing = false;
}

void Sorbel::CancelEdit()
{
    if (!IsEditing())
        return;
    // With the cell forgotten first, the FocusOut caused below finds no edit, so the abandoned
    // text is not entered.
    m_editRow = m_editCol = -1;
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
}

void Sorbel::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!IsEditing() && !text.isEmpty() && text.at(0).isPrint() && CellOpen()) {
        BeginEdit(text);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return; // what Enter does is the window's (KeyDown)
    FlexGrid::keyPressEvent(event);
}

void Sorbel::mousePressEvent(QMouseEvent* event)
{
    CommitEdit();
    FlexGrid::mousePressEvent(event);
}

bool Sorbel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return FlexGrid::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && IsEditing()) {
        // Focus passing to the grid itself does not end the edit here; focus going anywhere else
        // enters the text.
        if (QApplication::focusWidget() != this)
            forms::RunEvent(this, [this] { CommitEdit(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        CancelEdit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        forms::RunEvent(this, [this] { CommitEdit(); });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        forms::RunEvent(this, [this] { CommitEdit(); });
        // The grid gets its own copy of the key once the text is stored, so it moves on from a
        // finished cell.
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QApplication::sendEvent(this, &again);
        return true;
    }
    default:
        return false;
    }
}

} // namespace qm::family
