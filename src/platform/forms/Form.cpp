/*
 * Gives a window a life in stages: its controls are built or put back at the first touch, shown
 * modally or not, and left hidden but alive after an unload. EnsureLoaded is the gate: geometry,
 * caption, control lookup and showing pass through it, and m_loaded and m_loading keep it from
 * running twice. Modal windows sit on one stack shared by the forms, which also decides what
 * ActiveForm answers. Closing by code, by the window's button or by reject ends in unload, where
 * the handlers may still refuse. Focus moves work from a list computed anew at each move, so
 * hiding or disabling a control needs no bookkeeping.
 */
#include "platform/forms/Form.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Control.h"
#include "platform/forms/DialogFont.h"
#include "platform/forms/Events.h"
#include "platform/forms/KeyRouter.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/StyleImages.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace qm::forms {

namespace {

std::vector<Form*>& modalStack()
{
    // The innermost modal window is at the back. The pointers own nothing, so a form must take
    // itself off before it dies.
    static std::vector<Form*> stack;
    return stack;
}

// Searches the window's own widgets, not those of other windows parented to it.
QWidget* findInWindow(QWidget* parent, const QString& name)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (w->objectName() == name)
            return w;
        // The search goes depth first: a match inside an earlier child wins over a direct child
        // that comes later.
        if (QWidget* found = findInWindow(w, name))
            return found;
    }
    return nullptr;
}

void collectControls(QWidget* parent, QList<QWidget*>& out)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        // A container is added before its contents, and the walk goes on inside it. Sorts that
        // follow are stable, so this order settles equal TabIndex values.
        if (dynamic_cast<ControlBase*>(w))
            out.append(w);
        collectControls(w, out);
    }
}

// Controls without a TabIndex come after those with one, in the order they were made.
int tabOrderKey(QWidget* w)
{
    // The cast is not checked: callers pass widgets from collectControls, which lets in nothing
    // but ControlBase.
    const int t = dynamic_cast<ControlBase*>(w)->TabIndex();
    // Indexes 2, -1, 0 sort as 0, 2, INT_MAX, so the control without one goes last.
    return t < 0 ? INT_MAX : t;
}

// The options of one container are one tab stop: the selected one, or the first when none is.
bool isTabStopOption(QWidget* w)
{
    auto* option = qobject_cast<QRadioButton*>(w);
    if (!option || !option->autoExclusive())
        return true;
    if (option->isChecked())
        return true;
    // Direct children only, so options in a nested frame form a group of their own.
    const QList<QRadioButton*> group =
        option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // A selected option holds the tab stop only while it can take the focus. With A, B, C and B
    // selected but disabled, this loop finds nothing and the next one makes A the stop.
    for (QRadioButton* other : group)
        if (other->isChecked() && other->isEnabled() && other->isVisibleTo(option->parentWidget()))
            return false;
    for (QRadioButton* other : group)
        if (other->isEnabled() && other->isVisibleTo(option->parentWidget()))
            return other == option;
    return true;
}

CommandButton* buttonWith(Form* form, bool CommandButton::*flag)
{
    // The first match in child order wins, not the lowest TabIndex. A disabled or hidden button is
    // passed over, so a later one with the same flag can answer the key.
    QList<QWidget*> controls;
    collectControls(form, controls);
    for (QWidget* w : controls)
        if (auto* b = dynamic_cast<CommandButton*>(w); b && (b->*flag) && b->isEnabled() && b->isVisibleTo(form))
            return b;
    return nullptr;
}

} // namespace

struct Form::ControlState {
    // Becomes null when the widget is deleted, which tells restoreControls that the snapshot can
    // no longer be used.
    QPointer<QWidget> widget;
    bool hidden = false;
    // The control's own disabled flag, not the state it inherits from a disabled frame. Saving the
    // inherited state would leave the control disabled after its frame is enabled again.
    bool disabled = false;
    QRect geometry;
    // Pairs of a property's index in the widget's own meta-object and its value.
    std::vector<std::pair<int, QVariant>> properties; // the control's own, beyond QWidget's
};

Form::Form(QWidget* parent) : QDialog(parent)
{
    // The first window creates the router, which installs itself on the application, so the
    // QApplication must exist before any form.
    KeyRouter::instance();
}

