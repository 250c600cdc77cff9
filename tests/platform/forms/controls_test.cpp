// The event rules of the controls that the windows' code relies on, and the members that
// differ from Qt's widgets.
#include "SampleForm.h"

#include "platform/forms/ControlArray.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/UpDown.h"

#include <QApplication>
#include <QDataStream>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace qm::forms;
using qm::rt::RuntimeError;

namespace {

// Runs f and gives the number of the RuntimeError it throws, or 0 when it returns normally. An
// exception of another type is not caught, so it fails the test instead of passing for an error
// number.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(TextBoxRules, ChangeOnlyWhenTheTextIsDifferent)
{
    TextBox box;
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.setText("A");
    box.setText("A");
    EXPECT_EQ(changes, 1);
    box.setText("B");
    // B and the empty text each differ from the text before them, which takes the count from 1 to
    // 3.
    box.setText("");
    EXPECT_EQ(changes, 3);
    box.show();
    box.setFocus();
    // Typed text is reported key by key, so two letters take the count from 3 to 5.
    QTest::keyClicks(&box, "xy");
    EXPECT_EQ(changes, 5);
}

TEST(TextBoxRules, SelectionMaxLengthAndLocked)
{
    TextBox box;
    box.setText("GLUCOSE");
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    EXPECT_EQ(box.SelText(), "GLUCOSE");
    // Positions count from 0: in GLUCOSE position 3 is the C, and two characters from there give
    // CO.
    box.setSelStart(3);
    box.setSelLength(2);
    EXPECT_EQ(box.SelText(), "CO");
    box.setMaxLength(4);
    box.setText("123456"); // what code assigns stays whole; only typing is held to the maximum
    EXPECT_EQ(box.Text(), "123456");
    // Two characters are below the maximum of 4, so the lock alone must keep the typed 9 out.
    box.setText("12");
    box.setLocked(true);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.Text(), "12");
}

TEST(TextBoxRules, MultiLineHandsLineBreaksBackAsCrLf)
{
    TextBox box;
    box.setMultiLine(true);
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.setText("line 1\r\nline 2");
    EXPECT_EQ(box.Text(), "line 1\r\nline 2");
    box.setText("line 1\r\nline 2");
    // One change for two equal assignments means the comparison has to treat the CR LF text as
    // equal to what the box already holds.
    EXPECT_EQ(changes, 1);

    RichTextBox rich;
    // This handler shares its counter with the box above, so the 2 expected below is one change
    // from each control.
    rich.Change = [&] { ++changes; };
    rich.setText("a\r\nb");
    rich.setText("a\r\nb");
    EXPECT_EQ(rich.Text(), "a\r\nb");
    EXPECT_EQ(changes, 2);
    // Positions count a line break as its two characters, as Len(Text) does.
    rich.setSelStart(1);
    // The text is a, CR, LF, b. Start 1 lies before the CR, and three characters from there reach
    // the end.
    rich.setSelLength(3);
    EXPECT_EQ(rich.SelText(), "\r\nb");
    // Position 3 lies between the line break and the b. A count that took the break as one
    // character would read back 2.
    rich.setSelStart(3);
    EXPECT_EQ(rich.SelStart(), 3);
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    EXPECT_EQ(box.SelText(), "line 1\r\nline 2");
    // The first line fills positions 0 to 5 and its break 6 and 7, so 8 is the first letter of the
    // second line.
    box.setSelStart(8);
    box.setSelLength(4);
    EXPECT_EQ(box.SelText(), "line");
}

TEST(LabelCaption, AccessKeyMarksAreNotShown)
{
    // Each pair is a caption as code assigns it and the text the label should draw. A single mark
    // before a letter disappears, a doubled one leaves one sign, and a mark at the very end has no
    // letter to go with and is dropped too.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"&Save", "Save"}, {"&Verify && Save", "Verify & Save"}, {"A && B", "A & B"}, {"Rock&&Roll&", "Rock&Roll"}};
    for (const auto& c : cases) {
        Label label;
        label.setCaption(c.caption);
        EXPECT_EQ(label.text(), c.shown) << c.caption;
        // The caption reads back with its marks, so code that copies it to another control keeps
        // the access key.
        EXPECT_EQ(label.Caption(), c.caption);
    }
    SampleForm form;
    // Nothing has loaded the form yet, so the lookup by name has to build the window before it can
    // find the label.
    EXPECT_EQ(form.Control<Label>("lblTitle").text(), "Sample & Title"); // set from the .ui
    EXPECT_EQ(form.Control<CommandButton>("cmdVerify").Caption(), "&Verify && Save");
}

