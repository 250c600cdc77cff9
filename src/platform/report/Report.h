#pragma once
// The report engine: a report file (JSON, ".rpt", described in reports/README.md) opened from the
// application's report folder, its tables re-pointed and logged on, its parameter fields given
// values in order, its sub-reports opened by name, and its pages rendered, exported as PDF or
// printed. The shape follows the automation interface the windows were written against, so the
// shared report procedures map onto it call for call.
//
// Errors are rt::RuntimeError: errReport for the engine's own failures (a missing or unreadable
// file, an unknown sub-report, a table without log-on, no printer), rt::errInvalidCall for a bad
// table location, rt::errTypeMismatch for a parameter value of the wrong kind, and the data
// layer's errors (rt::errDatabase) while tables are read. No text ever carries a password.
#include "platform/report/ReportPages.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qm::data { class Connection; }

namespace qm::report {

class RenderConnections;

// The number of the engine's own errors.
constexpr int errReport = 20500;

enum class ParameterType { Text, Number, Date, Boolean };

// One filter of a table: `column` compared with the value of parameter `param`.
// Op "in" splits the parameter's text at `separator` and matches any of the parts.
struct TableFilter {
    QString column;
    QString param;
    QString op = QStringLiteral("=");
    QString separator = QStringLiteral("|");
};

class DatabaseTable {
public:
    QString Name() const { return m_name; } // the alias the layout uses
    // "DATABASE.owner.object" (owner may be empty: "DATABASE..object"). Every part must be a plain
    // identifier; anything else is error 5, so nothing but names ever reaches SQL text.
    QString Location() const { return m_location; }
    void SetLocation(const QString& location);
    void SetLogOnInfo(const QString& server, const QString& database, const QString& user,
                      const QString& password);
    bool HasLogOnInfo() const { return m_loggedOn; }
    QString LogOnServer() const { return m_server; }
    QString LogOnDatabase() const { return m_database; }
    QString LogOnUser() const { return m_user; }

    bool IsProcedure() const { return m_procedure; }
    const QStringList& Arguments() const { return m_arguments; } // parameter names, in order
    const QStringList& Columns() const { return m_columns; }     // empty: every column
    const std::vector<TableFilter>& Filters() const { return m_filters; }
    const QStringList& OrderBy() const { return m_orderBy; }
    bool IsSingle() const { return m_single; } // the layout sees the first row, not a list

private:
    friend class ReportLoader;
    friend class TableConnections; // the only reader of the password

    QString m_name;
    QString m_location;
    bool m_procedure = false;
    QStringList m_arguments;
    QStringList m_columns;
    std::vector<TableFilter> m_filters;
    QStringList m_orderBy;
    bool m_single = false;

    bool m_loggedOn = false;
    QString m_server, m_database, m_user, m_password;
};

class ParameterField {
public:
    QString Name() const { return m_name; }
    ParameterType Type() const { return m_type; }
    // Converts to the field's type (error 13 when it cannot); Null stays Null. A field keeps the
    // last value given to it.
    void AddCurrentValue(const rt::Variant& value);
    void ClearCurrentValues() { m_hasValue = false; m_value = {}; }
    bool HasCurrentValue() const { return m_hasValue; }
    rt::Variant CurrentValue() const { return m_value; } // Empty when it has none

private:
    friend class ReportLoader;

    QString m_name;
    ParameterType m_type = ParameterType::Text;
    bool m_hasValue = false;
    rt::Variant m_value;
};

struct ReportDefinition; // the parsed layout and formulas (ReportLoader.h)

class Report {
public:
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Parses report text; `source` names it in error messages.
    static std::shared_ptr<Report> FromText(const QByteArray& text, const QString& source);
    static std::shared_ptr<Report> FromFile(const QString& path);

    QString Title() const { return m_title; }
    QString Name() const { return m_name; } // file name without folder and extension, or sub-report name
    QString FilePath() const { return m_filePath; }

    std::vector<DatabaseTable>& Tables() { return m_tables; }
    const std::vector<DatabaseTable>& Tables() const { return m_tables; }
    std::vector<ParameterField>& ParameterFields() { return m_parameters; }
    const std::vector<ParameterField>& ParameterFields() const { return m_parameters; }
    ParameterField* FindParameter(const QString& name);
    const ParameterField* FindParameter(const QString& name) const;

