/*
 * Lists the rows that match a filter and hands back the one chosen. Form_Load puts the caller's
 * starting text in the filter box, whose Change runs Fill_Rows; that keeps the found rows in
 * m_rows and binds the same rows to the grid. Pick turns the grid's current row back into an entry
 * of m_rows, so the two must keep the same order.
 */
#include "platform/family/frmLabSearch.h"

#include "platform/forms/Constants.h"

namespace qm::family {

// Keeps only a reference to `definition`, which must outlive the window; the keys are copied and
// the connection is shared.
frmLabSearch::frmLabSearch(const SearchDefinition& definition, std::shared_ptr<data::Connection> connection,
                           const SearchKeys& keys)
    : m_def(definition), m_connection(std::move(connection)), m_keys(keys)
{
    setObjectName(QStringLiteral("frmLabSearch"));
}

void frmLabSearch::SetupUi()
{
    ui.setupUi(this);
    ui.cmdOK->Default = true;     // Enter in the filter box picks
    ui.cmdCancel->Cancel = true;  // Esc picks nothing
    ui.txtSearch->Change = [this] { Fill_Rows(); };
    ui.cmdOK->Click = [this] { Pick(); };
    ui.cmdCancel->Click = [this] { Unload(); };
    ui.grdResults->DblClick = [this] { Pick(); };
    ui.grdResults->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == forms::vbKeyReturn) {
            KeyCode = 0;
            Pick();
        }
    };
}

void frmLabSearch::Form_Load()
{
    setCaption(m_def.caption);
    m_picked.clear();
    ui.txtSearch->setText(m_keys.text);
    if (m_keys.text.isEmpty()) // no Change then, and the list must still come
        Fill_Rows();
}

void frmLabSearch::Fill_Rows()
{
    m_rows = findRows(*m_connection, m_def, m_keys.scope, ui.txtSearch->Text());
    QStringList headings;
    for (const auto& c : m_def.columns)
        headings << c.heading;
    std::vector<rt::VariantList> cells;
    for (const auto& row : m_rows) {
        rt::VariantList values;
        for (const QString& v : row)
            values.push_back(v);
        cells.push_back(values);
    }
    ui.grdResults->BindRows(headings, cells);
    // A column without a heading gets width 0, yet its value stays in the row that Picked()
    // returns.
    for (int c = 0; c < int(m_def.columns.size()); ++c)
        ui.grdResults->setColWidth(c, m_def.columns[c].heading.isEmpty() ? 0 : m_def.columns[c].width);
}

void frmLabSearch::Pick()
{
    const int row = ui.grdResults->Row();
    if (row < 1 || row > int(m_rows.size()))
        return; // nothing listed: the window stays for another filter or Cancel
    // Grid rows count from 1 here and m_rows from 0: grid row 3 is m_rows[2].
    m_picked = m_rows[row - 1];
    Unload();
}

} // namespace qm::family
