/*
 * Gives QTabWidget zero-based tab access that raises error 380 for a bad index. The accessors call
 * check before touching Qt, and currentChanged is turned into Click carrying the tab that was
 * left.
 */
#include "platform/forms/SSTab.h"

#include "platform/forms/Events.h"
#include "platform/runtime/RuntimeError.h"

namespace qm::forms {

SSTab::SSTab(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        // m_previous is updated before Click runs, so a handler that switches tabs again reports
        // the right previous tab. The first page moves the index from -1 to 0 and fires nothing.
        const int previous = m_previous;
        m_previous = now;
        if (previous >= 0 && now >= 0 && previous != now)
            fire(this, Click, previous);
    });
}

void SSTab::check(int tab) const
{
    if (tab < 0 || tab >= count())
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
}

void SSTab::setTabs(int tabs)
{
    if (tabs < 1)
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    // The caption uses the count before the page is added, so a new control gets "Tab 0", "Tab 1"
    // and so on.
    while (count() < tabs)
        addTab(new QWidget, QStringLiteral("Tab %1").arg(count()));
    while (count() > tabs) {
        // removeTab only detaches the page; deleting it also destroys the controls placed on it.
        QWidget* page = widget(count() - 1);
        removeTab(count() - 1);
        delete page;
    }
}

void SSTab::setTab(int tab)
{
    check(tab);
    setCurrentIndex(tab);
}

QString SSTab::TabCaption(int tab) const
{
    check(tab);
    return tabText(tab);
}

void SSTab::setTabCaption(int tab, const QString& caption)
{
    check(tab);
    setTabText(tab, caption);
}

bool SSTab::TabEnabled(int tab) const
{
    check(tab);
    return isTabEnabled(tab);
}

void SSTab::setTabEnabled(int tab, bool enabled)
{
    check(tab);
    QTabWidget::setTabEnabled(tab, enabled);
}

bool SSTab::TabVisible(int tab) const
{
    check(tab);
    return isTabVisible(tab);
}

void SSTab::setTabVisible(int tab, bool visible)
{
    check(tab);
    QTabWidget::setTabVisible(tab, visible);
}

QWidget* SSTab::Page(int tab) const
{
    check(tab);
    return widget(tab);
}

} // namespace qm::forms
