/*
 * Two arrow buttons, one above the other, step an integer and can mirror it into a named text box.
 * A click, or the repeat while a button is held, enters StepUp or StepDown, which fire their click
 * event and then call step. That one wraps or clamps the result and passes it to setValue, which
 * stores it, updates the buddy and fires Change.
 */
#include "platform/forms/UpDown.h"

#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/RuntimeError.h"

#include <QToolButton>

namespace qm::forms {

UpDown::UpDown(QWidget* parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        // Clicking an arrow must not move the keyboard focus away from the control the user is in.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { StepUp(); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepDown(); });
    setFocusPolicy(Qt::NoFocus);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    m_down->setGeometry(0, half, width(), height() - half);
}

void UpDown::setValue(int value)
{
    if (value < qMin(m_min, m_max) || value > qMax(m_min, m_max))
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    // A step that stays at a limit without Wrap ends here, so Change does not fire.
    if (value == m_value)
        return;
    m_value = value;
    // The buddy is updated first, so a Change handler already reads the new text there.
    updateBuddy();
    fire(this, Change);
}

void UpDown::setMin(int min)
{
    m_min = min;
    if (m_value < qMin(m_min, m_max))
        m_value = qMin(m_min, m_max);
}

void UpDown::setMax(int max)
{
    m_max = max;
    if (m_value > qMax(m_min, m_max))
        m_value = qMax(m_min, m_max);
}

void UpDown::StepUp()
{
    fire(this, UpClick);
    // The increment is read after the click handler has run, so a handler may still change it for
    // this step.
    step(m_increment);
}

void UpDown::StepDown()
{
    fire(this, DownClick);
    step(-m_increment);
}

void UpDown::step(int delta)
{
    const int low = qMin(m_min, m_max);
    const int high = qMax(m_min, m_max);
    // With Min above Max the arrows reverse: for Min 10, Max 0 and value 4, StepUp gives 3.
    int next = m_value + (m_min <= m_max ? delta : -delta);
    // Passing a limit with Wrap lands on the opposite limit and drops the excess: in 0..10,
    // stepping 9 by 3 gives 0, not 2.
    if (next > high)
        next = m_wrap ? low : high;
    else if (next < low)
        next = m_wrap ? high : low;
    setValue(next);
}

void UpDown::updateBuddy()
{
    if (m_buddy.isEmpty())
        return;
    Form* form = Form::of(this);
    if (!form || !form->HasControl(m_buddy))
        return;
    // A buddy that is not a TextBox is left alone.
    if (auto* box = dynamic_cast<TextBox*>(&form->Control<QWidget>(m_buddy)))
        box->setText(QString::number(m_value));
}

} // namespace qm::forms
