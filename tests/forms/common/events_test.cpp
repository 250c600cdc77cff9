// The template's small form events on the test window: the sample-number check, Enter moving
// on, the apostrophe filter, the remarks box and the entry-time pickers' check.
#include "TemplateFixture.h"

#include "platform/forms/DTPicker.h"
#include "platform/forms/Units.h"

#include <QApplication>

using namespace forms_common::test;
using namespace qm::forms;
using qm::rt::Date;

namespace {

// Each test copies the default template, changes the settings it is about, opens a window on it
// and drives the real widgets through ScriptedUser, then checks where the focus landed and which
// messages appeared. Settings have to be in the template before open(t), since the window is built
// from it. ScriptedUser::type with an empty text serves as a plain move of the focus to a box.
// ScriptedUser::settle() follows most key presses and clicks, so that pending events are handled
// before focus and messages are read.
class EventsTest : public TemplateTest {};

TEST_F(EventsTest, AnEmptySampleNumberKeepsTheFocusWithTheWindowsMessage)
{
    struct Case {
        SampleNumberCheck check;
        const char* typed;
        const char* message; // none: no message
        const char* focus;   // where the focus is after the Tab
    };
    // Two spaces count as empty just as no text does. With a number typed, the focus goes to the
    // picker the check names, here dtReportDate; with nullptr it takes the ordinary next stop,
    // dtSubmitted. A default check lets even an empty box go without a message.
    const Case cases[] = {
        {{"txtAccNum", kSampleNumberMessage, "dtSubmitted"}, "  ", kSampleNumberMessage, "txtAccNum"},
        {{"txtAccNum", kAccessionNumberMessage, "dtSubmitted"}, "", kAccessionNumberMessage, "txtAccNum"},
        {{"txtAccNum", kSampleNumberMessage, "dtReportDate"}, "S-1", nullptr, "dtReportDate"},
        {{"txtAccNum", kSampleNumberMessage, nullptr}, "S-1", nullptr, "dtSubmitted"},
        {{}, "", nullptr, "dtSubmitted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        ResultTemplate t = TestResultForm::defaultTemplate();
        t.sampleNumber = c.check;
        TestResultForm& w = open(t);
        // Clears whatever the window opened with, so the box holds exactly the case's text.
        w.ui.txtAccNum->setText(QString());
        ScriptedUser user;
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QLatin1String(c.typed)));
        ScriptedUser::pressKey(w, Qt::Key_Tab);
        ScriptedUser::settle();
        const auto messages = user.messages();
        // Has to be an ASSERT: messages[0] below would read past the end if the message never
        // came.
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages[0].prompt, QLatin1String(c.message));
            EXPECT_EQ(messages[0].title, "Incomplete Data");
            EXPECT_EQ(messages[0].icon, vbInformation);
        }
        ASSERT_TRUE(QApplication::focusWidget());
        // The focus may sit on an editor inside a picker, so ControlBase::of first finds the
        // control it belongs to, whose name the case gives.
        EXPECT_EQ(ControlBase::of(QApplication::focusWidget())->asWidget()->objectName(), QLatin1String(c.focus));
    }
}

TEST_F(EventsTest, EnterInTheSampleNumberBoxRunsTheCheckWhereTheWindowSaysSo)
{
    ResultTemplate t = TestResultForm::defaultTemplate();
    t.sampleNumber.enter = SampleEnter::Check;
    TestResultForm& w = open(t);
    w.ui.txtAccNum->setText(QString());
    ScriptedUser user;
    w.ui.txtAccNum->setFocus();
    ScriptedUser::pressKey(w, Qt::Key_Return);
    ScriptedUser::settle();
    // One message and the focus still in the box: with SampleEnter::Check, Enter on an empty
    // number runs the check without leaving.
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.ui.txtAccNum);
    ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S-7"));
    ScriptedUser::pressKey(w, Qt::Key_Return);
    ScriptedUser::settle();
    // The same ScriptedUser is still collecting, so a count of 1 means the second Enter added no
    // message.
    EXPECT_EQ(user.messages().size(), 1u);
    EXPECT_TRUE(w.ui.dtSubmitted->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.ui.dtSubmitted);
}

TEST_F(EventsTest, EnterInAPickerOrANamedBoxMovesOnAsATab)
{
    ResultTemplate t = TestResultForm::defaultTemplate();
    // Only TxtMethod is named here; the two pickers below move on under the default template's own
    // setting for pickers.
    t.enterMovesOn = {{"TxtMethod"}};
    TestResultForm& w = open(t);
    const std::pair<QWidget*, QWidget*> moves[] = {{w.ui.dtSubmitted, w.ui.dtSubmittedTime},
                                                   {w.ui.dtReportTime, w.ui.TxtMethod},
                                                   {w.ui.TxtMethod, w.ui.txtRemarks}};
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(ControlBase::of(QApplication::focusWidget())->asWidget(), to);
    }
}

