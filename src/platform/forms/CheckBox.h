#pragma once
// Check box: Value 0 (unchecked), 1 (checked), 2 (grayed). Click runs when the user clicks it
// and when code sets a different Value.
#include "platform/forms/Control.h"

#include <QCheckBox>

namespace qm::forms {

class CheckBox : public QCheckBox, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int Value() const;
    void setValue(int value); // error 380 outside 0..2

    std::function<void()> Click;
};

} // namespace qm::forms