TEST(CheckBoxRules, ClickWhenCodeSetsADifferentValueOrTheUserClicks)
{
    CheckBox box;
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.setValue(vbChecked);
    box.setValue(vbChecked);
    EXPECT_EQ(clicks, 1);
    // Grayed is a value of its own, so going to it and leaving it each count, from 1 to 3.
    box.setValue(vbGrayed);
    EXPECT_EQ(box.Value(), vbGrayed);
    box.setValue(vbUnchecked);
    EXPECT_EQ(clicks, 3);
    box.show();
    // The mouse changes the value as well as clicking, yet Click has to run once for both: 3
    // becomes 4.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(box.Value(), vbChecked);
    EXPECT_EQ(clicks, 4);
    // A value that is none of the three states raises 380 instead of being clamped.
    EXPECT_EQ(errorOf([&] { box.setValue(3); }), 380);
}

TEST(OptionRules, ClickOnlyWhenItBecomesSelected)
{
    SampleForm form;
    ControlArray<OptionButton> optPaperSize(form, "optPaperSize");
    // Elements 0 and 1 are both used below, so the test stops here if the array did not find them.
    ASSERT_EQ(optPaperSize.Count(), 2);
    EXPECT_EQ(optPaperSize.UBound(), 1);
    QList<int> clicks;
    // One handler serves the whole array and is told the index of the element that fired.
    optPaperSize.on(&OptionButton::Click, [&](int Index) { clicks << Index; });

    optPaperSize(1).setValue(true);
    optPaperSize(1).setValue(true);
    EXPECT_EQ(clicks, QList<int>({1}));
    // Selecting element 0 also switches element 1 off. Losing the selection is no click, so the
    // log gains 0 and not a second 1.
    optPaperSize(0).setValue(true);
    EXPECT_FALSE(optPaperSize(1).Value());
    EXPECT_EQ(clicks, QList<int>({1, 0}));
    form.show();
    QTest::mouseClick(&optPaperSize(0), Qt::LeftButton); // already selected
    EXPECT_EQ(clicks, QList<int>({1, 0}));
    QTest::mouseClick(&optPaperSize(1), Qt::LeftButton);
    EXPECT_EQ(clicks, QList<int>({1, 0, 1}));
    // Code may clear every option of a group, as the original allowed.
    optPaperSize(1).setValue(false);
    // Qt refuses to uncheck the selected button of an exclusive group, so both being off shows
    // that setValue gets past that rule.
    EXPECT_FALSE(optPaperSize(0).Value());
    EXPECT_FALSE(optPaperSize(1).Value());
    // The highest index is 1, so asking for element 2 raises 340.
    EXPECT_EQ(errorOf([&] { optPaperSize(2); }), 340);
}

TEST(ComboRules, SettingListIndexClicksAtOnce)
{
    ComboBox combo;
    combo.setStyle(ComboBox::vbComboDropdownList);
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    combo.AddItem("ADULT");
    combo.AddItem("CHILD");
    // Inserting at 0 moves the others down. The list is now INFANT, ADULT, CHILD, which makes
    // index 2 below CHILD, and NewIndex gives the place of the insert, not the last row.
    combo.AddItem("INFANT", 0);
    EXPECT_EQ(combo.NewIndex(), 0);
    // A plain QComboBox selects the first item put into an empty list. Here adding items must
    // leave nothing selected and fire no Click.
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    combo.setListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.Text(), "CHILD");
    combo.setListIndex(2);
    EXPECT_EQ(clicks, 1);
    combo.setText("adult"); // a list takes a text of its own, matched without regard to case
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(clicks, 2);
    // This style cannot hold a text that is missing from its list, which raises 383. An index past
    // the last one, 2, is a different error, 380.
    EXPECT_EQ(errorOf([&] { combo.setText("NEWBORN"); }), 383);
    EXPECT_EQ(errorOf([&] { combo.setListIndex(3); }), 380);
    combo.setItemData(1, 42);
    EXPECT_EQ(combo.ItemData(1), 42);
    combo.RemoveItem(0);
    EXPECT_EQ(combo.List(0), "ADULT");
    EXPECT_EQ(combo.ListCount(), 2);
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(ComboRules, AComboMadeInALayoutTakesItsStyleOrTheDefaultBeforeUse)
{
    // Outside a layout a combo is a drop-down combo at once.
    ComboBox alone;
    EXPECT_TRUE(alone.isEditable());
    EXPECT_NE(alone.lineEdit(), nullptr);

    QWidget parent;
    ComboBox* list = nullptr;
    ComboBox* typed = nullptr;
    ComboBox* used = nullptr;
    {
        // Combos made while this object lives wait for their style instead of becoming a drop-down
        // combo at once. The three below cover a style that is set, a combo left alone, and one
        // used before the scope ends.
        const ComboBox::LayoutScope layout;
        list = new ComboBox(&parent);
        list->setStyle(ComboBox::vbComboDropdownList);
        typed = new ComboBox(&parent);
        used = new ComboBox(&parent);
        used->setText(QStringLiteral("typed before the layout ended")); // first use gives the default
    }
    EXPECT_EQ(used->Text(), QStringLiteral("typed before the layout ended"));
    EXPECT_TRUE(used->isEditable());
    EXPECT_FALSE(list->isEditable());
    // No style was set and nothing has used this combo, so Settle() is what gives it the default.
    typed->Settle();
    EXPECT_TRUE(typed->isEditable());
    EXPECT_EQ(typed->Style(), ComboBox::vbComboDropdown);
}

