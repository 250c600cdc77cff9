#pragma once
// Up-down arrows. Value steps by Increment within Min..Max (Wrap goes round); with a
// BuddyControl (a control's name in the same window) the buddy's text follows the value.
// UpClick/DownClick run before the step, Change after it.
#include "platform/forms/Control.h"

#include <QWidget>

class QToolButton;

namespace qm::forms {

class UpDown : public QWidget, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(bool Wrap READ Wrap WRITE setWrap)
    Q_PROPERTY(QString BuddyControl READ BuddyControl WRITE setBuddyControl)

public:
    explicit UpDown(QWidget* parent = nullptr);

    int Value() const { return m_value; }
    void setValue(int value); // error 380 outside Min..Max
    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int Increment() const { return m_increment; }
    void setIncrement(int increment) { m_increment = increment; }
    bool Wrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    QString BuddyControl() const { return m_buddy; }
    void setBuddyControl(const QString& name) { m_buddy = name; }

    // What a click on an arrow does.
    void StepUp();
    void StepDown();

    std::function<void()> Change;
    std::function<void()> UpClick;
    std::function<void()> DownClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);
    void updateBuddy();
    QToolButton* m_up;
    QToolButton* m_down;
    int m_value = 0;
    int m_min = 0;
    int m_max = 10;
    int m_increment = 1;
    bool m_wrap = false;
    QString m_buddy;
};

} // namespace qm::forms
