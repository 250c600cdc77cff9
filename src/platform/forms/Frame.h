#pragma once
// Frame. Disabling it disables the controls inside it, while their own Enabled stays True
// (ControlBase::Enabled); enabling it again gives them back their own state.
#include "platform/forms/Control.h"

#include <QGroupBox>

namespace qm::forms {

class Frame : public QGroupBox, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit Frame(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    void setBackColor(long bgr);
};

} // namespace qm::forms