TEST(ComboRules, DropdownComboChangesOnTextAndClicksOnThePick)
{
    SampleForm form;
    ComboBox& combo = form.Control<ComboBox>("cboMethod");
    combo.setStyle(ComboBox::vbComboDropdown);
    int changes = 0;
    int clicks = 0;
    combo.Change = [&] { ++changes; };
    combo.Click = [&] { ++clicks; };
    combo.AddItem("VITROS 250");
    combo.AddItem("Manual");
    EXPECT_EQ(combo.Text(), "");
    // The text is not in the list. A drop-down combo accepts it, where the list style raises 383.
    combo.setText("Machine");
    combo.setText("Machine");
    EXPECT_EQ(changes, 1);
    form.show();
    // Keyboard focus needs an active window. Without it focusWidget() could be null and the key
    // below would have no target.
    QApplication::setActiveWindow(&form);
    combo.setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "X");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo.Text(), "MachineX");
    // The user's pick from the list.
    emit combo.activated(1);
    // Qt emits activated for a choice by the user, so the bare signal stands in for a pick from
    // the popup and adds one Click.
    EXPECT_EQ(clicks, 1);
}

TEST(ComboRules, ADropdownComboDropsItsListAtAltDownAndTakesThePickByKeys)
{
    SampleForm form;
    ComboBox& combo = form.Control<ComboBox>("cboMethod");
    combo.setStyle(ComboBox::vbComboDropdown);
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    combo.AddItem("VITROS 250");
    combo.AddItem("Manual");
    form.show();
    QApplication::setActiveWindow(&form);
    combo.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = combo.view();
    // The popup may open after the key call returns, so the test waits for it before it sends keys
    // to the view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    EXPECT_EQ(list->model()->rowCount(), 2);
    // Two steps down are enough to reach Manual, the last item, and Return takes it and closes the
    // list.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    EXPECT_EQ(combo.Text(), "Manual");
    EXPECT_EQ(clicks, 1);
    // Typing goes on in the same field after the pick.
    QTest::keyClicks(QApplication::focusWidget(), " 2");
    // The pick has to leave the cursor at the end with nothing selected, as a selected text would
    // be replaced by the typing.
    EXPECT_EQ(combo.Text(), "Manual 2");
}

TEST(ComboRules, ADropdownComboWithoutAPlaceTakesTheSizeOfQtsEditableCombo)
{
    QWidget parent;
    // A plain editable combo under the same parent is the measure, so the comparison does not
    // depend on the machine's style or font.
    QComboBox qt(&parent);
    qt.setEditable(true);
    ComboBox* ours = nullptr;
    {
        const ComboBox::LayoutScope layout;
        ours = new ComboBox(&parent);
        ours->setStyle(ComboBox::vbComboDropdown);
    }
    EXPECT_TRUE(ours->isEditable());
    EXPECT_EQ(ours->size(), qt.size());
    EXPECT_EQ(ours->lineEdit()->palette(), qt.lineEdit()->palette());
}

