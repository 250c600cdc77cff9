// The reagent pick list, the item grid and the stock-card posting, on the demo's exams: Lipid
// Profile (one reagent), Fasting Blood Sugar (two) and Complete Blood Count (none).
#include "TemplateFixture.h"

#include "platform/family/ctlGrid.h"

using namespace forms_common::test;
using namespace qm::forms;

namespace {

// Gives the tests a window with reagent posting switched on, a window with a two-item kit already
// picked, and the posted stock lines as text. Most tests pick a reagent, save through the button
// and compare those lines.
class ReagentTest : public TemplateTest {
protected:
    // Only the flag is set here. The box and the grid stay as open() left them, so a test that
    // wants lines posted must still pick a reagent.
    TestResultForm& openWithReagents()
    {
        TestResultForm& w = open();
        w.withReagents = true;
        return w;
    }
    // Fasting Blood Sugar with the first of its two reagents picked: two items.
    TestResultForm& glucoseKitPicked()
    {
        loadRequest(QStringLiteral("LAB-0001"));
        TestResultForm& w = open();
        // Setting the text alone is not a pick: Get_ReagentCode looks the name up and fills the
        // grid. Posting is left off, so a test that saves has to set withReagents itself.
        w.ui.cboReagent->setText(QStringLiteral("Glucose oxidase kit"));
        w.reagents.Get_ReagentCode();
        return w;
    }
    QStringList stockCard()
    {
        // Lines come in the order of their StockCardID, which lets the tests compare whole lists.
        // By SQL's rule a Null joined with || makes the whole line Null, so a match also shows
        // that all eight columns were filled.
        return column(QStringLiteral(
            "SELECT RefNo || ' ' || ReagentRef || ' ' || ItemCode || ' ' || ChargeRef || ' ' || Quantity || ' ' || "
            "Amount || ' ' || PostedBy || ' ' || StockLocation FROM Inventory..tbInvStockCard ORDER BY StockCardID"));
    }
};

TEST_F(ReagentTest, ThePickListHoldsTheExamsReagents)
{
    struct Case {
        const char* request;
        bool shown;
        QStringList items;
        bool message;
    };
    const Case cases[] = {
        {"LAB-0008", true, {"Cholesterol CHOD-PAP kit"}, false},
        {"LAB-0001", true, {"Glucose oxidase kit", "Hexokinase kit"}, true},
        {"LAB-0002", false, {}, false}, // no reagent setting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        loadRequest(QLatin1String(c.request));
        TestResultForm& w = open();
        // A new one for each case, so that the message count starts from zero.
        ScriptedUser user;
        w.reagents.Setup_Reagent();
        QStringList items;
        for (int i = 0; i < w.ui.cboReagent->ListCount(); ++i)
            items << w.ui.cboReagent->List(i);
        EXPECT_EQ(items, c.items);
        // isVisibleTo asks whether the box would show once the window does, so the answer doesn't
        // depend on the window being on screen.
        EXPECT_EQ(w.ui.cboReagent->isVisibleTo(&w), c.shown);
        EXPECT_EQ(w.ui.lblLabels_19->isVisibleTo(&w), c.shown);
        // Only the exam with two kits brings the message; one kit or none stays silent. The count
        // is asserted because the first message is read next.
        ASSERT_EQ(user.messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(user.messages()[0].prompt, "Exam has more than one Item/Reagent!");
            EXPECT_EQ(user.messages()[0].icon, 0);
            EXPECT_EQ(user.messages()[0].title, kComponentName);
        }
    }
}

TEST_F(ReagentTest, PickingAReagentLaysOutTheGridAndReplacesTheItems)
{
    TestResultForm& w = glucoseKitPicked();
    auto& grid = *w.ui.grdReagent;
    EXPECT_EQ(w.reagents.ReagentCode(), "RG001");
    // One heading row and two items. Column 0 is blank in all three, so the data starts at column
    // 1.
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(grid.Cols(), 8);
    QStringList captions, first, second;
    for (int c = 0; c < 8; ++c) {
        captions << grid.Get_CellText(0, c);
        first << grid.Get_CellText(1, c);
        second << grid.Get_CellText(2, c);
    }
    EXPECT_EQ(captions, QStringList({"", "Code", "Description", "Unit", "Qty", "Price", "Amount", "Supplier"}));
    // Amount agrees with quantity times price: 1 x 12.5 is 12.5 here, and 2 x 1.75 is 3.5 in the
    // next row.
    EXPECT_EQ(first, QStringList({"", "IT-GOD-01", "Glucose oxidase reagent, 500 tests", "test", "1", "12.5", "12.5",
                                  "Harbour Diagnostics"}));
    EXPECT_EQ(second, QStringList({"", "IT-CUV-01", "Sample cuvette", "piece", "2", "1.75", "3.5", "Northern Lab Supply"}));
    // The widths are compared within 15 units, so a small rounding by the grid is accepted.
    const int widths[] = {100, 700, 3500, 1000, 500, 800, 800, 2500};
    for (int c = 0; c < 8; ++c)
        EXPECT_NEAR(grid.ColWidth(c), widths[c], 15) << c;

    w.ui.cboReagent->setText(QStringLiteral("Hexokinase kit"));
    w.reagents.Get_ReagentCode();
    // Down from three rows to two: the second pick replaces the first kit's items and is not added
    // below them.
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Get_CellText(1, 1), "IT-HEX-01");
    EXPECT_EQ(grid.Get_CellText(1, 6), "18");
}

