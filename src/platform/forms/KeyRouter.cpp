#include "platform/forms/KeyRouter.h"

#include "platform/forms/RichTextBox.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Control.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace qm::forms {

namespace {

struct KeyPair {
    Qt::Key qt;
    int code;
};

// Keys whose code is not their character.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack}, {Qt::Key_Tab, vbKeyTab},         {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},  {Qt::Key_Enter, vbKeyReturn},    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl}, {Qt::Key_Alt, vbKeyMenu},       {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},    {Qt::Key_PageUp, vbKeyPageUp},   {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},        {Qt::Key_Home, vbKeyHome},       {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},          {Qt::Key_Right, vbKeyRight},     {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},  {Qt::Key_Delete, vbKeyDelete},   {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},           {Qt::Key_Comma, 188},            {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},          {Qt::Key_Slash, 191},            {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},     {Qt::Key_Backslash, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
};

QWidget* focusTaker(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if ((w->focusPolicy() & Qt::ClickFocus) && w->isEnabled())
            return w->focusProxy() ? w->focusProxy() : w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

KeyRouter& KeyRouter::instance()
{
    static KeyRouter* router = new KeyRouter; // lives with the application
    return *router;
}

KeyRouter::KeyRouter() : QObject(qApp)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &KeyRouter::focusChanged);
}

int KeyRouter::keyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == key)
            return k.code;
    return 0;
}

int KeyRouter::qtKeyOf(int keyCode)
{
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return keyCode;
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF1 + 23)
        return Qt::Key_F1 + (keyCode - vbKeyF1);
    for (const KeyPair& k : kKeys)
        if (k.code == keyCode)
            return k.qt;
    return Qt::Key_unknown;
}

int KeyRouter::keyAsciiOf(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() != 1 || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return 0;
    const int c = text.at(0).unicode();
    return c == 127 ? 0 : c; // Delete is a key, not a character
}

int KeyRouter::shiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

bool KeyRouter::validateMove(QWidget* target, bool pointed)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !target)
        return true;
    Form* form = Form::of(focus);
    if (!form || Form::of(target) != form)
        return true;
    ControlBase* from = ControlBase::of(focus);
    ControlBase* to = ControlBase::of(target);
    if (!from || from == to || !from->Validate || (to && !to->CausesValidation()))
        return true;
    bool cancel = false;
    m_tabMove = !pointed;
    RunEvent(focus, [&] { from->Validate(cancel); });
    m_tabMove = false;
    if (cancel)
        return false;
    // Holds for the move that asked, now: a move that then does not happen (an access key whose
    // button takes no focus) must not spare the next one its Validate.
    m_validatedFrom = from;
    m_validatedTo = to;
    QTimer::singleShot(0, this, [this] { m_validatedFrom = m_validatedTo = nullptr; });
    return true;
}

