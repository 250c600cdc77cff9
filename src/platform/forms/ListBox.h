#pragma once
// List box. Click runs when the user selects an item and at once when code sets a different
// ListIndex. MultiSelect 1 or 2 lets several items be Selected.
#include "platform/forms/Control.h"

#include <QListWidget>

namespace qm::forms {

class ListBox : public QListWidget, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(int MultiSelect READ MultiSelect WRITE setMultiSelect)

public:
    explicit ListBox(QWidget* parent = nullptr);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index); // error 5 outside the list
    void Clear();
    QString List(int index) const;
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index); // error 380 outside -1..ListCount-1
    int NewIndex() const { return m_newIndex; }
    int ItemData(int index) const;
    void setItemData(int index, int value);
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int SelCount() const { return int(selectedItems().size()); }
    QString Text() const { return currentRow() >= 0 ? currentItem()->text() : QString(); }
    int MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(int mode); // 0 none, 1 simple, 2 extended

    std::function<void()> Click;
    std::function<void()> DblClick;

private:
    void checkIndex(int index) const;
    int m_newIndex = -1;
    int m_multiSelect = 0;
    bool m_byCode = false;
};

} // namespace qm::forms
