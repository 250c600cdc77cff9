// The exam-entry grid on the demo database: the lines it finds for each kind of request, saved
// values, typing into the value cells with the key events a window handles, and the members the
// windows call.
#include "platform/data/DataFixture.h"

#include "platform/com/Registry.h"
#include "platform/family/Quindle.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/LengthLimit.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace qm;
using qm::family::Quindle;
using qm::forms::ScriptedUser;

namespace {

// A window with the grid as its first tab stop and a button as the second, so that a test can see
// the focus leave the grid. Both pointers are null until SetupUi has run, so EnsureLoaded must
// come before any use of them.
class GridHost : public forms::Form {
public:
    GridHost() { setObjectName(QStringLiteral("frmGridHost")); }
    Quindle* grid = nullptr;
    forms::CommandButton* next = nullptr;

protected:
    void SetupUi() override
    {
        resize(900, 400);
        grid = new Quindle(this);
        grid->setObjectName(QStringLiteral("Quindle"));
        grid->setGeometry(10, 10, 880, 300);
        grid->setTabIndex(0);
        next = new forms::CommandButton(this);
        next->setObjectName(QStringLiteral("cmdSave"));
        next->setGeometry(10, 320, 100, 30);
        next->setTabIndex(1);
    }
};

// The tests call open() to get a loaded grid and then read its cells or send it keys. Keys go to
// whichever widget has the focus, so tests that type must open the grid with show set.
class QuindleTest : public data::test::DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        shared = std::shared_ptr<data::Connection>(std::move(cn));
    }
    // Destroys the window and its grid while the connection they were given is still held by
    // shared.
    void TearDown() override { host.reset(); }

    Quindle& open(const QString& request, std::int16_t entryMode = 0, bool show = false)
    {
        // Replaces the window of an earlier call, so a grid reference from a previous open() is
        // dead from here on.
        host = std::make_unique<GridHost>();
        host->EnsureLoaded();
        Quindle& q = *host->grid;
        q.setConnection(shared);
        QString r = request;
        // The connection has to be set before this, as loading without one is error 91, and the
        // lines are loaded before they are shown.
        q.Load_Request(r, entryMode);
        q.Show_Exams();
        if (show) {
            host->Show();
            QApplication::setActiveWindow(host.get());
            // Without an active window the application has no focus widget, and the key helpers
            // would have nothing to send to.
            EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
            q.setFocus(Qt::TabFocusReason);
            ScriptedUser::settle();
        }
        return q;
    }
    static QStringList column(const Quindle& q, int col)
    {
        QStringList out;
        for (int r = 1; r < q.Rows(); ++r)
            out << q.Get_CellValue(r, col);
        return out;
    }
    void typeText(const QString& text)
    {
        // The focus widget is asked for again at each character, since a key may change it. Only
        // Latin-1 text can be typed this way.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        ScriptedUser::settle();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        ScriptedUser::settle();
    }

    std::shared_ptr<data::Connection> shared;
    std::unique_ptr<GridHost> host;
};

} // namespace

// Both requests on a shared charge bring the same two lines, so the last column is what tells
// which request a line belongs to. An unknown request leaves the heading alone, still with nine
// columns.
TEST_F(QuindleTest, EachKindOfRequestBringsItsLinesWithTheRequestNumberLast)
{
    struct Case {
        const char* request;
        std::int16_t entryMode;
        int cols;
        QStringList first;    // column 0 of each line
        QStringList requests; // the last column
    };
    // LAB-0608 appears twice because the entry mode changes what it brings: each mode gives a
    // single line whose first cell holds several layout lines, joined by line breaks.
    const Case cases[] = {
        {"LAB-0601", 0, 9, {"SE002", "SE003"}, {"LAB-0601", "LAB-0602"}}, // two requests on one charge
        {"LAB-0602", 0, 9, {"SE002", "SE003"}, {"LAB-0601", "LAB-0602"}},
        {"LAB-0002", 0, 9, {"HGB", "HCT", "WBC"}, {"LAB-0002", "LAB-0002", "LAB-0002"}}, // an exam's own lines
        {"LAB-0605", 0, 9, {"CD3", "CD19", "CD52"}, {"LAB-0605", "LAB-0605", "LAB-0605"}}, // a panel
        {"LAB-0603", 0, 9, {"39"}, {"LAB-0603"}},
        {"LAB-0608", 0, 3, {"RBC Morphology\r\nWBC Morphology\r\nPlatelet Estimate\r\n"}, {"LAB-0608"}},
        {"LAB-0608", 4, 3, {"Impression\r\nRecommendation"}, {"LAB-0608"}},
        {"LAB-9999", 0, 9, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " mode " + std::to_string(c.entryMode));
        Quindle& q = open(QLatin1String(c.request), c.entryMode);
        EXPECT_EQ(q.Cols(), c.cols);
        // The heading adds one: the three lines of LAB-0002 make four rows.
        EXPECT_EQ(q.Rows(), c.first.size() + 1);
        EXPECT_EQ(column(q, 0), c.first);
        EXPECT_EQ(column(q, q.Cols() - 1), c.requests);
    }
    Quindle& q = open(QStringLiteral("LAB-0002"));
    // In a nine-column line, column 1 is the name, 3 the unit, 5 and 6 the lower and upper limits
    // and 7 the range as text. The value goes in 2 and its flag in 4, and row 0 holds the
    // headings.
    EXPECT_EQ(q.Get_CellValue(1, 1), "Hemoglobin");
    EXPECT_EQ(q.Get_CellValue(1, 3), "g/L");
    EXPECT_EQ(q.Get_CellValue(1, 5), "120");
    EXPECT_EQ(q.Get_CellValue(1, 6), "160");
    EXPECT_EQ(q.Get_CellValue(1, 7), "120 - 160 g/L");
    EXPECT_EQ(q.Get_CellValue(0, 2), "Result");
}

