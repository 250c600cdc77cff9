#pragma once
// The forms layer's view of keys, clicks and focus, kept in one application event filter so
// every window follows the original's order: the form's key events before the control's,
// Validate before the focus leaves a control (and the click that moved it not happening when it
// cancels), Tab along TabIndex, GotFocus/LostFocus between the controls of one window.
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace qm::forms {

class ControlBase;
class Form;

class KeyRouter : public QObject {
public:
    static KeyRouter& instance();

    // Runs Validate of the control that has the focus before `target` takes it; false when the
    // handler cancelled (the focus stays). `pointed`: the user chose the target (a click, an
    // access key), rather than moving on along the tab order.
    bool validateMove(QWidget* target, bool pointed = false);
    // True while a Validate runs for a move on along the tab order (Tab, a sent Tab); false for
    // every other move: a click, an access key, an arrow key, code that sets the focus.
    bool tabMove() const { return m_tabMove; }

    // Key codes of the original's KeyDown and characters of its KeyPress for a Qt key event.
    static int keyCodeOf(const QKeyEvent* event);
    static int keyAsciiOf(const QKeyEvent* event);
    static int shiftOf(Qt::KeyboardModifiers modifiers);
    static int qtKeyOf(int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRouter();
    bool m_tabMove = false;
    int m_focusReason = 0; // Qt::FocusReason of the focus change being reported
    bool routeKeyPress(QWidget* target, Form* form, QKeyEvent* event);
    bool routeKeyRelease(QWidget* target, Form* form, QKeyEvent* event);
    void focusChanged(QWidget* old, QWidget* now);
    void deliver(QWidget* target, const QKeyEvent* original, int keyCode, int keyAscii, bool codeChanged,
                 bool asciiChanged);

    bool m_delivering = false;
    bool m_restoring = false;
    bool m_moveCancelled = false; // a focus move of the current mouse press was vetoed
    bool m_swallowRelease = false;
    ControlBase* m_validatedFrom = nullptr;
    ControlBase* m_validatedTo = nullptr;
};

} // namespace qm::forms