    // Gives the fields the values in order: the first field the first value, and so on. Fields
    // beyond the values are not touched, values beyond the fields are ignored.
    void SetParameterValues(const rt::VariantList& values);

    // Re-points every table at `databaseName` (see RepointedLocation) and logs it on.
    void RepointTables(const QString& databaseName, const QString& server, const QString& user,
                       const QString& password);

    // The text field that receives the company name (its name in the layout is the file's
    // "companyTextField", "CompanyName" unless it says otherwise).
    void SetCompanyText(const QString& text) { m_companyText = text; }
    QString CompanyText() const { return m_companyText; }
    QString CompanyTextField() const { return m_companyField; }

    // The named sub-report (case ignored), owned by this report; errReport when there is none.
    Report& OpenSubreport(const QString& name);
    const Report& OpenSubreport(const QString& name) const;
    QStringList SubreportNames() const;

    // Page size: the file's, or one set here ("Letter", "Half", "A4", "Legal", or the paper
    // letters "W" whole page and "H" half page). Anything else is error 5.
    void SetPageSize(const QString& size);
    QString PageSize() const { return m_pageSize; }

    // The open connection the tables are read on, as the caller's own work sees the database;
    // without one, or once it is closed, a rendering opens its own from the tables' log-on.
    // Sub-reports read on their parent's.
    void SetConnection(std::shared_ptr<data::Connection> connection) { m_connection = std::move(connection); }

    // Reads the tables and lays the pages out. Sub-reports render where the layout places them.
    ReportPages Render() const;
    // Writes the rendered pages as one PDF file; the file is replaced whole or not at all.
    void ExportPdf(const QString& path) const;
    // Prints to the default printer, asking nothing unless `prompt`. When the setting
    // Quenmoor/Reports/PrintToFile names a folder or file, writes a PDF there instead and returns
    // its path (empty when printed on paper).
    QString PrintOut(bool prompt = false) const;
    // What a print is named by (its PDF file when printed to a folder, its job on paper): the
    // report and the request of its parameter RequestNum, "LabPrint_Custom.LAB-0001"; the
    // report's name alone when it has no request.
    QString PrintName() const;

    // The body of the layout (heading, patient block, rows, signatories) as HTML, with the data
    // read; what a parent report places for {{{subreport.NAME}}}.
    QString RenderBodyHtml() const;
    // The same on the connections of a rendering under way.
    QString RenderBodyHtml(RenderConnections& connections) const;
    // The layout's style sheet with those of its sub-reports.
    QString StyleSheet() const;

private:
    friend class ReportLoader;
    Report();

    QString m_title;
    QString m_name;
    QString m_filePath;
    QString m_companyField = QStringLiteral("CompanyName");
    QString m_companyText;
    QString m_pageSize = QStringLiteral("Letter");
    std::vector<DatabaseTable> m_tables;
    std::vector<ParameterField> m_parameters;
    std::vector<std::unique_ptr<Report>> m_subreports;
    std::unique_ptr<ReportDefinition> m_def;
    std::shared_ptr<data::Connection> m_connection;
};

// "OTHERDB.dbo.tbX" re-pointed to "LABORATORY" is "LABORATORY.dbo.tbX": the database name
// followed by the old location from its first "."; a location without "." is error 5.
QString RepointedLocation(const QString& location, const QString& databaseName);

class ReportEngine {
public:
    // Setting Quenmoor/Reports/Folder, else the project's reports/ folder.
    static QString ReportFolder();
    // The file in the report folder that `fileName` names, as the windows give it: case ignored,
    // leading "\" or "/" ignored, "\" taken as "/", the report folder's own path in front of the
    // name ignored. Never looks in the working directory; a name that climbs out of the folder,
    // or that matches no file, is errReport.
    static QString ResolveReportFile(const QString& fileName);
    // Opens the named report (open mode 1 is the only one the windows use; any mode opens the
    // file for reading).
    std::shared_ptr<Report> OpenReport(const QString& fileName, int openMode = 1);
};

} // namespace qm::report
