/*
 * Lets the user pick one instrument from the laboratory's table and holds its identifier, name and
 * reagent code for the caller. Loading empties the three values before it reads the list. Choose
 * copies them from the current grid row and unloads the window, and the caller reads them once the
 * modal showing has returned.
 */
#include "forms/numeric/frmSearchInstrument.h"

#include "ui_frmSearchInstrument.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/runtime/Runtime.h"

#include <QStyle>

using namespace qm;

namespace {
const com::Registration registration(QStringLiteral("frmSearchInstrument"),
                                     [] { return std::make_unique<frmSearchInstrument>(); });

// The instrument table's columns as the caller reads them (grid column = table column).
constexpr int colInstrumentID = 1;
constexpr int colInstrumentName = 2;
constexpr int colReagentCode = 7;
} // namespace

frmSearchInstrument::frmSearchInstrument() : ui(std::make_unique<Ui::frmSearchInstrument>())
{
    setObjectName(QStringLiteral("frmSearchInstrument"));
}

frmSearchInstrument::~frmSearchInstrument() = default;

void frmSearchInstrument::SetupUi()
{
    ui->setupUi(this);
    ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    ui->cmdSelect->Click = [this] { Choose(); };
    ui->grdInstrument->DblClick = [this] { Choose(); };
    ui->cmdClose->Click = [this] { Unload(); };
}

void frmSearchInstrument::Form_Load()
{
    m_instrumentID.clear();
    m_instrumentName.clear();
    m_reagentCode.clear();
    Load_InstrumentList();
}

void frmSearchInstrument::Load_InstrumentList()
{
    // Choose reads the result by column position, so a change in the table's column order would
    // change which values it hands back.
    auto rs = modMain::cnLab().Execute(QStringLiteral("select * from LABORATORY.dbo.tbLabInstrumentName"));
    // With no instruments the grid is neither bound nor formatted; Choose tells this case by the
    // missing columns.
    if (rs->RecordCount() > 0) {
        ui->grdInstrument->BindRecordset(*rs);
        Format_InstrumentGrid();
    }
    rs->Close();
}

void frmSearchInstrument::Format_InstrumentGrid()
{
    forms::FlexGrid& grid = *ui->grdInstrument;
    grid.setColWidth(0, 100);
    grid.setColWidth(1, 2500);
    grid.setColWidth(2, 0);
}

void frmSearchInstrument::Choose()
{
    const forms::FlexGrid& grid = *ui->grdInstrument;
    // Row 0 is the header, and column 7 needs a grid of at least 8 columns, so both are tested
    // before a cell is read.
    const int row = grid.Row();
    // An empty list has no instrument columns: nothing is picked, and the window closes as asked.
    if (row >= 1 && row < grid.Rows() && grid.Cols() > colReagentCode) {
        m_instrumentID = rt::Trim(grid.TextMatrix(row, colInstrumentID));
        m_instrumentName = grid.TextMatrix(row, colInstrumentName);
        m_reagentCode = grid.TextMatrix(row, colReagentCode);
    }
    Unload();
}
