/*
 * Searches medical technologists through a stored procedure, lists them in a grid and keeps the
 * picked row's fields in members. Form_Load runs the first search with m_searchText; Enter in the
 * text box runs another. A double-click or Enter on the grid goes to Choose, which stores the row
 * and unloads.
 */
#include "dialogs/frmListMedTech.h"

#include "ui_frmListMedTech.h"

#include "dialogs/DialogKeys.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/forms/Constants.h"
#include "platform/runtime/Runtime.h"

#include <QStyle>

using namespace qm;

namespace {
const QStringList kHeader{QStringLiteral(" "), QStringLiteral("EmployeeID"), QStringLiteral("LastName"),
                          QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("License#")};
// One width per kHeader entry: the loop over kHeader indexes both, so a shorter list would be read
// past its end.
const int kWidths[] = {200, 1200, 2200, 2200, 2200, 2000};
} // namespace

frmListMedTech::frmListMedTech() : ui(std::make_unique<Ui::frmListMedTech>())
{
    setObjectName(QStringLiteral("frmListMedTech"));
}

void frmListMedTech::SetupUi()
{
    ui->setupUi(this);
    ui->imgTitle->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    // Closes without choosing, so m_chosen stays false.
    ui->cmdSearch->Click = [this] { Unload(); };
    ui->txtSearchStr->KeyPress = OnEnterKeyAscii([this] { Load_MedTechList(ui->txtSearchStr->Text()); });
    ui->grdDispWindow->DblClick = [this] { Choose(); };
    ui->grdDispWindow->KeyDown = OnEnterKeyCode([this] { Choose(); });
}

void frmListMedTech::Form_Load()
{
    m_chosen = false;
    ui->Label1->setCaption(modMain::ctx().strCompany);
    Load_MedTechList(m_searchText);
}

void frmListMedTech::Load_MedTechList(const QString& text)
{
    forms::FlexGrid& grid = *ui->grdDispWindow;
    grid.setRows(1);
    grid.setCols(int(kHeader.size()));
    grid.Clear();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_SearchMedTech"), {text});
    if (rs->RecordCount() > 0)
        grid.BindRecordset(*rs);
    rs->Close();
    // Row 0 is kept for the headings, so 5 rows count as 4.
    ui->lblTotal->setCaption(QString::number(grid.Rows() - 1));
    for (int c = 0; c < int(kHeader.size()); ++c) {
        grid.setTextMatrix(0, c, kHeader[c]);
        grid.setColWidth(c, kWidths[c]);
    }
}

void frmListMedTech::Choose()
{
    const forms::FlexGrid& grid = *ui->grdDispWindow;
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows())
        return; // nothing listed: the window stays for another search or Cancel
    m_medTechID = rt::Trim(grid.TextMatrix(row, 1));
    // Last name Cruz, first name Ana and middle name B give "Cruz, Ana B"; an empty middle name
    // leaves a trailing space, since only the ID is trimmed.
    m_medTech = grid.TextMatrix(row, 2) + QStringLiteral(", ") + grid.TextMatrix(row, 3) + QLatin1Char(' ') +
                grid.TextMatrix(row, 4);
    m_medTechLicense = grid.TextMatrix(row, 5);
    m_chosen = true;
    Unload();
}

frmListMedTech::~frmListMedTech() = default;
