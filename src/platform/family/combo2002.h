#pragma once
// Stand-in for the product family's database-bound pick list: a combo box whose text may be
// picked from its list or typed. SelectedText is that text (the value a result window saves).
//
// Loading the list from the database is not built yet. The calls a window makes for it are
// accepted and remembered, and do nothing else for now: Set_Connection(connection string,
// database), then Load_List(procedure, "0", list number) and Load_List2(procedure, "1", list
// number). When the loading comes, these are the one place it goes; a window fills nothing itself.
// The connection string is kept for that use only: it is never shown nor written anywhere.
#include "platform/forms/ComboBox.h"

namespace qm::family {

class combo2002 : public qm::forms::ComboBox {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(QString SelectedText READ SelectedText WRITE setSelectedText)

public:
    explicit combo2002(QWidget* parent = nullptr);

    QString SelectedText() const { return Text(); }
    void setSelectedText(const QString& text) { setText(text); }

    Q_INVOKABLE void Set_Connection(const QString& ConnectionString, const QString& DatabaseName);
    Q_INVOKABLE void Load_List(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber);
    Q_INVOKABLE void Load_List2(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber);

    // What the window asked for, for the loading to come.
    QString DatabaseName() const { return m_databaseName; }
    QString ProcedureName() const { return m_procedureName; }
    QString ListNumber() const { return m_listNumber; }
    bool HasConnection() const { return !m_connectionString.isEmpty(); }

private:
    void remember(const QString& ProcedureName, const QString& ListNumber);

    QString m_connectionString;
    QString m_databaseName;
    QString m_procedureName;
    QString m_listNumber;
};

} // namespace qm::family
