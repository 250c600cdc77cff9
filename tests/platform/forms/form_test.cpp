// The window base: loading, geometry in twips, key preview, tab order, frames, unloading and
// activation, as the windows' code expects of the original's forms runtime.
#include "SampleForm.h"

#include "platform/forms/ControlArray.h"
#include "platform/forms/KeyRouter.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace qm::forms;

namespace {

// Shows the window on the offscreen screen and makes it the active one, as a user would see it.
void showActive(Form& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    // A failed ASSERT returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void focusOn(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    // Lets pending focus events run before the check, so their handlers do not fire in the middle
    // of the next step.
    QApplication::processEvents();
    // A composite control passes the focus to its proxy, and Qt then reports the proxy as the
    // focus widget.
    ASSERT_EQ(QApplication::focusWidget(), w->focusProxy() ? w->focusProxy() : w);
}

// The window shown, the focus in its sample-number box, which refuses to be left empty; Save counts.
void withSampleNumberCheck(SampleForm& form, int& saves)
{
    // The ui pointers are filled by loading, so this comes before the handlers are attached. The
    // Click handler keeps a reference to saves, which the caller must keep alive for as long as
    // Save can be clicked.
    form.EnsureLoaded();
    form.ui.cmdSave->Click = [&saves] { ++saves; };
    // Each refusal shows exactly one message, so the tests can count the runs of Validate that
    // refused by counting messages.
    form.ui.txtAccNum->Validate = [&form](bool& Cancel) {
        if (form.ui.txtAccNum->Text().isEmpty()) {
            MsgBox("You have to fill-in the SAMPLE NUMBER first.", vbInformation, "Incomplete Data");
            Cancel = true;
        }
    };
    showActive(form);
    focusOn(form.ui.txtAccNum);
}

} // namespace

TEST(FormLoad, SettingTopLoadsOnceAndRunsFormLoad)
{
    SampleForm form;
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.loads, 0);
    EXPECT_EQ(form.Name(), "frmSample");
    // The first property set on the unloaded window loads it. The later setLeft and Control calls
    // find it loaded, so loads stays at 1.
    form.setTop(2350);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.loads, 1);
    form.setLeft(100);
    form.Control<TextBox>("txtAccNum").setText("1");
    EXPECT_EQ(form.loads, 1);
}

TEST(FormLoad, TouchingAControlLoads)
{
    SampleForm form;
    bool loadSawControls = false;
    // The flag is taken inside the load handler, which proves that the controls exist before the
    // handler runs and not just after it.
    form.onLoad = [&](SampleForm& f) { loadSawControls = f.ui.txtAccNum != nullptr; };
    auto& box = form.Control<TextBox>("txtAccNum");
    EXPECT_EQ(form.loads, 1);
    EXPECT_TRUE(loadSawControls);
    // Comparing addresses shows that the lookup by name returns the very control the ui member
    // points to, not a copy.
    EXPECT_EQ(&box, form.ui.txtAccNum);
}

TEST(FormLoad, ControlsByNameOnAnyWindow)
{
    SampleForm form;
    for (const char* name : {"cmdSave", "cmdVerify", "cmdPrint", "fraMedTech"})
        EXPECT_TRUE(form.HasControl(name)) << name;
    EXPECT_EQ(&form.Control<Frame>("fraMedTech"), form.ui.fraMedTech);
    // A member of a control array is found by its base name and index: index 1 is the control held
    // as optPaperSize_1.
    EXPECT_EQ(&form.Control<OptionButton>("optPaperSize", 1), form.ui.optPaperSize_1);

    try {
        // QWidget fits any control, so the error can only come from the name.
        form.Control<QWidget>("cmdNothing");
        FAIL() << "no error";
    } catch (const qm::rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), qm::rt::errNoSuchMember);
        EXPECT_TRUE(e.description().contains("cmdNothing"));
    }
    // The name exists here but the type is wrong, and that has its own error number, apart from
    // that of an unknown name.
    try {
        form.Control<TextBox>("cmdSave");
        FAIL() << "no error";
    } catch (const qm::rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), qm::rt::errTypeMismatch);
    }
}

