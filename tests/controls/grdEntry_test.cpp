// The editable grid in a window: the editor laid over the current cell by column, the editing
// keys, the events with their parameters by reference, the key filters of the columns, the
// contract that the host (not the control) writes the cells, focus, and the saved properties.
#include "controls/grdEntry.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/LengthLimit.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/forms/UpDown.h"
#include "platform/runtime/RuntimeError.h"
#include "ui_frmGridHost.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace qm::forms;
using qm::controls::grdEntry;

namespace {

class frmGridHost : public Form {
public:
    frmGridHost() { setObjectName("frmGridHost"); }
    Ui::frmGridHost ui{};

protected:
    void SetupUi() override { ui.setupUi(this); }
};

// What a control made from an empty store holds.
void expectDefaults(const grdEntry& grid)
{
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.Cols(), 9);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.ColWidth(0), 0);
    EXPECT_EQ(grid.Increment(), 1);
    EXPECT_EQ(grid.BackColor_TextEntry(), 0xC5EEFE);
    EXPECT_EQ(grid.ForeColor(), 0xFFFFFF);
}

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const qm::rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A window holding the grid as a result window lays it out: a heading row, a name column and
// four value columns, column 0 hidden.
class GridInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.EnsureLoaded();
        grid = form.ui.grdEntry;
        inner = grid->findChild<FlexGrid*>("grdEntry");
        txt = grid->findChild<TextBox*>("txtEntry");
        cmd = grid->findChild<CommandButton*>("cmdEntry");
        spin = grid->findChild<UpDown*>("UpDown");
        ASSERT_TRUE(inner && txt && cmd && spin);
        grid->setCols(6);
        grid->setRows(5);
        grid->setColWidth(1, 1500);
        for (int c = 2; c < 6; ++c)
            grid->setColWidth(c, 1200);
        const QStringList headings = {"", "Exam", "Result", "Normal Value", "Unit", "Remark"};
        for (int c = 0; c < 6; ++c)
            grid->setTextMatrix(0, c, headings[c]);
        for (int r = 1; r < 5; ++r)
            grid->setTextMatrix(r, 1, QStringLiteral("Exam %1").arg(r));
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Puts the focus in the control and its editor on (row, col).
    void editAt(int row, int col)
    {
        if (!grid->isAncestorOf(QApplication::focusWidget())) {
            form.ui.TxtMethod->setFocus();
            form.MoveFocus();
        }
        grid->setcol(col);
        grid->setRow(row);
    }

    void press(int qtKey) { ScriptedUser::pressKey(form, qtKey); }
    void type(const QString& text) { ASSERT_TRUE(ScriptedUser::type(form, "txtEntry", text)); }
    QPoint cellCentre(int row, int col) const
    {
        return inner->visualRect(inner->model()->index(row, col)).center();
    }

    frmGridHost form;
    grdEntry* grid = nullptr;
    FlexGrid* inner = nullptr;
    TextBox* txt = nullptr;
    CommandButton* cmd = nullptr;
    UpDown* spin = nullptr;
};

} // namespace

TEST(GridEntryNew, ReadsAsAnEmptyStore)
{
    grdEntry grid;
    expectDefaults(grid);
    EXPECT_EQ(grid.Bands(), 1);
    // Nothing of a new control differs from the defaults, so it saves nothing.
    PropertyBag bag;
    grid.WriteProperties(bag);
    EXPECT_TRUE(bag.IsEmpty()) << bag.ToJson().toStdString();
}

TEST(GridEntryNew, ColumnSettingsExistForColumnsZeroToOneHundred)
{
    grdEntry grid;
    for (int column : {-1, 101}) {
        EXPECT_EQ(errorOf([&] { grid.setEnableColumn(column, true); }), 9) << column;
        EXPECT_EQ(errorOf([&] { grid.setcolumnformat(column, 1); }), 9) << column;
        EXPECT_EQ(errorOf([&] { grid.setcolumnControl(column, 1); }), 9) << column;
    }
    EXPECT_EQ(errorOf([&] { grid.setEnableColumn(100, true); }), 0);
    EXPECT_EQ(errorOf([&] { grid.setRow(9); }), 30009); // the grid's own error reaches the caller
}

