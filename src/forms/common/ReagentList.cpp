/*
 * Shows the reagent an exam uses with its items, and posts their consumption at save. Choosing or
 * recalling a reagent leads through Get_ReagentCode, which keeps the code, to Load_ReagentItems,
 * which fills the grid; Save_Reagent_Usage later reads the grid's cells back, so what is posted is
 * what the cells hold at that moment. One lookup, checkReagents, serves both to recall the
 * recorded reagent and to stop a second posting.
 */
#include "forms/common/ReagentList.h"

#include "entry/StockCard.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/family/ctlGrid.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

const QString kInventoryProcedure = QStringLiteral("LABORATORY..Lab_Inv_RetrieveReagent_PerExam");

std::shared_ptr<data::Recordset> checkReagents()
{
    const RequestContext& c = modMain::ctx();
    return modMain::cnLab().CallProcedure(QStringLiteral("Lab_CheckReagents"),
                                          {c.strRefNum, QStringLiteral("L") + c.strRequestNum});
}

QString text(const data::Recordset& rs, const char* field)
{
    return rt::TextOf(rs.Fields(QLatin1String(field)));
}

// The inventory counts a line without a figure as one unit.
double cellNumber(const QString& cell)
{
    // A cell of blanks counts as 1, while a typed "0" stays 0 and "2.5" gives 2.5.
    const QString t = rt::Trim(cell);
    return t.isEmpty() ? 1 : rt::CDbl(rt::Variant(t));
}

bool consumesReagent()
{
    return !rt::Trim(modMain::ctx().strReagentID).isEmpty();
}

struct Column {
    const char* caption;
    int width;
};
// The position in this table is the grid column that loading and saving address by number: 1 is
// the code, 4 the quantity, 6 the amount. Moving an entry means changing those numbers too.
const Column kColumns[] = {{"", 100},     {"Code", 700},  {"Description", 3500}, {"Unit", 1000},
                           {"Qty", 500},  {"Price", 800}, {"Amount", 800},       {"Supplier", 2500}};
// Must equal the number of entries in kColumns, since the captions are read by index up to it.
constexpr int kColumnCount = 8;

} // namespace

bool ReagentUsage_Posted()
{
    auto rs = checkReagents();
    // State 1 is an open recordset. It is tested before EOF_ and Close because a call that gives
    // no rows set leaves a closed one, which counts as not posted.
    const bool posted = rs->State() == 1 && !rs->EOF_();
    if (rs->State() == 1)
        rs->Close();
    return posted;
}

void ReagentList::Setup_Reagent()
{
    const RequestContext& c = modMain::ctx();
    if (!consumesReagent())
        return;
    auto& list = m_window.Control<forms::ComboBox>(QStringLiteral("cboReagent"));
    auto& label = m_window.Control<forms::Label>(QStringLiteral("lblLabels"), m_captionIndex);

    auto recorded = checkReagents();
    // With one recorded row only its name is shown; the list is not filled and no items are loaded
    // here, which is left to Show_Recorded.
    if (recorded->RecordCount() == 1) {
        list.setText(text(*recorded, "MachineDescription"));
        list.setVisible(true);
        label.setVisible(true);
        recorded->Close();
        return;
    }
    recorded->Close();

    auto reagents = modMain::cnLab().CallProcedure(
        kInventoryProcedure, {QStringLiteral("3"), c.strExamCode, QString(), RequestContext::strReagentFilter});
    // Read before the recordset is closed, as the count decides afterwards whether the list is
    // shown and the user told of several reagents.
    const int count = reagents->RecordCount();
    for (; !reagents->EOF_(); reagents->MoveNext())
        list.AddItem(text(*reagents, "Reagent"));
    reagents->Close();
    if (count == 0)
        return;
    if (count > 1)
        forms::MsgBox(QStringLiteral("Exam has more than one Item/Reagent!"), forms::vbOKOnly);
    list.setVisible(true);
    label.setVisible(true);
}

// When nothing was recorded the grid and the kept code stay as they were.
void ReagentList::Show_Recorded()
{
    if (Show_RecordedReagent())
        Get_ReagentCode();
}

bool ReagentList::Show_RecordedReagent()
{
    auto& list = m_window.Control<forms::ComboBox>(QStringLiteral("cboReagent"));
    auto recorded = checkReagents();
    const bool found = !recorded->EOF_();
    if (found) {
        list.setText(text(*recorded, "MachineDescription"));
        list.setEnabled(false);
    } else {
        list.setText(QString());
    }
    recorded->Close();
    return found;
}