TEST_F(ReagentTest, TheSavePostsTheUsageOnceAndTheNextLoadShowsItRecorded)
{
    TestResultForm& w = openWithReagents();
    w.ui.cboReagent->setText(QStringLiteral("Cholesterol CHOD-PAP kit"));
    w.reagents.Get_ReagentCode();
    // A row without an item code is not posted; a blank quantity or amount posts 1.
    w.ui.grdReagent->setRows(4);
    // Row 2 gets a quantity but no item code and is skipped. Row 3 gets only a code, so it posts
    // quantity 1.0 and amount 1.0. Row 1 keeps the kit's own item.
    w.ui.grdReagent->Set_CellText(2, 4, QStringLiteral("3"));
    w.ui.grdReagent->Set_CellText(3, 1, QStringLiteral("IT-CUV-01"));
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    ASSERT_TRUE(user.messages().empty());
    // RefNo is "L" and the request number, ReagentRef is "M" and the reagent's code, RG003 for
    // this kit.
    EXPECT_EQ(stockCard(), QStringList({"LLAB-0008 MRG003 IT-CHO-01 CHG-26-7008 2.5 56.0 E1002 LAB-MAIN",
                                        "LLAB-0008 MRG003 IT-CUV-01 CHG-26-7008 1.0 1.0 E1002 LAB-MAIN"}));
    EXPECT_TRUE(ReagentUsage_Posted());

    // Loaded again: the recorded reagent, fixed, with its items; a re-save posts nothing more.
    TestResultForm& again = openWithReagents();
    again.reagents.Show_Recorded();
    EXPECT_EQ(again.ui.cboReagent->Text(), "Cholesterol CHOD-PAP kit");
    EXPECT_FALSE(again.ui.cboReagent->isEnabled());
    EXPECT_EQ(again.ui.grdReagent->Get_CellText(1, 1), "IT-CHO-01");
    // Signing is scripted once for each save, so the second save needs its own.
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(again, QStringLiteral("cmdSave")));
    // Still the two lines of the first save, although posting is on and the grid holds an item
    // again.
    EXPECT_EQ(stockCard().size(), 2);

    // With usage recorded, Setup_Reagent shows the recorded name and doesn't fill the pick list,
    // so the count below is 0 although the exam has a kit.
    TestResultForm& setup = openWithReagents();
    setup.reagents.Setup_Reagent();
    EXPECT_EQ(setup.ui.cboReagent->Text(), "Cholesterol CHOD-PAP kit");
    EXPECT_EQ(setup.ui.cboReagent->ListCount(), 0);
    EXPECT_TRUE(setup.ui.cboReagent->isVisibleTo(&setup));
}

TEST_F(ReagentTest, NothingRecordedEmptiesTheListAndAGridNeverFilledPostsNothing)
{
    TestResultForm& w = openWithReagents();
    // Without the clearing in Show_Recorded this text would stay in the box and count as a chosen
    // reagent at the save.
    w.ui.cboReagent->setText(QStringLiteral("left over"));
    w.reagents.Show_Recorded();
    EXPECT_EQ(w.ui.cboReagent->Text(), "");
    EXPECT_TRUE(w.ui.cboReagent->isEnabled());
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    EXPECT_TRUE(user.messages().empty());
    EXPECT_TRUE(stockCard().isEmpty());
    // The result row shows that the save did run, so the empty stock card is not the outcome of a
    // save that stopped early.
    EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), 1);
}