TEST_F(QuindleTest, SavedValuesComeBackAndNumbersOutsideTheirLimitsAreFlagged)
{
    const QString insert = QStringLiteral("INSERT INTO tbLabExamEntryResult (RequestNum, LineCode, ResultColumn, "
                                          "LineIndex, ResultText, LayoutLine, SavedDate) VALUES (?, ?, ?, ?, ?, ?, getdate())");
    // 98 is below the lower limit of 120 for HGB, so its line must show LOW. The 7.5 for WBC gets
    // no flag, and neither does HCT, which has no value.
    shared->Execute(insert, {QStringLiteral("LAB-0002"), QStringLiteral("HGB"), 0, 0, QStringLiteral("98"), QString()});
    shared->Execute(insert, {QStringLiteral("LAB-0002"), QStringLiteral("WBC"), 0, 0, QStringLiteral("7.5"), QString()});
    // These two rows are saved for result column 2, which entry mode 4 reads back. Each becomes a
    // line of its own, with LayoutLine in the first cell, where the unsaved request had one line
    // for both.
    shared->Execute(insert, {QStringLiteral("LAB-0608"), QStringLiteral("HE002"), 2, 3, QStringLiteral("Benign"),
                             QStringLiteral("Impression")});
    shared->Execute(insert, {QStringLiteral("LAB-0608"), QStringLiteral("HE002"), 2, 4, QStringLiteral("None"),
                             QStringLiteral("Recommendation")});

    Quindle& q = open(QStringLiteral("LAB-0002"));
    EXPECT_EQ(column(q, 2), QStringList({"98", "", "7.5"}));
    EXPECT_EQ(column(q, 4), QStringList({"LOW", "", ""}));

    Quindle& s = open(QStringLiteral("LAB-0608"), 4);
    EXPECT_EQ(column(s, 0), QStringList({"Impression", "Recommendation"}));
    EXPECT_EQ(column(s, 1), QStringList({"Benign", "None"}));
    EXPECT_EQ(open(QStringLiteral("LAB-0608"), 1).Rows(), 2); // the first column was never saved
}

TEST_F(QuindleTest, ATypedValueIsEnteredWithCellChangedAndTheEditorGoesOnToTheNextLine)
{
    Quindle& q = open(QStringLiteral("LAB-0002"), 0, true);
    QStringList changes;
    q.CellChanged = [&] { changes << QStringLiteral("%1:%2").arg(q.Row()).arg(q.EditText()); };
    ASSERT_TRUE(q.IsEditing());
    typeText(QStringLiteral("135"));
    key(Qt::Key_Return);
    EXPECT_EQ(changes, QStringList({"1:135"}));
    EXPECT_EQ(q.Get_CellValue(1, 2), "135");
    EXPECT_EQ(q.Row(), 2);
    EXPECT_TRUE(q.IsEditing());

    typeText(QStringLiteral("0.41"));
    key(Qt::Key_Tab);
    EXPECT_EQ(changes.last(), "2:0.41");
    EXPECT_EQ(q.Row(), 3);
    // The count stays at two, as passing over a line without typing is not a change.
    key(Qt::Key_Tab); // nothing typed: no change, and the last line's Tab leaves the grid
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), host->next);
    EXPECT_FALSE(q.IsEditing());
}

