/*
 * Adapts QTextEdit, which holds a line break as one character, to callers that count it as CR LF.
 * Text goes in through toStored and comes out with the breaks widened again, while selection
 * offsets are converted by crlfPosition and storedPosition. Every edit ends in textChanged, where
 * the length limit is applied before Change is fired.
 */
#include "platform/forms/RichTextBox.h"

#include "platform/forms/Events.h"
#include "platform/forms/LengthLimit.h"
#include "platform/forms/LineBreaks.h"

#include <QMouseEvent>
#include <QTextCursor>

namespace qm::forms {

namespace {
// CR LF pairs go first; replacing lone CRs first would turn each pair into two breaks. "a\r\nb\rc"
// becomes "a\nb\nc".
QString toStored(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    LengthLimit::of(this);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (LengthLimit::of(this).trimExcess())
            return; // the trimmed text raises Change itself
        fire(this, Change);
    });
}

int RichTextBox::MaxLength() const { return LengthLimit::of(const_cast<RichTextBox*>(this)).maximum(); }

void RichTextBox::setMaxLength(int length) { LengthLimit::of(this).setMaximum(length); }

QString RichTextBox::Text() const { return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

void RichTextBox::setText(const QString& text)
{
    LengthLimit::of(this).admit(text);
    const QString stored = toStored(text);
    // Assigning the text already held does nothing, so Change does not run and the cursor stays
    // put.
    if (stored != toPlainText())
        setPlainText(stored);
}

int RichTextBox::SelStart() const { return crlfPosition(toPlainText(), textCursor().selectionStart()); }

void RichTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    c.setPosition(storedPosition(toPlainText(), qMax(0, start)));
    setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    const QString stored = toPlainText();
    // Both ends are converted before subtracting, so each break inside the selection adds one: all
    // of "a\nb" is 3 stored characters but has length 4.
    return crlfPosition(stored, c.selectionEnd()) - crlfPosition(stored, c.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const QString stored = toPlainText();
    const int start = c.selectionStart();
    c.setPosition(start);
    // The length is in CR LF units, so it is added to the converted start and the sum is mapped
    // back. Setting the anchor at the start first makes the selection run forward from there.
    c.setPosition(storedPosition(stored, crlfPosition(stored, start) + qMax(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    // QTextCursor marks paragraph ends in selected text with U+2029, not with a newline.
    return textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"));
}

void RichTextBox::setSelText(const QString& text) { textCursor().insertText(toStored(text)); }

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt handles the release first, so a Click handler sees the finished cursor and selection.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(this, Click);
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    fire(this, DblClick);
}

} // namespace qm::forms