Form::~Form()
{
    // A form destroyed during its modal show would otherwise stay behind as ActiveForm's answer.
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void Form::EnsureLoaded()
{
    // SetupUi and Controls_Ready may use Caption, Width or a control lookup, which come back here.
    // m_loading makes those calls return at once instead of building the controls again.
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    if (!restoreControls()) {
        try {
            discardControls();
            const ComboBox::LayoutScope layout;
            // Controls made in the dialog font need no change of font, and no new layout of
            // their text, once they are all there.
            setFont(DialogFont());
            SetupUi();
            ApplyDialogFont(*this);
            Controls_Ready();
        } catch (...) {
            // Without this reset a failed load would block later ones, since the guard above would
            // return early for good.
            m_loading = false;
            throw;
        }
        // Comes before the snapshot, so that restored controls already have the button settings
        // made here.
        prepareControls();
        rememberControls();
    }
    m_loading = false;
    // Set before Form_Load, whose code touches the window freely and may even unload it again.
    m_loaded = true;
    Form_Load();
}

void Form::rememberControls()
{
    m_madeControls.clear();
    // The list stays empty, and restoreControls takes that as a sign to build anew.
    if (!m_keepControls)
        return;
    // Lower indexes belong to QObject and QWidget. Geometry, hidden and enabled are saved apart
    // from them, as explicit flags.
    const int widgetProperties = QWidget::staticMetaObject.propertyCount();
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        ControlState state{w, w->isHidden(), w->testAttribute(Qt::WA_ForceDisabled), w->geometry(), {}};
        const QMetaObject* mo = w->metaObject();
        for (int i = widgetProperties; i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            // A value that cannot be compared (a picture) would be written back every time, and
            // writing some of them has effects of its own (a label's picture clears its text).
            if (p.isReadable() && p.isWritable() && p.isStored() && p.metaType().isEqualityComparable())
                state.properties.emplace_back(i, p.read(w));
        }
        m_madeControls.push_back(std::move(state));
    }
    m_madeTitle = windowTitle();
    m_madeSize = size();
}

bool Form::restoreControls()
{
    if (m_madeControls.empty())
        return false;
    // Counts by the same rule as rememberControls. A control added at run time changes the number
    // and forces a rebuild. One deleted and one added leave it equal, which is why the null check
    // below is needed too.
    qsizetype controls = 0;
    for (QWidget* w : findChildren<QWidget*>())
        controls += w->isWindow() ? 0 : 1;
    if (controls != qsizetype(m_madeControls.size()))
        return false;
    for (const ControlState& state : m_madeControls)
        if (!state.widget)
            return false;
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // What the window's handlers hear of is what the user and its code do, not this.
    for (const ControlState& state : m_madeControls) {
        QWidget* w = state.widget;
        const QSignalBlocker quiet(w);
        const QMetaObject* mo = w->metaObject();
        for (const auto& [index, value] : state.properties) {
            const QMetaProperty p = mo->property(index);
            // Writing even an equal value can have side effects in a setter, so unchanged
            // properties are left alone.
            if (p.read(w) != value)
                p.write(w, value);
        }
        if (w->testAttribute(Qt::WA_ForceDisabled) != state.disabled)
            w->setEnabled(!state.disabled);
        if (w->geometry() != state.geometry)
            w->setGeometry(state.geometry);
    }
    // isHidden is the control's own flag, so the comparison holds although the window itself is
    // not on screen.
    for (const ControlState& state : m_madeControls)
        if (state.widget->isHidden() != state.hidden)
            state.widget->setHidden(state.hidden);
    setWindowTitle(m_madeTitle);
    // The size goes back, but the position stays where the window was last.
    resize(m_madeSize);
    return true;
}

void Form::discardControls()
{
    m_madeControls.clear();
    // A widget accepts one layout at a time, so the old one must go before SetupUi can install its
    // own.
    delete layout();
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
}

void Form::prepareControls()
{
    for (const ComboBox* combo : findChildren<ComboBox*>())
        combo->Settle();
    // Qt's own focus chain follows TabIndex too, for the moves Qt makes itself (a focused
    // control that is disabled or hidden hands the focus on).
    QList<QWidget*> controls;
    collectControls(this, controls);
    // Uses the same key as TabOrder, so Qt's chain and MoveFocus agree on the sequence.
    std::stable_sort(controls.begin(), controls.end(),
                     [](QWidget* a, QWidget* b) { return tabOrderKey(a) < tabOrderKey(b); });
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);

    // Enter presses no button unless one is marked Default (Form::keyPressEvent).
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

