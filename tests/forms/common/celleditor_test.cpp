// The text box laid over a grid cell: it covers the cell it was placed over and writes what was
// typed there, whatever became the grid's current cell since, and nowhere once it has left.
#include "forms/common/CellEditor.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"

#include <QWidget>
#include <gtest/gtest.h>

using qm::forms::FlexGrid;
using qm::forms::TextBox;

namespace {

class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.resize(400, 300);
        grid = new FlexGrid(&page);
        grid->setGeometry(20, 30, 360, 200);
        grid->setFixedCols(0);
        grid->BindRows({"Code", "Name", "Result"}, {{"A", "Alpha", "1"}, {"B", "Beta", "2"}, {"C", "Gamma", ""}});
        box = new TextBox(&page);
        box->hide();
        page.show();
    }

    QWidget page;
    FlexGrid* grid = nullptr;
    TextBox* box = nullptr;
};

TEST_F(CellEditorTest, CoversTheCellAndWritesWhereItWasPlaced)
{
    CellEditor editor(*grid, *box);
    grid->setRow(2);
    grid->setCol(2);
    editor.Place();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->Text(), "2");
    const QRect cell = grid->visualRect(grid->model()->index(2, 2)).translated(grid->viewport()->geometry().topLeft());
    EXPECT_EQ(box->geometry(), cell.translated(grid->geometry().topLeft()));

    // The current cell moves before the box lets go (a click on another row): the text goes
    // where it was typed.
    box->setText(QStringLiteral("2.5"));
    grid->setRow(3);
    editor.Commit();
    EXPECT_EQ(grid->TextMatrix(2, 2), "2.5");
    EXPECT_EQ(grid->TextMatrix(3, 2), "");

    // Placed again: the cell it left keeps its text, the new one's comes up.
    box->setText(QStringLiteral("2.75"));
    editor.Place();
    EXPECT_EQ(grid->TextMatrix(2, 2), "2.75");
    EXPECT_EQ(editor.Row(), 3);
    EXPECT_EQ(box->Text(), "");

    // Released: emptied and hidden, and it writes nothing any more.
    box->setText(QStringLiteral("9"));
    editor.Release();
    EXPECT_EQ(grid->TextMatrix(3, 2), "9");
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(editor.Placed());
    grid->setTextMatrix(3, 2, QStringLiteral("kept"));
    editor.Commit();
    editor.Release();
    EXPECT_EQ(grid->TextMatrix(3, 2), "kept");
}

TEST_F(CellEditorTest, AGridReboundToFewerRowsIsNoError)
{
    CellEditor editor(*grid, *box);
    grid->setRow(3);
    grid->setCol(2);
    editor.Place();
    box->setText(QStringLiteral("x"));
    grid->BindRows({"Code", "Name", "Result"}, {{"A", "Alpha", "1"}});
    editor.Commit();
    editor.Release();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 2), "1");
}

} // namespace