TEST_F(EventsTest, AnApostropheArrivesAsABackQuoteInEveryBox)
{
    TestResultForm& w = open();
    ScriptedUser::type(w, QStringLiteral("TxtMethod"), QStringLiteral("O'Brien's"));
    ScriptedUser::type(w, QStringLiteral("txtRemarks"), QStringLiteral("it's"));
    EXPECT_EQ(w.ui.TxtMethod->Text(), "O`Brien`s");
    EXPECT_EQ(w.ui.txtRemarks->Text(), "it`s");

    ResultTemplate t = TestResultForm::defaultTemplate();
    // With the filter off the apostrophe must stay as typed, which shows that the replacement
    // above comes from the template setting and not from the text box itself.
    t.apostropheFilter = false;
    TestResultForm& plain = open(t);
    ScriptedUser::type(plain, QStringLiteral("TxtMethod"), QStringLiteral("O'Brien"));
    EXPECT_EQ(plain.ui.TxtMethod->Text(), "O'Brien");
}

TEST_F(EventsTest, TheRemarksBoxGrowsWhileItHasTheFocus)
{
    TestResultForm& w = open();
    ScriptedUser::type(w, QStringLiteral("txtRemarks"), QString());
    // Sizes are in twips, 1440 to the inch: at 96 dots per inch 2000 twips is about 133 pixels,
    // and the 315 expected after the focus leaves is 21.
    EXPECT_EQ(w.ui.txtRemarks->height(), twipsToPixels(2000));
    ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString());
    EXPECT_EQ(w.ui.txtRemarks->height(), twipsToPixels(315));
}

TEST_F(EventsTest, AnEntryTimeLeftAtTheReportedMomentIsRefused)
{
    ResultTemplate t = TestResultForm::defaultTemplate();
    // Switches the sample-number check off, so the single message counted below can only come from
    // the pickers' check.
    t.sampleNumber = {};
    t.pickerChecks = PickerChecks::AgainstReport;
    TestResultForm& w = open(t);
    // The reported date and a time on day 0 add up to the reported moment.
    w.ui.dtReportDate->setValue(Date::fromParts(2026, 12, 21));
    // Half a day is noon. Added to the reported date it gives noon on that day, the very value
    // dtSubmittedTime receives next.
    w.ui.dtReportTime->setValue(Date{0.5});
    w.ui.dtSubmittedTime->setValue(Date::fromParts(2026, 12, 21, 12, 0, 0));
    ScriptedUser user;
    // The first call enters the picker and the second tries to leave it. The refusal makes one of
    // them return false, so the two are joined and the result must be false.
    ASSERT_FALSE(ScriptedUser::type(w, QStringLiteral("dtSubmittedTime"), QString()) &&
                 ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, "Please input the sample submitted time.");
    EXPECT_EQ(user.messages()[0].title, "Message");
    EXPECT_TRUE(w.ui.dtSubmittedTime->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == w.ui.dtSubmittedTime);

    // Nine o'clock differs from the reported noon, so the picker now lets the focus go and the
    // message count stays at 1.
    w.ui.dtSubmittedTime->setValue(Date::fromParts(2026, 12, 21, 9, 0, 0));
    EXPECT_TRUE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
    EXPECT_EQ(user.messages().size(), 1u);
}

} // namespace

