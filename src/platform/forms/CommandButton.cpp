/*
 * Brings clicks, keys and a Value set by code together in one Click event, with Qt's auto-default
 * turned off.
 */
#include "platform/forms/CommandButton.h"

#include "platform/forms/Events.h"

#include <QKeyEvent>

namespace qm::forms {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(this, Click); });
}

void CommandButton::setValue(bool press)
{
    if (press)
        fire(this, Click);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Only the first press of a held Enter clicks; its repeats go to Qt's handler.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace qm::forms
