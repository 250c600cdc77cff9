/*
 * Replaces the person at the screen with queued answers and actions. While the object lives,
 * message boxes and modal windows reach it through the Interaction interface, take the front entry
 * of their queue and are logged in m_shown; whatever goes wrong is added to m_failures and the run
 * carries on. The static helpers act on a form by sending Qt events to its controls, and need no
 * instance.
 */
#include "platform/forms/ScriptedUser.h"

#include "platform/forms/Form.h"
#include "platform/forms/KeyRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

namespace qm::forms {

namespace {

// A scripted window still open after this long is taken down, so that a test cannot hang.
constexpr int kModalTimeoutMs = 20000;

// A control with a focus proxy never holds the focus itself, so comparisons with focusWidget must
// use the proxy.
QWidget* focusTarget(QWidget* w) { return w->focusProxy() ? w->focusProxy() : w; }

} // namespace

// The replaced handler is kept and put back by the destructor, so nested instances must end in
// reverse order of creation.
ScriptedUser::ScriptedUser() { m_previous = setInteraction(this); }

ScriptedUser::~ScriptedUser()
{
    setInteraction(m_previous);
    // Leftover entries only produce a warning; m_failures dies with the object, so a test that
    // cares must check the pending counts earlier.
    if (!m_answers.empty() || !m_modals.empty())
        qWarning("ScriptedUser: %d answers and %d modal scripts were not used", int(m_answers.size()),
                 int(m_modals.size()));
}

void ScriptedUser::answerNext(int result) { m_answers.push_back(result); }

void ScriptedUser::onModal(Action action) { m_modals.push_back({QString(), std::move(action)}); }

void ScriptedUser::onModal(const QString& formName, Action action) { m_modals.push_back({formName, std::move(action)}); }

std::vector<ScriptedUser::Shown> ScriptedUser::shownOf(Shown::Kind kind) const
{
    std::vector<Shown> out;
    for (const Shown& s : m_shown)
        if (s.kind == kind)
            out.push_back(s);
    return out;
}

int ScriptedUser::messageBox(const MessageRequest& request)
{
    Shown s;
    s.kind = Shown::Message;
    s.prompt = request.prompt;
    s.title = request.title;
    s.buttons = request.buttons();
    s.icon = request.icon();
    if (m_answers.empty()) {
        s.answer = defaultAnswer(request);
        s.scripted = false;
    } else {
        s.answer = m_answers.front();
        m_answers.pop_front();
        // An answer the box does not offer is recorded as a failure but still returned, so the
        // calling code goes on with it.
        if (!buttonsOf(s.buttons).contains(s.answer))
            m_failures << QStringLiteral("answer %1 is no button of the message \"%2\"").arg(s.answer).arg(s.prompt);
    }
    m_shown.push_back(s);
    return s.answer;
}

void ScriptedUser::showModal(Form& form)
{
    Shown s;
    s.kind = Shown::Modal;
    s.formName = form.objectName();
    s.title = form.windowTitle();
    // Logged before any script runs, so windows opened by the action come later in the list than
    // this one.
    m_shown.push_back(s);

    if (m_modals.empty()) {
        m_failures << QStringLiteral("modal window %1 shown with no script left").arg(s.formName);
        form.ForceUnload();
        return;
    }
    // Taken off the queue before the action runs, so a nested modal window gets the following
    // entry.
    Expected next = std::move(m_modals.front());
    m_modals.pop_front();
    // A window with the wrong name still gets the action, and the entry is used up. An empty name
    // accepts whichever window comes.
    if (!next.formName.isEmpty() && next.formName != s.formName)
        m_failures << QStringLiteral("modal window %1 shown where %2 was expected").arg(s.formName, next.formName);

    // Becomes null if the form is destroyed, which the later checks rely on; a plain reference
    // would dangle.
    QPointer<Form> guarded(&form);
    // A local timer: leaving showModal destroys it and its connection, so it cannot fire for a
    // window already finished.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [this, guarded, name = s.formName] {
        m_failures << QStringLiteral("modal window %1 timed out").arg(name);
        if (guarded)
            guarded->ForceUnload();
    });
    timeout.start(kModalTimeoutMs);

    form.RunModalLoop([this, guarded, action = std::move(next.action), name = s.formName] {
        // Exceptions stop here and become failure texts. The check below still runs after one, so
        // a window whose script failed halfway is unloaded as well.
        try {
            action(*guarded);
        } catch (const rt::RuntimeError& e) {
            m_failures << QStringLiteral("script of %1 failed: %2").arg(name, e.description());
        } catch (const std::exception& e) {
            m_failures << QStringLiteral("script of %1 failed: %2").arg(name, QString::fromUtf8(e.what()));
        } catch (...) {
            m_failures << QStringLiteral("script of %1 failed").arg(name);
        }
        if (guarded && guarded->IsLoaded() && guarded->isVisible()) {
            m_failures << QStringLiteral("modal window %1 still open after its script").arg(name);
            guarded->ForceUnload();
        }
    });
}

