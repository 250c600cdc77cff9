/*
 * Exposes Qt's own range and value as the properties Min, Max and Value; no copy is kept here, so
 * reads go straight to QProgressBar and writes go through checking setters.
 */
#pragma once
// Progress bar: a Value outside Min..Max is error 380, "Invalid property value".
#include "platform/forms/Control.h"

#include <QProgressBar>

namespace qm::forms {

class ProgressBar : public QProgressBar, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    void setMin(int min);
    int Max() const { return maximum(); }
    void setMax(int max);
    int Value() const { return value(); }
    // Hides the non-virtual QProgressBar::setValue, so a call through a QProgressBar pointer skips
    // the range error.
    void setValue(int value);
};

} // namespace qm::forms