TEST_F(GridInWindow, NoColumnOpenShowsNoEditorAndForwardsTheGridsEvents)
{
    QStringList log;
    grid->Click = [&] { log << "Click"; };
    grid->MouseDown = [&](int& button, int&, double&, double&) { log << QStringLiteral("MouseDown %1").arg(button); };
    grid->EnterCell = [&] { log << "EnterCell"; };
    grid->LeaveCell = [&] { log << "LeaveCell"; };
    grid->RowColChange = [&] { log << "RowColChange"; };
    grid->Change = [&] { log << "Change"; };
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, cellCentre(3, 2));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_FALSE(txt->isVisible());
    EXPECT_FALSE(cmd->isVisible());
    EXPECT_FALSE(spin->isVisible());
    EXPECT_TRUE(log.contains("MouseDown 1"));
    EXPECT_TRUE(log.contains("Click"));
    EXPECT_TRUE(log.contains("LeaveCell"));
    EXPECT_TRUE(log.contains("EnterCell"));
    EXPECT_TRUE(log.contains("RowColChange"));
    EXPECT_FALSE(log.contains("Change"));
}

TEST_F(GridInWindow, EachColumnKindLaysItsEditorOverTheCurrentCell)
{
    struct Case {
        int control;
        bool button;
        bool spin;
    };
    const Case cases[] = {{grdEntry::WithButton, true, false},
                          {grdEntry::WithSpin, false, true},
                          {grdEntry::TextOnly, false, false},
                          {7, true, false}}; // any other value is the button's
    for (const Case& k : cases) {
        SCOPED_TRACE(k.control);
        grid->setEnableColumn(3, true);
        grid->setcolumnControl(3, k.control);
        grid->setTextMatrix(2, 3, "42");
        editAt(2, 3);
        ASSERT_TRUE(txt->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), txt);
        EXPECT_EQ(txt->Text(), "42");
        EXPECT_EQ(txt->SelLength(), 2); // the whole text selected: typing replaces it
        const QRect cell(twipsToPixels(inner->CellLeft()), twipsToPixels(inner->CellTop()),
                         twipsToPixels(inner->CellWidth()), twipsToPixels(inner->CellHeight()));
        EXPECT_EQ(txt->geometry().topLeft(), cell.topLeft());
        EXPECT_EQ(txt->height(), cell.height());
        EXPECT_EQ(cmd->isVisible(), k.button);
        EXPECT_EQ(spin->isVisible(), k.spin);
        QWidget* beside = k.button ? static_cast<QWidget*>(cmd) : k.spin ? static_cast<QWidget*>(spin) : nullptr;
        if (beside) {
            EXPECT_EQ(txt->width() + beside->width(), cell.width());
            EXPECT_EQ(beside->geometry().topLeft(), QPoint(txt->geometry().right() + 1, cell.top()));
            EXPECT_EQ(beside->height(), cell.height());
        } else {
            EXPECT_EQ(txt->width(), cell.width());
        }
    }
    // A column that is not open hides all three.
    editAt(2, 4);
    EXPECT_FALSE(txt->isVisible());
    EXPECT_FALSE(spin->isVisible() || cmd->isVisible());
}