int Form::Top()
{
    EnsureLoaded();
    return pixelsToTwips(pos().y());
}

void Form::setTop(int twips)
{
    EnsureLoaded();
    // The other coordinate stays in pixels, so setting one never converts the other.
    move(pos().x(), twipsToPixels(twips));
}

int Form::Left()
{
    EnsureLoaded();
    return pixelsToTwips(pos().x());
}

void Form::setLeft(int twips)
{
    EnsureLoaded();
    move(twipsToPixels(twips), pos().y());
}

int Form::Width()
{
    EnsureLoaded();
    return pixelsToTwips(width());
}

void Form::setWidth(int twips)
{
    EnsureLoaded();
    resize(twipsToPixels(twips), height());
}

int Form::Height()
{
    EnsureLoaded();
    return pixelsToTwips(height());
}

void Form::setHeight(int twips)
{
    EnsureLoaded();
    resize(width(), twipsToPixels(twips));
}

QString Form::Caption()
{
    EnsureLoaded();
    return windowTitle();
}

void Form::setCaption(const QString& caption)
{
    EnsureLoaded();
    setWindowTitle(caption);
}

void Form::setKeyPreview(bool on) { m_keyPreview = on; }

void Form::setMousePointer(int pointer)
{
    // The pointer belongs to the window object, so setting it loads no controls.
    m_mousePointer = pointer;
    if (pointer == vbHourglass)
        setCursor(Qt::WaitCursor);
    else if (pointer == vbArrow)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
}

Form* Form::of(QWidget* w) { return w ? qobject_cast<Form*>(w->window()) : nullptr; }

Form* Form::ActiveForm()
{
    // The stack comes first because Qt's active window may be null or no Form, for instance while
    // another application is in front.
    if (!modalStack().empty())
        return modalStack().back();
    return qobject_cast<Form*>(QApplication::activeWindow());
}

void Form::activate()
{
    RunEvent(this, [this] { Form_Activate(); });
}

void Form::Show(int style)
{
    PreloadStyleImages();
    EnsureLoaded();
    if (style != vbModal) {
        show();
        // Waits for the event loop, so the caller's handler finishes first. By then the window may
        // be unloaded or hidden, hence the test.
        QTimer::singleShot(0, this, [this] {
            if (m_loaded && isVisible())
                activate();
        });
        return;
    }
    // Must be read before the push, after which the answer would be this window.
    Form* opener = ActiveForm();
    if (opener == this)
        opener = nullptr;
    auto& stack = modalStack();
    stack.push_back(this);
    // A destructor takes the window off the stack also when the loop ends with an exception.
    struct Pop {
        Form* form;
        ~Pop()
        {
            auto& s = modalStack();
            s.erase(std::remove(s.begin(), s.end(), form), s.end());
        }
    } pop{this};
    const UserWait wait;
    interaction().showModal(*this);
    if (opener && opener->IsLoaded() && opener->isVisible())
        opener->activate();
}

void Form::RunModalLoop(const std::function<void()>& whenShown)
{
    // Form_Load may have unloaded the window already. exec would show it, and showing would load
    // it again.
    if (!m_loaded)
        return;
    setWindowModality(Qt::ApplicationModal);
    // exec blocks until the window hides, so the activation is queued beforehand and runs inside
    // its loop.
    QTimer::singleShot(0, this, [this, whenShown] {
        if (!m_loaded || !isVisible())
            return;
        activate();
        if (whenShown)
            whenShown();
    });
    exec();
}

void Form::Unload() { unload(vbFormCode); }

bool Form::unload(int mode)
{
    // Nothing to unload counts as success, so a caller asking whether the window is gone gets
    // true.
    if (!m_loaded)
        return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    // Cleared only after both handlers agreed: while they run, reading a control must not start a
    // new load. From here on, the next touch does.
    m_loaded = false;
    hide(); // ends a modal Show once the running handler has returned
    return true;
}

void Form::ForceUnload()
{
    m_loaded = false;
    hide();
}

