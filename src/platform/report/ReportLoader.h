#pragma once
// Inside the engine: what a report file holds beyond its tables and parameters (layout, formulas,
// page), the parser that builds a Report from the file's JSON, and the reading of a report's
// tables. Not for use outside src/platform/report.
#include "platform/report/Report.h"

#include <QMarginsF>
#include <QPageLayout>
#include <map>

namespace qm::data { class Connection; }

namespace qm::report {

struct Formula {
    enum class Kind { Date, Number, Template, Ticks, Ticked, Lookup };
    QString name;
    Kind kind = Kind::Template;
    QString source;  // a field or parameter name, or "now" (date)
    QString pattern; // date: a date-time pattern of the C locale
    int decimals = 0;
    QString text;    // template: mustache text used as a partial
    QStringList captions; // ticks: the caption of each box, in the order of the stored text
    std::vector<std::pair<QString, QString>> lookup; // lookup: stored value and its caption
};

struct ReportDefinition {
    // Layout bands, mustache HTML. The body is heading, patient, rows and signatories in turn.
    QString pageHeader, heading, patient, rows, signatories, pageFooter;
    QString style; // default style sheet of the pages
    std::map<QString, QString> partials;
    std::vector<Formula> formulas;
    QString orientation; // "portrait", "landscape", or empty for the paper size's own
    QMarginsF marginsMm{12.7, 12.7, 12.7, 12.7}; // left, top, right, bottom
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9.0;
};

class ReportLoader {
public:
    class Access; // what the parser may set on a report
    static std::unique_ptr<Report> load(const QByteArray& text, const QString& source);
};

// A plain identifier: a letter or "_", then letters, digits or "_".
bool IsPlainIdentifier(const QString& name);
// Error 5 unless `location` is one to three dot-separated plain identifiers (the middle one,
// the owner, may be empty).
void ValidateLocation(const QString& location);

// Paper of a page-size name or paper letter (see Report::SetPageSize); error 5 when unknown.
QPageLayout PageLayoutFor(const QString& size, const QString& orientation, const QMarginsF& marginsMm);

// The rows of one table as read for a rendering.
struct TableRows {
    QStringList fields;
    std::vector<rt::VariantList> rows;
};

// The statement that reads a table: text with "?" placeholders and the values bound to them.
// For a procedure, `text` is the procedure's location and `values` its arguments in order.
struct TableQuery {
    bool procedure = false;
    QString text;
    rt::VariantList values;
};
TableQuery BuildTableQuery(const DatabaseTable& table, const Report& report);

// The connections of one rendering, one per log-on: a report and its sub-reports share them, so
// that a print opens each database once. Given an open connection, every table reads on it.
class RenderConnections {
public:
    explicit RenderConnections(std::shared_ptr<data::Connection> open = {});
    ~RenderConnections();
    RenderConnections(const RenderConnections&) = delete;
    RenderConnections& operator=(const RenderConnections&) = delete;
    data::Connection& forTable(const DatabaseTable& table);

private:
    std::shared_ptr<data::Connection> m_given;
    std::map<QStringList, std::unique_ptr<data::Connection>> m_open;
};

// Reads every table of `report` through the data layer, on the rendering's connections.
std::vector<TableRows> ReadTables(const Report& report, RenderConnections& connections);

// Text of a value as the layout shows it: Null and Empty are empty text, dates "MM/dd/yyyy"
// (with " hh:mm AM" when they carry a time), booleans "True"/"False".
QString ValueText(const rt::Variant& value);

} // namespace qm::report
