/*
 * Searches doctors by text and keeps the code and display text of the row the user picks.
 * Form_Load searches at once with the text set beforehand, so the search text and the pathologist
 * option must be set before the form is shown. Enter in the search box searches again, and a
 * double-click or Enter on the grid goes to Select.
 */
#include "dialogs/frmSearchPatho.h"

#include "ui_frmSearchPatho.h"

#include "dialogs/DialogKeys.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/forms/Constants.h"

using namespace qm;

frmSearchPatho::frmSearchPatho() : ui(std::make_unique<Ui::frmSearchPatho>())
{
    setObjectName(QStringLiteral("frmSearchPatho"));
}

void frmSearchPatho::SetupUi()
{
    ui->setupUi(this);
    ui->cmdSelect->Click = [this] { Select(); };
    ui->txtSearch->KeyPress = OnEnterKeyAscii([this] { Search_Doctors(ui->txtSearch->Text()); });
    ui->grdResults->DblClick = [this] { Select(); };
    ui->grdResults->KeyDown = OnEnterKeyCode([this] { Select(); });
}

void frmSearchPatho::Form_Load()
{
    // Cleared at each showing, since the result members are not: a code from an earlier choice may
    // still be there.
    m_chosen = false;
    Search_Doctors(m_searchText);
}

void frmSearchPatho::Search_Doctors(const QString& text)
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_SearchDoctor"),
                                             {m_isPathologist ? QStringLiteral("2") : QStringLiteral("1"), text});
    // A search that finds nobody leaves the earlier rows on view.
    if (rs->RecordCount() > 0) {
        ui->grdResults->BindRecordset(*rs);
        Format_ResultsGrid();
    }
    rs->Close();
}

void frmSearchPatho::Format_ResultsGrid()
{
    const int widths[] = {1000, 2000, 2000, 2000, 2000};
    // Bounded by the grid's own columns as well: with three columns, only the first three widths
    // are applied.
    for (int c = 0; c < 5 && c < ui->grdResults->Cols(); ++c)
        ui->grdResults->setColWidth(c, widths[c]);
}

void frmSearchPatho::Select()
{
    const forms::FlexGrid& grid = *ui->grdResults;
    const int row = grid.Row();
    // Row 0 is not selectable, and five columns are required because column 4 is read below. With
    // Rows() at 3, only rows 1 and 2 pass.
    if (row < 1 || row >= grid.Rows() || grid.Cols() < 5)
        return; // nothing listed: the window stays for another search
    m_resultCode = grid.TextMatrix(row, 0);
    // Cells Cruz, Ana and Lim in columns 2 to 4 give "PF: Cruz, Ana Lim".
    m_resultText = QStringLiteral("PF: ") + grid.TextMatrix(row, 2) + QStringLiteral(", ") + grid.TextMatrix(row, 3) +
                   QLatin1Char(' ') + grid.TextMatrix(row, 4);
    m_chosen = true;
    Unload();
}

frmSearchPatho::~frmSearchPatho() = default;