void KeyRouter::focusChanged(QWidget* old, QWidget* now)
{
    if (m_restoring)
        return;
    ControlBase* from = old ? ControlBase::of(old) : nullptr;
    ControlBase* to = now ? ControlBase::of(now) : nullptr;
    const bool validated = from && from == m_validatedFrom && to == m_validatedTo;
    m_validatedFrom = m_validatedTo = nullptr;
    if (from == to)
        return;
    Form* form = old ? Form::of(old) : nullptr;
    // Focus that comes from or goes to another window raises nothing, as in the original.
    if (!form || !now || Form::of(now) != form)
        return;
    if (from && from->Validate && !validated && (!to || to->CausesValidation())) {
        // Qt has moved the focus already (a real mouse press does so before any filter sees
        // it): only a move of Qt's own tab chain counts as a Tab.
        const int reason = m_focusReason;
        bool cancel = false;
        m_tabMove = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        RunEvent(old, [&] { from->Validate(cancel); });
        m_tabMove = false;
        if (cancel) {
            m_restoring = true;
            old->setFocus(Qt::OtherFocusReason);
            m_restoring = false;
            // The mouse press that moved the focus (delivered right after this) must not act.
            if (reason == Qt::MouseFocusReason) {
                m_moveCancelled = true;
                QTimer::singleShot(0, this, [this] { m_moveCancelled = false; });
            }
            return;
        }
    }
    if (from)
        fire(from->asWidget(), from->LostFocus);
    if (to)
        fire(to->asWidget(), to->GotFocus);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        m_focusReason = static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
    if (type == QEvent::Shortcut && !m_delivering && watched->isWidgetType()) {
        // An access key (Alt+S) moves the focus to its button and clicks it: Validate first.
        auto* w = static_cast<QWidget*>(watched);
        return Form::of(w) && !validateMove(w, true);
    }
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                         || type == QEvent::MouseButtonDblClick;
    if ((!isKey && !isMouse) || m_delivering || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    Form* form = Form::of(w);
    if (!form)
        return false;

    if (isMouse) {
        // A swallowed press keeps only its own release: that release may never come here (it came
        // while the message of the cancelled move was up), and the next click must still click.
        if (type != QEvent::MouseButtonRelease)
            m_swallowRelease = false;
        if (type == QEvent::MouseButtonRelease) {
            const bool swallow = m_swallowRelease;
            m_swallowRelease = false;
            return swallow;
        }
        if (m_moveCancelled) {
            m_moveCancelled = false;
            m_swallowRelease = true;
            return true;
        }
        QWidget* taker = focusTaker(w);
        if (taker && taker != QApplication::focusWidget() && !validateMove(taker, true)) {
            m_swallowRelease = true;
            return true;
        }
        return false;
    }

    // A key the focus widget did not take travels up to its parents: it has been routed once.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != w && w->isAncestorOf(focus))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return type == QEvent::KeyPress ? routeKeyPress(w, form, key) : routeKeyRelease(w, form, key);
}

bool KeyRouter::routeKeyPress(QWidget* target, Form* form, QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // A rich text box takes Tab as a key: its KeyDown sees it first and may keep the focus.
        if (auto* rich = dynamic_cast<RichTextBox*>(ControlBase::of(target)); rich && rich->KeyDown) {
            int tabCode = vbKeyTab;
            RunEvent(target, [&] { rich->KeyDown(tabCode, shiftOf(mods)); });
            if (tabCode == 0)
                return true;
        }
        form->MoveFocus(event->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return true;
    }
    ControlBase* control = ControlBase::of(target);
    const int shift = shiftOf(mods);
    const int originalCode = keyCodeOf(event);
    int keyCode = originalCode;
    if (originalCode != 0) {
        if (form->KeyPreview())
            RunEvent(form, [&] { form->Form_KeyDown(keyCode, shift); });
        if (keyCode != 0 && control && control->KeyDown)
            RunEvent(target, [&] { control->KeyDown(keyCode, shift); });
        if (keyCode == 0)
            return true;
    }
    // A character with Alt or Ctrl is a command (an access key whose button is disabled, a
    // shortcut), never text: no KeyPress, and the control receives the key without its letter.
    const int typed = keyAsciiOf(event);
    const bool command = typed >= 0x20 && (mods & (Qt::ControlModifier | Qt::AltModifier));
    const int originalAscii = command ? 0 : typed;
    int keyAscii = originalAscii;
    if (originalAscii != 0) {
        if (form->KeyPreview())
            RunEvent(form, [&] { form->Form_KeyPress(keyAscii); });
        if (keyAscii != 0 && control && control->KeyPress)
            RunEvent(target, [&] { control->KeyPress(keyAscii); });
        if (keyAscii == 0)
            return true;
    }
    if (keyCode == originalCode && keyAscii == originalAscii && !command)
        return false;
    deliver(target, event, keyCode, keyAscii, keyCode != originalCode, keyAscii != originalAscii || command);
    return true;
}

bool KeyRouter::routeKeyRelease(QWidget* target, Form* form, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return true;
    const int originalCode = keyCodeOf(event);
    if (originalCode == 0)
        return false;
    ControlBase* control = ControlBase::of(target);
    const int shift = shiftOf(event->modifiers());
    int keyCode = originalCode;
    if (form->KeyPreview())
        RunEvent(form, [&] { form->Form_KeyUp(keyCode, shift); });
    if (keyCode != 0 && control && control->KeyUp)
        RunEvent(target, [&] { control->KeyUp(keyCode, shift); });
    return keyCode == 0;
}

void KeyRouter::deliver(QWidget* target, const QKeyEvent* original, int keyCode, int keyAscii, bool codeChanged,
                        bool asciiChanged)
{
    int qtKey = original->key();
    QString text = original->text();
    if (asciiChanged && keyAscii == 0) {
        text.clear();
    } else if (asciiChanged) {
        text = QString(QChar(keyAscii));
        const QChar upper = QChar(keyAscii).toUpper();
        qtKey = upper.unicode() < 0x7f ? int(upper.unicode()) : int(Qt::Key_unknown);
    }
    if (codeChanged) {
        qtKey = qtKeyOf(keyCode);
        if (!asciiChanged)
            text.clear();
    }
    QKeyEvent synthetic(QEvent::KeyPress, qtKey, original->modifiers(), text, original->isAutoRepeat());
    m_delivering = true;
    QCoreApplication::sendEvent(target, &synthetic);
    m_delivering = false;
}

} // namespace qm::forms