void Form::setVisible(bool visible)
{
    if (visible)
        EnsureLoaded();
    QDialog::setVisible(visible);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Stays false when a handler fails inside RunEvent, so the close is refused and the window
    // remains.
    bool unloaded = !m_loaded;
    if (!unloaded)
        RunEvent(this, [&] { unloaded = unload(vbFormControlMenu); });
    if (unloaded)
        event->accept();
    else
        event->ignore();
}

void Form::reject()
{
    // QDialog's own reject is not called, since it would hide the window without asking the
    // handlers.
    RunEvent(this, [this] { unload(vbFormControlMenu); });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (enter || escape) {
        if (CommandButton* b = buttonWith(this, enter ? &CommandButton::Default : &CommandButton::Cancel)) {
            b->setValue(true);
            return;
        }
    }
    event->ignore(); // not QDialog's: Enter and Escape mean nothing unless the window says so
}

QWidget* Form::findControl(const QString& name, int index)
{
    EnsureLoaded();
    // Name "txtLine" with index 3 looks for "txtLine_3"; a negative index looks for the plain
    // name.
    const QString full = index >= 0 ? name + QLatin1Char('_') + QString::number(index) : name;
    QWidget* w = findInWindow(this, full);
    if (!w)
        rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": ") + full);
    return w;
}

bool Form::HasControl(const QString& name, int index)
{
    EnsureLoaded();
    return findInWindow(this, index >= 0 ? name + QLatin1Char('_') + QString::number(index) : name) != nullptr;
}

QWidget* Form::ActiveControl() const
{
    // This is the window's own record of its focus, kept also while another window is active.
    QWidget* focus = focusWidget();
    if (!focus)
        return nullptr;
    ControlBase* c = ControlBase::of(focus);
    return c ? c->asWidget() : focus;
}

QList<QWidget*> Form::TabOrder() const
{
    QList<QWidget*> controls;
    collectControls(const_cast<Form*>(this), controls);
    QList<QWidget*> order;
    // A frame has no focus policy and drops out here, while its contents are judged one by one.
    // Visibility is relative to this window, so the list is right before it is shown.
    for (QWidget* w : controls) {
        // isEnabled is False also when a frame around the control is disabled.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && isTabStopOption(w))
            order.append(w);
    }
    // TabIndex counts across the whole window: a control in a frame is placed by its own index,
    // not by its frame's.
    std::stable_sort(order.begin(), order.end(),
                     [](QWidget* a, QWidget* b) { return tabOrderKey(a) < tabOrderKey(b); });
    return order;
}

bool Form::MoveFocus(bool backwards)
{
    const QList<QWidget*> order = TabOrder();
    if (order.isEmpty())
        return false;
    QWidget* current = ActiveControl();
    const qsizetype n = order.size();
    qsizetype pos = order.indexOf(current);
    QWidget* next = nullptr;
    if (pos >= 0) {
        // Adding n - 1 steps back without going negative. With four controls, back from 0 gives 3
        // % 4 = 3, and forward from 3 gives 4 % 4 = 0.
        next = order[(pos + (backwards ? n - 1 : 1)) % n];
    } else {
        // The control with the focus cannot take it now (hidden, disabled): go on from its place.
        auto* c = current ? dynamic_cast<ControlBase*>(current) : nullptr;
        const int from = c ? c->TabIndex() : -1;
        // The default is the wrap-around. With indexes 1, 4, 7 and the focus at 5, forward finds 7
        // and backward ends on 4; from 9, forward finds none and wraps to 1.
        next = backwards ? order.back() : order.front();
        for (QWidget* w : order) {
            const int t = dynamic_cast<ControlBase*>(w)->TabIndex();
            if (!backwards && t > from) {
                next = w;
                break;
            }
            if (backwards && t < from)
                next = w;
        }
    }
    if (!next || next == current)
        return false;
    // Asks before the focus moves. The router remembers the approved pair briefly, so setFocus
    // must follow directly or Validate would run a second time.
    if (!KeyRouter::instance().validateMove(next))
        return false;
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

void Form::SendTab(bool backwards)
{
    // The timer is bound to this window, so a Tab still queued when the window is destroyed is
    // dropped.
    QTimer::singleShot(0, this, [this, backwards] { MoveFocus(backwards); });
}

QImage Form::Picture()
{
    EnsureLoaded();
    ensurePolished();
    // A window not yet shown may have a layout that has not placed its controls; activating it
    // does so before the grab.
    if (layout())
        layout()->activate();
    return grab().toImage();
}

} // namespace qm::forms
