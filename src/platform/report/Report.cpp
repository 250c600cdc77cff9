/*
 * Turns a report definition, its parameter values and its table rows into HTML, pages, a PDF file
 * or a print. ReportEngine finds the file and Report loads it; the caller then sets parameters,
 * locations and log-on details before rendering. A render reads the tables, renders the
 * sub-reports to HTML, gathers everything in one Mustache object in buildContext and runs each
 * band's template against it. Sub-reports share the RenderConnections of the render that includes
 * them. Parameter values are converted to their declared type when they are set, so rendering only
 * has to format them.
 */
#include "platform/report/Report.h"

#include "platform/runtime/Conversions.h"

#include "platform/report/ReportLoader.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include "platform/report/Mustache.h"

namespace qm::report {

namespace {

using MData = kainjow::mustache::data;

std::string utf8(const QString& s)
{
    return s.toStdString();
}

// Empty text is false to the layout, so {{#Remarks}}...{{/Remarks}} hides a band without remarks.
MData textData(const QString& text)
{
    return text.isEmpty() ? MData(false) : MData(utf8(text));
}

// A word longer than this is wider than any line of any page, so breaking it changes nothing for
// ordinary text.
constexpr size_t kLongWord = 500;
// In a longer word, a break opportunity after every so many characters. Without them the layout
// looks for the word's end again on each of its lines, and 1 MB of text without a blank takes
// minutes; with them it is linear, and a line loses at most this many characters of its width.
constexpr size_t kBreakEvery = 8;
const char* const kZeroWidthSpace = "\xE2\x80\x8B";

// Tests single bytes, which suits UTF-8: the bytes of a multi-byte character are 0x80 or above and
// never match a blank.
bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// A combining mark belongs to the character before it: no break may come between them.
bool startsWithMark(const std::string& s, size_t at)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    // ASCII and continuation bytes lie below 0xC0, so neither needs decoding.
    if (lead < 0xC0)
        return false;
    // The lead byte gives the length of the sequence: the combining acute accent is 0xCC 0x81, and
    // 0xCC stands for two bytes.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The smaller length keeps a sequence cut off at the end of the string from being read past
    // it.
    const QString ch = QString::fromUtf8(s.data() + at, qsizetype(std::min(length, s.size() - at)));
    return !ch.isEmpty() && ch.at(0).isMark();
}

// Works byte by byte, since the five escaped characters are ASCII and cannot occur inside a
// multi-byte character.
void escapeInto(std::string& out, char ch)
{
    switch (ch) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out += ch;
    }
}

// The escape of every value the layout shows; words too long for a line get break opportunities
// (zero-width spaces, which the PDF's text leaves out).
std::string htmlEscape(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    size_t i = 0;
    while (i < s.size()) {
        size_t end = i;
        while (end < s.size() && !isBlank(s[end]))
            ++end;
        size_t characters = 0;
        // Counts characters, not bytes, by skipping continuation bytes (binary 10xxxxxx): "é" is
        // two bytes but counts once.
        for (size_t k = i; k < end; ++k)
            if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80)
                ++characters;
        const bool longWord = characters > kLongWord;
        size_t counted = 0;
        for (size_t k = i; k < end; ++k) {
            const bool startOfCharacter = (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80;
            if (longWord && startOfCharacter) {
                // In a word of 501 letters the first break comes before the 9th letter, the next
                // before the 17th, 62 in all; a word of 500 gets none. When a mark is due a break,
                // `counted` stays at 8 or more, so the break moves to the next character that is
                // not a mark.
                if (counted >= kBreakEvery && !startsWithMark(s, k)) {
                    out += kZeroWidthSpace;
                    counted = 0;
                }
                ++counted;
            }
            escapeInto(out, s[k]);
        }
        // Blanks are copied as they are. Each round consumes a word, blanks or both, so the outer
        // loop moves forward.
        for (; end < s.size() && isBlank(s[end]); ++end)
            out += s[end];
        i = end;
    }
    return out;
}

