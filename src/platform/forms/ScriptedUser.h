#pragma once
// The user of a test: installed for its lifetime in place of the desktop, it answers message
// boxes from a queue and runs a scripted action on each modal window, and records everything
// shown. A message box with no answer queued is answered with its default button (what Enter
// would press) and recorded as unscripted. A modal window with no action queued, or one still
// open after its action, is unloaded and recorded as a failure, so a test never hangs; tests
// check failures() is empty.
//
//   ScriptedUser user;
//   user.answerNext(vbYes);
//   user.onModal("frmMedTech", [](Form& f) { ScriptedUser::click(f, "cmdFinish"); });
#include "platform/forms/MsgBox.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace qm::forms {

class ScriptedUser final : public Interaction {
public:
    struct Shown {
        enum Kind { Message, Modal } kind = Message;
        QString prompt;    // message
        QString title;     // message title, or the window's caption
        int buttons = 0;   // message: vbOKOnly ... vbRetryCancel
        int icon = 0;      // message: vbCritical ... vbInformation, or 0
        int answer = 0;    // message: the button pressed
        bool scripted = true;
        QString formName;  // modal window
    };
    using Action = std::function<void(Form&)>;

    ScriptedUser();
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // The button that the next message box is answered with.
    void answerNext(int result);
    // The action run on the next modal window; with a name, that window is expected.
    void onModal(Action action);
    void onModal(const QString& formName, Action action);

    const std::vector<Shown>& shown() const { return m_shown; }
    std::vector<Shown> messages() const { return shownOf(Shown::Message); }
    std::vector<Shown> modals() const { return shownOf(Shown::Modal); }
    const QStringList& failures() const { return m_failures; }
    int pendingAnswers() const { return int(m_answers.size()); }
    int pendingModals() const { return int(m_modals.size()); }

    // What a person does in a window. type() gives the control the focus (Validate of the one
    // before may refuse) and types the text key by key through the window's key routing; click()
    // moves the focus the same way and clicks. Both return false when the focus could not move.
    static bool type(Form& form, const QString& name, const QString& text, int index = -1);
    static bool click(Form& form, const QString& name, int index = -1);
    static void pressKey(Form& form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Lets queued work (a sent Tab) run.
    static void settle();

    int messageBox(const MessageRequest& request) override;
    void showModal(Form& form) override;

private:
    struct Expected {
        QString formName;
        Action action;
    };
    std::vector<Shown> shownOf(Shown::Kind kind) const;
    Interaction* m_previous = nullptr;
    std::deque<int> m_answers;
    std::deque<Expected> m_modals;
    std::vector<Shown> m_shown;
    QStringList m_failures;
};

} // namespace qm::forms
