/*
 * Works out a control's index, name and state from the Qt widget that the same object also is.
 * ControlBase does not derive from QWidget, so asWidget casts across to it, and callers fall back
 * to -1, empty or false when there is none.
 */
#include "platform/forms/Control.h"

#include <QWidget>

namespace qm::forms {

QWidget* ControlBase::asWidget() const { return dynamic_cast<QWidget*>(const_cast<ControlBase*>(this)); }

int ControlBase::Index() const
{
    if (m_index >= 0)
        return m_index;
    const QWidget* w = asWidget();
    return w ? indexSuffix(w->objectName()) : -1;
}

QString ControlBase::Name() const
{
    const QWidget* w = asWidget();
    if (!w)
        return {};
    QString base;
    return indexSuffix(w->objectName(), &base) >= 0 ? base : w->objectName();
}

bool ControlBase::Enabled() const
{
    // Qt sets this attribute when the widget itself was disabled, not when only its parent was.
    const QWidget* w = asWidget();
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

bool ControlBase::Visible() const
{
    const QWidget* w = asWidget();
    return w && !w->isHidden();
}

ControlBase* ControlBase::of(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<ControlBase*>(w))
            return c;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

int ControlBase::indexSuffix(const QString& objectName, QString* baseName)
{
    // "Label1_2" gives "Label1" and 2, "opt_a_4" gives "opt_a" and 4; "_3", "opt_" and "opt_a"
    // give -1 and leave baseName untouched.
    const qsizetype cut = objectName.lastIndexOf(QLatin1Char('_'));
    if (cut <= 0 || cut == objectName.size() - 1)
        return -1;
    bool ok = false;
    const int index = objectName.mid(cut + 1).toInt(&ok);
    if (!ok || index < 0)
        return -1;
    if (baseName)
        *baseName = objectName.left(cut);
    return index;
}

} // namespace qm::forms
