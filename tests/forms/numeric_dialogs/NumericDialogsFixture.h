#pragma once
// The numeric subsystem's two dialogs on the demo database: a fresh database folder and the
// entry class on it (EntryFixture.h), the shared dialogs made anew for each test, and a scripted
// user working in them.
#include "entry/EntryFixture.h"

#include "forms/numeric/NumericDialogs.h"
#include "forms/numeric/frmCompute.h"
#include "forms/numeric/frmSearchInstrument.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace numericdialogs::test {

using qm::forms::Form;
using qm::forms::ScriptedUser;

class NumericDialogTest : public entry::test::EntryTest {
protected:
    void SetUp() override
    {
        build();
        ReleaseNumericDialogs();
    }
    void TearDown() override
    {
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join(QStringLiteral("; ")).toStdString();
        ReleaseNumericDialogs();
        EntryTest::TearDown();
    }

    static void activate(Form& f) { QApplication::setActiveWindow(&f); }
    void expect(const QString& name, std::function<void(Form&)> action)
    {
        user.onModal(name, [action = std::move(action)](Form& f) {
            activate(f);
            action(f);
        });
    }
    static qm::forms::TextBox& box(Form& f, const char* name)
    {
        return f.Control<qm::forms::TextBox>(QString::fromLatin1(name));
    }
    static bool clickIn(Form& f, const char* name)
    {
        activate(f);
        return ScriptedUser::click(f, QString::fromLatin1(name));
    }
    // Gives the control the focus, types `text` after what it holds and presses Enter.
    static void typeAndEnter(Form& f, const char* control, const QString& text = {})
    {
        activate(f);
        ASSERT_TRUE(ScriptedUser::type(f, QString::fromLatin1(control), text));
        QTest::keyClick(&f.Control(QString::fromLatin1(control)), Qt::Key_Return);
        ScriptedUser::settle();
        activate(f);
    }
    static QString focused(Form& f)
    {
        QWidget* w = f.ActiveControl();
        return w ? w->objectName() : QString();
    }
    // The prompts of the messages shown since the last call.
    QStringList newMessages()
    {
        QStringList out;
        const auto all = user.messages();
        for (std::size_t i = m_seen; i < all.size(); ++i)
            out << all[i].prompt;
        m_seen = all.size();
        return out;
    }
    int lastIcon() const { return user.messages().empty() ? -1 : user.messages().back().icon; }

    ScriptedUser user;

private:
    std::size_t m_seen = 0;
};

} // namespace numericdialogs::test