QString renderTemplate(const QString& templ, kainjow::mustache::context<std::string>& ctx,
                       const QString& report, const char* band)
{
    if (templ.isEmpty())
        return {};
    kainjow::mustache::mustache m{utf8(templ)};
    // The escape applies to {{name}}; {{{name}}} inserts its value unchanged, which ready-made
    // HTML needs.
    m.set_custom_escape(htmlEscape);
    const std::string out = m.render(ctx);
    // Checked after rendering, so an error in the template's syntax and one met while rendering
    // are both raised with the report and band they belong to.
    if (!m.is_valid())
        rt::raise(errReport, QStringLiteral("Report \"%1\", layout %2: %3")
                                 .arg(report, QLatin1String(band), QString::fromStdString(m.error_message())));
    return QString::fromStdString(out);
}

// Dates and numbers in reports use the C locale, so that the same data reads and prints alike
// whatever the user's system language is.
const QLocale& cLocale()
{
    static const QLocale c = QLocale::c();
    return c;
}

// Date texts as the windows send them ("mm/dd/yyyy", optionally with "HH:mm AM/PM"), or ISO.
bool parseDateText(const QString& text, rt::Date* out)
{
    const QString t = text.trimmed();
    static const char* const dateTimes[] = {"MM/dd/yyyy hh:mm AP", "M/d/yyyy h:mm AP", "MM/dd/yyyy hh:mm:ss AP",
                                            "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy HH:mm", "M/d/yyyy H:mm",
                                            "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"};
    // A pattern has to match the whole text, and `out` is written only on success. For example,
    // "3/7/2024 2:05 PM" gives 7 March 2024, 14:05.
    for (const char* f : dateTimes) {
        const QDateTime dt = cLocale().toDateTime(t, QLatin1String(f));
        if (dt.isValid()) {
            *out = rt::Date::fromQDateTime(dt);
            return true;
        }
    }
    // A text without a time gives that day at midnight, which ValueText prints without a time.
    static const char* const dates[] = {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"};
    for (const char* f : dates) {
        const QDate d = cLocale().toDate(t, QLatin1String(f));
        if (d.isValid()) {
            *out = rt::Date::fromQDate(d);
            return true;
        }
    }
    return false;
}

// Returns false when the value has no number; `out` is then not to be used. formulaText falls back
// to the value's text in that case, and AddCurrentValue raises a type mismatch.
bool numberOf(const rt::Variant& v, double* out)
{
    switch (v.type()) {
    // True is -1, the Basic convention, so a Number parameter given True holds -1.
    case rt::VarType::Boolean: *out = v.asBool() ? -1.0 : 0.0; return true;
    case rt::VarType::Integer: *out = v.asInteger(); return true;
    case rt::VarType::Long: *out = v.asLong(); return true;
    case rt::VarType::Double: *out = v.asDouble(); return true;
    case rt::VarType::Date: *out = v.asDate().serial; return true;
    case rt::VarType::Empty: *out = 0; return true;
    case rt::VarType::String: {
        bool ok = false;
        // Blanks around a number are allowed, other white space is not.
        QString t = v.asString();
        while (t.startsWith(QLatin1Char(' ')))
            t.remove(0, 1);
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        *out = cLocale().toDouble(t, &ok);
        return ok;
    }
    case rt::VarType::Null: return false;
    }
    return false;
}

// Gives the printed text of a formula by its kind. A value that does not fit the kind, such as a
// word under a Date or number formula, prints as its plain text instead of raising an error.
QString formulaText(const Formula& f, const rt::Variant& v)
{
    // Empty text becomes false in textData, so a section around the formula is hidden. This also
    // keeps an Empty value from printing as 0.
    if (v.isNull() || v.isEmpty())
        return {};
    if (f.kind == Formula::Kind::Ticks) {
        // A tick list: one "1" or "0" a box, joined by "|"; only the ticked boxes print.
        const QStringList parts = ValueText(v).split(QLatin1Char('|'));
        QStringList ticked;
        // With the captions Red, Green and Blue, "1|0|1" prints "Red, Blue". Boxes without a
        // caption and captions without a box are passed over.
        for (int i = 0; i < parts.size() && i < f.captions.size(); ++i)
            if (parts[i].trimmed() == QLatin1String("1"))
                ticked << f.captions[i].trimmed();
        return ticked.join(QStringLiteral(", "));
    }
    if (f.kind == Formula::Kind::Ticked) {
        // A ticked line: "1|text" prints its text, "0|text" nothing; a text without the mark is
        // no tick and prints as it is.
        const QString t = ValueText(v);
        const qsizetype bar = t.indexOf(QLatin1Char('|'));
        if (bar < 0)
            return t;
        // Only the first bar separates, so "1|a|b" prints "a|b". Any mark other than 1 prints
        // nothing.
        return t.left(bar).trimmed() == QLatin1String("1") ? t.mid(bar + 1).trimmed() : QString();
    }
    if (f.kind == Formula::Kind::Lookup) {
        // A stored code prints as its caption; a value the list does not know prints as it is.
        const QString t = ValueText(v).trimmed();
        // The first match wins, and neither case nor outer blanks count.
        for (const auto& [stored, caption] : f.lookup)
            if (stored.trimmed().compare(t, Qt::CaseInsensitive) == 0)
                return caption;
        return t;
    }
    if (f.kind == Formula::Kind::Date) {
        rt::Date d;
        if (v.isDate())
            d = v.asDate();
        else if (!(v.isText() && parseDateText(v.asString(), &d)))
            return ValueText(v);
        return cLocale().toString(d.toQDateTime(), f.pattern);
    }
    double x = 0;
    if (!numberOf(v, &x))
        return ValueText(v);
    const double scale = std::pow(10.0, f.decimals);
    // With 1 decimal, 0.25 becomes 2.5, rounds to 3 and gives 0.3; -0.25 gives -0.3.
    const double rounded = std::round(x * scale) / scale; // half away from zero
    // Replaces a negative zero: -0.001 with 2 decimals would otherwise print "-0.00".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', f.decimals);
}

// Column names are compared without case; the first of two equal names is taken, and -1 means that
// there is none.
int fieldIndex(const QStringList& fields, const QString& name)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// Report text of a value: the language's text of it, but dates in the report's own form.
QString ValueText(const rt::Variant& value)
{
    if (!value.isDate())
        return rt::TextOf(value);
    const QDateTime dt = value.asDate().toQDateTime();
    // Midnight counts as "no time given", so a value at exactly 00:00 prints as a date alone.
    if (dt.time() == QTime(0, 0))
        return cLocale().toString(dt.date(), QStringLiteral("MM/dd/yyyy"));
    return cLocale().toString(dt, QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

// ---- tables and parameter fields ----

void DatabaseTable::SetLocation(const QString& location)
{
    // Checked before the assignment, so an error raised by the check leaves the old location in
    // place.
    ValidateLocation(location);
    m_location = location;
}

// Only stores the details; no connection is made here.
void DatabaseTable::SetLogOnInfo(const QString& server, const QString& database, const QString& user,
                                 const QString& password)
{
    m_server = server;
    m_database = database;
    m_user = user;
    m_password = password;
    m_loggedOn = true;
}

// Replaces the current value rather than adding to a list. The value is converted into a local
// first, so a type mismatch leaves the earlier value and m_hasValue untouched. Null is accepted
// for every parameter type and stored as it is.
void ParameterField::AddCurrentValue(const rt::Variant& value)
{
    rt::Variant v;
    if (value.isNull()) {
        v = value;
    } else {
        switch (m_type) {
        case ParameterType::Text:
            v = rt::Variant(ValueText(value));
            break;
        case ParameterType::Number: {
            double x = 0;
            if (!numberOf(value, &x))
                rt::raise(rt::errTypeMismatch);
            v = rt::Variant(x);
            break;
        }
        // Takes a date, a text that parseDateText can read, or a Double used as a date serial.
        // Integer and Long values are not taken as serials and raise a mismatch.
        case ParameterType::Date: {
            rt::Date d;
            if (value.isDate())
                d = value.asDate();
            else if (value.isText() && parseDateText(value.asString(), &d))
                ;
            else if (value.type() == rt::VarType::Double)
                d = rt::Date{value.asDouble()};
            else
                rt::raise(rt::errTypeMismatch);
            v = rt::Variant(d);
            break;
        }
        // The words True and False are tried first because numberOf cannot read them. Other values
        // go by number: "0" and Empty give False, "-1" and 2 give True.
        case ParameterType::Boolean: {
            double x = 0;
            if (value.isText() && value.asString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                v = rt::Variant(true);
            else if (value.isText() && value.asString().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                v = rt::Variant(false);
            else if (numberOf(value, &x))
                v = rt::Variant(x != 0);
            else
                rt::raise(rt::errTypeMismatch);
            break;
        }
        }
    }
    m_value = v;
    m_hasValue = true;
}

// Swaps the part before the first dot: "Old.dbo.Visits" with "New" gives "New.dbo.Visits". A
// location without a dot has no database part to swap and is an invalid call.
QString RepointedLocation(const QString& location, const QString& databaseName)
{
    const int dot = location.indexOf(QLatin1Char('.'));
    if (dot < 0)
        rt::raise(rt::errInvalidCall);
    return databaseName + location.mid(dot);
}

// ---- the report ----

Report::Report() : m_def(std::make_unique<ReportDefinition>()) {}

Report::~Report() = default;

std::shared_ptr<Report> Report::FromText(const QByteArray& text, const QString& source)
{
    std::shared_ptr<Report> r(ReportLoader::load(text, source));
    // Only the last suffix is dropped, so "Lab.v2.rpt" is named "Lab.v2". The name appears in
    // error messages and begins the print name.
    r->m_name = QFileInfo(source).completeBaseName();
    return r;
}

std::shared_ptr<Report> Report::FromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        rt::raise(errReport, QStringLiteral("The report file \"%1\" cannot be read: %2")
                                 .arg(QFileInfo(path).fileName(), f.errorString()));
    // FromText gets the bare file name as its source; the full path is kept only in m_filePath.
    auto r = FromText(f.readAll(), QFileInfo(path).fileName());
    r->m_filePath = QFileInfo(path).absoluteFilePath();
    return r;
}

ParameterField* Report::FindParameter(const QString& name)
{
    // The search lives in the const overload alone. Casting const away is allowed because this
    // object is not const here.
    return const_cast<ParameterField*>(std::as_const(*this).FindParameter(name));
}

const ParameterField* Report::FindParameter(const QString& name) const
{
    // The pointer returned leads into m_parameters and holds only while that vector is not
    // resized.
    for (const ParameterField& p : m_parameters)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// Values go to parameters by position, not by name. Extra values are ignored, and parameters
// beyond the list keep what they had. If one value raises a mismatch, those before it stay set.
void Report::SetParameterValues(const rt::VariantList& values)
{
    for (size_t i = 0; i < values.size() && i < m_parameters.size(); ++i)
        m_parameters[i].AddCurrentValue(values[i]);
}

void Report::RepointTables(const QString& databaseName, const QString& server, const QString& user,
                           const QString& password)
{
    // Covers this report's own tables; a sub-report's tables are reached through OpenSubreport.
    for (DatabaseTable& table : m_tables) {
        table.SetLocation(RepointedLocation(table.Location(), databaseName));
        table.SetLogOnInfo(server, databaseName, user, password);
    }
}

Report& Report::OpenSubreport(const QString& name)
{
    return const_cast<Report&>(std::as_const(*this).OpenSubreport(name));
}

const Report& Report::OpenSubreport(const QString& name) const
{
    // Windows name some sub-reports by their original file name ("ShortForm.rpt").
    QString wanted = name;
    if (wanted.endsWith(QStringLiteral(".rpt"), Qt::CaseInsensitive))
        wanted.chop(4);
    // The reference returned belongs to this report and lives no longer than it does.
    for (const auto& sub : m_subreports)
        if (sub->Name().compare(wanted, Qt::CaseInsensitive) == 0)
            return *sub;
    rt::raise(errReport, QStringLiteral("The report \"%1\" has no sub-report named \"%2\".").arg(m_name, name));
}

QStringList Report::SubreportNames() const
{
    QStringList names;
    for (const auto& sub : m_subreports)
        names << sub->Name();
    return names;
}

void Report::SetPageSize(const QString& size)
{
    // Called for its check alone, and the layout is discarded: if it raises an error for this
    // size, m_pageSize keeps its old value.
    PageLayoutFor(size, {}, m_def->marginsMm);
    m_pageSize = size;
}

namespace {

// What the layout of one report sees: its parameters, company text, tables, formulas, partials
// and the HTML of its sub-reports.
MData buildContext(const Report& r, const ReportDefinition& def, const std::vector<TableRows>& data,
                   const std::vector<std::pair<QString, QString>>& subreportHtml)
{
    // Parameters, tables, formulas and partials share one set of names, so the order of the set
    // calls below matters when two of them use the same name.
    MData top(MData::type::object);
    // One reading of the clock serves PrintTime and the formulas on "now", so they agree within a
    // render.
    const rt::Date now = rt::Date::now();
    top.set("ReportTitle", textData(r.Title()));
    top.set("PrintDate", textData(ValueText(rt::Variant(rt::Date::today()))));
    top.set("PrintTime", textData(cLocale().toString(now.toQDateTime(), QStringLiteral("hh:mm AP"))));
    top.set(utf8(r.CompanyTextField()), textData(r.CompanyText()));
    for (const ParameterField& p : r.ParameterFields())
        top.set(utf8(p.Name()), textData(ValueText(p.CurrentValue())));

    for (size_t t = 0; t < r.Tables().size(); ++t) {
        const DatabaseTable& table = r.Tables()[t];
        // Rows are matched to tables by index, so `data` must hold one entry for each table in the
        // same order.
        const TableRows& rows = data[t];
        // Names found and converted once a table, not once a row.
        std::vector<std::pair<const Formula*, int>> rowFormulas;
        std::vector<std::string> formulaNames;
        for (const Formula& f : def.formulas)
            if (f.kind != Formula::Kind::Template) {
                // A formula belongs to this table if its source is one of the columns; with
                // several tables having that column, each gets it.
                const int i = fieldIndex(rows.fields, f.source);
                if (i >= 0) {
                    rowFormulas.emplace_back(&f, i);
                    formulaNames.push_back(utf8(f.name));
                }
            }
        std::vector<std::string> fieldNames;
        for (const QString& field : rows.fields)
            fieldNames.push_back(utf8(field));
        MData list(MData::type::list);
        for (const rt::VariantList& row : rows.rows) {
            MData obj(MData::type::object);
            // The second limit covers a row with fewer values than there are columns.
            for (int i = 0; i < int(fieldNames.size()) && i < int(row.size()); ++i)
                obj.set(fieldNames[size_t(i)], textData(ValueText(row[i])));
            // Set after the columns, in the row's own object. Inside the table's section a name is
            // looked up in the row first, and only then in the report's values.
            for (size_t k = 0; k < rowFormulas.size(); ++k)
                obj.set(formulaNames[k], textData(formulaText(*rowFormulas[k].first, row[rowFormulas[k].second])));
            list.push_back(obj);
            if (table.IsSingle())
                break;
        }
        // A single table is one object, so its fields can be read as {{Table.Field}} without a
        // loop; with no rows it is false, which hides its section.
        if (table.IsSingle())
            top.set(utf8(table.Name()), rows.rows.empty() ? MData(false) : MData(list.list_value().front()));
        else
            top.set(utf8(table.Name()), list);
    }

    for (const Formula& f : def.formulas) {
        // Template formulas, like the partials below, go in as unrendered layout text, not as a
        // value formatted by formulaText.
        if (f.kind == Formula::Kind::Template) {
            top.set(utf8(f.name), MData(utf8(f.text)));
        } else if (f.source.compare(QLatin1String("now"), Qt::CaseInsensitive) == 0) {
            // "now" is tested before the parameters, so a parameter of that name cannot serve as a
            // formula's source. A source that is neither is a matter for the table rows above.
            top.set(utf8(f.name), textData(formulaText(f, rt::Variant(now))));
        } else if (const ParameterField* p = r.FindParameter(f.source)) {
            top.set(utf8(f.name), textData(formulaText(f, p->CurrentValue())));
        }
    }
    for (const auto& [name, text] : def.partials)
        top.set(utf8(name), MData(utf8(text)));

    // The bodies are finished HTML kept under one "subreport" object, apart from the report's own
    // names. A layout has to insert them with three braces, or their tags would be escaped.
    MData subs(MData::type::object);
    for (const auto& [name, html] : subreportHtml)
        subs.set(utf8(name), MData(utf8(html)));
    top.set("subreport", subs);
    return top;
}

QString bodyHtml(const Report& r, const ReportDefinition& def, const MData& top)
{
    // The context keeps a pointer to `top` and does not copy it, so `top` must outlive the
    // rendering.
    kainjow::mustache::context<std::string> ctx(&top);
    QString html;
    // These calls fix the order of the bands in the body; a band without a layout adds nothing.
    html += renderTemplate(def.heading, ctx, r.Name(), "heading");
    html += renderTemplate(def.patient, ctx, r.Name(), "patient");
    html += renderTemplate(def.rows, ctx, r.Name(), "rows");
    html += renderTemplate(def.signatories, ctx, r.Name(), "signatories");
    return html;
}

std::vector<std::pair<QString, QString>> subreportBodies(const Report& r, RenderConnections& connections)
{
    std::vector<std::pair<QString, QString>> out;
    for (const QString& name : r.SubreportNames()) {
        const Report& sub = r.OpenSubreport(name);
        // Recurses through the sub-report's own sub-reports, passing the same connections down.
        out.emplace_back(name, sub.RenderBodyHtml(connections));
    }
    return out;
}

} // namespace

QString Report::RenderBodyHtml() const
{
    // Starts connections of its own for a report rendered by itself; a containing report calls the
    // other overload with the connections it already has.
    RenderConnections connections(m_connection);
    return RenderBodyHtml(connections);
}

QString Report::RenderBodyHtml(RenderConnections& connections) const
{
    const MData top = buildContext(*this, *m_def, ReadTables(*this, connections), subreportBodies(*this, connections));
    return bodyHtml(*this, *m_def, top);
}

QString Report::StyleSheet() const
{
    QString style = m_def->style;
    // The sub-reports' bodies end up inside this report's body, so their rules have to be in the
    // same sheet. The line break keeps two sheets from running together.
    for (const auto& sub : m_subreports)
        style += QLatin1Char('\n') + sub->m_def->style;
    return style;
}

ReportPages Report::Render() const
{
    RenderConnections connections(m_connection);
    // Shared because the header and footer functions made below keep using these values after this
    // function has returned.
    auto top = std::make_shared<const MData>(
        buildContext(*this, *m_def, ReadTables(*this, connections), subreportBodies(*this, connections)));
    const QString body = bodyHtml(*this, *m_def, *top);

    const QString style = StyleSheet();

    // Headers and footers depend on the page number and count, which are not known until the body
    // is laid out. So each is handed over as a function to be called with those numbers, and an
    // empty one means that there is no such band.
    auto band = [top, name = m_name](const QString& templ, const char* which) -> ReportPages::PageHtml {
        if (templ.isEmpty())
            return {};
        return [top, templ, name, which](int page, int pageCount) {
            MData numbers(MData::type::object);
            numbers.set("PageNumber", std::to_string(page));
            numbers.set("PageCount", std::to_string(pageCount));
            kainjow::mustache::context<std::string> ctx(top.get());
            // The page numbers lie on top of the report's values for this one rendering, so the
            // shared data is not altered.
            ctx.push(&numbers);
            return renderTemplate(templ, ctx, name, which);
        };
    };
    return ReportPages(PageLayoutFor(m_pageSize, m_def->orientation, m_def->marginsMm), body, style,
                       m_def->fontFamily, m_def->fontSize, band(m_def->pageHeader, "pageHeader"),
                       band(m_def->pageFooter, "pageFooter"));
}

void Report::ExportPdf(const QString& path) const
{
    WritePdfFile(Render(), path, m_title);
}

QString Report::PrintOut(bool prompt) const
{
    return PrintPages(Render(), PrintName(), m_title, prompt);
}

// Builds the name that the print goes by: report "Lab" with RequestNum "12/A 7" gives
// "Lab.12_A_7". Without a request number, or with a blank one, it is the report's name alone.
QString Report::PrintName() const
{
    const ParameterField* request = FindParameter(QStringLiteral("RequestNum"));
    if (!request || !request->HasCurrentValue() || request->CurrentValue().isNull())
        return m_name;
    // A request number names a file: nothing in it may lead out of the folder.
    QString num = rt::TextOf(request->CurrentValue()).trimmed();
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    // Each character outside the set is replaced, not removed, so the length stays the same.
    num.replace(unsafe, QStringLiteral("_"));
    if (num.isEmpty())
        return m_name;
    return m_name + QLatin1Char('.') + num;
}

// ---- the engine ----

QString ReportEngine::ReportFolder()
{
    const QString folder = settings::GetSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"),
                                                QStringLiteral("Folder")).trimmed();
    // A missing or blank setting falls back to the folder fixed when the program was built.
    return folder.isEmpty() ? QStringLiteral(QM_DEFAULT_REPORT_DIR) : folder;
}

// Walks the path one part at a time, because callers may spell names in another case than the disk
// does: "Lab\Blood.RPT" can find "lab/blood.rpt". Any part that is not found raises an error
// quoting the name as it was given.
QString ReportEngine::ResolveReportFile(const QString& fileName)
{
    QString rel = fileName;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A caller that puts the report folder in front of the name means the same file.
    const QString folder = QDir::cleanPath(ReportFolder()) + QLatin1Char('/');
    if (rel.startsWith(folder, Qt::CaseInsensitive))
        rel = rel.mid(folder.size());
    // Empty parts are dropped, so a leading slash does not make the path absolute: "/x.rpt" is
    // looked up in the report folder.
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    auto notFound = [&] {
        rt::raise(errReport, QStringLiteral("The report file \"%1\" was not found in the report folder.").arg(fileName));
    };
    if (parts.isEmpty())
        notFound();
    QDir dir(folder);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Refused so that the walk can only go down from the report folder by name.
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            notFound();
        const bool last = i == parts.size() - 1;
        // Only the last part may be a file, and the parts before it must be folders.
        const QDir::Filters filter = last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot;
        // The exact spelling first, so that two files differing only in case stay apart.
        QString match;
        const QStringList entries = dir.entryList(filter);
        if (entries.contains(part))
            match = part;
        else
            for (const QString& e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    // If several entries differ only in case and none is spelled as asked, the
                    // first in the listing is used.
                    match = e;
                    break;
                }
        if (match.isEmpty())
            notFound();
        if (last)
            return dir.filePath(match);
        dir.cd(match);
    }
    notFound();
    // Not reached, since the loop returns or notFound raises; the compiler cannot tell that from
    // the lambda.
    return {};
}

std::shared_ptr<Report> ReportEngine::OpenReport(const QString& fileName, int openMode)
{
    Q_UNUSED(openMode);
    // Each call loads a new Report, so parameters set on one do not show in another opened from
    // the same file. The open mode has no effect.
    return Report::FromFile(ResolveReportFile(fileName));
}

} // namespace qm::report
