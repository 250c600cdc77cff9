/*
 * Holds an editor to its limit by filtering events before the editor sees them: a filter result of
 * true swallows the key, paste or drop. room() works out what still fits from the ceiling, the
 * larger of the maximum and the length of the assigned text. Code announces an assignment with
 * admit(), and textChanged() lowers that allowance as the text gets shorter. A QLineEdit also gets
 * the ceiling as its maxLength; the multi-line editors have no such property, so trimExcess() can
 * cut them afterwards.
 */
#include "platform/forms/LengthLimit.h"

#include "platform/forms/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <climits>

namespace qm::forms {

namespace {

// QLineEdit cuts anything longer than this without a word, so it is its limit when none is set.
constexpr int kLineEditLimit = 32767;

// A text with its line breaks as the multi-line editors store them: one "\n" each.
QString storedBreaks(const QString& text)
{
    // CR LF has to go first: replacing the lone CR first would leave "\n\n" for one break.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Counts each break as two, so "a\nb" gives 4. Both break characters are tested because
// QTextCursor::selectedText() separates paragraphs with U+2029 where the plain text has "\n".
int crlfLength(const QString& stored)
{
    int n = int(stored.size());
    for (const QChar ch : stored)
        if (ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator)
            ++n;
    return n;
}

QTextCursor cursorOf(QWidget* editor)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        return plain->textCursor();
    if (auto* rich = qobject_cast<QTextEdit*>(editor))
        return rich->textCursor();
    return {};
}

// The three editors name these properties alike.
QString plainTextOf(QWidget* editor) { return editor->property("plainText").toString(); }
bool readOnly(QWidget* editor) { return editor->property("readOnly").toBool(); }

QWidget* viewportOf(QWidget* editor)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(editor);
    return area ? area->viewport() : nullptr;
}

} // namespace

// The room can be negative while the box holds more than its ceiling, so the message shows 0 at
// the least.
QString tooLongMessage(int pasted, int maximum, int room)
{
    return QStringLiteral("The text is too long to paste here: it has %1 characters, and this box takes at most %2 "
                          "(room for %3 more). Nothing was pasted.")
        .arg(pasted)
        .arg(maximum)
        .arg(qMax(0, room));
}

LengthLimit::LengthLimit(QWidget* editor) : QObject(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("qm_LengthLimit"));
    editor->installEventFilter(this);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        connect(line, &QLineEdit::textChanged, this, &LengthLimit::textChanged);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        connect(plain, &QPlainTextEdit::textChanged, this, &LengthLimit::textChanged);
    else if (auto* rich = qobject_cast<QTextEdit*>(editor))
        connect(rich, &QTextEdit::textChanged, this, &LengthLimit::textChanged);
    // Scroll-area editors get mouse, drop and context menu events on their viewport and keys on
    // the editor itself, so both are watched.
    if (QWidget* viewport = viewportOf(editor))
        viewport->installEventFilter(this);
}

