#pragma once
// What every control of the forms layer has besides its Qt widget: the tab position, the index in
// a control array, and the events of focus and keys.
//
// Control arrays: the elements of an array are named "<name>_<index>" (optPaperSize_0,
// optPaperSize_1, Label1_2) as object names; their Index property is that index (set it in the .ui
// or leave it at -1 and the suffix counts). ControlArray<T> (ControlArray.h) collects them and
// hands each event the Index of the element that raised it.
//
// Key events come from the form's key routing (Form.h): the form's KeyDown/KeyPress first when
// KeyPreview is on, then the control's, with KeyCode/KeyAscii by reference.
#include <QString>
#include <functional>

class QWidget;

namespace qm::forms {

class ControlBase {
public:
    virtual ~ControlBase() = default;

    int TabIndex() const { return m_tabIndex; }
    void setTabIndex(int tabIndex) { m_tabIndex = tabIndex; }
    // The index in its control array, or -1 when it is in none.
    int Index() const;
    void setIndex(int index) { m_index = index; }
    // The control's name without its array suffix.
    QString Name() const;
    // False on a control that may take the focus without the previous one's Validate.
    bool CausesValidation() const { return m_causesValidation; }
    // The control's own Enabled and Visible: a control in a disabled frame stays Enabled.
    bool Enabled() const;
    bool Visible() const;
    void setCausesValidation(bool on) { m_causesValidation = on; }

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(bool& Cancel)> Validate;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyUp;

    QWidget* asWidget() const;
    // The control that `w` belongs to (itself or its nearest control ancestor), or nullptr.
    static ControlBase* of(QWidget* w);

    // Splits "name_3" into "name" and 3; a name without a numeric suffix gives -1.
    static int indexSuffix(const QString& objectName, QString* baseName = nullptr);

private:
    int m_tabIndex = -1;
    int m_index = -1;
    bool m_causesValidation = true;
};

} // namespace qm::forms

// The Q_PROPERTY lines every control repeats (moc does not expand macros inside them):
//   Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
//   Q_PROPERTY(int Index READ Index WRITE setIndex)
//   Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