namespace {

// Gives the control that owns the focused widget, so a picker's inner editor compares equal to the
// picker. A widget outside any control is returned as it is, and null means nothing has the focus.
QWidget* focused()
{
    QWidget* w = QApplication::focusWidget();
    ControlBase* c = w ? ControlBase::of(w) : nullptr;
    return c ? c->asWidget() : w;
}

// The control after `from` in the window's tab order, as a Tab would reach it.
QWidget* nextInTabOrder(Form& w, QWidget* from)
{
    const QList<QWidget*> order = w.TabOrder();
    const qsizetype i = order.indexOf(from);
    // Wraps from the last control to the first: with 5 controls, index 4 gives (4 + 1) % 5 = 0. A
    // control missing from the order gives nullptr, and hidden or disabled ones are not skipped.
    return i < 0 ? nullptr : order[(i + 1) % order.size()];
}

TEST_F(EventsTest, EnterMovesOnWhereTheTemplateSaysByKeyDownOrKeyPress)
{
    ResultTemplate t = TestResultForm::defaultTemplate();
    t.sampleNumber.enter = SampleEnter::Check;
    // "txtResult" names a whole control array, and the cases below expect it to cover both
    // txtResult_0 and txtResult_1.
    t.enterMovesOn = {{"TxtMethod"}, {"txtDoctorName", EnterMove::KeyPress}, {"txtResult"}, {"cboList", EnterMove::KeyPress}};
    // With Listed, only pickers named in enterPickers move on, so Enter in dtSubmittedTime must
    // leave the focus there.
    t.pickersEnter = PickerEnter::Listed;
    t.enterPickers = {QStringLiteral("dtSubmitted"), QStringLiteral("dtFinishedTime")};
    TestResultForm& w = open(t);
    struct Case {
        const char* name;
        const char* from;
        const char* to; // nullptr: the next control in tab order; "" : the focus stays
    };
    const Case cases[] = {
        {"key-down box", "TxtMethod", nullptr},
        {"key-press box", "txtDoctorName", nullptr},
        {"control-array element", "txtResult_0", "txtResult_1"},
        {"last element of the array", "txtResult_1", "cboList"},
        {"pick list", "cboList", "txtLast"},
        {"listed picker", "dtSubmitted", "dtSubmittedTime"},
        {"listed time picker", "dtFinishedTime", nullptr},
        {"unlisted picker", "dtSubmittedTime", ""},
        {"box the template does not name", "txtLast", ""},
        {"filled sample-number box", "txtAccNum", "dtSubmitted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget& from = w.Control(QLatin1String(c.from));
        ASSERT_TRUE(ScriptedUser::type(w, QLatin1String(c.from), QString()));
        ScriptedUser::settle();
        ASSERT_EQ(focused(), &from);
        // Tests the pointer before the character: nullptr asks for the next control in tab order,
        // a name for that control, and "" (first character zero) for the starting control itself.
        QWidget* expected = !c.to ? nextInTabOrder(w, &from) : *c.to ? &w.Control(QLatin1String(c.to)) : &from;
        // A new user for each case, so a message from one cannot be counted in the next.
        ScriptedUser user;
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(focused(), expected) << (focused() ? focused()->objectName().toStdString() : "none");
        EXPECT_TRUE(user.messages().empty());
    }
    // Enter taken by a key-press box inserts nothing.
    EXPECT_EQ(w.ui.txtDoctorName->Text(), "");

    // An empty sample number: the check's message, and the focus stays.
    w.ui.txtAccNum->setText(QString());
    ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QString()));
    ScriptedUser user;
    ScriptedUser::pressKey(w, Qt::Key_Return);
    ScriptedUser::settle();
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, kSampleNumberMessage);
    EXPECT_EQ(focused(), w.ui.txtAccNum);
}

TEST_F(EventsTest, TheSampleNumberMovesOnToItsPickerOnlyByTabOrEnter)
{
    ResultTemplate t = TestResultForm::defaultTemplate();
    t.sampleNumber.enter = SampleEnter::Tab;
    TestResultForm& w = open(t);
    struct Case {
        const char* name;
        std::function<void()> leave;
        QWidget* expected;
    };
    // The click is the contrast: it must land on TxtMethod and not be redirected to dtSubmitted,
    // where Tab and Enter go.
    const Case cases[] = {
        {"a click", [&] { ScriptedUser::click(w, QStringLiteral("TxtMethod")); }, w.ui.TxtMethod},
        {"Tab", [&] { ScriptedUser::pressKey(w, Qt::Key_Tab); }, w.ui.dtSubmitted},
        {"Enter", [&] { ScriptedUser::pressKey(w, Qt::Key_Return); }, w.ui.dtSubmitted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by the cases, so each one first brings the focus back to the
        // sample-number box.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QString()));
        ScriptedUser::settle();
        // Passing the focus to the picker must not change its date, so the value is compared
        // before and after.
        const qm::rt::Date before = w.ui.dtSubmitted->Value();
        c.leave();
        ScriptedUser::settle();
        EXPECT_EQ(focused(), c.expected);
        EXPECT_EQ(w.ui.dtSubmitted->Value(), before);
    }
}

TEST_F(EventsTest, ExitAndEscapeCloseWithoutTheSampleNumberCheck)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Exit");
        ResultTemplate t = TestResultForm::defaultTemplate();
        t.exitOnEscape = true;
        TestResultForm& w = open(t);
        // An empty number is what would raise the message on an ordinary exit from the box, so
        // silence below shows that closing skipped the check.
        w.ui.txtAccNum->setText(QString());
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QString()));
        ScriptedUser::settle();
        ScriptedUser user;
        if (escape)
            ScriptedUser::pressKey(w, Qt::Key_Escape);
        else
            ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdExam")));
        ScriptedUser::settle();
        EXPECT_TRUE(user.messages().empty());
        // The window object is still there after closing, so its state can be read; each pass
        // opens another one.
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_TRUE(w.log.isEmpty());
    }
    // Without the setting Esc means nothing.
    TestResultForm& w = open();
    ScriptedUser::pressKey(w, Qt::Key_Escape);
    ScriptedUser::settle();
    EXPECT_TRUE(w.IsLoaded());
}

} // namespace
