/*
 * A line edit that can turn into a multi-line box by laying a QPlainTextEdit child over itself.
 * While m_multi is set, text and selection calls go to that child, with line breaks stored as one
 * character and reported as CR LF; otherwise the QLineEdit base serves them. Read-only state,
 * colours and the length limit are set on both. Change, Click and DblClick are fired from
 * whichever editor is in use.
 */
#include "platform/forms/TextBox.h"

#include "platform/forms/Events.h"
#include "platform/forms/LengthLimit.h"
#include "platform/forms/LineBreaks.h"
#include "platform/forms/Units.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace qm::forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    LengthLimit::of(this).setMaximum(0);
    connect(this, &QLineEdit::textChanged, this, [this] { fire(this, Change); });
}

QString TextBox::Text() const
{
    if (m_multi)
        return m_multi->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QLineEdit::text();
}

void TextBox::setText(const QString& text)
{
    QString value = text;
    // The limit belongs to the editor that will receive the text, so the child is chosen when
    // there is one.
    LengthLimit::of(m_multi ? static_cast<QWidget*>(m_multi) : this).admit(text);
    if (m_multi) {
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (value != m_multi->toPlainText())
            m_multi->setPlainText(value);
        return;
    }
    // Setting an equal text is skipped, so Change does not run and the cursor is not moved.
    if (value != QLineEdit::text())
        QLineEdit::setText(value);
}

int TextBox::SelStart() const
{
    if (m_multi)
        return crlfPosition(m_multi->toPlainText(), m_multi->textCursor().selectionStart());
    // With a selection, the cursor may be at its far end, so the selection's own start is used;
    // without one, Qt's selectionStart() is -1.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start)
{
    if (m_multi) {
        QTextCursor c = m_multi->textCursor();
        c.setPosition(storedPosition(m_multi->toPlainText(), qMax(0, start)));
        m_multi->setTextCursor(c);
        return;
    }
    deselect();
    // Out-of-range starts are clamped: in a text of 5 characters, -2 becomes 0 and 9 becomes 5.
    setCursorPosition(qBound(0, start, int(QLineEdit::text().size())));
}

int TextBox::SelLength() const
{
    if (m_multi) {
        const QTextCursor c = m_multi->textCursor();
        const QString stored = m_multi->toPlainText();
        return crlfPosition(stored, c.selectionEnd()) - crlfPosition(stored, c.selectionStart());
    }
    return int(selectedText().size());
}

void TextBox::setSelLength(int length)
{
    // In multi-line mode this is a CR LF offset, so it can be added to the length directly and the
    // sum converted once.
    const int start = SelStart();
    if (m_multi) {
        const QString stored = m_multi->toPlainText();
        QTextCursor c = m_multi->textCursor();
        c.setPosition(storedPosition(stored, start));
        c.setPosition(storedPosition(stored, start + qMax(0, length)), QTextCursor::KeepAnchor);
        m_multi->setTextCursor(c);
        return;
    }
    // The length is cut at the end of the text: with 5 characters and a start of 3, asking for 10
    // selects 2.
    setSelection(start, qBound(0, length, int(QLineEdit::text().size()) - start));
}

QString TextBox::SelText() const
{
    return m_multi ? m_multi->textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"))
                   : selectedText();
}

void TextBox::setSelText(const QString& text)
{
    if (m_multi)
        m_multi->textCursor().insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        insert(text);
}

bool TextBox::Locked() const { return m_multi ? m_multi->isReadOnly() : isReadOnly(); }

void TextBox::setLocked(bool locked)
{
    // The line edit is kept in step even under the child, because setMultiLine reads isReadOnly()
    // when it makes a new one.
    setReadOnly(locked);
    if (m_multi)
        m_multi->setReadOnly(locked);
}

void TextBox::setMaxLength(int length)
{
    // Negative lengths count as 0. The value is also remembered for a child made later.
    m_maxLength = qMax(0, length);
    LengthLimit::of(this).setMaximum(m_maxLength);
    if (m_multi)
        LengthLimit::of(m_multi).setMaximum(m_maxLength);
}

void TextBox::setPasswordChar(const QString& c)
{
    m_passwordChar = c.left(1);
    // Only whether a character is set matters to the echo mode; which one it is does not change
    // the display here.
    setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setMultiLine(bool on)
{
    // Without this, a repeated True would make a second child over the first and lose track of it.
    if (on == MultiLine())
        return;
    if (!on) {
        delete m_multi;
        m_multi = nullptr;
        // With the child gone, the line edit takes the focus itself again.
        setFocusProxy(nullptr);
        return;
    }
    // The child is filled with the current text before textChanged is connected at the end, so
    // switching modes does not raise Change.
    m_multi = new QPlainTextEdit(this);
    LengthLimit::of(m_multi).admit(QLineEdit::text());
    m_multi->setPlainText(QLineEdit::text());
    m_multi->setGeometry(rect());
    m_multi->setReadOnly(isReadOnly());
    // Tab leaves the box as in a single-line one, instead of being typed into the text.
    m_multi->setTabChangesFocus(true);
    m_multi->installEventFilter(this);
    // Mouse events of a scrolling editor arrive at its viewport, so the filter is needed there for
    // Click and DblClick.
    m_multi->viewport()->installEventFilter(this);
    LengthLimit::of(m_multi).setMaximum(m_maxLength);
    // Focus given to this control lands in the child, so callers need not know which editor is
    // active.
    setFocusProxy(m_multi);
    m_multi->show();
    connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
        if (LengthLimit::of(m_multi).trimExcess())
            return; // the trimmed text raises Change itself
        fire(this, Change);
    });
}

void TextBox::setBackColor(long bgr)
{
    setPaletteColor(*this, QPalette::Base, bgr);
    if (m_multi)
        setPaletteColor(*m_multi, QPalette::Base, bgr);
}

void TextBox::setForeColor(long bgr)
{
    setPaletteColor(*this, QPalette::Text, bgr);
    if (m_multi)
        setPaletteColor(*m_multi, QPalette::Text, bgr);
}

void TextBox::SetFocus() { setFocus(Qt::OtherFocusReason); }

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(this, Click);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    fire(this, DblClick);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // No layout manages the child, so it must be resized by hand to keep covering the line edit.
    if (m_multi)
        m_multi->setGeometry(rect());
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    // The clicks are only observed: the result comes from the base class, so the editor still
    // places its cursor. The filter runs first, so these handlers are called before the editor has
    // dealt with the event, unlike in the single-line overrides.
    if (m_multi && watched == m_multi->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease)
            fire(this, Click);
        else if (event->type() == QEvent::MouseButtonDblClick)
            fire(this, DblClick);
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace qm::forms