TEST_F(GridInWindow, EditingKeysMoveTheEditor)
{
    struct Case {
        const char* what;
        QList<int> open;
        int row, col, key;
        int toRow, toCol;
    };
    const QList<int> all = {1, 2, 3, 4, 5};
    const Case cases[] = {
        {"up", all, 2, 3, Qt::Key_Up, 1, 3},
        {"up on row 1", all, 1, 3, Qt::Key_Up, 1, 3},
        {"down", all, 2, 3, Qt::Key_Down, 3, 3},
        {"down on the last row", all, 4, 3, Qt::Key_Down, 4, 3},
        {"left", all, 2, 3, Qt::Key_Left, 2, 2},
        {"left on column 1", all, 2, 1, Qt::Key_Left, 2, 1},
        {"right", all, 2, 3, Qt::Key_Right, 2, 4},
        {"right on the last column", all, 2, 5, Qt::Key_Right, 2, 5},
        {"enter to the next open column", {2, 4, 5}, 1, 2, Qt::Key_Return, 1, 4},
        {"enter in the last column", {2, 4, 5}, 1, 5, Qt::Key_Return, 2, 2},
        {"enter in the last column of the last row", {2, 4, 5}, 4, 5, Qt::Key_Return, 4, 5},
        {"enter with no open column after it", {2, 3}, 1, 3, Qt::Key_Return, 2, 2},
        {"the same on the last row", {2, 3}, 4, 3, Qt::Key_Return, 4, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int c = 0; c < 6; ++c)
            grid->setEnableColumn(c, k.open.contains(c));
        editAt(k.row, k.col);
        ASSERT_EQ(QApplication::focusWidget(), txt);
        press(k.key);
        EXPECT_EQ(grid->Row(), k.toRow);
        EXPECT_EQ(grid->col(), k.toCol);
        EXPECT_TRUE(txt->isVisible());
        EXPECT_EQ(txt->geometry().top(), twipsToPixels(inner->CellTop()));
        EXPECT_EQ(txt->geometry().left(), twipsToPixels(inner->CellLeft()));
    }
}

TEST_F(GridInWindow, ColumnFormatsFilterTypedCharacters)
{
    struct Case {
        int format;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {grdEntry::DigitsOnly, "12a.3-x 4", "1234"},
        {grdEntry::UpperCase, "5.4 mg/dl", "5.4 MG/DL"},
        {grdEntry::DigitsAndPoint, "1a.5x-", "1.5"},
        {3, "aB.- *", "aB.- *"},
    };
    grid->setEnableColumn(2, true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.format);
        grid->setcolumnformat(2, k.format);
        editAt(1, 2);
        grid->setText("");
        type(k.typed);
        EXPECT_EQ(txt->Text(), k.kept);
    }
    // Control characters pass every filter: Backspace still rubs out in a digits column.
    grid->setcolumnformat(2, grdEntry::DigitsOnly);
    grid->setText("12");
    txt->setSelStart(2);
    press(Qt::Key_Backspace);
    EXPECT_EQ(txt->Text(), "1");
}

TEST_F(GridInWindow, KeyPressByReference)
{
    grid->setEnableColumn(2, true);
    grid->setEnableColumn(3, true);
    grid->setcolumnformat(2, 3);
    grid->setcolumnformat(3, grdEntry::UpperCase);
    grid->KeyPress = [](int& KeyAscii) {
        if (KeyAscii == 'x')
            KeyAscii = 0;
        else if (KeyAscii == 'a')
            KeyAscii = 'q';
    };
    editAt(1, 2);
    type("xay");
    EXPECT_EQ(txt->Text(), "qy");
    // The column's filter acts on the character as the handler left it.
    editAt(1, 3);
    type("xab");
    EXPECT_EQ(txt->Text(), "QB");
}

TEST_F(GridInWindow, KeyDownByReference)
{
    for (int c = 2; c < 6; ++c)
        grid->setEnableColumn(c, true);
    QList<int> codes;
    grid->KeyDown = [&](int& KeyCode, int& Shift) {
        codes << KeyCode;
        EXPECT_EQ(Shift, 0);
        if (KeyCode == vbKeyDown)
            KeyCode = 0;
        else if (KeyCode == vbKeyUp)
            KeyCode = vbKeyRight;
    };
    editAt(2, 3);
    press(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2); // zeroed: no move
    press(Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 2); // changed into Right: the control moves right
    EXPECT_EQ(grid->col(), 4);
    press(Qt::Key_F5);
    EXPECT_EQ(codes, QList<int>({vbKeyDown, vbKeyUp, vbKeyF1 + 4}));

    // While the grid itself has the focus its keys come too.
    editAt(2, 1); // column 1 is not open: the grid keeps the focus
    ASSERT_EQ(QApplication::focusWidget(), inner);
    press(Qt::Key_F3);
    EXPECT_EQ(codes.last(), vbKeyF1 + 2);
}

