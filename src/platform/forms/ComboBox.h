#pragma once
// Combo box: Style 0 is a drop-down combo (typed text), 2 a drop-down list. Click runs when the
// user picks an item and at once when code sets a different ListIndex; Change runs when the
// typed text changes (by typing or by code setting a different Text).
#include "platform/forms/Control.h"

#include <QComboBox>

namespace qm::forms {

class ComboBox : public QComboBox, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    enum { vbComboDropdown = 0, vbComboDropdownList = 2 };
    explicit ComboBox(QWidget* parent = nullptr);

    // While a form builds its layout, a new combo waits for its Style before it makes the typing
    // box a drop-down combo needs: most layouts set Style 2, and a box made and then dropped costs
    // more than the rest of the combo. Settle() gives a combo that got no Style the default.
    class LayoutScope {
    public:
        LayoutScope();
        ~LayoutScope();
        LayoutScope(const LayoutScope&) = delete;
        LayoutScope& operator=(const LayoutScope&) = delete;
    };
    void Settle() const;

    int Style() const;
    void setStyle(int style);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index); // error 5 outside the list
    void Clear();
    QString List(int index) const; // empty text outside the list
    void setList(int index, const QString& item);
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index); // error 380 outside -1..ListCount-1
    int NewIndex() const { return m_newIndex; }
    int ItemData(int index) const;
    void setItemData(int index, int value);
    QString Text() const;
    void setText(const QString& text); // a drop-down list takes only a text of its list (error 383)
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void()> DropDown;

    void showPopup() override;

private:
    void connectEditor();
    int m_newIndex = -1;
    bool m_styleChosen = true;
};

} // namespace qm::forms