TEST(FormLoad, ReloadMakesControlsAnewAndKeepsTheObject)
{
    ScriptedUser user;
    SampleForm form;
    form.Control<TextBox>("txtAccNum").setText("A-1");
    form.Unload();
    EXPECT_FALSE(form.IsLoaded());
    // The next touch loads again: a fresh window, Form_Load once more.
    EXPECT_EQ(form.Control<TextBox>("txtAccNum").Text(), "");
    EXPECT_EQ(form.loads, 2);
    // Counts the children by name: had the old box stayed in the window beside the new one, a
    // lookup by name could find the stale one.
    EXPECT_EQ(form.findChildren<TextBox*>("txtAccNum").size(), 1);
}

TEST(FormGeometry, TwipsAreFifteenToAPixel)
{
    SampleForm form;
    form.setTop(1500);
    form.setLeft(300);
    form.setWidth(6000);
    form.setHeight(4500);
    // QPoint takes x first, so Left comes before Top: 300 / 15 = 20 and 1500 / 15 = 100.
    EXPECT_EQ(form.pos(), QPoint(20, 100));
    EXPECT_EQ(form.size(), QSize(400, 300));
    EXPECT_EQ(form.Top(), 1500);
    EXPECT_EQ(form.Left(), 300);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.Height(), 4500);
    // Twips that are no multiple of 15 are rounded, not cut: 2350 / 15 = 156.67 gives 157.
    EXPECT_EQ(twipsToPixels(2350), 157);
    // The long value keeps blue in its high byte and red in its low one, the reverse of QColor's
    // argument order: 0xAF is blue, 0xE6 green, 0xEF red.
    EXPECT_EQ(colorFromLong(0xAFE6EF), QColor(0xEF, 0xE6, 0xAF));
    EXPECT_EQ(longFromColor(QColor(0xEF, 0xE6, 0xAF)), 0xAFE6EF);
}

TEST(FormKeys, PreviewRunsFirstAndChangesTheCharacterTyped)
{
    SampleForm form;
    form.EnsureLoaded();
    form.setKeyPreview(true);
    // 39 is the apostrophe and 96 the back-quote. The code is passed by reference, so what the
    // window writes here is what the control's own handler gets and what is typed.
    form.onKeyPress = [](int& KeyAscii) {
        if (KeyAscii == 39)
            KeyAscii = 96;
    };
    TextBox& box = *form.ui.txtAccNum;
    box.KeyPress = [&](int& KeyAscii) {
        form.log << QStringLiteral("KeyPress %1").arg(KeyAscii);
        if (KeyAscii == 'x')
            KeyAscii = 0;
    };
    box.KeyDown = [&](int& KeyCode, int) { form.log << QStringLiteral("KeyDown %1").arg(KeyCode); };
    showActive(form);
    focusOn(&box);
    // Drops what loading, showing and focusing have logged, so the list below holds the key events
    // alone.
    form.log.clear();

    // KeyDown carries the code of the key, 65 for A whatever the case, while KeyPress carries the
    // character, 97 for a. At both stages the window runs before the control.
    QTest::keyClick(&box, 'a');
    EXPECT_EQ(form.log, QStringList({"Form_KeyDown 65", "KeyDown 65", "Form_KeyPress 97", "KeyPress 97"}));
    QTest::keyClicks(&box, "'x-");
    EXPECT_EQ(box.Text(), "a`-"); // the apostrophe arrives as a back-quote, x is swallowed
    EXPECT_TRUE(form.log.contains("KeyPress 96")); // the control sees the changed key
}

TEST(FormKeys, KeyCodeZeroSwallowsTheKey)
{
    SampleForm form;
    form.EnsureLoaded();
    form.setKeyPreview(true);
    // The comparison is with the key code, 81, so it also catches the lower-case q typed below.
    form.onKeyDown = [](int& KeyCode, int) {
        if (KeyCode == 'Q')
            KeyCode = 0;
    };
    showActive(form);
    focusOn(form.ui.txtAccNum);
    QTest::keyClicks(form.ui.txtAccNum, "aqb");
    EXPECT_EQ(form.ui.txtAccNum->Text(), "ab");
    // 113 is the character q: a key dropped at KeyDown does not get as far as KeyPress.
    EXPECT_FALSE(form.log.contains("Form_KeyPress 113"));
}

