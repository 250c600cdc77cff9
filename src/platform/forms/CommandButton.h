#pragma once
// Command button. Its Caption's "&" marks the access key and "&&" is an ampersand (Qt's own
// rule). Click runs on a click, Space or Enter while it has the focus, and when code sets
// Value to True. Enter elsewhere in the window presses it only when it is the Default button,
// Escape only when it is the Cancel button.
#include "platform/forms/Control.h"

#include <QPushButton>

namespace qm::forms {

class CommandButton : public QPushButton, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    // Designer files set these through setDefault/setCancel; ours hide QPushButton::setDefault,
    // since Enter is handled by the window, not by Qt's default-button rule.
    Q_PROPERTY(bool Default READ isDefaultButton WRITE setDefault)
    Q_PROPERTY(bool Cancel READ isCancelButton WRITE setCancel)

public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return false; }
    void setValue(bool press);

    bool Default = false;
    bool Cancel = false;
    bool isDefaultButton() const { return Default; }
    void setDefault(bool on) { Default = on; }
    bool isCancelButton() const { return Cancel; }
    void setCancel(bool on) { Cancel = on; }

    std::function<void()> Click;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qm::forms
