/*
 * Wraps QProgressBar so that a bad bound or value raises error 380 with the control's object name
 * and leaves the state as it was, where Qt would quietly adjust or ignore it.
 */
#include "platform/forms/ProgressBar.h"

#include "platform/runtime/RuntimeError.h"

namespace qm::forms {

namespace {
[[noreturn]] void invalid(const QString& where) { rt::raise(380, QStringLiteral("Invalid property value"), where); }
} // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressBar::setMin(int min)
{
    // Equal bounds are refused too: with Max at 100, a Min of 99 passes and 100 raises.
    if (min >= maximum())
        invalid(objectName());
    setMinimum(min);
}

void ProgressBar::setMax(int max)
{
    if (max <= minimum())
        invalid(objectName());
    setMaximum(max);
}

void ProgressBar::setValue(int value)
{
    if (value < minimum() || value > maximum())
        invalid(objectName());
    QProgressBar::setValue(value);
}

} // namespace qm::forms