TEST(ListRules, ListIndexClicksAndMultiSelect)
{
    ListBox list;
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* item : {"A", "B", "C"})
        list.AddItem(item);
    list.setListIndex(1);
    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), "B");
    // With multi-select on, rows 0 and 2 stay selected together. Selecting through setSelected
    // fires no Click, as the count is still 1 at the end.
    list.setMultiSelect(1);
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_TRUE(list.Selected(2));
    // The last row is 2, so reading row 3 raises 381.
    EXPECT_EQ(errorOf([&] { list.Selected(3); }), 381);
    list.RemoveItem(0);
    EXPECT_EQ(list.List(0), "B");
    EXPECT_EQ(clicks, 1); // removing items is no pick
}

TEST(GridRules, SettingRowOrColLeavesAndEntersTheCell)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    QStringList log;
    grid.LeaveCell = [&] { log << QStringLiteral("Leave %1,%2").arg(grid.Row()).arg(grid.Col()); };
    grid.EnterCell = [&] { log << QStringLiteral("Enter %1,%2").arg(grid.Row()).arg(grid.Col()); };
    grid.RowColChange = [&] { log << "RowColChange"; };
    // The grid starts at cell 1,1, the first one past the fixed row and column. LeaveCell runs
    // while Row and Col still give the old cell and EnterCell once they give the new one, so this
    // line logs Leave 1,1 and then Enter 1,3.
    grid.setCol(3);
    grid.setRow(2);
    grid.setRow(2);
    EXPECT_EQ(log, QStringList({"Leave 1,1", "Enter 1,3", "RowColChange", "Leave 1,3", "Enter 2,3", "RowColChange"}));
    // Rows run from 0 to 2 and columns from 0 to 3. A bad row and a bad column raise different
    // numbers.
    EXPECT_EQ(errorOf([&] { grid.setRow(3); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.setCol(-1); }), 30010);
    // Text writes to the current cell, and the two refused moves have left that at 2,3.
    grid.setText("7.5");
    EXPECT_EQ(grid.TextMatrix(2, 3), "7.5");
}

TEST(GridRules, TheUserCannotMoveIntoFixedCells)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.resize(300, 120);
    grid.show();
    int enters = 0;
    grid.EnterCell = [&] { ++enters; };
    const QRect fixed = grid.visualRect(grid.model()->index(0, 1));
    // Row 0 is fixed, so this click must leave the current row at 1 and fire no EnterCell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, fixed.center());
    EXPECT_EQ(grid.Row(), 1);
    const QRect cell = grid.visualRect(grid.model()->index(2, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    // Only the second click entered a cell, and it counts once although row and column both
    // changed.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(grid.MouseRow(), 2);
}

TEST(GridRules, ACellInASymbolFontKeepsItsTextAndDrawsTheSymbol)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(2);
    grid.resize(300, 80);
    grid.setRow(1);
    grid.setCol(1);
    // In Wingdings this character draws a tick, while in a plain font it is a letter. For drawing,
    // shownText swaps it for the Unicode check mark 0x2714, so the stored text need not change.
    const QString tick(QChar(0x00FC));
    grid.setText(tick);
    grid.setCellFontName(QStringLiteral("WINGDINGS"));
    grid.setCellFontSize(12);
    EXPECT_EQ(grid.CellFontName(), QStringLiteral("WINGDINGS"));
    EXPECT_EQ(grid.CellFontSize(), 12);
    EXPECT_EQ(grid.TextMatrix(1, 1), tick) << "the text stays what was stored";
    EXPECT_EQ(FlexGrid::shownText(tick, QStringLiteral("Wingdings")), QString(QChar(0x2714)));
    EXPECT_EQ(FlexGrid::shownText(tick, grid.font().family()), tick) << "in a plain font the letter is a letter";
    // A character without a replacement comes back as it is, even in the symbol font.
    EXPECT_EQ(FlexGrid::shownText(QStringLiteral("x"), QStringLiteral("Wingdings")), QStringLiteral("x"));
    grid.setCol(2);
    EXPECT_NE(grid.CellFontName(), QStringLiteral("WINGDINGS")) << "only the cell set";
    grid.show();
    // Grabbing renders the grid into an image, which makes the painting code run over the cell in
    // the symbol font.
    EXPECT_FALSE(grid.grab().isNull());
}