TEST_F(QuindleTest, KeyHandlersSeeEveryKeyAndTheGridActsOnWhatTheyLeave)
{
    Quindle& q = open(QStringLiteral("LAB-0002"), 0, true);
    QList<int> downs;
    bool keepTab = false;
    // The key code comes by reference, and a handler that sets it to 0 keeps the grid from acting
    // on the key.
    q.KeyDown = [&](int& KeyCode, int) {
        downs << KeyCode;
        if (keepTab && KeyCode == forms::vbKeyTab)
            KeyCode = 0;
    };
    q.KeyPress = [&](int& KeyAscii) {
        // Each character is raised to upper case first and X is then dropped, so "nexg" arrives as
        // N, E, G.
        KeyAscii = QChar(KeyAscii).toUpper().unicode();
        if (KeyAscii == 'X')
            KeyAscii = 0;
    };
    typeText(QStringLiteral("nexg"));
    EXPECT_EQ(q.EditorText(), "NEG");
    key(Qt::Key_F1);
    key(Qt::Key_F4);
    EXPECT_TRUE(downs.contains(forms::vbKeyF1));
    EXPECT_TRUE(downs.contains(forms::vbKeyF1 + 3));

    keepTab = true;
    key(Qt::Key_Tab);
    EXPECT_EQ(downs.last(), forms::vbKeyTab);
    EXPECT_EQ(q.Row(), 1); // refused: the grid stays where it was
    keepTab = false;
    key(Qt::Key_Tab);
    EXPECT_EQ(q.Get_CellValue(1, 2), "NEG");
    EXPECT_EQ(q.Row(), 2);

    // A handler that moves the focus away takes the Tab with it.
    q.KeyDown = [&](int& KeyCode, int) {
        if (KeyCode == forms::vbKeyTab)
            host->next->setFocus();
    };
    typeText(QStringLiteral("41"));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), host->next);
    EXPECT_EQ(q.Get_CellValue(2, 2), "41");
}

TEST_F(QuindleTest, CellsRowsAndColoursAsTheWindowsUseThem)
{
    Quindle& q = open(QStringLiteral("LAB-0002"), 0, true);
    ASSERT_TRUE(q.IsEditing());
    q.Set_CellValue(1, 2, QStringLiteral("POSITIVE")); // the cell being edited: the editor follows
    EXPECT_EQ(q.EditorText(), "POSITIVE");
    q.Set_CellValue(3, 4, QStringLiteral("HIGH"));
    EXPECT_EQ(q.Get_CellValue(3, 4), "HIGH");

    q.CellColor(0xC0FFFF, 0, 0xFFFFFF);
    EXPECT_EQ(q.item(1, 5)->background().color(), forms::colorFromLong(0xC0FFFF));
    // A cell that was never filled may have no item at all, which also counts as uncoloured.
    EXPECT_TRUE(!q.item(2, 5) || q.item(2, 5)->background().style() == Qt::NoBrush); // other lines keep theirs

    q.setRows(q.Rows() + 1);
    EXPECT_EQ(q.Rows(), 5);
    EXPECT_EQ(q.Get_CellValue(4, 0), "");
    // Rows go from the end: 5 - 2 leaves the heading and two lines, so both the added line and WBC
    // are gone.
    q.setRows(q.Rows() - 2);
    EXPECT_EQ(column(q, 0), QStringList({"HGB", "HCT"}));
    // Row 5 is past the last row, 2, and reading it is an error, not an empty text.
    EXPECT_EQ(data::test::errorOf([&] { q.Get_CellValue(5, 0); }).number(), 381);
    q.setValueWidth(4000);
    q.setRowHeight(1, 800);
    EXPECT_NEAR(q.RowHeight(1), 800, 15); // whole pixels

    EXPECT_TRUE(com::IsRegistered(QStringLiteral("Sennick.Quindle")));
    auto made = com::CreateObject(QStringLiteral("Sennick.Quindle"));
    EXPECT_NE(qobject_cast<Quindle*>(made.get()), nullptr);
}

TEST_F(QuindleTest, WithoutAConnectionLoadingIsError91)
{
    // Built by hand because open() would set the connection.
    host = std::make_unique<GridHost>();
    host->EnsureLoaded();
    QString r = QStringLiteral("LAB-0002");
    std::int16_t mode = 0;
    EXPECT_EQ(data::test::errorOf([&] { host->grid->Load_Request(r, mode); }).number(), 91);
}

TEST_F(QuindleTest, AValueTakesNoMoreThanTheColumnItIsSavedIntoHolds)
{
    Quindle& q = open(QStringLiteral("LAB-0002"), 0, true);
    // setProperty returns true only for a property the class declares, so this also proves that
    // the name can be used from a Designer file.
    ASSERT_TRUE(q.setProperty("ValueMaxLength", 4)); // as a Designer file sets it
    EXPECT_EQ(q.ValueMaxLength(), 4);
    ScriptedUser user;
    ASSERT_TRUE(q.IsEditing());
    // The fifth and sixth characters are refused as they are typed: "135.25" stops at "135.".
    typeText(QStringLiteral("135.25"));
    EXPECT_EQ(q.EditorText(), "135.");

    // Leaves three characters and room for one, yet the paste of 1,048,576 characters is refused
    // whole, not cut to fit, and reported in a single message.
    key(Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(q.EditorText(), "135");
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, forms::tooLongMessage(1 << 20, 4, 1));
    key(Qt::Key_Return);
    EXPECT_EQ(q.Get_CellValue(1, 2), "135");

    // A line that holds more than the maximum keeps it when the editor passes over it.
    q.Set_CellValue(3, 2, QStringLiteral("123456"));
    key(Qt::Key_Down);
    EXPECT_EQ(q.EditorText(), "123456");
    key(Qt::Key_Up);
    EXPECT_EQ(q.Get_CellValue(3, 2), "123456");
}
