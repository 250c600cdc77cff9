/*
 * Turns a MsgBox style into a request and passes it to the Interaction in force, with Desktop as
 * the fallback that shows a real QMessageBox. Buttons travel as vb results: buttonsOf() lists
 * them, standardButton() maps them to Qt's, and messageBox() maps the pressed one back. A UserWait
 * spans the call, so the hook hears true before the box and false after it.
 */
#include "platform/forms/MsgBox.h"

#include "platform/forms/Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace qm::forms {

QList<int> buttonsOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// Index 1 on a Yes/No box answers vbNo; index 2 lies past its two buttons, so the first one,
// vbYes, is taken.
int defaultAnswer(const MessageRequest& request)
{
    const QList<int> offered = buttonsOf(request.buttons());
    const int index = request.defaultButtonIndex();
    return index < offered.size() ? offered[index] : offered.front();
}

namespace {

QMessageBox::StandardButton standardButton(int result)
{
    switch (result) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon messageIcon(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

class Desktop final : public Interaction {
public:
    int messageBox(const MessageRequest& request) override
    {
        QMessageBox box(messageIcon(request.icon()), request.title, request.prompt, QMessageBox::NoButton,
                        QApplication::activeWindow());
        const QList<int> offered = buttonsOf(request.buttons());
        for (int result : offered)
            box.addButton(standardButton(result));
        box.setDefaultButton(standardButton(defaultAnswer(request)));
        // Escape answers Cancel (or No on a Yes/No box), as the original's boxes did.
        if (offered.contains(vbCancel))
            box.setEscapeButton(standardButton(vbCancel));
        else if (offered.contains(vbNo))
            box.setEscapeButton(standardButton(vbNo));
        else if (offered.size() == 1)
            box.setEscapeButton(standardButton(offered.front()));
        box.exec();
        for (int result : offered)
            if (box.clickedButton() == box.button(standardButton(result)))
                return result;
        // Reached when the box closed without one of its buttons being matched: Cancel if it was
        // offered, else the last button.
        return offered.contains(vbCancel) ? vbCancel : offered.back();
    }

    void showModal(Form& form) override { form.RunModalLoop(); }
};

Desktop& desktop()
{
    static Desktop instance;
    return instance;
}

Interaction* g_seam = nullptr;

} // namespace

Interaction& interaction() { return g_seam ? *g_seam : desktop(); }

// The seam is not owned, so it must live as long as it is installed. A returned nullptr means the
// desktop was in force, and passing it back restores that.
Interaction* setInteraction(Interaction* seam)
{
    Interaction* previous = g_seam;
    g_seam = seam;
    return previous;
}

namespace {
std::function<void(bool)>& userWaitHook()
{
    static std::function<void(bool)> hook;
    return hook;
}
} // namespace

std::function<void(bool waiting)> setUserWaitHook(std::function<void(bool waiting)> hook)
{
    // After the swap the parameter holds the old hook, which is what gets returned.
    std::swap(userWaitHook(), hook);
    return hook;
}

UserWait::UserWait()
{
    // Calling an empty std::function throws, so without a hook there is no call.
    if (userWaitHook())
        userWaitHook()(true);
}

// Runs when an exception ends the wait too. A destructor is noexcept, so a hook that throws here
// ends the program.
UserWait::~UserWait()
{
    if (userWaitHook())
        userWaitHook()(false);
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MessageRequest request{prompt, title.isEmpty() ? kComponentName : title, style};
    const UserWait wait;
    return interaction().messageBox(request);
}

} // namespace qm::forms