TEST(GridRules, AddItemTextMatrixAndWidths)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(1);
    grid.AddItem("REQ-1\tGLU\tGlucose");
    grid.AddItem("REQ-2\tCHO"); // fewer fields leave the rest empty
    // Index 1 puts this row above the other two, so GLU moves to row 2 and CHO to row 3. The
    // fourth field has no column to go to and is dropped; the grid does not grow for it.
    grid.AddItem("REQ-0\tNA\tSodium\textra", 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 2), "Sodium");
    EXPECT_EQ(grid.TextMatrix(2, 1), "GLU");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
    EXPECT_EQ(errorOf([&] { grid.TextMatrix(4, 0); }), 381);
    EXPECT_EQ(errorOf([&] { grid.setTextMatrix(0, 3, "x"); }), 381);

    grid.setColWidth(0, 0);
    // Widths count 15 units to the pixel. 2600 / 15 is 173.3, which is cut to 173 pixels, and 173
    // * 15 reads back as 2595.
    grid.setColWidth(2, 2600);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.ColWidth(0), 0);
    EXPECT_EQ(grid.ColWidth(2), 2595); // whole pixels: 173 of them
    grid.setColWidth(0, 300);
    EXPECT_FALSE(grid.isColumnHidden(0));

    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 2), "Glucose");
    // Clear empties the cells but keeps the rows: four less the one removed above leaves three.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
}

// Code's writes are seen at once by everything that reads the cells, and the view hears of them
// when the event loop runs; the cells stay ordinary items to whoever uses them as such.
TEST(GridRules, WrittenCellsReachTheViewAndStayItemsOfTheirOwn)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    // Lets anything the setup queued run first, so the spy counts the cell writes alone.
    QCoreApplication::processEvents();
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    grid.setTextMatrix(1, 1, "GLU");
    grid.setTextMatrix(3, 2, "5.0");
    grid.setTextMatrix(2, 1, "CHO");
    const QModelIndex glu = grid.model()->index(1, 1);
    EXPECT_EQ(grid.model()->data(glu).toString(), "GLU"); // what the view paints
    EXPECT_EQ(grid.item(3, 2)->text(), "5.0");
    QCoreApplication::processEvents();
    // Three writes arrive as one signal whose range spans them all: rows 1 to 3 and columns 1 to
    // 2, hence the corners 1,1 and 3,2.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), glu);
    EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(3, 2));

    // Through the item: the same text tells nobody, another text tells at once.
    changed.clear();
    grid.item(1, 1)->setText("GLU");
    EXPECT_EQ(changed.count(), 0);
    grid.item(1, 1)->setText("FBS");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "FBS");
    grid.setTextMatrix(1, 1, "HBA");
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The write of HBA has not been announced by the event loop yet, but streaming and cloning the
    // item must already carry it.
    out << *grid.item(1, 1);
    QDataStream in(bytes);
    QTableWidgetItem copy;
    in >> copy;
    EXPECT_EQ(copy.text(), "HBA");
    std::unique_ptr<QTableWidgetItem> clone(grid.item(1, 1)->clone());
    EXPECT_EQ(clone->text(), "HBA");

    // Rows gone before the event loop ran: the cells left are reported, nothing past them.
    changed.clear();
    grid.setTextMatrix(1, 2, "mmol/L");
    grid.setTextMatrix(3, 1, "gone");
    // Row 1 is now the last one, so the waiting range that reached row 3 has to end at 1,2. An
    // index for a removed row would be invalid.
    grid.setRows(2);
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(1, 2));
}

TEST(GridRules, CellGeometryForEditorsLaidOverIt)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.resize(500, 200);
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 1500);
    grid.setColWidth(2, 2000);
    grid.show();
    grid.setRow(1);
    grid.setCol(2);
    const int left2 = grid.CellLeft();
    EXPECT_NEAR(grid.CellWidth(), grid.ColWidth(2), 15); // the grid line takes a pixel
    grid.setCol(1);
    // Both positions use the same units as ColWidth, so the distance between the two cells is
    // exactly the width of column 1.
    EXPECT_EQ(left2 - grid.CellLeft(), grid.ColWidth(1)); // column 0 takes no room
    EXPECT_GT(grid.CellHeight(), 0);
    const int top1 = grid.CellTop();
    // Row 1 starts below the heading row and the frame. frameWidth() is in pixels, so it is
    // multiplied by 15 to match RowHeight.
    EXPECT_EQ(top1, grid.RowHeight(0) + grid.frameWidth() * 15);
    grid.setRow(2);
    EXPECT_EQ(grid.CellTop() - top1, grid.RowHeight(1));
}

