#pragma once
// Tabbed dialog. Tab is the current tab; Click(PreviousTab) runs when it changes, by the user or
// by code. Controls are placed on the page widgets (Page(i)); a control on a hidden page is not
// visible and takes no Tab.
#include "platform/forms/Control.h"

#include <QTabWidget>

namespace qm::forms {

class SSTab : public QTabWidget, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(int Tabs READ Tabs WRITE setTabs)
    Q_PROPERTY(int Tab READ Tab WRITE setTab)

public:
    explicit SSTab(QWidget* parent = nullptr);

    int Tabs() const { return count(); }
    void setTabs(int tabs); // adds empty pages or removes the last ones
    int Tab() const { return currentIndex(); }
    void setTab(int tab); // error 380 outside the tabs
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool enabled);
    bool TabVisible(int tab) const;
    void setTabVisible(int tab, bool visible);
    QWidget* Page(int tab) const;

    std::function<void(int PreviousTab)> Click;

private:
    void check(int tab) const;
    int m_previous = -1;
};

} // namespace qm::forms