TEST_F(GridInWindow, TheHostWritesTheCells)
{
    grid->setEnableColumn(3, true);
    grid->setcolumnformat(3, grdEntry::UpperCase);
    grid->setTextMatrix(1, 3, "5");
    grid->setTextMatrix(2, 3, "7");
    editAt(1, 3);
    type("12");
    EXPECT_EQ(grid->Text(), "12");
    EXPECT_EQ(grid->TextMatrix(1, 3), "5"); // typing changes only the editor

    // A host that writes the cell on every Change, as the result windows do.
    QStringList changes;
    grid->Change = [&] {
        changes << QStringLiteral("%1,%2 %3").arg(grid->Row()).arg(grid->col()).arg(grid->Text());
        grid->setTextMatrix(grid->Row(), grid->col(), grid->Text());
    };
    type("a");
    EXPECT_EQ(grid->TextMatrix(1, 3), "12A");
    press(Qt::Key_Down);
    // Loading the next cell is a Change too, reported on the cell it belongs to.
    EXPECT_EQ(changes, QStringList({"1,3 12A", "2,3 7"}));
    EXPECT_EQ(grid->TextMatrix(1, 3), "12A");
    EXPECT_EQ(grid->TextMatrix(2, 3), "7");

    // A cell written by the host under the editor shows at the next laying, not before.
    grid->Change = nullptr;
    grid->setTextMatrix(2, 3, "9.1");
    EXPECT_EQ(grid->Text(), "7");
    grid->setRow(2);
    EXPECT_EQ(grid->Text(), "9.1");
    grid->setText("3");
    EXPECT_EQ(txt->Text(), "3");
    EXPECT_EQ(grid->TextMatrix(2, 3), "9.1");
}

TEST_F(GridInWindow, ChangeOnlyWhenTheLoadedTextDiffers)
{
    grid->setEnableColumn(2, true);
    grid->setEnableColumn(3, true);
    grid->setTextMatrix(1, 2, "4");
    grid->setTextMatrix(1, 3, "4");
    editAt(1, 2);
    int changes = 0;
    grid->Change = [&] { ++changes; };
    press(Qt::Key_Right);
    EXPECT_EQ(changes, 0);
    grid->setTextMatrix(1, 2, "6");
    press(Qt::Key_Left);
    EXPECT_EQ(changes, 1);
}

TEST_F(GridInWindow, SpinColumn)
{
    grid->setEnableColumn(4, true);
    grid->setcolumnControl(4, grdEntry::WithSpin);
    QStringList log;
    grid->UpClick = [&] { log << "UpClick " + grid->Text(); };
    grid->DownClick = [&] { log << "DownClick " + grid->Text(); };

    editAt(1, 4); // an empty cell starts at 1
    EXPECT_EQ(txt->Text(), "1");
    EXPECT_EQ(spin->Value(), 1);
    grid->setTextMatrix(2, 4, "2.5");
    editAt(2, 4);
    EXPECT_EQ(spin->Value(), 2); // rounded half to even

    grid->setTextMatrix(3, 4, "0");
    editAt(3, 4);
    const int min = spin->Min();
    ASSERT_EQ(min, 0);
    spin->StepDown(); // at 0 and at Min: Min goes down, the value stays
    EXPECT_EQ(spin->Value(), 0);
    EXPECT_EQ(spin->Min(), -1);
    EXPECT_EQ(txt->Text(), "0");

    grid->setTextMatrix(3, 4, QString::number(spin->Max()));
    editAt(3, 4);
    const int max = spin->Max();
    spin->StepUp(); // at Max: Max goes up first, so the value never stops at the top
    EXPECT_EQ(spin->Value(), max + 1);
    EXPECT_EQ(spin->Max(), max + 1);
    EXPECT_EQ(txt->Text(), QString::number(max + 1));

    grid->setIncrement(5);
    grid->setTextMatrix(4, 4, "3");
    editAt(4, 4);
    spin->StepUp();
    EXPECT_EQ(txt->Text(), "8");
    spin->StepDown();
    spin->StepDown();
    EXPECT_EQ(txt->Text(), "-2");
    // The events come before the step.
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"UpClick 3", "DownClick 8", "DownClick 3"}));

    // A value past the design range widens it instead of failing.
    grid->setTextMatrix(1, 4, "250");
    editAt(1, 4);
    EXPECT_EQ(spin->Value(), 250);
}

