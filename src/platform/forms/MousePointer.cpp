/*
 * Empties Qt's stack of override cursors before each assignment, so repeated calls never pile up.
 */
#include "platform/forms/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace qm::forms {

namespace {
int g_pointer = vbDefault;
}

void Screen_MousePointer(int pointer)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // Kept also for values that push no override, so reading back gives what was last assigned.
    g_pointer = pointer;
    if (pointer == vbHourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (pointer == vbArrow)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

int Screen_MousePointer() { return g_pointer; }

} // namespace qm::forms
