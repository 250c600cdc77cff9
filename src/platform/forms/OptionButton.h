#pragma once
// Option button. The options of one container (frame, window) exclude each other. Click runs
// when it becomes selected, by the user or by code, and not when it already was.
#include "platform/forms/Control.h"

#include <QRadioButton>

namespace qm::forms {

class OptionButton : public QRadioButton, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool selected);

    std::function<void()> Click;
};

} // namespace qm::forms
