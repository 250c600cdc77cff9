#pragma once
// The exam search component's window: a filter box, the matching rows of one search type, OK and
// Cancel. Every change of the filter reads the rows again. OK, Enter, or a double-click on a row
// picks the current row; Cancel, Esc or the close box pick nothing.
#include "platform/family/LabSearch.h"
#include "platform/forms/Form.h"

#include "ui_frmLabSearch.h"

#include <QStringList>
#include <memory>

namespace qm::family {

class frmLabSearch : public qm::forms::Form {
    Q_OBJECT
public:
    frmLabSearch(const SearchDefinition& definition, std::shared_ptr<data::Connection> connection,
                 const SearchKeys& keys);

    // The picked row's property values (the definition's order), empty when nothing was picked.
    const QStringList& Picked() const { return m_picked; }
    // The rows shown now.
    const std::vector<QStringList>& Rows() const { return m_rows; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Fill_Rows();
    void Pick();

    Ui::frmLabSearch ui{};
    const SearchDefinition& m_def;
    std::shared_ptr<data::Connection> m_connection;
    SearchKeys m_keys;
    std::vector<QStringList> m_rows;
    QStringList m_picked;
};

} // namespace qm::family
