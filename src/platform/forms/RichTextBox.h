#pragma once
// Rich text box used for plain text: Text hands line breaks back as CR LF; Change runs when the
// text changes (by typing, or by code assigning a different text). MaxLength (0: none) limits it
// as a text box's MaxLength does (LengthLimit.h), a line break counting as two.
#include "platform/forms/Control.h"

#include <QTextEdit>

namespace qm::forms {

class RichTextBox : public QTextEdit, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString Text() const;
    void setText(const QString& text);
    int SelStart() const; // a line break counts as CR LF, two characters
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    int MaxLength() const;
    void setMaxLength(int length);

    std::function<void()> Change;
    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace qm::forms
