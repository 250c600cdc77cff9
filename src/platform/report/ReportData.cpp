/*
 * Turns a report's tables into SQL or procedure calls and reads their rows for a rendering.
 * ReadTables walks the tables in order, takes a connection for each from RenderConnections, lets
 * BuildTableQuery produce the text with its bound values, and copies out field names and rows.
 * Names go into the SQL text after an identifier check, while parameter values travel separately
 * as bound values. Parameters must therefore have their values, and tables their log-on, before
 * reading starts.
 */
#include "platform/report/ReportLoader.h"

#include "platform/data/Connection.h"
#include "platform/runtime/RuntimeError.h"

#include <map>

namespace qm::report {

namespace {

// A field without a value binds Null, so a filter on it matches no row.
rt::Variant boundValue(const Report& report, const QString& param)
{
    const ParameterField* p = report.FindParameter(param);
    if (!p || !p->HasCurrentValue() || p->CurrentValue().isEmpty())
        return rt::Variant::null();
    return p->CurrentValue();
}

} // namespace

// The order of q.values is the contract with the text: a value is pushed at the moment its "?" is
// written, so the two must be changed together. A procedure returns early with its location as
// text and one value per argument, in the order of Arguments().
TableQuery BuildTableQuery(const DatabaseTable& table, const Report& report)
{
    // Names from the report file are checked once more here: only plain identifiers reach SQL.
    ValidateLocation(table.Location());
    TableQuery q;
    if (table.IsProcedure()) {
        q.procedure = true;
        q.text = table.Location();
        for (const QString& arg : table.Arguments())
            q.values.push_back(boundValue(report, arg));
        return q;
    }
    auto checked = [](const QString& name) {
        if (!IsPlainIdentifier(name))
            rt::raise(rt::errInvalidCall, QStringLiteral("Invalid column name \"%1\".").arg(name));
        return name;
    };
    QStringList columns;
    for (const QString& c : table.Columns())
        columns << checked(c);
    // An empty column list means every column, so "*" stands in for it.
    QString sql = QStringLiteral("SELECT ") + (columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", ")))
                  + QStringLiteral(" FROM ") + table.Location();
    QStringList conditions;
    for (const TableFilter& f : table.Filters()) {
        const QString column = checked(f.column);
        const rt::Variant value = boundValue(report, f.param);
        if (f.op == QLatin1String("in")) {
            // Empty parts are dropped: "A|B||C" with separator "|" gives three parts, hence
            // "column IN (?, ?, ?)" and three values.
            const QStringList parts = ValueText(value).split(f.separator, Qt::SkipEmptyParts);
            if (parts.isEmpty()) {
                // An empty IN list is not valid SQL, so a condition that is false for every row
                // replaces it. No value is pushed, because there is no "?" to match.
                conditions << QStringLiteral("1 = 0");
                continue;
            }
            QStringList marks;
            for (const QString& part : parts) {
                marks << QStringLiteral("?");
                q.values.push_back(rt::Variant(part));
            }
            conditions << column + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
            continue;
        }
        // The operator becomes part of the SQL text and cannot be bound, so it has to be one of
        // these. "in" is missing because the branch above has already dealt with it.
        static const QStringList ops{"=", "<>", "<", "<=", ">", ">=", "like"};
        if (!ops.contains(f.op))
            rt::raise(rt::errInvalidCall, QStringLiteral("Invalid comparison \"%1\".").arg(f.op));
        conditions << column + QLatin1Char(' ') + f.op.toUpper() + QStringLiteral(" ?");
        q.values.push_back(value);
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QStringList order;
    for (const QString& c : table.OrderBy())
        order << checked(c);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    q.text = sql;
    return q;
}

// Stands outside the unnamed namespaces because DatabaseTable's friend declaration names the class
// in qm::report. The reference it returns is valid as long as the table is.
class TableConnections {
public:
    static const QString& password(const DatabaseTable& t) { return t.m_password; }
};

namespace {

// The original's connection string; the password travels beside it, to Open, so that no text
// built here holds it.
QString connectionString(const DatabaseTable& t)
{
    QString s = QStringLiteral("Provider=SQLOLEDB.8");
    // An empty log-on user selects Windows authentication instead of a user name.
    if (!t.LogOnUser().isEmpty())
        s += QStringLiteral(";User ID=") + t.LogOnUser();
    else
        s += QStringLiteral(";Integrated Security=SSPI");
    s += QStringLiteral(";Persist Security Info=False;Initial Catalog=") + t.LogOnDatabase();
    s += QStringLiteral(";Data Source=") + t.LogOnServer();
    return s;
}

} // namespace

RenderConnections::RenderConnections(std::shared_ptr<data::Connection> open) : m_given(std::move(open)) {}
RenderConnections::~RenderConnections() = default;

// The caller's connection wins while it is open, whatever the table's own log-on says. Otherwise
// tables with equal server, database, user and password share one connection, opened at the first
// request and kept in m_open for later tables.
data::Connection& RenderConnections::forTable(const DatabaseTable& table)
{
    if (m_given && m_given->State() == 1)
        return *m_given;
    const QStringList key{table.LogOnServer(), table.LogOnDatabase(), table.LogOnUser(), TableConnections::password(table)};
    auto& cn = m_open[key];
    if (!cn) {
        cn = std::make_unique<data::Connection>();
        cn->Open(connectionString(table), table.LogOnUser(), TableConnections::password(table));
    }
    return *cn;
}

std::vector<TableRows> ReadTables(const Report& report, RenderConnections& connections)
{
    std::vector<TableRows> out;
    for (const DatabaseTable& table : report.Tables()) {
        // Checked before a connection is chosen, so a table without log-on fails even when the
        // caller's open connection would have served it.
        if (!table.HasLogOnInfo())
            rt::raise(errReport, QStringLiteral("The table \"%1\" of the report \"%2\" has no log-on information.")
                                     .arg(table.Name(), report.Name()));
        data::Connection& cn = connections.forTable(table);
        const TableQuery q = BuildTableQuery(table, report);
        const std::shared_ptr<data::Recordset> rs =
            q.procedure ? cn.CallProcedure(q.text, q.values) : cn.Execute(q.text, q.values);
        // One entry is added per table, so out[i] belongs to report.Tables()[i].
        out.push_back(TableRows{rs->FieldNames(), rs->Rows()});
    }
    return out;
}

} // namespace qm::report
