/*
 * Turns QListWidget's row signals into Click and DblClick. AddItem, RemoveItem and Clear raise
 * m_byCode around the Qt call, because inserting or removing items can move the current row and
 * would otherwise run Click as if the user had chosen. setListIndex() silences the signal in the
 * same way and then runs Click itself, once.
 */
#include "platform/forms/ListBox.h"

#include "platform/forms/Events.h"
#include "platform/runtime/RuntimeError.h"

namespace qm::forms {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!m_byCode)
            fire(this, Click);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { fire(this, DblClick); });
}

// item() is null outside the list, so the methods that dereference it for a caller's index check
// here first.
void ListBox::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        rt::raise(381, QStringLiteral("Invalid property array index"), objectName());
}

void ListBox::AddItem(const QString& item, int index)
{
    // With 3 items, index 1 inserts at 1, while -1 and 7 both append at 3.
    const int at = index < 0 || index > count() ? count() : index;
    m_byCode = true;
    insertItem(at, item);
    m_byCode = false;
    m_newIndex = at;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        rt::raise(rt::errInvalidCall, {}, objectName());
    m_byCode = true;
    // takeItem() gives up ownership, so the item has to be deleted here.
    delete takeItem(index);
    m_byCode = false;
}

void ListBox::Clear()
{
    m_byCode = true;
    clear();
    m_byCode = false;
    m_newIndex = -1;
}

QString ListBox::List(int index) const { return index >= 0 && index < count() ? item(index)->text() : QString(); }

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    if (index == currentRow())
        return;
    m_byCode = true;
    setCurrentRow(index);
    m_byCode = false;
    fire(this, Click);
}

// Gives 0 for an item that was never given a value, since an empty QVariant converts to 0.
int ListBox::ItemData(int index) const
{
    checkIndex(index);
    return item(index)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, int value)
{
    checkIndex(index);
    item(index)->setData(Qt::UserRole, value);
}

bool ListBox::Selected(int index) const
{
    checkIndex(index);
    return item(index)->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    checkIndex(index);
    item(index)->setSelected(selected);
}

void ListBox::setMultiSelect(int mode)
{
    m_multiSelect = mode;
    setSelectionMode(mode == 1   ? QAbstractItemView::MultiSelection
                     : mode == 2 ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
}

} // namespace qm::forms
