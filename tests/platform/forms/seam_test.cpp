// The seam for message boxes and modal windows, the scripted user that answers them in tests,
// the guard around event handlers, and the mouse pointer.
#include "SampleForm.h"

#include "platform/forms/Events.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/ScriptedUser.h"

#include <QApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace qm::forms;

namespace {
QString failuresOf(const ScriptedUser& user) { return user.failures().join('\n'); }
} // namespace

TEST(MessageSeam, ScriptedAnswersAndWhatWasShown)
{
    ScriptedUser user;
    // Answers are used in the order queued, one to a box: vbNo goes to the first, vbCancel to the
    // second.
    user.answerNext(vbNo);
    user.answerNext(vbCancel);
    EXPECT_EQ(MsgBox("Save the results?", vbYesNo + vbQuestion, "Confirm"), vbNo);
    EXPECT_EQ(MsgBox("Printer not ready.", vbRetryCancel + vbExclamation), vbCancel);
    // Nothing queued: the default button answers, and the box is marked unscripted.
    EXPECT_EQ(MsgBox("Delete?", vbYesNo + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox("Exam not yet formatted.", vbOKOnly, "Invalid Exam Format"), vbOK);

    const auto shown = user.messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].prompt, "Save the results?");
    EXPECT_EQ(shown[0].title, "Confirm");
    // The style passed to MsgBox is a sum; the record holds the buttons and the icon separately.
    EXPECT_EQ(shown[0].buttons, vbYesNo);
    EXPECT_EQ(shown[0].icon, vbQuestion);
    EXPECT_EQ(shown[1].title, "Quenmoor"); // the component's name when no title is given
    EXPECT_EQ(shown[1].icon, vbExclamation);
    EXPECT_TRUE(shown[1].scripted);
    EXPECT_FALSE(shown[2].scripted);
    EXPECT_EQ(shown[3].title, "Invalid Exam Format");
    // A box answered by its default is only marked unscripted; it does not count as a failure.
    EXPECT_TRUE(user.failures().isEmpty());
}

TEST(MessageSeam, AnAnswerThatIsNoButtonOfTheBoxIsAFailure)
{
    ScriptedUser user;
    // A box with only an OK button cannot return Yes. The call still returns, and the mistake
    // shows up in failures().
    user.answerNext(vbYes);
    MsgBox("Done.", vbOKOnly);
    EXPECT_EQ(user.failures().size(), 1);
}

