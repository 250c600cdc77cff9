#pragma once
// Label. Its Caption may carry "&" access-key marks as the original's did; they are not shown
// ("&&" shows one ampersand). Colours are &HBBGGRR longs.
#include "platform/forms/Control.h"

#include <QLabel>

namespace qm::forms {

class Label : public QLabel, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setText(const QString& text) { setCaption(text); } // what a .ui sets
    long BackColor() const;
    void setBackColor(long bgr);
    long ForeColor() const;
    void setForeColor(long bgr);

    // The caption as shown: access-key marks removed.
    static QString shownCaption(const QString& caption);

    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_caption;
};

} // namespace qm::forms
