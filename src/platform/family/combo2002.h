#pragma once
// Stand-in for the product family's database-bound pick list: a combo box whose text may be
// picked from its list or typed. SelectedText is that text (the value a result window saves).
//
// The window binds it with Set_Connection(connection, database), then Load_List(procedure, "0",
// list number) and Load_List2(procedure, "1", list number). The list runs the procedure itself,
// as DATABASE..procedure with the load kind and the list number bound as values, and takes the
// column ListValue of every row: "0" fills the list afresh, "1" adds the entries after those.
// Only the pick-list procedures below are ever run; any other name loads nothing. The typed or
// chosen text stays as it was through a load.
//
// The list is handed the component's open connection, never a connection string: no password
// passes through it.
#include "platform/forms/ComboBox.h"

#include <QStringList>

namespace qm::data { class Connection; }

namespace qm::family {

class combo2002 : public qm::forms::ComboBox {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString SelectedText READ SelectedText WRITE setSelectedText)

public:
    explicit combo2002(QWidget* parent = nullptr);

    // The procedures a pick list runs.
    static const QStringList& ListProcedures();

    QString SelectedText() const { return Text(); }
    void setSelectedText(const QString& text) { setText(text); }

    void Set_Connection(qm::data::Connection* connection, const QString& DatabaseName);
    Q_INVOKABLE void Load_List(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber);
    Q_INVOKABLE void Load_List2(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber);

    QString DatabaseName() const { return m_databaseName; }
    QString ProcedureName() const { return m_procedureName; }
    QString ListNumber() const { return m_listNumber; }
    bool HasConnection() const { return m_connection != nullptr; }

private:
    void load(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber, bool afresh);

    qm::data::Connection* m_connection = nullptr;
    QString m_databaseName;
    QString m_procedureName;
    QString m_listNumber;
};

} // namespace qm::family