TEST(FormKeys, WithoutPreviewTheFormSeesNothing)
{
    SampleForm form;
    // There is no EnsureLoaded here; showing the window has to load it before its ui pointers can
    // be used.
    showActive(form);
    focusOn(form.ui.txtAccNum);
    QTest::keyClicks(form.ui.txtAccNum, "'");
    EXPECT_EQ(form.ui.txtAccNum->Text(), "'");
    EXPECT_FALSE(form.log.join(' ').contains("Form_Key"));
}

TEST(FormKeys, ALetterWithAltOrCtrlIsNoText)
{
    SampleForm form;
    form.EnsureLoaded();
    form.setKeyPreview(true);
    // The loop below types into the combo box as well and expects "b" in it, so it needs a style
    // that accepts typing.
    form.ui.cboMethod->setStyle(0);
    form.ui.cmdPrint->setEnabled(false); // its access key, Alt+P, presses nothing now
    QStringList keyDowns;
    form.ui.txtMethod->KeyDown = [&](int& KeyCode, int Shift) { keyDowns << QStringLiteral("%1/%2").arg(KeyCode).arg(Shift); };
    showActive(form);
    for (QWidget* box : {static_cast<QWidget*>(form.ui.txtMethod), static_cast<QWidget*>(form.ui.cboMethod)}) {
        focusOn(box);
        // The keys go to the widget that really holds the focus, which may be a proxy of the box
        // and not the box itself.
        QWidget* typing = QApplication::focusWidget();
        form.log.clear();
        QTest::keyClick(typing, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(typing, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(typing, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(typing, Qt::Key_7, Qt::AltModifier);
        QTest::keyClick(typing, Qt::Key_B);
        ScriptedUser::settle();
        // Five keys were sent, but only the plain B counts as a character: 98 is b. One with Alt,
        // Ctrl or Alt+Shift leaves no KeyPress entry.
        EXPECT_EQ(form.log.filter(QStringLiteral("Form_KeyPress")), QStringList({"Form_KeyPress 98"}));
    }
    EXPECT_EQ(form.ui.txtMethod->Text(), "b");
    EXPECT_EQ(form.ui.cboMethod->currentText(), "b");
    // The keys themselves still reach the control's KeyDown, with their shift state.
    EXPECT_TRUE(keyDowns.contains(QStringLiteral("80/%1").arg(vbAltMask)));
    // The entries are key code and shift state: 75 is K pressed with Ctrl, as 80 above is P
    // pressed with Alt.
    EXPECT_TRUE(keyDowns.contains(QStringLiteral("75/%1").arg(vbCtrlMask)));
    // Editing commands keep working.
    focusOn(form.ui.txtMethod);
    // Ctrl+A must still select all, so keeping Ctrl+letter out of the text may not block the box's
    // shortcuts.
    QTest::keyClick(form.ui.txtMethod, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.ui.txtMethod->SelText(), "b");
}

TEST(FormValidate, OnlyAMoveAlongTheTabOrderIsATab)
{
    SampleForm form;
    form.EnsureLoaded();
    QStringList moves;
    // tabMove() is read inside Validate, while the focus is being moved, because that is when a
    // window's handler would ask it.
    form.ui.txtAccNum->Validate = [&](bool&) {
        moves << (KeyRouter::instance().tabMove() ? QStringLiteral("tab") : QStringLiteral("pointed"));
    };
    showActive(form);
    // Puts the focus back into the box before each way of leaving it. It settles afterwards
    // because SendTab only queues its Tab; without that the last entry would be missing from
    // moves.
    const auto leave = [&](const std::function<void()>& how) {
        focusOn(form.ui.txtAccNum);
        how();
        ScriptedUser::settle();
    };
    leave([&] { QTest::mouseClick(form.ui.txtMethod, Qt::LeftButton); });
    leave([&] { QTest::keyClick(form.ui.txtAccNum, Qt::Key_S, Qt::AltModifier); });
    // The access key just before ran Validate but left the focus in the box. The five expected
    // entries need Validate to run again for this move.
    leave([&] { form.ui.txtMethod->setFocus(Qt::OtherFocusReason); });
    leave([&] { QTest::keyClick(form.ui.txtAccNum, Qt::Key_Tab); });
    leave([&] { form.SendTab(); });
    // Each move ran Validate once, also the one after an access key whose button took no focus.
    EXPECT_EQ(moves, QStringList({"pointed", "pointed", "pointed", "tab", "tab"}));
}

TEST(FormKeys, EnterPressesOnlyTheDefaultButton)
{
    SampleForm form;
    form.EnsureLoaded();
    int saves = 0;
    form.ui.cmdSave->Click = [&] { ++saves; };
    showActive(form);
    focusOn(form.ui.txtAccNum);
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_Return);
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_Escape);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(form.isVisible()); // Escape does not close the window either
    // Default may change while the window is shown: the same key that did nothing above now
    // presses Save.
    form.ui.cmdSave->Default = true;
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_Return);
    EXPECT_EQ(saves, 1);
    // A focused button is pressed by Enter, as the original's were.
    focusOn(form.ui.cmdSave);
    // With Default cleared, the second save can only come from the button having the focus.
    form.ui.cmdSave->Default = false;
    QTest::keyClick(form.ui.cmdSave, Qt::Key_Return);
    EXPECT_EQ(saves, 2);
}

