#include "platform/family/combo2002.h"

namespace qm::family {

combo2002::combo2002(QWidget* parent) : qm::forms::ComboBox(parent) {}

void combo2002::Set_Connection(const QString& ConnectionString, const QString& DatabaseName)
{
    m_connectionString = ConnectionString;
    m_databaseName = DatabaseName;
}

void combo2002::Load_List(const QString& ProcedureName, const QString&, const QString& ListNumber)
{
    remember(ProcedureName, ListNumber);
}

void combo2002::Load_List2(const QString& ProcedureName, const QString&, const QString& ListNumber)
{
    remember(ProcedureName, ListNumber);
}

void combo2002::remember(const QString& ProcedureName, const QString& ListNumber)
{
    m_procedureName = ProcedureName;
    m_listNumber = ListNumber;
}

} // namespace qm::family