TEST_F(ReagentTest, ANameMissingFromTheMasterGivesNoCodeAndNoItems)
{
    TestResultForm& w = glucoseKitPicked();
    auto& grid = *w.ui.grdReagent;
    ASSERT_EQ(grid.Rows(), 3);

    // Typed over: no code, and the old rows stay but lose their items.
    w.ui.cboReagent->setText(QStringLiteral("no such kit"));
    // The failed lookup clears the code and the cells but doesn't shrink the grid, so the row
    // count can't tell whether items are present.
    w.reagents.Get_ReagentCode();
    EXPECT_EQ(w.reagents.ReagentCode(), "");
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Get_CellText(0, 1), "Code");
    // Starts at row 1 because the heading row keeps its captions.
    for (int r = 1; r < 3; ++r)
        for (int c = 1; c < 8; ++c)
            EXPECT_EQ(grid.Get_CellText(r, c), "") << r << "," << c;

    // An item typed for it is still posted as a chosen reagent's: "M" and the empty code.
    grid.Set_CellText(1, 1, QStringLiteral("IT-GLU-09"));
    // glucoseKitPicked leaves posting off; without this the save would post no line to look at.
    w.withReagents = true;
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    ASSERT_TRUE(user.messages().empty()) << user.messages()[0].prompt.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT ReagentRef FROM Inventory..tbInvStockCard WHERE ItemCode = 'IT-GLU-09'")),
              QStringList{"M"});
}

TEST_F(ReagentTest, AnEmptyPickPostsNothingEvenWithItemsInTheGrid)
{
    TestResultForm& w = openWithReagents();
    w.ui.cboReagent->setText(QStringLiteral("Cholesterol CHOD-PAP kit"));
    w.reagents.Get_ReagentCode();
    // The box is emptied without another Get_ReagentCode, so the grid still holds the kit's item.
    // The text of the box decides: empty posts nothing, while an unknown name, as in the test
    // before, still posts.
    w.ui.cboReagent->setText(QString());
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    EXPECT_TRUE(user.messages().empty());
    EXPECT_TRUE(stockCard().isEmpty());
}

TEST_F(ReagentTest, TheExamsConfiguredReagentIsPostedOnceWithAllItsValues)
{
    TestResultForm& w = open();
    // This way of posting needs neither the pick list nor the grid; the test touches neither.
    w.withExamReagent = true;
    ScriptedUser user;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    ASSERT_TRUE(user.messages().empty());
    // The columns are named in the order of the expected list, so entry i of one belongs to entry
    // i of the other. A change to one list needs the same change in the other.
    const QString all = QStringLiteral(
        "SELECT Code1, ReagentRef, RefNo, ItemCode, PostDate, Code6, ChargeRef, Quantity, Number9, Amount, "
        "PostedBy, Code12, Text13, Code14, PostedBy2, StockLocation, StockLocation2, Code18, Text19, Text20, "
        "Code21, Int22, Int23, Text24, Int25, Text26, Text27, Text28, Int29, Int30, Text31, Text32, Text33 "
        "FROM Inventory..tbInvStockCard");
    auto rs = modMain::cnLab().Execute(all, {});
    ASSERT_EQ(rs->RecordCount(), 1);
    QStringList values;
    for (int i = 0; i < 33; ++i)
        values << qm::rt::TextOf(rs->Fields(i));
    rs->Close();
    EXPECT_FALSE(values[4].isEmpty()); // today, as the engine stores a date
    // The date changes from day to day, so it is checked for presence only and then blanked to
    // match the empty fifth entry below.
    values[4].clear();
    // The second entry, ReagentRef, is empty here, where a reagent picked in the window gives "M"
    // and its code.
    const QStringList expected = {"CS", "", "LLAB-0008", "RG-LIP-100", "", "CS", "CHG-26-7008", "2.5", "0", "0",
                                  "E1002", "PRN", "", "D", "E1002", "LAB-MAIN", "LAB-MAIN", "OPD", "", "",
                                  "I", "0", "1", "", "0", "", "", "", "1", "0", "", "", ""};
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(values[i], expected[i]) << "position " << i + 1;
    EXPECT_TRUE(ReagentUsage_Posted());

    TestResultForm& again = open();
    again.withExamReagent = true;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(again, QStringLiteral("cmdSave")));
    // The usage is already posted for this request, so the second save adds no line.
    EXPECT_EQ(stockCard().size(), 1);

    // An exam without a configured reagent posts nothing.
    loadRequest(QStringLiteral("LAB-0002"));
    TestResultForm& none = open();
    none.withExamReagent = true;
    signNext(user);
    ASSERT_TRUE(ScriptedUser::click(none, QStringLiteral("cmdSave")));
    // The one line is still that of LAB-0008.
    EXPECT_EQ(stockCard().size(), 1);
}

} // namespace
