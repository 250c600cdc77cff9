/*
 * Fills the combo box from one of a fixed set of stored procedures while keeping the text the user
 * has entered. Load_List and Load_List2 share load and differ only in whether the old entries are
 * cleared first. Set_Connection has to come before either, or nothing is loaded.
 */
#include "platform/family/combo2002.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/runtime/Conversions.h"

namespace qm::family {

combo2002::combo2002(QWidget* parent) : qm::forms::ComboBox(parent) {}

const QStringList& combo2002::ListProcedures()
{
    static const QStringList names{QStringLiteral("Lab_Load_UrinalysisValues"), QStringLiteral("Lab_Load_FecalysisValues"),
                                   QStringLiteral("Lab_Load_SemenResulResultValues"), QStringLiteral("Lab_Load_StoneValues"),
                                   QStringLiteral("Lab_Load_CrossmatchingValues")};
    return names;
}

void combo2002::Set_Connection(qm::data::Connection* connection, const QString& DatabaseName)
{
    // Held as a plain pointer and not owned, so the connection must outlive every later load.
    m_connection = connection;
    m_databaseName = DatabaseName;
}

void combo2002::Load_List(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber)
{
    load(ProcedureName, LoadKind, ListNumber, true);
}

void combo2002::Load_List2(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber)
{
    load(ProcedureName, LoadKind, ListNumber, false);
}

void combo2002::load(const QString& ProcedureName, const QString& LoadKind, const QString& ListNumber, bool afresh)
{
    m_procedureName = ProcedureName;
    m_listNumber = ListNumber;
    // The name is looked up, never passed on as given: it becomes part of the statement's text.
    QString name;
    // Case and outer spaces are ignored, and the list's own spelling is used: "
    // lab_load_stonevalues " becomes Lab_Load_StoneValues.
    for (const QString& known : ListProcedures())
        if (known.compare(ProcedureName.trimmed(), Qt::CaseInsensitive) == 0)
            name = known;
    // The existing entries stay as they were, though ProcedureName and ListNumber already report
    // the new request.
    if (!m_connection || name.isEmpty())
        return;
    if (!m_databaseName.isEmpty())
        name = m_databaseName + QStringLiteral("..") + name;
    auto rs = m_connection->CallProcedure(name, {LoadKind, ListNumber});
    // Taken before the list is cleared and refilled, then put back at the end, even when no entry
    // matches it.
    const QString text = Text();
    if (afresh)
        Clear();
    for (; !rs->EOF_(); rs->MoveNext())
        AddItem(rt::TextOf(rs->Fields(QStringLiteral("ListValue"))));
    rs->Close();
    setText(text);
}

} // namespace qm::family
