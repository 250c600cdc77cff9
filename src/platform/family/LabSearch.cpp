/*
 * Holds the fixed table of searches and turns one definition plus the caller's keys into a
 * statement with bound values. A call goes through searchKeys() to split the keys,
 * searchDefinition() to pick the entry, and findRows() to build the WHERE part and read the rows.
 * Rows travel as plain text lists whose positions match the definition's columns, so the SELECT
 * list, the column list and the index numbers in the completing functions must change together.
 * The table is built on first use and not altered afterwards, which keeps the references handed
 * out valid.
 */
#include "platform/family/LabSearch.h"

#include "platform/data/Connection.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"

namespace qm::family {

namespace {

// Shared by search type 6 and findDoctor(), which both append their own WHERE, so it must stay
// without one. Doctor is selected as an empty text only to hold position 1 for completeDoctor().
const QString kDoctorFrom = QStringLiteral(
    "SELECT DoctorID, '' AS Doctor, LastName, FirstName, Middlename, Title, Specialty FROM BUILD_FILE..tbCoDoctor");

// "Helena M. Varga, MD": first name, the middle initial, last name, title.
void completeDoctor(QStringList& v)
{
    // The indexes follow kDoctorFrom: 2 last name, 3 first name, 4 middle name, 5 title. The list
    // must have at least six entries, which rowsOf() ensures by padding.
    const QString last = v[2], first = rt::Trim(v[3]), middle = rt::Trim(v[4]), title = rt::Trim(v[5]);
    QStringList parts;
    if (!first.isEmpty())
        parts << first;
    // A middle name "Maria" becomes "M."; an empty one adds no part, so no double space or lone
    // dot appears.
    if (!middle.isEmpty())
        parts << middle.left(1) + QLatin1Char('.');
    parts << rt::Trim(last);
    // The brackets around the conditional matter: the comma belongs to the title, so a doctor
    // without one is just "Helena Varga".
    v[1] = parts.join(QLatin1Char(' ')) + (title.isEmpty() ? QString() : QStringLiteral(", ") + title);
}

std::vector<SearchDefinition> makeDefinitions()
{
    // Each entry is filled by position in the field order of SearchDefinition: type, caption, key
    // property, columns, SELECT, match columns, scope condition, order, completing function.
    // Moving a field in the struct would shift the values here.
    std::vector<SearchDefinition> defs;
    auto add = [&](SearchDefinition d) { defs.push_back(std::move(d)); };

    // Match columns are the table's own names, not the aliases: "code" is matched although the
    // item calls it LabExam, because a WHERE clause on the server cannot use a SELECT alias. A
    // column with {} as its heading is read but not shown.
    add({1, QStringLiteral("Search Exam"), QStringLiteral("LabExam"),
         {{"LabExam", "Code", 1000}, {"ExamName", "Exam", 3600}, {"FormType", {}}, {"ValueType", {}},
          {"SectionID", {}}, {"SpecimenID", {}}},
         QStringLiteral("SELECT code AS LabExam, ExamName, FormType, ValueType, SectionID, SpecimenID "
                        "FROM BUILD_FILE..tbcoLabExam"),
         {QStringLiteral("code"), QStringLiteral("ExamName")}, {}, QStringLiteral("ExamName"), {}});
    add({2, QStringLiteral("Search Specimen"), QStringLiteral("Specimen"),
         {{"SpecimenID", "Code", 1000}, {"Specimen", "Specimen", 3600}},
         QStringLiteral("SELECT SpecimenID, Specimen FROM BUILD_FILE..tbcoLabSpecimen"),
         {QStringLiteral("SpecimenID"), QStringLiteral("Specimen")}, {}, QStringLiteral("Specimen"), {}});
    add({3, QStringLiteral("Search Company"), QStringLiteral("Company"),
         {{"CompanyID", "Code", 1000}, {"Company", "Company", 3600}},
         QStringLiteral("SELECT CompanyID, Company FROM BUILD_FILE..tbCoCompany"),
         {QStringLiteral("CompanyID"), QStringLiteral("Company")}, {}, QStringLiteral("Company"), {}});
    // The last column is selected as the exam code only to hold its place; the function then
    // overwrites it with code and specimen, so exam "A1" with specimen "3" gives "A1/3".
    add({5, QStringLiteral("Search Exam and Specimen"), QStringLiteral("ExamSpecimen"),
         {{"LabExam", "Code", 1000}, {"ExamName", "Exam", 2800}, {"SpecimenID", {}}, {"Specimen", "Specimen", 1400},
          {"ExamSpecimen", {}}},
         QStringLiteral("SELECT e.code AS LabExam, e.ExamName, e.SpecimenID, s.Specimen, "
                        "e.code AS ExamSpecimen FROM BUILD_FILE..tbcoLabExam e "
                        "JOIN BUILD_FILE..tbcoLabSpecimen s ON s.SpecimenID = e.SpecimenID"),
         {QStringLiteral("e.code"), QStringLiteral("e.ExamName"), QStringLiteral("s.Specimen")}, {},
         QStringLiteral("e.ExamName"), [](QStringList& v) { v[4] = v[0] + QLatin1Char('/') + v[2]; }});
    add({6, QStringLiteral("Search Doctor"), QStringLiteral("DoctorID"),
         {{"DoctorID", "Code", 1000}, {"Doctor", "Doctor", 3000}, {"LastName", {}}, {"FirstName", {}},
          {"Middlename", {}}, {"Title", {}}, {"Specialty", "Specialty", 1800}},
         kDoctorFrom,
         {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName")}, {},
         QStringLiteral("LastName, FirstName"), completeDoctor});
    add({7, QStringLiteral("Search Description"), QStringLiteral("Description"),
         {{"DescriptionID", "Code", 1000}, {"Description", "Description", 3600}},
         QStringLiteral("SELECT DescriptionID, Description FROM BUILD_FILE..tbCoLabDescription"),
         {QStringLiteral("DescriptionID"), QStringLiteral("Description")}, {}, QStringLiteral("Description"), {}});
    add({8, QStringLiteral("Search Reagent"), QStringLiteral("Reagent"),
         {{"ReagentCode", "Code", 1000}, {"Reagent", "Reagent", 3600}},
         QStringLiteral("SELECT ReagentCode, Reagent FROM BUILD_FILE..tbCoLabReagents"),
         {QStringLiteral("ReagentCode"), QStringLiteral("Reagent")}, {}, QStringLiteral("Reagent"), {}});
    // The scope condition has exactly one placeholder, since findRows() binds one value for it.
    // The alias n is needed in front of ReagentCode, as both joined tables have that column.
    add({9, QStringLiteral("Search Reagent Normal Values"), QStringLiteral("code"),
         {{"code", "Code", 900}, {"Reagent", "Reagent", 2400}, {"sNValue", "Normal value", 1400}, {"sMin", {}},
          {"sMax", {}}, {"sUnit", "Unit", 900}, {"CNValue", "Conventional", 1400}, {"CMin", {}}, {"CMax", {}},
          {"CUnit", "Unit", 900}, {"Factor", {}}, {"FormType", {}}},
         QStringLiteral("SELECT n.ReagentCode AS code, r.Reagent, n.NormalValue AS sNValue, n.MinValue AS sMin, "
                        "n.MaxValue AS sMax, n.Unit AS sUnit, n.CNormalValue AS CNValue, n.CMinValue AS CMin, "
                        "n.CMaxValue AS CMax, n.CUnit, n.Factor, n.FormType "
                        "FROM BUILD_FILE..tbCoLabReagentNValue n "
                        "JOIN BUILD_FILE..tbCoLabReagents r ON r.ReagentCode = n.ReagentCode"),
         {QStringLiteral("n.ReagentCode"), QStringLiteral("r.Reagent")}, QStringLiteral("n.LabExamID = ?"),
         QStringLiteral("r.Reagent"), {}});
    // Only the age text is matched, while the order follows the code.
    add({10, QStringLiteral("Search Age Group"), QStringLiteral("Age"),
         {{"AgeCode", "No.", 700}, {"Age", "Age group", 3600}, {"LabExam", {}}},
         QStringLiteral("SELECT AgeCode, Age, LabExamID AS LabExam FROM BUILD_FILE..tbCoLabAgeGroup"),
         {QStringLiteral("Age")}, QStringLiteral("LabExamID = ?"), QStringLiteral("AgeCode"), {}});
    add({27, QStringLiteral("Search Code"), QStringLiteral("code"),
         {{"code", "Code", 1000}, {"Description", "Description", 3600}},
         QStringLiteral("SELECT code, Description FROM BUILD_FILE..tbCoLabCode"),
         {QStringLiteral("code"), QStringLiteral("Description")}, {}, QStringLiteral("code"), {}});
    add({28, QStringLiteral("Search Interpretation"), QStringLiteral("Interpretation"),
         {{"code", {}}, {"Interpretation", "Interpretation", 5400}, {"LabExam", {}}},
         QStringLiteral("SELECT InterpretationID AS code, Interpretation, LabExamID AS LabExam "
                        "FROM BUILD_FILE..tbCoLabInterpretation"),
         {QStringLiteral("Interpretation")}, QStringLiteral("LabExamID = ?"), QStringLiteral("InterpretationID"), {}});
    return defs;
}

// Built on the first call and kept for the life of the program. find() returns pointers into this
// vector, so nothing may be added to it later.
const std::vector<SearchDefinition>& definitions()
{
    static const std::vector<SearchDefinition> defs = makeDefinitions();
    return defs;
}

// Returns null for an unknown number; the numbers have gaps, such as 4, so a type is not an index
// into the table.
const SearchDefinition* find(int searchType)
{
    for (const auto& d : definitions())
        if (d.type == searchType)
            return &d;
    return nullptr;
}

// Takes the values by position, not by name, so each SELECT must list its columns in the order of
// def.columns.
std::vector<QStringList> rowsOf(const data::Recordset& rs, const SearchDefinition& def)
{
    std::vector<QStringList> out;
    for (const auto& row : rs.Rows()) {
        QStringList values;
        for (const auto& v : row)
            values << rt::TextOf(v);
        // A short row is filled up before the completing function runs, because that function
        // indexes fixed positions without checking.
        while (values.size() < qsizetype(def.columns.size()))
            values << QString();
        if (def.complete)
            def.complete(values);
        out.push_back(values);
    }
    return out;
}

} // namespace

// Builds a new list on each call, in the same order as the values of a row from findRows().
QStringList SearchDefinition::properties() const
{
    QStringList out;
    for (const auto& c : columns)
        out << c.property;
    return out;
}

// Gives the position of a property in a row, or -1 when the definition lacks it. For type 6,
// "Doctor" gives 1.
int SearchDefinition::indexOf(const QString& property) const
{
    return int(properties().indexOf(property));
}

const SearchDefinition& searchDefinition(int searchType)
{
    const SearchDefinition* d = find(searchType);
    if (!d)
        rt::raise(rt::errInvalidCall, QStringLiteral("The exam search has no search type %1.").arg(searchType));
    // Relies on raise() not returning, as d is null in that case.
    return *d;
}

bool isSearchType(int searchType) { return find(searchType) != nullptr; }

// Type 9 starts without a typed text. Types 10 and 28 take both keys: for type 10, " 12 " and "ad"
// give scope "12" and text "ad". The scope is trimmed here, the text only later in findRows(). A
// number that is no search type falls into the default branch, so it has to be checked elsewhere.
SearchKeys searchKeys(int searchType, const QString& Key1, const QString& Key2, const QString&)
{
    switch (searchType) {
    case 9:
        return {rt::Trim(Key2), {}};
    case 10:
    case 28:
        return {rt::Trim(Key1), Key2};
    default:
        return {{}, Key1};
    }
}

// The text "5%_a" becomes "%5\%\_a%". The backslash must be escaped as well, or one typed by the
// user would change the meaning of the character after it.
QString likePattern(const QString& text)
{
    QString escaped;
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

std::vector<QStringList> findRows(data::Connection& cn, const SearchDefinition& def, const QString& scope,
                                  const QString& text)
{
    QStringList conditions;
    rt::VariantList params;
    // The scope is bound even when it is empty, so a missing exam code does not widen the search
    // to all exams. It is pushed first because its placeholder stands first in the statement.
    if (!def.scopeCondition.isEmpty()) {
        conditions << def.scopeCondition;
        params.push_back(scope);
    }
    const QString typed = rt::Trim(text);
    // Without a typed text the filter is left out altogether; LIKE '%%' would drop rows whose
    // match columns are all NULL.
    if (!typed.isEmpty()) {
        QStringList any;
        for (const QString& column : def.matchColumns) {
            // Each column has its own placeholder, so the same pattern is pushed once per column.
            // ESCAPE names the backslash that likePattern() puts in.
            any << column + QStringLiteral(" LIKE ? ESCAPE '\\'");
            params.push_back(likePattern(typed));
        }
        // AND binds tighter than OR. Without the brackets, a type 9 search would apply the exam
        // condition to the first alternative only and return reagents of other exams through the
        // second.
        conditions << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // For type 10 with scope "12" and text "ad" the end reads WHERE LabExamID = ? AND (Age LIKE ?
    // ESCAPE '\') ORDER BY AgeCode, with "12" and "%ad%" bound.
    QString sql = def.from;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!def.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + def.orderBy;
    auto rs = cn.Execute(sql, params);
    // The rows are copied into text lists before the recordset is closed.
    auto rows = rowsOf(*rs, def);
    rs->Close();
    return rows;
}

// Uses the definition of type 6, so the result has the same positions and the same display name as
// a row picked in that search.
QStringList findDoctor(data::Connection& cn, const QString& code)
{
    const SearchDefinition& def = searchDefinition(6);
    auto rs = cn.Execute(kDoctorFrom + QStringLiteral(" WHERE DoctorID = ?"), {rt::Trim(code)});
    auto rows = rowsOf(*rs, def);
    rs->Close();
    // No row and more than one row both give an empty list; a caller gets a doctor only when the
    // code is unambiguous.
    return rows.size() == 1 ? rows.front() : QStringList();
}

} // namespace qm::family