TEST(GridRules, AlignmentAndCellLooks)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setColAlignment(2, flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(2), flexAlignCenterCenter);
    EXPECT_EQ(grid.item(1, 2)->textAlignment(), int(Qt::AlignCenter));
    // The two tabs skip columns 0 and 1, and the new row becomes row 3.
    grid.AddItem("\t\tnew");
    EXPECT_EQ(grid.item(3, 2)->textAlignment(), int(Qt::AlignCenter)); // later rows too
    grid.setRows(6);
    EXPECT_EQ(grid.item(5, 2)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.item(0, 2)->textAlignment(), 0); // the fixed row keeps its own
    grid.setRow(2);
    grid.setCol(1);
    // The cell setters work on the current cell, here 2,1, and each value has to read back as it
    // was written.
    grid.setCellAlignment(flexAlignRightCenter);
    grid.setCellBackColor(0xAFE6EF);
    grid.setCellForeColor(0x0000C0);
    grid.setCellFontBold(true);
    EXPECT_EQ(grid.CellAlignment(), flexAlignRightCenter);
    EXPECT_EQ(grid.CellBackColor(), 0xAFE6EF);
    EXPECT_EQ(grid.CellForeColor(), 0x0000C0);
    EXPECT_TRUE(grid.CellFontBold());
}

TEST(GridRules, BindingRowsPutsTheFieldNamesInTheHeadingRow)
{
    FlexGrid grid;
    grid.setFixedCols(0);
    using qm::rt::Variant;
    // The grid takes its size from the data: one heading row and two records make 3 rows, and four
    // fields make 4 columns.
    grid.BindRows({"ExamCode", "ExamName", "sResult", "Verified"},
                  {{Variant("GLU"), Variant("Glucose"), Variant(5.5), Variant(true)},
                   {Variant("CHO"), Variant("Cholesterol"), Variant::null(), Variant(false)}});
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "ExamCode");
    EXPECT_EQ(grid.TextMatrix(1, 2), "5.5");
    EXPECT_EQ(grid.TextMatrix(2, 2), ""); // Null shows as empty text
    EXPECT_EQ(grid.TextMatrix(1, 3), "True");

    FlexGrid withFixed; // the default fixed column stays empty and the fields follow it
    withFixed.BindRows({"A", "B"}, {{Variant(1), Variant(qm::rt::Date::fromParts(2026, 12, 27, 14, 7))}});
    // One fixed column and two fields make 3, so field B is in column 2.
    EXPECT_EQ(withFixed.Cols(), 3);
    EXPECT_EQ(withFixed.TextMatrix(0, 0), "");
    EXPECT_EQ(withFixed.TextMatrix(0, 1), "A");
    // The date carries a time, so the text has both parts, with 14:07 written as 2:07:00 PM.
    EXPECT_EQ(withFixed.TextMatrix(1, 2), "12/27/2026 2:07:00 PM");
}

TEST(ProgressBarRules, ValueOutsideTheRangeIsInvalid)
{
    ProgressBar bar;
    bar.setMax(10);
    bar.setValue(10);
    EXPECT_EQ(errorOf([&] { bar.setValue(11); }), 380);
    EXPECT_EQ(errorOf([&] { bar.setValue(-1); }), 380);
    // The maximum itself is a valid value, and the two refused ones have left it in place.
    EXPECT_EQ(bar.Value(), 10);
    // The minimum has to stay below the maximum; 10 would leave no range between them.
    EXPECT_EQ(errorOf([&] { bar.setMin(10); }), 380);
}

