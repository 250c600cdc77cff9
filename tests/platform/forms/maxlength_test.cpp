// MaxLength of the text boxes: what the database column behind a box holds is all it takes.
// Typing past it is refused key by key; a paste longer than the room left shows one message and
// inserts nothing; a paste that fits goes in.
#include "platform/forms/LengthLimit.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <type_traits>

using namespace qm::forms;

namespace {

// One kind of box behind the same few calls.
struct Box {
    std::unique_ptr<QWidget> widget;
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
    std::function<void(int start, int length)> select;

    QWidget* keys() const { return widget->focusProxy() ? widget->focusProxy() : widget.get(); }
    void focus() const
    {
        widget->show();
        QApplication::setActiveWindow(widget.get());
        widget->setFocus();
    }
    void type(const QString& text) const
    {
        for (const QChar c : text)
            QTest::keyClick(keys(), c.toLatin1());
    }
    void paste(const QString& text) const
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
    }
};

template <class T>
Box boxOf(int maxLength, bool multiLine = false)
{
    auto w = std::make_unique<T>();
    T* p = w.get();
    if constexpr (std::is_same_v<T, TextBox>)
        p->setMultiLine(multiLine);
    p->setMaxLength(maxLength);
    return {std::move(w), [p] { return p->Text(); }, [p](const QString& t) { p->setText(t); },
            [p](int start, int length) {
                p->setSelStart(start);
                p->setSelLength(length);
            }};
}

struct Kind {
    const char* name;
    std::function<Box(int maxLength)> make;

    // A shown box holding `text`, with the focus and the given selection.
    Box open(int maxLength, const QString& text, int selStart, int selLength = 0) const
    {
        Box box = make(maxLength);
        box.setText(text);
        box.focus();
        box.select(selStart, selLength);
        return box;
    }
};

const Kind kKinds[] = {
    {"text box", [](int n) { return boxOf<TextBox>(n); }},
    {"multi-line text box", [](int n) { return boxOf<TextBox>(n, true); }},
    {"rich text box", [](int n) { return boxOf<RichTextBox>(n); }},
};

QString megabyteWithoutBlanks()
{
    QString text;
    text.reserve(1 << 20);
    for (int i = 0; i < (1 << 20); ++i)
        text += QChar(u'A' + i % 26);
    return text;
}

} // namespace

TEST(MaxLength, TypingPastTheMaximumIsRefused)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ScriptedUser user;
        Box box = kind.open(10, "12345", 5);
        box.type("67890AB");
        EXPECT_EQ(box.text(), "1234567890");
        // Typed over a selection, a key replaces it and fits again.
        box.select(0, 1);
        box.type("x");
        EXPECT_EQ(box.text(), "x234567890");
        EXPECT_TRUE(user.messages().empty());
    }
}

TEST(MaxLength, AMegabytePasteShowsOneMessageAndInsertsNothing)
{
    const QString huge = megabyteWithoutBlanks();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ScriptedUser user;
        Box box = kind.open(50, "CBC", 3);
        box.paste(huge);
        EXPECT_EQ(box.text(), "CBC");
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, tooLongMessage(1 << 20, 50, 47));
        EXPECT_EQ(user.messages()[0].icon, vbExclamation);
    }
    // A box without MaxLength still holds no more than a line edit can: the message, not a cut.
    ScriptedUser user;
    Box box = kKinds[0].open(0, "", 0);
    box.paste(huge);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(user.messages().size(), 1u);
}

TEST(MaxLength, APasteGoesInWhenItFitsTheRoomLeft)
{
    struct Case {
        const char* before;
        int selStart, selLength;
        const char* pasted;
        const char* after; // nullptr: refused with the message
    };
    const Case cases[] = {
        {"12345", 5, 0, "abcde", "12345abcde"},  // exactly the room left
        {"12345", 5, 0, "abcdef", nullptr},      // one more
        {"12345", 0, 5, "abcdefghij", "abcdefghij"}, // the selection's room counts
        {"1234567890", 10, 0, "x", nullptr},
    };
    for (const Kind& kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.before + " + " + c.pasted);
            ScriptedUser user;
            Box box = kind.open(10, c.before, c.selStart, c.selLength);
            box.paste(c.pasted);
            EXPECT_EQ(box.text(), c.after ? c.after : c.before);
            EXPECT_EQ(user.messages().size(), c.after ? 0u : 1u);
        }
    }
}

TEST(MaxLength, ALineBreakCountsAsTheTwoCharactersItIsSavedAs)
{
    for (const Kind& kind : {kKinds[1], kKinds[2]}) {
        SCOPED_TRACE(kind.name);
        ScriptedUser user;
        Box box = kind.open(6, "ab", 2);
        box.paste("c\r\nde"); // 5 as saved, 4 left: refused
        EXPECT_EQ(box.text(), "ab");
        EXPECT_EQ(user.messages().size(), 1u);
        box.paste("\r\ncd");
        EXPECT_EQ(box.text(), "ab\r\ncd");
        QTest::keyClick(box.keys(), Qt::Key_Return); // a break more would make 8
        EXPECT_EQ(box.text(), "ab\r\ncd");
    }
}

// A value loaded from the database may be longer than the box's maximum: it is shown whole, and
// the user can shorten it but never make it longer, so a save writes it back unchanged.
TEST(MaxLength, ALongerTextAssignedByCodeIsKeptWholeAndCanOnlyShrink)
{
    // Longer than a line edit takes by itself.
    const QString stored = megabyteWithoutBlanks().left(40000);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ScriptedUser user;
        Box box = kind.open(10, stored, int(stored.size()));
        EXPECT_EQ(box.text(), stored);
        box.type("x");
        EXPECT_EQ(box.text(), stored);
        QTest::keyClick(box.keys(), Qt::Key_Backspace);
        QTest::keyClick(box.keys(), Qt::Key_Backspace);
        box.type("xy");
        EXPECT_EQ(box.text(), stored.left(stored.size() - 2));
        // A shorter text assigned later holds the box to its maximum again.
        box.setText("ab");
        box.select(2, 0);
        box.type("cdefghijkl");
        EXPECT_EQ(box.text(), "abcdefghij");
        EXPECT_TRUE(user.messages().empty());
    }
}
