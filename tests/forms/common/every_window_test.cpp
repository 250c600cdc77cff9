// What every registered result window promises, tried on the demo request that opens it, with real
// mouse and key events on its real widgets: the focus out of the sample-number box goes where the
// user sent it, a key with Alt or Ctrl types no letter, the host's rights hold, Esc closes the
// windows that have a cancel button, and a failed save says so and keeps what was typed.
#include "support/ResultWindowTest.h"

#include "entry/Dispatch.h"
#include "forms/common/ResultForm.h"
#include "platform/forms/Control.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/TextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using forms_support::test::ResultWindowTest;
using qm::forms::DTPicker;
using qm::forms::Form;
using qm::forms::ScriptedUser;
using qm::forms::TextBox;

// Windows that no format code opens but a chooser does: the chooser's requests open them by name.
const std::map<QString, QString> kChosenIn = {{QStringLiteral("frmPapsmear"), QStringLiteral("frmBethesda")}};

// The windows of the subsystems whose Exit button is the cancel button.
const QStringList kEscapeCloses = {QStringLiteral("frmWithCutOff"), QStringLiteral("frmMyCustom"),
                                   QStringLiteral("frmExecutive"),  QStringLiteral("frmPanel"),
                                   QStringLiteral("frmNormalRange"), QStringLiteral("frmANAPanel")};

struct WindowInfo {
    QString name;
    QString sampleBox;  // empty: the window has none
    QString nextPicker; // empty: the focus simply moves on
};

std::vector<WindowInfo> ResultWindows()
{
    std::vector<WindowInfo> out;
    for (const QString& name : qm::com::RegisteredNames()) {
        if (!name.startsWith(QLatin1String("frm")))
            continue;
        std::unique_ptr<QObject> object = qm::com::CreateObject(name);
        if (const auto* w = dynamic_cast<const ResultForm*>(object.get())) {
            const SampleNumberCheck& s = w->Template().sampleNumber;
            out.push_back({name, QLatin1String(s.box), QLatin1String(s.nextPicker)});
        }
    }
    std::sort(out.begin(), out.end(), [](const WindowInfo& a, const WindowInfo& b) { return a.name < b.name; });
    return out;
}

std::vector<WindowInfo> WindowsWithSampleBox()
{
    std::vector<WindowInfo> out;
    for (const WindowInfo& w : ResultWindows())
        if (!w.sampleBox.isEmpty())
            out.push_back(w);
    return out;
}

std::string NameOf(const testing::TestParamInfo<WindowInfo>& info) { return info.param.name.toStdString(); }
void PrintTo(const WindowInfo& w, std::ostream* os) { *os << w.name.toStdString(); }

// How the host opens a demo request.
struct Opening {
    QString request;
    int resultIndex = 0;
    std::optional<QString> examId;
    std::optional<QString> windowName;
};

QWidget* focused() { return QApplication::focusWidget(); }
// The control of ours that `w` belongs to (a picker's inner editor is the picker).
QWidget* controlOf(QWidget* w)
{
    qm::forms::ControlBase* c = w ? qm::forms::ControlBase::of(w) : nullptr;
    return c ? c->asWidget() : w;
}
std::string nameOf(QWidget* w) { return w ? controlOf(w)->objectName().toStdString() : std::string("no focus"); }