void ReagentList::Get_ReagentCode()
{
    // The code is found by the combo's text, so the text must be set before this runs;
    // Show_Recorded does that first.
    const QString reagent = m_window.Control<forms::ComboBox>(QStringLiteral("cboReagent")).Text();
    auto rs = modMain::cnLab().Execute(
        QStringLiteral("SELECT reagentcode FROM Build_file..TbCoLabReagents WHERE Reagent = ?"), {reagent});
    // The list holds only names of the master; a name it lacks loads no items.
    m_reagentCode = rs->EOF_() ? QString() : rt::TextOf(rs->Fields(0));
    rs->Close();
    Load_ReagentItems();
}

void ReagentList::Load_ReagentItems()
{
    const RequestContext& c = modMain::ctx();
    auto& grid = m_window.Control<family::ctlGrid>(QStringLiteral("grdReagent"));
    // The first value selects what the procedure returns: "1" the items of one reagent, "3" in
    // Setup_Reagent the reagents of the exam.
    auto rs = modMain::cnLab().CallProcedure(
        kInventoryProcedure, {QStringLiteral("1"), rt::Trim(c.strExamCode), QString(), rt::Trim(m_reagentCode)});
    if (rs->RecordCount() == 0) {
        // The old rows keep their number and layout, only their items go.
        for (int r = 1; r < grid.Rows(); ++r)
            for (int col = 1; col < qMin(kColumnCount, grid.Cols()); ++col)
                grid.Set_CellText(r, col, QString());
        rs->Close();
        return;
    }
    // Three items give four rows, row 0 being the captions. The grid is sized before the loop
    // writes into rows 1 to 3.
    m_rows = rs->RecordCount() + 1;
    Format_ReagentGrid();
    for (int r = 1; !rs->EOF_(); rs->MoveNext(), ++r) {
        grid.Set_CellText(r, 1, text(*rs, "ReagentCode"));
        grid.Set_CellText(r, 2, text(*rs, "ItemName"));
        grid.Set_CellText(r, 3, text(*rs, "Unit"));
        grid.Set_CellText(r, 4, text(*rs, "Quantity"));
        grid.Set_CellText(r, 5, text(*rs, "Amount"));
        const rt::Variant amount = rs->Fields(QStringLiteral("Amount"));
        const rt::Variant quantity = rs->Fields(QStringLiteral("Quantity"));
        // The line total is the row's Amount, shown as the price, times its quantity: 12.5 and 2
        // give 25. A Null in either leaves the cell empty, and an empty cell is posted as 1.
        grid.Set_CellText(r, 6, amount.isNull() || quantity.isNull()
                                    ? QString()
                                    : rt::CStr(rt::Variant(rt::CDbl(amount) * rt::CDbl(quantity))));
        grid.Set_CellText(r, 7, text(*rs, "Suppliername"));
    }
    rs->Close();
}

void ReagentList::Format_ReagentGrid()
{
    auto& grid = m_window.Control<family::ctlGrid>(QStringLiteral("grdReagent"));
    grid.setCols(kColumnCount);
    grid.setRows(m_rows);
    grid.Refresh_Grid();
    QList<int> widths;
    for (const Column& c : kColumns)
        widths << c.width;
    grid.Set_ColWidths(widths);
    for (int col = 0; col < kColumnCount; ++col)
        grid.Set_CellText(0, col, QLatin1String(kColumns[col].caption));
    grid.Apply_FixedAppearance();
}

void ReagentList::Save_Reagent_Usage()
{
    const QString chosen = m_window.Control<forms::ComboBox>(QStringLiteral("cboReagent")).Text();
    // The database is asked last, only when a reagent is chosen and the exam consumes one.
    if (chosen.isEmpty() || !consumesReagent() || ReagentUsage_Posted())
        return;
    auto& grid = m_window.Control<family::ctlGrid>(QStringLiteral("grdReagent"));
    if (grid.Cols() < kColumnCount)
        return; // never laid out: it holds no items
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString item = rt::Trim(grid.Get_CellText(r, 1));
        // Rows emptied by Load_ReagentItems still exist in the grid; without this skip they would
        // be posted as lines without an item.
        if (item.isEmpty())
            continue;
        const double quantity = cellNumber(grid.Get_CellText(r, 4));
        const double amount = cellNumber(grid.Get_CellText(r, 6));
        // "M" marks a chosen reagent's posting, also one whose reagent has no code.
        modMain::Add_StockCard(
            StockCardPosting::ForCurrentRequest(QStringLiteral("M") + m_reagentCode, item, quantity, amount));
    }
}

void Save_ExamReagent_Usage()
{
    if (!consumesReagent() || ReagentUsage_Posted())
        return;
    const RequestContext& c = modMain::ctx();
    modMain::Add_StockCard(StockCardPosting::ForCurrentRequest(QString(), c.strReagentID, c.dblReagentQty, 0));
}