bool ScriptedUser::type(Form& form, const QString& name, const QString& text, int index)
{
    QWidget& control = form.Control<QWidget>(name, index);
    QWidget* target = focusTarget(&control);
    // Validation is asked only when the focus has to move; typing on in the focused control skips
    // it. A refusal leaves the focus where it was and sends no keys.
    if (QApplication::focusWidget() != target) {
        if (!KeyRouter::instance().validateMove(target, true))
            return false;
        target->setFocus(Qt::OtherFocusReason);
    }
    for (QChar c : text) {
        // Looked up again for each character, because a key handler may move the focus; the rest
        // of the text then goes to the new control, as with a real keyboard.
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        // Qt's letter key codes are those of the capitals: 'a' gives 0x41, Qt::Key_A. For 'é' the
        // capital is 0xC9, above the limit, so the key is unknown and only the event's text
        // carries the character.
        const int key = c.toUpper().unicode() < 0x7f ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(receiver, &release);
    }
    return true;
}

bool ScriptedUser::click(Form& form, const QString& name, int index)
{
    QWidget& control = form.Control<QWidget>(name, index);
    // A disabled or hidden control gets no click, and the result is false just as for a refused
    // focus move.
    if (!control.isEnabled() || !control.isVisible())
        return false;
    // Controls that take no focus by mouse are clicked without validation, and the focus stays
    // where it is.
    if ((control.focusPolicy() & Qt::ClickFocus) && QApplication::focusWidget() != focusTarget(&control)) {
        if (!KeyRouter::instance().validateMove(&control, true))
            return false;
        control.setFocus(Qt::MouseFocusReason);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // Buttons use Qt's own click(), which does the press, release and clicked signal; other
        // widgets get a press and release at their centre.
        button->click();
        return true;
    }
    const QPointF centre = QRectF(control.rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, control.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, control.mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &release);
    return true;
}

void ScriptedUser::pressKey(Form& form, int qtKey, Qt::KeyboardModifiers modifiers)
{
    QWidget* receiver = QApplication::focusWidget();
    // If the focus is nowhere or in another window, the form itself receives the key.
    if (!receiver || Form::of(receiver) != &form)
        receiver = &form;
    // Handlers may read the character as well as the key code, so the text is filled in. From 0x20
    // to 0x7e the two are equal: Qt::Key_A (0x41) sends "A". Keys such as the arrows leave it
    // empty.
    QString text;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (qtKey == Qt::Key_Escape)
        text = QString(QChar(27));
    else if (qtKey == Qt::Key_Backspace)
        text = QString(QChar(8));
    else if (qtKey >= 0x20 && qtKey < 0x7f)
        text = QString(QChar(qtKey));
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(receiver, &release);
}

void ScriptedUser::settle()
{
    // Several passes, since an event handled in one may queue work for the next.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace qm::forms