TEST(FormKeys, EscapePressesTheCancelButtonSetInTheDesignerFile)
{
    SampleForm form;
    form.EnsureLoaded();
    // Nothing in the test sets Cancel, so this checks that loading carried it over; otherwise a
    // failure below could be blamed on the key handling.
    ASSERT_TRUE(form.ui.cmdVerify->Cancel);
    int verifies = 0;
    form.ui.cmdVerify->Click = [&] { ++verifies; };
    showActive(form);
    focusOn(form.ui.txtAccNum);
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_Escape);
    EXPECT_EQ(verifies, 1);
}

TEST(FormTab, SentTabIsQueuedAndSkipsHiddenAndDisabledControls)
{
    SampleForm form;
    form.EnsureLoaded();
    form.ui.txtMethod->hide();
    form.ui.cboMethod->setEnabled(false);
    form.ui.fraPaper->setEnabled(false); // the options inside it cannot take the focus
    showActive(form);
    focusOn(form.ui.txtAccNum);

    form.SendTab();
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtAccNum); // nothing yet: the Tab is queued
    // Runs the queued Tab. The hidden txtMethod and the disabled cboMethod are passed over, so the
    // next stop is the check box.
    ScriptedUser::settle();
    EXPECT_EQ(QApplication::focusWidget(), form.ui.chkInstrument);

    // Neither the two controls switched off above nor the options of the disabled frame are in the
    // list. The last entry, cmdExam, is followed by the first again.
    QList<QWidget*> expected{form.ui.txtAccNum, form.ui.chkInstrument, form.ui.dtSubmitted, form.ui.grdEntry,
                             form.ui.cmdVerify, form.ui.cmdPrint, form.ui.cmdSave, form.ui.cmdExam};
    EXPECT_EQ(form.TabOrder(), expected);

    // The real Tab key follows the same order, backwards with Shift, and wraps.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.dtSubmitted);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so that is what has to be sent.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.chkInstrument);
    focusOn(form.ui.cmdExam);
    QTest::keyClick(form.ui.cmdExam, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtAccNum);
}

TEST(FormTab, OptionsOfOneFrameAreOneTabStop)
{
    SampleForm form;
    form.EnsureLoaded();
    // The second option is selected on purpose: if Tab simply took the first option of the frame,
    // the check below would fail.
    form.ui.optPaperSize_1->setValue(true);
    showActive(form);
    focusOn(form.ui.chkInstrument);
    QTest::keyClick(form.ui.chkInstrument, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.optPaperSize_1); // the selected one
    // Tab leaves the whole group and goes on to dtSubmitted; it does not visit the other option.
    QTest::keyClick(form.ui.optPaperSize_1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.dtSubmitted);
    EXPECT_FALSE(form.TabOrder().contains(form.ui.optPaperSize_0));
}

TEST(FormFrame, DisabledFrameDisablesChildrenWhoseOwnEnabledStaysTrue)
{
    SampleForm form;
    Frame& frame = form.Control<Frame>("fraMedTech");
    frame.setEnabled(false);
    // isEnabled() is Qt's effective state, which the frame switches off. Enabled() is the
    // control's own setting, which must not change with the frame.
    EXPECT_FALSE(form.ui.cmdVerify->isEnabled());
    EXPECT_TRUE(form.ui.cmdVerify->Enabled());
    // Set while the frame is already disabled, so the effective state does not change now. The
    // setting has to be remembered until the frame is enabled again.
    form.ui.cmdPrint->setEnabled(false);
    frame.setEnabled(true);
    EXPECT_TRUE(form.ui.cmdVerify->isEnabled());
    EXPECT_FALSE(form.ui.cmdPrint->isEnabled()); // its own state comes back
    EXPECT_FALSE(form.ui.cmdPrint->Enabled());
}