// The object name set in the constructor is how a later call finds the same instance, so asking
// again does not stack a second filter.
LengthLimit& LengthLimit::of(QWidget* editor)
{
    if (auto* existing = editor->findChild<LengthLimit*>(QStringLiteral("qm_LengthLimit"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new LengthLimit(editor);
}

void LengthLimit::setMaximum(int maximum)
{
    m_maximum = qMax(0, maximum);
    applyToLineEdit();
}

// With maximum 10 and an assigned text of 14 this gives 14; once the user has cut the text to 12
// it gives 12, and from 10 down it stays at 10. The 0 of an unlimited multi-line editor is not a
// length to compare with, so room() and trimExcess() settle that case before asking.
int LengthLimit::ceiling() const
{
    if (m_maximum == 0)
        return multiLine() ? 0 : qMax(kLineEditLimit, m_assigned);
    return qMax(m_maximum, m_assigned);
}

void LengthLimit::applyToLineEdit()
{
    if (auto* line = qobject_cast<QLineEdit*>(m_editor))
        line->setMaxLength(ceiling());
}

// Has to run before the assignment, since a QLineEdit cuts a text longer than its maxLength as it
// is set.
void LengthLimit::admit(const QString& text)
{
    m_assigned = lengthOf(text);
    applyToLineEdit();
}

// Lowers the allowance and never raises it, so an over-long text cannot grow back once shortened.
// The new ceiling is at least the present length, so applying it cuts nothing.
void LengthLimit::textChanged()
{
    const int now = multiLine() ? crlfLength(plainTextOf(m_editor)) : int(qobject_cast<QLineEdit*>(m_editor)->text().size());
    if (now >= m_assigned)
        return;
    m_assigned = now;
    applyToLineEdit();
}

bool LengthLimit::multiLine() const { return qobject_cast<QLineEdit*>(m_editor) == nullptr; }

int LengthLimit::lengthOf(const QString& text) const
{
    return multiLine() ? crlfLength(storedBreaks(text)) : int(text.size());
}

// The selection is taken off because the new text replaces it: with maxLength 10 and 8 characters,
// 3 of them selected, 5 fit.
int LengthLimit::room() const
{
    if (auto* line = qobject_cast<QLineEdit*>(m_editor))
        return line->maxLength() - int(line->text().size() - line->selectedText().size());
    if (m_maximum == 0)
        return INT_MAX;
    return ceiling() - (crlfLength(plainTextOf(m_editor)) - crlfLength(cursorOf(m_editor).selectedText()));
}

bool LengthLimit::admitsKey(const QString& text) const { return lengthOf(text) <= room(); }

bool LengthLimit::admitsPaste(const QString& text) const
{
    const int length = lengthOf(text);
    const int left = room();
    if (length <= left)
        return true;
    const int maximum = multiLine() ? m_maximum : qobject_cast<QLineEdit*>(m_editor)->maxLength();
    MsgBox(tooLongMessage(length, maximum, left), vbExclamation);
    return false;
}

bool LengthLimit::trimExcess() const
{
    if (m_maximum == 0 || !multiLine())
        return false;
    int excess = crlfLength(plainTextOf(m_editor)) - ceiling();
    if (excess <= 0)
        return false;
    QTextCursor c = cursorOf(m_editor);
    c.beginEditBlock();
    // Deletes backwards from the cursor and leaves what follows it alone. With a ceiling of 5 and
    // the cursor at the end, "ab\ncdef" counts 8, so "def" goes. A break takes two off at once, so
    // the text can end one below the ceiling.
    while (excess > 0 && c.position() > 0) {
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        excess -= crlfLength(c.selectedText());
        c.removeSelectedText();
    }
    c.endEditBlock();
    return true;
}

void LengthLimit::showContextMenu(const QPoint& globalPos, const QPoint& localPos)
{
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(m_editor))
        menu = line->createStandardContextMenu();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_editor))
        menu = plain->createStandardContextMenu(localPos);
    else if (auto* rich = qobject_cast<QTextEdit*>(m_editor))
        menu = rich->createStandardContextMenu(localPos);
    if (!menu)
        return;
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        // Qt's own connection would paste without the length check, so it is dropped and the
        // handler below pastes instead.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!admitsPaste(QGuiApplication::clipboard()->text()))
                return;
            if (auto* line = qobject_cast<QLineEdit*>(m_editor))
                line->paste();
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_editor))
                plain->paste();
            else if (auto* rich = qobject_cast<QTextEdit*>(m_editor))
                rich->paste();
        });
    }
    menu->exec(globalPos);
    delete menu;
}

bool LengthLimit::eventFilter(QObject* watched, QEvent* event)
{
    if (readOnly(m_editor))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (watched != m_editor)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return !admitsPaste(QGuiApplication::clipboard()->text());
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter carries a control character as its text, which the printable test below would let
        // through, so it is checked here as a break costing two.
        if (enter && multiLine())
            return !admitsKey(QStringLiteral("\n"));
        const QString text = key->text();
        // Backspace and other control characters are not printable, so they still work when the
        // box is full.
        if (!text.isEmpty() && text.at(0).isPrint())
            return !admitsKey(text);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // The X11 selection, pasted by the middle button.
        auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        return !admitsPaste(clipboard->text(QClipboard::Selection));
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool inside = drop->source() == m_editor || drop->source() == viewportOf(m_editor);
        if (inside || !drop->mimeData()->hasText() || admitsPaste(drop->mimeData()->text()))
            return false;
        // The drag source learns that nothing was taken, and returning true keeps the editor from
        // inserting the text.
        drop->ignore();
        return true;
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        showContextMenu(menu->globalPos(), menu->pos());
        return true;
    }
    default: return false;
    }
}

} // namespace qm::forms