// Where a person's pointer presses a widget.
void press(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

class EveryWindowTest : public ResultWindowTest, public testing::WithParamInterface<WindowInfo> {
protected:
    void SetUp() override
    {
        QFile fixture(QStringLiteral(QM_TEST_DIR "/forms/common/every_window.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        buildSignedIn({QString::fromUtf8(fixture.readAll())});
    }

    // The first demo request the window serves, as the host's demo list opens it.
    Opening openingOf(const QString& window)
    {
        const auto chooser = kChosenIn.find(window);
        const QString wanted = chooser == kChosenIn.end() ? window : chooser->second;
        auto rs = cn().Execute(QStringLiteral(
            "SELECT r.RequestNum, e.FormType, e.ValueType, h.ResultIndex, h.ExamID, h.WindowName "
            "FROM tbLabRequest r JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
            "LEFT JOIN tbHostDemoRequest h ON h.RequestNum = r.RequestNum ORDER BY r.RequestNum"));
        std::optional<Opening> found;
        for (; !found && !rs->EOF_(); rs->MoveNext()) {
            Opening o{qm::rt::TextOf(rs->Fields(0))};
            if (!rs->Fields(3).isNull())
                o.resultIndex = qm::rt::CInt(rs->Fields(3));
            if (!rs->Fields(4).isNull())
                o.examId = qm::rt::TextOf(rs->Fields(4));
            if (!rs->Fields(5).isNull())
                o.windowName = qm::rt::TextOf(rs->Fields(5));
            const QString opens = o.windowName ? *o.windowName
                                               : DispatchWindow(qm::rt::TextOf(rs->Fields(1)),
                                                                qm::rt::TextOf(rs->Fields(2)), o.resultIndex);
            if (opens.compare(wanted, Qt::CaseInsensitive) == 0)
                found = o;
        }
        rs->Close();
        if (found && chooser != kChosenIn.end())
            found->windowName = window;
        EXPECT_TRUE(found) << "no demo request opens " << window.toStdString();
        return found.value_or(Opening{});
    }

    // Opens the window on its demo request; `work` runs in it, shown and active. Returns whether
    // the window was still open after `work`.
    bool inWindow(const std::function<void(Form&)>& work)
    {
        const Opening o = openingOf(GetParam().name);
        if (o.request.isEmpty())
            return false;
        bool stayed = false;
        user.reset();
        user = std::make_unique<ScriptedUser>();
        user->onModal(GetParam().name, [&](Form& f) {
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            work(f);
            ScriptedUser::settle();
            stayed = f.IsLoaded() && f.isVisible();
            if (stayed)
                f.Unload();
        });
        if (signs)
            signAndPrint(*user); // where a save goes through after all
        if (o.examId)
            entry->Get_ExamID(*o.examId);
        if (o.windowName)
            entry->Show_ResultWindow(o.request, *o.windowName);
        else
            entry->Show_ResultEntry(o.request, o.resultIndex);
        EXPECT_TRUE(user->failures().isEmpty()) << user->failures().join(QLatin1Char('\n')).toStdString();
        return stayed;
    }

    // Whether the window shows its sample-number box (one keeps it hidden: nothing to click).
    bool sampleBoxShown(Form& f) const { return f.Control(GetParam().sampleBox).isVisible(); }

    // The sample-number box with the focus and a number in it, put there by a click.
    TextBox& sampleBoxReady(Form& f)
    {
        auto& box = f.Control<TextBox>(GetParam().sampleBox);
        press(&box);
        ScriptedUser::settle();
        if (qm::rt::Trim(box.Text()).isEmpty())
            QTest::keyClicks(focused(), QStringLiteral("S-4417"));
        return box;
    }

    // A text box other than the sample-number box, where a result is typed.
    static TextBox* resultBox(Form& f, const QWidget* sampleBox)
    {
        for (QWidget* w : f.TabOrder())
            if (auto* box = dynamic_cast<TextBox*>(w); box && box != sampleBox && !box->isReadOnly())
                return box;
        return nullptr;
    }

    // The first saving button the rights check left on: Save, else Verify, else Print.
    static QAbstractButton* savingButton(Form& f)
    {
        for (const char* name : {"cmdSave", "cmdVerify", "cmdPrint"})
            if (auto& b = f.Control<QAbstractButton>(QLatin1String(name)); b.isEnabled())
                return &b;
        return nullptr;
    }
    static std::vector<bool> savingButtonsEnabled(Form& f)
    {
        std::vector<bool> out;
        for (const char* name : {"cmdSave", "cmdVerify", "cmdPrint"})
            out.push_back(f.Control(QLatin1String(name)).isEnabled());
        return out;
    }

    QWidget* picker(Form& f) const
    {
        const QString name = GetParam().nextPicker;
        return !name.isEmpty() && f.HasControl(name) ? &f.Control(name) : nullptr;
    }

    bool messageShown(const QString& start) const
    {
        for (const auto& m : user->messages())
            if (m.prompt.startsWith(start))
                return true;
        return false;
    }

    std::string messagesShown() const
    {
        QStringList out;
        for (const auto& m : user->messages())
            out << m.prompt;
        return out.join(QLatin1Char('\n')).toStdString();
    }

    std::unique_ptr<ScriptedUser> user; // anew for each opening
    bool signs = false;
};

// ---- the sample-number box, left with the pointer, the keys and an access key ------------------

class SampleBoxTest : public EveryWindowTest {};

TEST_P(SampleBoxTest, ThePointerAnArrowAndAnAccessKeyLeaveTheFocusWhereTheUserSentIt)
{
    signs = true;
    inWindow([&](Form& f) {
        if (!sampleBoxShown(f))
            return;
        TextBox& box = sampleBoxReady(f);
        ASSERT_EQ(controlOf(focused()), &box) << nameOf(focused());
        TextBox* result = resultBox(f, &box);
        ASSERT_NE(result, nullptr);

        press(result);
        ScriptedUser::settle();
        EXPECT_EQ(controlOf(focused()), result) << "a click went to " << nameOf(focused()) << ", not " << nameOf(result);
        QTest::keyClicks(focused(), QStringLiteral("35.2"));
        EXPECT_TRUE(result->Text().contains(QLatin1String("35.2")));

        press(&box);
        ScriptedUser::settle();
        ASSERT_EQ(controlOf(focused()), &box);
        QTest::keyClick(&box, Qt::Key_Down);
        ScriptedUser::settle();
        EXPECT_TRUE(controlOf(focused()) != picker(f) || !picker(f)) << "the Down key";
        QTest::keyClick(focused(), Qt::Key_Up);
        ScriptedUser::settle();
        EXPECT_TRUE(controlOf(focused()) != picker(f) || !picker(f)) << "the Up key";

        // A saving button's access key, on a save that fails: the focus goes to no picker on the way.
        press(&box);
        ScriptedUser::settle();
        exec(QStringLiteral("UPDATE tbSaveFault SET Fails = 1"));
        QAbstractButton* save = savingButton(f);
        ASSERT_NE(save, nullptr);
        const QChar key = save->text().at(save->text().indexOf(QLatin1Char('&')) + 1).toUpper();
        QTest::keyClick(&box, Qt::Key(key.unicode()), Qt::AltModifier);
        // The access key presses its button as a click shown on screen: after a moment.
        EXPECT_TRUE(QTest::qWaitFor([&] { return messageShown(QStringLiteral("Data was not saved!")); }, 2000))
            << messagesShown();
        EXPECT_TRUE(controlOf(focused()) != picker(f) || !picker(f)) << "the access key";
    });
}

TEST_P(SampleBoxTest, TabAndEnterMoveOnToTheNextPicker)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Enter");
        inWindow([&](Form& f) {
            if (!sampleBoxShown(f))
                return;
            TextBox& box = sampleBoxReady(f);
            QTest::keyClick(&box, key);
            ScriptedUser::settle();
            QWidget* next = picker(f);
            if (key == Qt::Key_Tab && next && next->isVisible())
                EXPECT_EQ(controlOf(focused()), next) << nameOf(focused());
            else if (next && next->isVisible())
                EXPECT_NE(dynamic_cast<DTPicker*>(controlOf(focused())), nullptr) << nameOf(focused());
            else
                EXPECT_NE(focused(), &box);
        });
    }
}

TEST_P(SampleBoxTest, AltOrCtrlWithALetterTypesNothing)
{
    inWindow([&](Form& f) {
        if (!sampleBoxShown(f))
            return;
        TextBox& box = sampleBoxReady(f);
        TextBox* result = resultBox(f, &box);
        ASSERT_NE(result, nullptr);
        press(result);
        ScriptedUser::settle();
        const QString before = result->Text();
        // Alt+P over the disabled Verify-Save-Print button, and keys that are no access key.
        f.Control(QStringLiteral("cmdPrint")).setEnabled(false);
        using Chord = std::pair<Qt::Key, Qt::KeyboardModifiers>;
        for (const auto& [key, mods] : {Chord{Qt::Key_P, Qt::AltModifier}, Chord{Qt::Key_Q, Qt::AltModifier},
                                        Chord{Qt::Key_K, Qt::ControlModifier},
                                        Chord{Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier}}) {
            QTest::keyClick(focused(), key, mods);
            ScriptedUser::settle();
        }
        EXPECT_EQ(result->Text(), before) << result->objectName().toStdString();
        EXPECT_TRUE(f.IsLoaded());
    });
}

// The sample number left empty and a saving button pressed: the message. On a desktop the button
// comes up while the message is shown, and that release never reaches the window; once the number
// is typed, the next click saves.
TEST_P(SampleBoxTest, AfterTheEmptySampleNumbersMessageTheNextClickSaves)
{
    signs = true;
    const bool stayed = inWindow([&](Form& f) {
        if (!sampleBoxShown(f))
            return;
        auto& box = f.Control<TextBox>(GetParam().sampleBox);
        press(&box);
        box.setText(QString());
        QAbstractButton* save = savingButton(f);
        ASSERT_NE(save, nullptr);
        QTest::mousePress(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
        ScriptedUser::settle();
        ASSERT_TRUE(messageShown(QLatin1String("You have to fill-in"))) << messagesShown();
        EXPECT_EQ(controlOf(focused()), &box);
        QTest::keyClicks(focused(), QStringLiteral("S-4417"));
        press(save);
    });
    EXPECT_FALSE(stayed && user->messages().size() == 1) << "the second click did nothing and said nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, SampleBoxTest, testing::ValuesIn(WindowsWithSampleBox()), NameOf);

// ---- what every result window promises ---------------------------------------------------------

class PromiseTest : public EveryWindowTest {};

TEST_P(PromiseTest, WithoutCanVerifyVerifyAndPrintAreOff)
{
    entry->setProperty("CanVerify", false);
    inWindow([&](Form& f) {
        EXPECT_FALSE(f.Control(QStringLiteral("cmdVerify")).isEnabled());
        EXPECT_FALSE(f.Control(QStringLiteral("cmdPrint")).isEnabled());
    });
}

TEST_P(PromiseTest, AClerkCannotSignOff)
{
    entry->setProperty("Clerk", true);
    inWindow([&](Form& f) { EXPECT_FALSE(f.Control(QStringLiteral("fraMedTech")).isEnabled()); });
}

TEST_P(PromiseTest, EscClosesTheWindowsWithACancelButtonOnly)
{
    const bool closes = kEscapeCloses.contains(GetParam().name);
    const bool stayed = inWindow([&](Form&) {
        QTest::keyClick(focused(), Qt::Key_Escape);
        ScriptedUser::settle();
    });
    EXPECT_EQ(stayed, !closes);
    EXPECT_TRUE(user->messages().empty());
}

TEST_P(PromiseTest, AFailedSaveSaysSoAndKeepsTheWindowAndTheTyping)
{
    signs = true;
    exec(QStringLiteral("UPDATE tbSaveFault SET Fails = 1"));
    const QString request = openingOf(GetParam().name).request;
    const QStringList logbook = column(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?"), {request});
    QString typed;
    const bool stayed = inWindow([&](Form& f) {
        QWidget* sample = GetParam().sampleBox.isEmpty() || !sampleBoxShown(f) ? nullptr : &sampleBoxReady(f);
        TextBox* box = sample ? static_cast<TextBox*>(sample) : resultBox(f, nullptr);
        if (box && !sample) {
            press(box);
            QTest::keyClicks(focused(), QStringLiteral("7"));
        }
        if (box)
            typed = box->Text();
        EXPECT_TRUE(!box || !typed.isEmpty());
        QAbstractButton* save = savingButton(f);
        ASSERT_NE(save, nullptr);
        const std::vector<bool> before = savingButtonsEnabled(f);
        press(save);
        ScriptedUser::settle();
        if (box)
            EXPECT_EQ(box->Text(), typed);
        EXPECT_EQ(savingButtonsEnabled(f), before);
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(messageShown(QStringLiteral("Data was not saved!"))) << messagesShown();
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?"), {request}), logbook);
}

// A press of Save, Verify or Print either saves (the window closes) or says why it did not: on the
// request as the demo holds it, and once more after a save, when the window opens on a saved result.
TEST_P(PromiseTest, ASavingButtonSavesOrSaysWhy)
{
    signs = true;
    const auto pressEach = [&] {
        for (const char* name : {"cmdSave", "cmdVerify", "cmdPrint"}) {
            SCOPED_TRACE(name);
            bool pressed = false;
            const bool stayed = inWindow([&](Form& f) {
                auto& button = f.Control<QAbstractButton>(QLatin1String(name));
                if (!button.isEnabled())
                    return;
                pressed = true;
                press(&button);
            });
            if (pressed && stayed)
                EXPECT_FALSE(user->messages().empty()) << "the window stayed and said nothing";
        }
    };
    {
        SCOPED_TRACE("as the request was");
        pressEach();
    }
    inWindow([&](Form& f) {
        if (!GetParam().sampleBox.isEmpty() && sampleBoxShown(f))
            sampleBoxReady(f);
        if (QAbstractButton* save = savingButton(f))
            press(save);
    });
    SCOPED_TRACE("opened again");
    pressEach();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, PromiseTest, testing::ValuesIn(ResultWindows()), NameOf);

} // namespace