TEST(PickerRules, FormatsAreTheCLocaleWhateverTheMachinesLocale)
{
    const QLocale before;
    // German names and date order differ from the expected texts, so a picker that followed the
    // default locale would fail the cases below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        int format;
        const char* custom;
        const char* text;
    };
    // All cases show the same moment, 14:07 on December 27, 2026. With hh and tt it reads 02:07
    // PM, and the part in single quotes is copied as plain text.
    const Case cases[] = {
        {DTPicker::dtpCustom, "MM/dd/yyyy", "12/27/2026"},
        {DTPicker::dtpCustom, "hh:mm tt", "02:07 PM"},
        {DTPicker::dtpCustom, "dd-MMM-yyyy", "27-Dec-2026"},
        {DTPicker::dtpCustom, "'Date:' MM/dd/yy", "Date: 12/27/26"},
        {DTPicker::dtpShortDate, "", "12/27/2026"},
        {DTPicker::dtpLongDate, "", "Sunday, December 27, 2026"},
        {DTPicker::dtpTime, "", "02:07:00 PM"},
    };
    for (const Case& c : cases) {
        DTPicker picker;
        picker.setFormat(c.format);
        picker.setCustomFormat(c.custom);
        picker.setValue(qm::rt::Date::fromParts(2026, 12, 27, 14, 7));
        EXPECT_EQ(picker.Text(), c.text) << c.custom;
    }
    // The default locale belongs to the whole process, so tests that run later would otherwise get
    // the German one. EXPECT_EQ carries on after a failure, so a failed case still reaches this
    // line.
    QLocale::setDefault(before);
}

TEST(PickerRules, ValueAndChange)
{
    SampleForm form;
    DTPicker& picker = form.Control<DTPicker>("dtSubmitted");
    EXPECT_EQ(picker.CustomFormat(), "MM/dd/yyyy"); // from the .ui
    int changes = 0;
    picker.Change = [&] { ++changes; };
    const auto when = qm::rt::Date::fromParts(2026, 1, 2, 8, 30);
    picker.setValue(when);
    picker.setValue(when);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker.Value(), when);
    // The format shows the date alone, while Value still holds the 8:30 as well.
    EXPECT_EQ(picker.Text(), "01/02/2026");
}

TEST(UpDownRules, StepsWithinTheRangeAndFeedsItsBuddy)
{
    SampleForm form;
    // The ui pointers are null before the load, and the spin control needs fraPaper as its parent.
    form.EnsureLoaded();
    UpDown spin(form.ui.fraPaper);
    spin.setObjectName("udCount");
    // The buddy is given by name, and each new value is written to that text box.
    spin.setBuddyControl("txtMethod");
    spin.setMax(2);
    QStringList log;
    spin.UpClick = [&] { log << "Up"; };
    spin.Change = [&] { log << QStringLiteral("Change %1").arg(spin.Value()); };
    spin.StepUp();
    spin.StepUp();
    // The value is already at the maximum of 2, so this step fires UpClick but no Change, which is
    // why the log ends with a lone Up.
    spin.StepUp();
    EXPECT_EQ(spin.Value(), 2);
    EXPECT_EQ(form.ui.txtMethod->Text(), "2");
    EXPECT_EQ(log, QStringList({"Up", "Change 1", "Up", "Change 2", "Up"}));
    spin.setWrap(true);
    // With wrapping on, a step up from 2 goes round to 0.
    spin.StepUp();
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(errorOf([&] { spin.setValue(3); }), 380);
}

TEST(TabRules, ClickWithThePreviousTabAndControlsOnHiddenPages)
{
    SampleForm form;
    form.EnsureLoaded();
    // Declared after its parent, this control is destroyed first and leaves the form's child list,
    // so the form does not delete an object on the stack. The same order holds for onPage1 and
    // tabs.
    SSTab tabs(&form);
    tabs.setObjectName("sstbPanels");
    tabs.setTabs(3);
    tabs.setTabCaption(1, "Urinalysis");
    TextBox onPage1(tabs.Page(1));
    onPage1.setObjectName("txtColor");
    QList<int> previous;
    // Click receives the tab that was left. Going from 0 to 2 logs 0, the repeat logs nothing, and
    // going from 2 to 1 logs 2.
    tabs.Click = [&](int PreviousTab) { previous << PreviousTab; };
    tabs.setTab(2);
    tabs.setTab(2);
    tabs.setTab(1);
    EXPECT_EQ(previous, QList<int>({0, 2}));
    EXPECT_EQ(tabs.TabCaption(1), "Urinalysis");
    // The lookup by name has to reach controls nested in a page, not just the form's direct
    // children.
    EXPECT_EQ(form.HasControl("txtColor"), true);
    form.show();
    EXPECT_TRUE(form.TabOrder().contains(&onPage1));
    tabs.setTab(0);
    // The box is still on page 1, but that page is now hidden, so the Tab key must not lead to it.
    EXPECT_FALSE(form.TabOrder().contains(&onPage1));
    tabs.setTabEnabled(2, false);
    EXPECT_FALSE(tabs.TabEnabled(2));
    EXPECT_EQ(errorOf([&] { tabs.setTab(3); }), 380);
}
