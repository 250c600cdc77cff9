#pragma once
// Message boxes and modal windows go through one seam, the Interaction. In the program it is the
// desktop: message boxes and modal windows block as usual. Tests install a ScriptedUser
// (ScriptedUser.h) that answers them and records what was shown.
#include "platform/forms/Constants.h"

#include <QString>
#include <functional>

class QWidget;

namespace qm::forms {

class Form;

// The component's name: the default title of its message boxes.
inline const QString kComponentName = QStringLiteral("Quenmoor");

struct MessageRequest {
    QString prompt;
    QString title;   // never empty: MsgBox puts the component's name in
    int style = 0;   // buttons + icon + default button, as given to MsgBox

    int buttons() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
    int defaultButtonIndex() const { return (style >> 8) & 0x3; } // 0 for the first button
};

// The buttons a button style offers, as results, in their order on the box.
QList<int> buttonsOf(int buttons);
// The result of the button that Enter presses: the default one.
int defaultAnswer(const MessageRequest& request);

class Interaction {
public:
    virtual ~Interaction() = default;
    // Shows the message and returns the result of the button that was pressed.
    virtual int messageBox(const MessageRequest& request) = 0;
    // Runs the window modally: returns when it has unloaded (or hidden itself).
    virtual void showModal(Form& form) = 0;
};

// The seam in force: the desktop unless a test installed another.
Interaction& interaction();
// Installs `seam` (nullptr: the desktop again); returns the one it replaced.
Interaction* setInteraction(Interaction* seam);

// Told with true before a message box or modal window comes up and with false once it is gone,
// so that nothing stays held while a user reads (a database's read lock). Returns the one replaced.
std::function<void(bool waiting)> setUserWaitHook(std::function<void(bool waiting)> hook);
// The hook's two calls around one wait.
class UserWait {
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;
};

// The message box of the windows' code. An empty title is the component's name.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

} // namespace qm::forms