TEST(FormValidate, CancelKeepsTheFocusAndTheClickDoesNotHappen)
{
    ScriptedUser user;
    SampleForm form;
    int saves = 0;
    withSampleNumberCheck(form, saves);

    // The press would move the focus to Save, so Validate runs first. It refuses, and both the
    // move and the click are dropped.
    QTest::mouseClick(form.ui.cmdSave, Qt::LeftButton);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtAccNum);
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtAccNum);
    form.SendTab();
    ScriptedUser::settle();
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtAccNum);
    // The mouse click, the Tab key and the sent Tab have each caused one message. This is an
    // ASSERT because the next lines index the list.
    ASSERT_EQ(user.messages().size(), 3u);
    EXPECT_EQ(user.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(user.messages()[0].icon, vbInformation);

    EXPECT_FALSE(ScriptedUser::click(form, "cmdSave")); // a scripted click is refused the same way
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(user.messages().size(), 4u);

    // An access key runs Validate too, although no focus has moved yet, and a refusal stops its
    // click as well.
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_S, Qt::AltModifier); // the access key of "&Save"
    ScriptedUser::settle();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.txtAccNum);
    ASSERT_EQ(user.messages().size(), 5u);

    // Once the box holds text the same handler no longer cancels, so the next click both moves the
    // focus and saves.
    QTest::keyClicks(form.ui.txtAccNum, "S-100");
    QTest::mouseClick(form.ui.cmdSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.ui.cmdSave);
    EXPECT_EQ(user.messages().size(), 5u); // Validate passed once: no message, no second run
}