TEST(MessageSeam, DefaultAnswerFollowsTheDefaultButton)
{
    struct Case {
        int style;
        int answer;
    };
    const Case cases[] = {{vbOKOnly, vbOK},
                          {vbOKCancel + vbDefaultButton2, vbCancel},
                          {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
                          {vbYesNoCancel, vbYes},
                          {vbRetryCancel, vbRetry},
                          {vbYesNo + vbDefaultButton3, vbYes}}; // no third button: the first
    for (const Case& c : cases)
        EXPECT_EQ(defaultAnswer(MessageRequest{"x", "t", c.style}), c.answer) << c.style;
}

TEST(ModalSeam, ScriptedDialogTypesIntoNamedControlsAndClicksANamedButton)
{
    ScriptedUser user;
    SampleForm dialog(QStringLiteral("frmMedTech"));
    QString saved;
    bool wasVisible = false;
    // The controls do not exist until the window loads, so their handlers are attached here.
    // onLoad itself must be set before anything that loads the window.
    dialog.onLoad = [&](SampleForm& f) {
        f.setKeyPreview(true);
        f.onKeyPress = [](int& KeyAscii) {
            if (KeyAscii == 39)
                KeyAscii = 96;
        };
        f.ui.cmdSave->Click = [&] {
            // Visibility and texts are read before Unload, while the dialog is still open as a
            // user would see it.
            wasVisible = f.isVisible();
            saved = f.ui.txtAccNum->Text() + "|" + f.ui.txtMethod->Text();
            f.Unload();
        };
    };
    dialog.setCaption("Signatories");
    // The script runs while Show below is waiting; its Save click unloads the dialog, and that
    // ends the wait.
    user.onModal("frmMedTech", [](Form& f) {
        ScriptedUser::type(f, "txtAccNum", "S-1'2");
        ScriptedUser::type(f, "txtMethod", "Manual");
        ScriptedUser::click(f, "cmdSave");
    });
    dialog.Show(vbModal);
    EXPECT_TRUE(user.failures().isEmpty()) << failuresOf(user).toStdString();
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(saved, "S-1`2|Manual"); // typed key by key, through the window's key preview
    ASSERT_EQ(user.modals().size(), 1u);
    EXPECT_EQ(user.modals()[0].formName, "frmMedTech");
    EXPECT_EQ(user.modals()[0].title, "Signatories");
    EXPECT_FALSE(dialog.IsLoaded());
}

TEST(ModalSeam, NestedModalsWithAMessageInside)
{
    ScriptedUser user;
    SampleForm window;
    SampleForm picker(QStringLiteral("frmListMedTech"));
    int answer = 0;
    window.onLoad = [&](SampleForm& f) {
        // The picker's Show blocks inside this click. Only when the picker has closed does the
        // next line copy its text, so the click in the outer script returns after the whole nested
        // exchange.
        f.ui.cmdSave->Click = [&] {
            picker.Show(vbModal);
            f.ui.txtAccNum->setText(picker.ui.txtMethod->Text()); // the picker's controls outlive its unload
        };
    };
    picker.onLoad = [&](SampleForm& f) {
        f.ui.cmdExam->Click = [&] {
            // The question is answered by the vbYes queued below; any other answer would leave the
            // picker open.
            answer = MsgBox("Use this medical technologist?", vbYesNo + vbQuestion);
            if (answer == vbYes)
                f.Unload();
        };
    };
    user.onModal("frmSample", [](Form& f) {
        ScriptedUser::click(f, "cmdSave");
        f.Unload();
    });
    user.onModal("frmListMedTech", [](Form& f) {
        ScriptedUser::type(f, "txtMethod", "DELA CRUZ, RMT");
        ScriptedUser::click(f, "cmdExam");
    });
    user.answerNext(vbYes);
    window.Show(vbModal);

    EXPECT_TRUE(user.failures().isEmpty()) << failuresOf(user).toStdString();
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(window.ui.txtAccNum->Text(), "DELA CRUZ, RMT");
    // shown() keeps windows and messages in one sequence in the order they opened: the window, the
    // picker, then the question asked inside it.
    ASSERT_EQ(user.shown().size(), 3u);
    EXPECT_EQ(user.shown()[0].formName, "frmSample");
    EXPECT_EQ(user.shown()[1].formName, "frmListMedTech");
    EXPECT_EQ(user.shown()[2].prompt, "Use this medical technologist?");
}

TEST(ModalSeam, AModalWithNoScriptFailsInsteadOfHanging)
{
    ScriptedUser user;
    SampleForm first;
    SampleForm second(QStringLiteral("frmOther"));
    // With no script queued, Show records a failure and closes the window by itself, so the test
    // does not wait for ever.
    first.Show(vbModal);
    EXPECT_FALSE(first.IsLoaded());
    user.onModal("frmSample", [](Form&) {}); // leaves the window open
    // This one Show adds two failures: the next script was meant for frmSample, and the window was
    // still open after it. It is closed all the same.
    second.Show(vbModal);
    ASSERT_EQ(user.failures().size(), 3);
    EXPECT_TRUE(user.failures()[0].contains("frmSample shown with no script"));
    EXPECT_TRUE(user.failures()[1].contains("frmOther shown where frmSample was expected"));
    EXPECT_TRUE(user.failures()[2].contains("still open after its script"));
    EXPECT_FALSE(second.isVisible());
}

TEST(EventGuard, AnErrorInAHandlerIsShownAndTheWindowStaysWithItsValues)
{
    ScriptedUser user;
    SampleForm form;
    bool openAfter = false;
    QString textAfter;
    form.onLoad = [&](SampleForm& f) {
        // One handler raises a numbered runtime error and the other a standard exception. Both
        // must be caught before they reach Qt's event loop, and the second is shown without a
        // number.
        f.ui.cmdSave->Click = [] { qm::rt::raise(qm::rt::errTypeMismatch); };
        f.ui.cmdVerify->Click = [] { throw std::runtime_error("disk full"); };
    };
    user.onModal([&](Form& f) {
        ScriptedUser::type(f, "txtAccNum", "S-200");
        ScriptedUser::click(f, "cmdSave");
        ScriptedUser::click(f, "cmdVerify");
        // Taken inside the script, after both errors and before Unload, because afterwards the
        // window is closed in any case.
        openAfter = f.isVisible() && f.IsLoaded();
        textAfter = f.Control<TextBox>("txtAccNum").Text();
        f.Unload();
    });
    form.Show(vbModal);
    EXPECT_TRUE(user.failures().isEmpty()) << failuresOf(user).toStdString();
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(textAfter, "S-200");
    const auto shown = user.messages();
    ASSERT_EQ(shown.size(), 2u);
    // 13 is the number of the type mismatch raised by Save. The handler's error becomes a critical
    // message, titled with the component's name.
    EXPECT_EQ(shown[0].prompt, "Run-time error '13':\n\nType mismatch");
    EXPECT_EQ(shown[0].icon, vbCritical);
    EXPECT_EQ(shown[0].title, "Quenmoor");
    EXPECT_EQ(shown[1].prompt, "Run-time error:\n\ndisk full");
}

TEST(EventGuard, ErrorsInKeyAndFocusHandlersAreCaughtToo)
{
    ScriptedUser user;
    SampleForm form;
    form.EnsureLoaded();
    form.setKeyPreview(true);
    // The window's key handler fails before the box gets the character, so the check below shows
    // that the error does not swallow the key.
    form.onKeyPress = [](int&) { qm::rt::raise(qm::rt::errInvalidNull); };
    form.ui.txtAccNum->Validate = [](bool&) { qm::rt::raise(qm::rt::errSubscript); };
    form.show();
    QApplication::setActiveWindow(&form);
    form.ui.txtAccNum->setFocus();
    ScriptedUser::pressKey(form, 'a');
    EXPECT_EQ(form.ui.txtAccNum->Text(), "a"); // the key still arrives
    // Unlike SendTab, this moves the focus at once, so no settling is needed before the checks.
    form.MoveFocus();
    ASSERT_EQ(user.messages().size(), 2u);
    EXPECT_EQ(user.messages()[0].prompt, "Run-time error '94':\n\nInvalid use of Null");
    EXPECT_EQ(user.messages()[1].prompt, "Run-time error '9':\n\nSubscript out of range");
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtMethod); // a failed Validate did not cancel
}

TEST(MousePointer, AssignedNotStackedAndAlwaysBackToNormal)
{
    Screen_MousePointer(vbHourglass);
    // Qt keeps override cursors on a stack, where two pushes need two pops. The single vbDefault
    // below must still clear it, so the second call may not push again.
    Screen_MousePointer(vbHourglass);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen_MousePointer(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen_MousePointer(), vbDefault);

    {
        HourglassGuard outer;
        {
            HourglassGuard inner;
        }
        // Assigned by hand while the outer guard is alive. Its destructor must still bring the
        // normal pointer back, whatever was set in between.
        Screen_MousePointer(vbHourglass);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    try {
        // The error leaves the block before any reset could be written, so only the guard's
        // destructor, run as the stack unwinds, restores the pointer.
        HourglassGuard busy;
        qm::rt::raise(qm::rt::errDatabase, "statement failed");
    } catch (const qm::rt::RuntimeError&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Qt's cursor and the value kept by Screen_MousePointer are separate records, so both are
    // checked.
    EXPECT_EQ(Screen_MousePointer(), vbDefault);
}