TEST_F(GridInWindow, ButtonAndGridClicks)
{
    grid->setEnableColumn(3, true);
    int buttons = 0;
    grid->ButtonClick = [&] { ++buttons; };
    editAt(1, 3);
    ASSERT_TRUE(cmd->isVisible());
    EXPECT_EQ(cmd->text(), "...");
    QTest::mouseClick(cmd, Qt::LeftButton);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(QApplication::focusWidget(), txt); // the button leaves the focus in the editor

    double x = -1, y = -1;
    grid->MouseDown = [&](int&, int&, double& X, double& Y) { x = X, y = Y; };
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, cellCentre(3, 3));
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(txt->isVisible());
    EXPECT_EQ(txt->geometry().top(), twipsToPixels(inner->CellTop()));
}

TEST_F(GridInWindow, FocusComingInPutsTheEditorOnRowOne)
{
    grid->setEnableColumn(3, true);
    int gotFocus = 0;
    int lostFocus = 0;
    // The result window's own handler: the result column whenever the grid gets the focus.
    grid->GotFocus = [&] {
        ++gotFocus;
        grid->setcol(3);
    };
    grid->LostFocus = [&] { ++lostFocus; };
    form.ui.TxtMethod->setFocus();
    grid->setcol(3); // a move by code lays the editor and leaves the focus where it is
    grid->setRow(3);
    EXPECT_TRUE(txt->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.ui.TxtMethod);
    EXPECT_EQ(gotFocus, 0);

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txt);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->col(), 3);
    EXPECT_EQ(gotFocus, 1);
    // Moves inside the control are no new focus.
    press(Qt::Key_Down);
    press(Qt::Key_Left);
    press(Qt::Key_Right);
    EXPECT_EQ(gotFocus, 1);
    EXPECT_EQ(lostFocus, 0);
    EXPECT_EQ(grid->Row(), 2);

    press(Qt::Key_Tab); // on to the control after the grid
    EXPECT_EQ(QApplication::focusWidget(), form.ui.cmdSave);
    EXPECT_EQ(lostFocus, 1);

    // A click from outside ends on the clicked cell.
    form.ui.TxtMethod->setFocus();
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, cellCentre(4, 3));
    EXPECT_EQ(gotFocus, 2);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(QApplication::focusWidget(), txt);
    EXPECT_EQ(txt->geometry().top(), twipsToPixels(inner->CellTop()));
}

