#pragma once
// Text box. Change runs when the text changes, by typing or by code assigning a different text
// (not the same). MultiLine (set it before the text, as the .ui does) makes it a box of several
// lines whose Text hands line breaks back as CR LF. Alignment is Qt's own alignment property.
// MaxLength (0: none) is what the box takes, counted as Text counts (LengthLimit.h): typing past it
// is refused, a longer paste shows a message and inserts nothing, and a longer text assigned by
// code is kept whole (the user may shorten it, not lengthen it).
#include "platform/forms/Control.h"

#include <QLineEdit>

class QPlainTextEdit;

namespace qm::forms {

class TextBox : public QLineEdit, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE setMultiLine)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)

public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    bool Locked() const;
    void setLocked(bool locked);
    int MaxLength() const { return m_maxLength; } // 0: no limit
    void setMaxLength(int length);
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& c);
    bool MultiLine() const { return m_multi != nullptr; }
    void setMultiLine(bool on);
    void setBackColor(long bgr);
    void setForeColor(long bgr);
    void SetFocus();

    std::function<void()> Change;
    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_multi = nullptr;
    int m_maxLength = 0;
    QString m_passwordChar;
};

} // namespace qm::forms