TEST(FormValidate, AfterARefusedPressWhoseReleaseNeverCameTheNextClickClicks)
{
    ScriptedUser user;
    SampleForm form;
    int saves = 0;
    withSampleNumberCheck(form, saves);
    // On a desktop the button comes up while the message is shown, and that release never
    // reaches the window.
    QTest::mousePress(form.ui.cmdSave, Qt::LeftButton);
    // The press alone ran Validate and was refused. The missing release leaves the button half-way
    // through a click, and nothing of that state may swallow the full click below.
    ASSERT_EQ(user.messages().size(), 1u);
    QTest::keyClicks(form.ui.txtAccNum, "S-100");
    ScriptedUser::settle();
    QTest::mouseClick(form.ui.cmdSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(user.messages().size(), 1u);
}

TEST(FormValidate, FocusEventsBetweenControls)
{
    SampleForm form;
    form.EnsureLoaded();
    form.ui.txtAccNum->GotFocus = [&] { form.log << "txtAccNum GotFocus"; };
    form.ui.txtAccNum->LostFocus = [&] { form.log << "txtAccNum LostFocus"; };
    form.ui.txtMethod->GotFocus = [&] { form.log << "txtMethod GotFocus"; };
    form.ui.txtAccNum->Validate = [&](bool&) { form.log << "txtAccNum Validate"; };
    showActive(form);
    focusOn(form.ui.txtMethod);
    // The clicks below start from txtMethod; what was logged on the way there is dropped.
    form.log.clear();
    QTest::mouseClick(form.ui.txtAccNum, Qt::LeftButton);
    // The order is fixed: Validate while the box could still refuse, then its LostFocus, then
    // GotFocus of the next control.
    QTest::keyClick(form.ui.txtAccNum, Qt::Key_Tab);
    EXPECT_EQ(form.log, QStringList({"txtAccNum GotFocus", "txtAccNum Validate", "txtAccNum LostFocus",
                                     "txtMethod GotFocus"}));
}

TEST(FormUnload, UnloadInsideItsOwnClickHandlerLetsTheHandlerFinish)
{
    ScriptedUser user;
    SampleForm form;
    form.EnsureLoaded();
    // The handler goes on using the window after unloading it, so the controls must stay alive
    // until it has returned. The button whose click is running is one of them.
    form.ui.cmdExam->Click = [&] {
        form.Unload();
        form.log << "after Unload";
        form.ui.txtAccNum->setText("still reachable");
    };
    // The script is registered before Show, because a modal Show returns only after the window has
    // closed.
    user.onModal("frmSample", [](Form& f) { ScriptedUser::click(f, "cmdExam"); });
    form.Show(vbModal);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(form.isVisible());
    // There is one Load only: reaching a control through its ui pointer after Unload does not load
    // the window again, unlike a call to Control by name.
    EXPECT_EQ(form.log, QStringList({"Load", "Activate", "Unload", "after Unload"}));
}

TEST(FormUnload, FormUnloadMayCancel)
{
    ScriptedUser user;
    SampleForm form;
    int cancel = 1;
    form.onUnload = [&](int& Cancel) { Cancel = cancel; };
    // With cancel at 1 the first Unload is refused and the window stays loaded. At 0 the second
    // goes through, which also lets Show return.
    user.onModal([&](Form& f) {
        f.Unload();
        EXPECT_TRUE(f.IsLoaded());
        cancel = 0;
        f.Unload();
    });
    form.Show(vbModal);
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
}

TEST(FormActivate, RunsOnShowAndAgainAfterEachModalChildCloses)
{
    ScriptedUser user;
    SampleForm parent;
    SampleForm child(QStringLiteral("frmChild"));
    parent.EnsureLoaded();
    parent.ui.cmdSave->Click = [&] {
        child.Show(vbModal);
        parent.log << "child closed";
    };
    int activationsWhenChildClosed = -1;
    // The count is taken by a click inside the script, before the window unloads. The expected 3
    // is one for the first showing and one for each of the two closed children.
    parent.ui.cmdVerify->Click = [&] { activationsWhenChildClosed = parent.activations; };
    user.onModal("frmSample", [&](Form& f) {
        ScriptedUser::click(f, "cmdSave");
        ScriptedUser::click(f, "cmdSave");
        ScriptedUser::click(f, "cmdVerify");
        f.Unload();
    });
    // One script serves one showing, so the child that is opened twice needs two.
    user.onModal("frmChild", [](Form& f) { f.Unload(); });
    user.onModal("frmChild", [](Form& f) { f.Unload(); });
    parent.Show(vbModal);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_EQ(activationsWhenChildClosed, 3);
    EXPECT_EQ(child.activations, 2);
    // The second Activate stands before "child closed": the parent is activated again before the
    // child's Show returns to the click handler.
    EXPECT_EQ(parent.log.mid(0, 4), QStringList({"Load", "Activate", "Activate", "child closed"}));
}

TEST(FormPointer, TheWindowsPointerIsAssigned)
{
    SampleForm form;
    // Set twice but reset once below. The pointer is a plain value, so the number of calls must
    // not matter.
    form.setMousePointer(vbHourglass);
    form.setMousePointer(vbHourglass);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    form.setMousePointer(vbDefault);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form.MousePointer(), vbDefault);
}

TEST(FormPicture, PictureOfAWindowOffscreen)
{
    SampleForm form;
    form.EnsureLoaded();
    form.setCaption("Sample Result");
    form.ui.txtAccNum->setText("S-100");
    form.ui.grdEntry->setCols(3);
    form.ui.grdEntry->setRows(1);
    // Tabs separate the columns, so the leading one leaves column 0 empty and puts the values in
    // columns 1 and 2, under the headings set in row 0.
    form.ui.grdEntry->AddItem("\tGlucose\t5.5");
    form.ui.grdEntry->setTextMatrix(0, 1, "Exam");
    form.ui.grdEntry->setTextMatrix(0, 2, "Result");
    form.ui.cboMethod->AddItem("Manual");
    form.ui.cboMethod->setListIndex(0);
    form.show();
    const QImage picture = form.Picture();
    ASSERT_FALSE(picture.isNull());
    // The picture is measured in device pixels: with a ratio of 2, a window of 400 by 300 gives
    // 800 by 600.
    EXPECT_EQ(picture.size(), form.size() * picture.devicePixelRatio());
    const QString file = QStringLiteral(QM_BUILD_DIR "/forms-sample.png");
    EXPECT_TRUE(picture.save(file));
    // Not blank: the controls were drawn.
    QSet<QRgb> colours;
    // Looks at every third pixel both ways, about a ninth of them, which is enough to tell drawn
    // controls from a plain fill with its single colour.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
}