TEST_F(GridInWindow, ScrollingHidesTheEditorWithoutLeavingTheCell)
{
    grid->setRows(40);
    grid->setEnableColumn(3, true);
    grid->setEnableColumn(4, true);
    grid->setcolumnControl(4, grdEntry::WithSpin);
    int leaves = 0;
    grid->LeaveCell = [&] { ++leaves; };
    for (int c : {3, 4}) {
        editAt(1, c);
        ASSERT_TRUE(txt->isVisible());
        leaves = 0;
        inner->verticalScrollBar()->setValue(inner->verticalScrollBar()->value() == 0 ? 10 : 0);
        EXPECT_FALSE(txt->isVisible());
        EXPECT_FALSE(cmd->isVisible());
        EXPECT_FALSE(spin->isVisible()); // left behind it would stand beside another row
        EXPECT_EQ(leaves, 0);
        EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST_F(GridInWindow, RowsClearAndAddItem)
{
    grid->setEnableColumn(3, true);
    editAt(4, 3);
    ASSERT_TRUE(txt->isVisible());
    grid->setTextMatrix(2, 3, "6.1");
    grid->setRows(3); // the cell under the editor is gone: the editor is never left over it
    EXPECT_EQ(grid->Row(), 2);
    if (txt->isVisible()) {
        EXPECT_EQ(txt->geometry().top(), twipsToPixels(inner->CellTop()));
        EXPECT_EQ(txt->Text(), "6.1");
    }

    editAt(1, 3);
    grid->AddItem("\tNew exam\t5", 1); // the index is not used: the row goes at the end
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(3, 1), "New exam");
    EXPECT_EQ(grid->TextMatrix(1, 1), "Exam 1");
    EXPECT_TRUE(txt->isVisible());

    grid->Clear();
    EXPECT_EQ(grid->TextMatrix(3, 1), "");
    EXPECT_FALSE(txt->isVisible() || cmd->isVisible() || spin->isVisible());
    grid->setcol(3); // until the next laying
    EXPECT_TRUE(txt->isVisible());
}

TEST_F(GridInWindow, FormatStringHeadsColumnsAndRows)
{
    grid->setFormatString("|<Exam|^Result|>Unit;|Glucose|Urea");
    EXPECT_EQ(grid->FormatString(), "|<Exam|^Result|>Unit;|Glucose|Urea");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Result");
    EXPECT_EQ(grid->TextMatrix(0, 3), "Unit");
    EXPECT_EQ(grid->TextMatrix(2, 0), "Urea");
    EXPECT_EQ(inner->ColAlignment(2), flexAlignCenterCenter);
    EXPECT_EQ(inner->ColAlignment(3), flexAlignRightCenter);
    grid->setFormatString("A|B|C|D|E|F|G|H");
    EXPECT_EQ(grid->Cols(), 8);
}

TEST_F(GridInWindow, PropertiesSaveAndRestore)
{
    QStringList changed;
    grid->PropertyChanged = [&](const QString& name) { changed << name; };
    grid->setFixedCols(2);
    grid->setFormatString("|Code|Exam|Result");
    grid->setColWidth(0, 300);
    grid->setEnableColumn(3, true);
    grid->setTextMatrix(2, 3, "7.5");
    grid->setcol(3);
    grid->setRow(2);
    grid->setIncrement(2);
    grid->setForeColor(0x400000);
    grid->setText("7.56");
    EXPECT_EQ(changed, QStringList({"FixedCols", "FormatString", "ColWidth", "TextMatrix", "Col", "Row",
                                    "Increment", "ForeColor", "Text"}));

    PropertyBag bag;
    grid->WriteProperties(bag);
    // Rows/Cols, FixedRows and FixedCols as they stand; only what differs from the defaults.
    EXPECT_EQ(bag.Names(), QStringList({"FixedCols", "FormatString", "Rows", "TextMatrix0", "Cols", "Col", "Row",
                                        "ColWidth0", "Text", "Increment", "BkgColor_txtEntry", "ForeColor"}));
    EXPECT_EQ(bag.ReadProperty("TextMatrix0"), qm::rt::Variant("7.5"));
    EXPECT_EQ(bag.ReadProperty("ColWidth0"), qm::rt::Variant(300));
    EXPECT_EQ(bag.ReadProperty("BkgColor_txtEntry"), qm::rt::Variant(0xAFE6EF));
    EXPECT_EQ(bag.ReadProperty("Rows"), qm::rt::Variant(5));
    EXPECT_EQ(grid->Row(), 2); // writing moves nothing

    const PropertyBag restoredBag = PropertyBag::FromJson(bag.ToJson());
    grdEntry restored;
    restored.resize(grid->size());
    restored.setEnableColumn(3, true);
    restored.ReadProperties(restoredBag);
    EXPECT_EQ(restored.FixedCols(), 2);
    EXPECT_EQ(restored.FixedRows(), 1);
    EXPECT_EQ(restored.FormatString(), "|Code|Exam|Result");
    EXPECT_EQ(restored.Rows(), 5);
    EXPECT_EQ(restored.Cols(), 6);
    EXPECT_EQ(restored.Row(), 2);
    EXPECT_EQ(restored.col(), 3);
    EXPECT_EQ(restored.ColWidth(0), 300);
    EXPECT_EQ(restored.TextMatrix(0, 2), "Exam");
    // The current cell's text goes back into that cell, not into the one current before.
    EXPECT_EQ(restored.TextMatrix(2, 3), "7.5");
    EXPECT_EQ(restored.TextMatrix(1, 1), "");
    EXPECT_EQ(restored.Text(), "7.56");
    EXPECT_EQ(restored.Increment(), 2);
    EXPECT_EQ(restored.BackColor_TextEntry(), 0xAFE6EF);
    EXPECT_EQ(restored.ForeColor(), 0x400000);
    PropertyBag again;
    restored.WriteProperties(again);
    EXPECT_EQ(again.ToJson(), bag.ToJson());

    // A store without the keys brings the defaults back.
    restored.ReadProperties(PropertyBag{});
    expectDefaults(restored);
}

TEST_F(GridInWindow, PictureOfAGridBeingEdited)
{
    grid->setEnableColumn(2, true);
    grid->setcolumnformat(2, grdEntry::UpperCase);
    grid->setForeColor(0x400000);
    const char* values[][3] = {{"5.4", "3.9 - 6.1", "mmol/L"}, {"", "2.5 - 7.1", "mmol/L"},
                               {"88", "62 - 115", "umol/L"}, {"", "135 - 145", "mmol/L"}};
    const char* names[] = {"  Glucose", "  Urea", "  Creatinine", "  Sodium"};
    for (int r = 1; r < 5; ++r) {
        grid->setTextMatrix(r, 1, names[r - 1]);
        for (int c = 0; c < 3; ++c)
            grid->setTextMatrix(r, 2 + c, values[r - 1][c]);
    }
    grid->setColAlignment(2, flexAlignCenterCenter);
    grid->setColAlignment(3, flexAlignCenterCenter);
    form.ui.TxtMethod->setText("Enzymatic");
    editAt(2, 2);
    type("4.8");
    const QImage picture = form.Picture();
    const QString path = QStringLiteral(QM_BUILD_DIR) + "/grdEntry_editing.png";
    ASSERT_TRUE(picture.save(path));
    // The editor's pale yellow stands over the result cell of row 2.
    const QPoint inside = grid->mapTo(&form, txt->geometry().topLeft() + QPoint(2, 2));
    const qreal dpr = picture.devicePixelRatio();
    EXPECT_EQ(picture.pixelColor(QPoint(int(inside.x() * dpr), int(inside.y() * dpr))), colorFromLong(0xAFE6EF));
    EXPECT_EQ(txt->Text(), "4.8");
}

TEST_F(GridInWindow, AColumnsMaximumLengthHoldsForTypingAndPasting)
{
    EXPECT_EQ(errorOf([&] { grid->setcolumnMaxLength(101, 5); }), 9);
    grid->setEnableColumn(2, true);
    grid->setEnableColumn(5, true);
    grid->setcolumnformat(2, 3);
    grid->setcolumnformat(5, 3);
    grid->setcolumnMaxLength(2, 6);
    ScriptedUser user;

    editAt(1, 2);
    grid->setText("");
    type("12345678");
    EXPECT_EQ(txt->Text(), "123456");
    EXPECT_TRUE(user.messages().empty());

    // A megabyte pasted into a cell: one message, nothing of it taken.
    grid->setText("1");
    txt->setSelStart(1);
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
    ScriptedUser::pressKey(form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txt->Text(), "1");
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, tooLongMessage(1 << 20, 6, 5));
    QGuiApplication::clipboard()->setText("23456");
    ScriptedUser::pressKey(form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txt->Text(), "123456");

    // The limit is the column's: the editor on another column takes more.
    editAt(1, 5);
    grid->setText("");
    type("a remark longer than six");
    EXPECT_EQ(txt->Text(), "a remark longer than six");
    editAt(2, 2);
    type("abcdefgh");
    EXPECT_EQ(txt->Text(), "abcdef");
    EXPECT_EQ(user.messages().size(), 1u);

    // A cell that holds more than the column's maximum keeps it when the editor passes over it.
    grid->setTextMatrix(3, 2, "1234567890");
    editAt(3, 2);
    EXPECT_EQ(txt->Text(), "1234567890");
    type("x");
    EXPECT_EQ(txt->Text(), "x");
}
