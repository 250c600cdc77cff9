/*
 * Builds a Report from JSON text and rejects faults while the report is being opened, before
 * anything is read or rendered. ReportLoader::load parses the text and hands the root to
 * Parser::report, which fills page, parameters, tables, formulas and layout in turn and then calls
 * itself for the sub-reports. Parameters have to come before tables, because table arguments and
 * filters are checked against them. Parser reaches the private parts of the report through
 * ReportLoader::Access, and its faults go through fail, which raises errReport with the source and
 * the place.
 */
#include "platform/report/ReportLoader.h"

#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>
#include <QSet>
#include "platform/report/Mustache.h"
#include <nlohmann/json.hpp>

namespace qm::report {

using nlohmann::json;

// The first character must be a letter or underscore, and digits may follow: "tbX_1" passes, while
// "1st", "a.b" and empty text do not. Table locations, column names and template names all depend
// on this test.
bool IsPlainIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// Accepts one to three parts split at the dots. "tbX", "DB.tbX", "DB.dbo.tbX" and "DB..tbX" pass;
// empty text, ".dbo.tbX" and four parts fail. It raises errInvalidCall without naming a file, so
// Parser wraps the error, while BuildTableQuery lets it through.
void ValidateLocation(const QString& location)
{
    const QStringList parts = location.split(QLatin1Char('.'));
    bool ok = parts.size() <= 3;
    for (int i = 0; ok && i < parts.size(); ++i) {
        // Only the middle of three parts may be empty, which is how a location leaves out the
        // owner.
        const bool emptyOwner = parts.size() == 3 && i == 1 && parts[i].isEmpty();
        ok = emptyOwner || IsPlainIdentifier(parts[i]);
    }
    if (!ok)
        rt::raise(rt::errInvalidCall, QStringLiteral("Invalid table location \"%1\".").arg(location));
}

// Size and orientation are compared without regard to case, and the size is also trimmed. An empty
// orientation takes the natural one of the size; an explicit one overrides it, so "half" with
// "portrait" stands upright. Unknown words raise errInvalidCall.
QPageLayout PageLayoutFor(const QString& size, const QString& orientation, const QMarginsF& marginsMm)
{
    const QString s = size.trimmed().toLower();
    QPageSize::PageSizeId id;
    QPageLayout::Orientation natural = QPageLayout::Portrait;
    if (s == QLatin1String("letter") || s == QLatin1String("w")) {
        id = QPageSize::Letter;
    } else if (s == QLatin1String("half") || s == QLatin1String("h")) {
        // Half a letter sheet: 8.5 by 5.5 inches, the long side across.
        id = QPageSize::Statement;
        // The Statement size is defined upright, 5.5 inches wide, so landscape is what puts the
        // long side across.
        natural = QPageLayout::Landscape;
    } else if (s == QLatin1String("a4")) {
        id = QPageSize::A4;
    } else if (s == QLatin1String("legal")) {
        id = QPageSize::Legal;
    } else {
        rt::raise(rt::errInvalidCall, QStringLiteral("Unknown page size \"%1\".").arg(size));
    }
    QPageLayout::Orientation o = natural;
    if (orientation.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
        o = QPageLayout::Portrait;
    else if (orientation.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
        o = QPageLayout::Landscape;
    else if (!orientation.isEmpty())
        rt::raise(rt::errInvalidCall, QStringLiteral("Unknown page orientation \"%1\".").arg(orientation));
    return QPageLayout(QPageSize(id), o, marginsMm, QPageLayout::Millimeter);
}

namespace {

// Reads one report file; every fault names the file and the place in it.
class Parser {
public:
    explicit Parser(QString source) : m_source(std::move(source)) {}

    [[noreturn]] void fail(const QString& where, const QString& what) const
    {
        rt::raise(errReport, QStringLiteral("Report file \"%1\", %2: %3").arg(m_source, where, what));
    }

    // Also serves as the type check for objects: callers run it before reading keys, so the
    // readers below can assume an object. Refusing unknown keys makes a misspelt optional key
    // fail, where it would otherwise silently fall back to its default.
    void checkKeys(const json& j, const QString& where, std::initializer_list<const char*> allowed) const
    {
        if (!j.is_object())
            fail(where, QStringLiteral("an object is expected"));
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* a : allowed)
                known = known || it.key() == a;
            if (!known)
                fail(where, QStringLiteral("unknown key \"%1\"").arg(QString::fromStdString(it.key())));
        }
    }

    // A missing key gives the default, but a key that is present with another type fails. That
    // includes JSON null, which does not count as missing.
    QString text(const json& j, const char* key, const QString& where, const QString& def = {}) const
    {
        if (!j.contains(key))
            return def;
        const json& v = j.at(key);
        if (!v.is_string())
            fail(where, QStringLiteral("\"%1\" must be text").arg(QLatin1String(key)));
        return QString::fromStdString(v.get<std::string>());
    }

    // The key is required although nothing here tests for it: a missing key reads as empty text,
    // which is not a plain identifier and so fails.
    QString name(const json& j, const char* key, const QString& where) const
    {
        const QString n = text(j, key, where);
        if (!IsPlainIdentifier(n))
            fail(where, QStringLiteral("\"%1\" must be a plain name, not \"%2\"").arg(QLatin1String(key), n));
        return n;
    }

    // A missing key and an empty list both give an empty list, so a caller that must tell them
    // apart has to test the key itself.
    QStringList names(const json& j, const char* key, const QString& where) const
    {
        QStringList out;
        if (!j.contains(key))
            return out;
        const json& v = j.at(key);
        if (!v.is_array())
            fail(where, QStringLiteral("\"%1\" must be a list").arg(QLatin1String(key)));
        for (const json& e : v) {
            // An element that is not text is turned into empty text, so the identifier test below
            // rejects it too.
            const QString n = e.is_string() ? QString::fromStdString(e.get<std::string>()) : QString();
            if (!IsPlainIdentifier(n))
                fail(where, QStringLiteral("\"%1\" holds \"%2\", which is not a plain name").arg(QLatin1String(key), n));
            out << n;
        }
        return out;
    }

    double number(const json& j, const char* key, const QString& where, double def) const
    {
        if (!j.contains(key))
            return def;
        if (!j.at(key).is_number())
            fail(where, QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
        return j.at(key).get<double>();
    }

    bool flag(const json& j, const char* key, const QString& where) const
    {
        if (!j.contains(key))
            return false;
        if (!j.at(key).is_boolean())
            fail(where, QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
        return j.at(key).get<bool>();
    }

    // A template: text, or a list of lines joined with line breaks. Checked here so that a broken
    // template fails the open, not the print.
    QString templ(const json& j, const char* key, const QString& where) const
    {
        if (!j.contains(key))
            return {};
        const json& v = j.at(key);
        QString t;
        if (v.is_string()) {
            t = QString::fromStdString(v.get<std::string>());
        } else if (v.is_array()) {
            QStringList lines;
            for (const json& line : v) {
                if (!line.is_string())
                    fail(where, QStringLiteral("\"%1\" must be text or a list of lines").arg(QLatin1String(key)));
                lines << QString::fromStdString(line.get<std::string>());
            }
            t = lines.join(QLatin1Char('\n'));
        } else {
            fail(where, QStringLiteral("\"%1\" must be text or a list of lines").arg(QLatin1String(key)));
        }
        // The parsed template is used for its verdict and then dropped; what is returned and
        // stored is the text.
        kainjow::mustache::mustache check{t.toStdString()};
        // The key is added to the place, so a broken heading of the main report is reported at
        // "layout.heading".
        if (!check.is_valid())
            fail(where + QLatin1Char('.') + QLatin1String(key), QString::fromStdString(check.error_message()));
        return t;
    }

    std::unique_ptr<Report> report(const json& j, const QString& where, std::unique_ptr<Report> r,
                                   bool isSubreport);

private:
    void parameters(const json& j, const QString& where, Report& r);
    void tables(const json& j, const QString& where, Report& r);
    void formulas(const json& j, const QString& where, ReportDefinition& def);
    void layout(const json& j, const QString& where, ReportDefinition& def, bool isSubreport);
    void page(const json& j, const QString& where, Report& r, ReportDefinition& def);

    QString m_source;
};

// Missing or empty type text means Text. An unknown word also returns Text but clears ok, so the
// result may be used only after ok has been tested.
ParameterType parameterType(const QString& t, bool* ok)
{
    *ok = true;
    const QString s = t.toLower();
    if (s.isEmpty() || s == QLatin1String("text"))
        return ParameterType::Text;
    if (s == QLatin1String("number"))
        return ParameterType::Number;
    if (s == QLatin1String("date"))
        return ParameterType::Date;
    if (s == QLatin1String("boolean"))
        return ParameterType::Boolean;
    *ok = false;
    return ParameterType::Text;
}

} // namespace

// Report, DatabaseTable and ParameterField make ReportLoader their friend, and as a nested class
// this shares that access. Parser has no such access and sets private fields through these
// functions, which check nothing: values must be validated before they are passed in.
class ReportLoader::Access {
public:
    // Uses new directly because the constructor of Report is private and std::make_unique could
    // not call it.
    static std::unique_ptr<Report> make() { return std::unique_ptr<Report>(new Report()); }
    static ReportDefinition& def(Report& r) { return *r.m_def; }
    static void setNames(Report& r, const QString& title, const QString& name) { r.m_title = title; r.m_name = name; }
    static void setCompanyField(Report& r, const QString& f) { r.m_companyField = f; }
    static void setPageSize(Report& r, const QString& s) { r.m_pageSize = s; }
    static std::vector<std::unique_ptr<Report>>& subreports(Report& r) { return r.m_subreports; }
    static ParameterField param(const QString& n, ParameterType t)
    {
        ParameterField p;
        p.m_name = n;
        p.m_type = t;
        return p;
    }
    static DatabaseTable& tableNamed(DatabaseTable& t, const QString& n) { t.m_name = n; return t; }
    // Sets everything but the name, which tableNamed gives earlier, and leaves the log-on fields
    // untouched. A loaded table therefore starts without log-on.
    static void fill(DatabaseTable& t, const QString& location, bool procedure, QStringList args,
                     QStringList columns, std::vector<TableFilter> filters, QStringList orderBy, bool single)
    {
        t.m_location = location;
        t.m_procedure = procedure;
        t.m_arguments = std::move(args);
        t.m_columns = std::move(columns);
        t.m_filters = std::move(filters);
        t.m_orderBy = std::move(orderBy);
        t.m_single = single;
    }
};

namespace {

using Access = ReportLoader::Access;

} // namespace

// Keeps the order of the file, which matters because SetParameterValues hands out values by
// position.
void Parser::parameters(const json& j, const QString& where, Report& r)
{
    if (!j.contains("parameters"))
        return;
    const json& list = j.at("parameters");
    if (!list.is_array())
        fail(where, QStringLiteral("\"parameters\" must be a list"));
    for (size_t i = 0; i < list.size(); ++i) {
        // The main report's place has no prefix, so its first entry is "parameters[0]"; inside a
        // sub-report the sub-report's place and a dot come first.
        const QString at = QStringLiteral("%1parameters[%2]").arg(where == QLatin1String("top") ? QString() : where + QLatin1Char('.')).arg(i);
        checkKeys(list[i], at, {"name", "type"});
        const QString n = name(list[i], "name", at);
        bool ok = false;
        const ParameterType t = parameterType(text(list[i], "type", at), &ok);
        if (!ok)
            fail(at, QStringLiteral("\"type\" must be text, number, date or boolean"));
        if (r.FindParameter(n))
            fail(at, QStringLiteral("the parameter \"%1\" is named twice").arg(n));
        r.ParameterFields().push_back(Access::param(n, t));
    }
}

// Reads and checks a table completely before adding it to the report. Arguments and filters are
// looked up among the parameters of r itself, so a sub-report cannot name a parameter that only
// its parent has.
void Parser::tables(const json& j, const QString& where, Report& r)
{
    if (!j.contains("tables"))
        return;
    const json& list = j.at("tables");
    if (!list.is_array())
        fail(where, QStringLiteral("\"tables\" must be a list"));
    for (size_t i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("%1tables[%2]").arg(where == QLatin1String("top") ? QString() : where + QLatin1Char('.')).arg(i);
        const json& t = list[i];
        checkKeys(t, at, {"name", "location", "procedure", "arguments", "columns", "where", "orderBy", "single"});
        DatabaseTable table;
        Access::tableNamed(table, name(t, "name", at));
        const QString location = text(t, "location", at);
        // ValidateLocation knows neither file nor place, so its error is caught and raised again
        // through fail. A missing location arrives as empty text and is refused here as well.
        try {
            ValidateLocation(location);
        } catch (const rt::RuntimeError& e) {
            fail(at, e.description());
        }
        const bool procedure = flag(t, "procedure", at);
        const QStringList args = names(t, "arguments", at);
        std::vector<TableFilter> filters;
        if (t.contains("where")) {
            if (!t.at("where").is_array())
                fail(at, QStringLiteral("\"where\" must be a list"));
            for (size_t k = 0; k < t.at("where").size(); ++k) {
                const QString wat = QStringLiteral("%1.where[%2]").arg(at).arg(k);
                const json& w = t.at("where")[k];
                checkKeys(w, wat, {"column", "param", "op", "separator"});
                TableFilter f;
                f.column = name(w, "column", wat);
                f.param = name(w, "param", wat);
                // Lower-cased because the list below and the comparisons in BuildTableQuery are in
                // lower case; "LIKE" in the file is therefore accepted.
                f.op = text(w, "op", wat, QStringLiteral("=")).toLower();
                f.separator = text(w, "separator", wat, QStringLiteral("|"));
                static const QStringList ops{"=", "<>", "<", "<=", ">", ">=", "like", "in"};
                if (!ops.contains(f.op))
                    fail(wat, QStringLiteral("\"op\" must be one of %1").arg(ops.join(QStringLiteral(", "))));
                // Splitting at empty text would cut a value into single characters, so "AB" would
                // match "A" and "B". The check applies whatever the operator is.
                if (f.separator.isEmpty())
                    fail(wat, QStringLiteral("\"separator\" must not be empty"));
                filters.push_back(f);
            }
        }
        // A procedure's result is taken as it comes: BuildTableQuery returns before it looks at
        // columns, filters or order, so these settings would have no effect. "single" is allowed
        // for both kinds.
        if (procedure && (!filters.empty() || t.contains("orderBy") || t.contains("columns")))
            fail(at, QStringLiteral("a procedure takes \"arguments\" only, not \"where\", \"orderBy\" or \"columns\""));
        if (!procedure && !args.isEmpty())
            fail(at, QStringLiteral("\"arguments\" belong to procedures"));
        // BuildTableQuery binds Null for a name it cannot find, so a misspelt parameter would show
        // up as missing data. Checking arguments here, and filters below, turns that into an error
        // when the report is opened.
        for (const QString& p : args)
            if (!r.FindParameter(p))
                fail(at, QStringLiteral("\"arguments\" names \"%1\", which is no parameter of the report").arg(p));
        for (const TableFilter& f : filters)
            if (!r.FindParameter(f.param))
                fail(at, QStringLiteral("\"where\" names \"%1\", which is no parameter of the report").arg(f.param));
        // The table being read is not in the list yet, so it is compared with the earlier ones
        // only. "Patient" and "patient" count as the same name.
        for (const DatabaseTable& other : r.Tables())
            if (other.Name().compare(table.Name(), Qt::CaseInsensitive) == 0)
                fail(at, QStringLiteral("the table \"%1\" is named twice").arg(table.Name()));
        Access::fill(table, location, procedure, args, names(t, "columns", at), std::move(filters),
                     names(t, "orderBy", at), flag(t, "single", at));
        r.Tables().push_back(std::move(table));
    }
}

// Turns each entry into one Formula whose kind follows from the key it uses. The JSON library
// keeps object keys sorted, so def.formulas ends up in name order and not in the order of the
// file.
void Parser::formulas(const json& j, const QString& where, ReportDefinition& def)
{
    if (!j.contains("formulas"))
        return;
    const json& obj = j.at("formulas");
    if (!obj.is_object())
        fail(where, QStringLiteral("\"formulas\" must be an object"));
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const QString n = QString::fromStdString(it.key());
        const QString at = QStringLiteral("formula \"%1\"").arg(n);
        if (!IsPlainIdentifier(n))
            fail(at, QStringLiteral("a formula needs a plain name"));
        const json& f = it.value();
        checkKeys(f, at, {"date", "number", "template", "ticks", "ticked", "lookup", "captions", "pattern", "decimals"});
        Formula formula;
        formula.name = n;
        // Counts the keys that choose a kind: "date" together with "number" gives 2 and "pattern"
        // alone gives 0, and both fail. The chain of branches below relies on exactly one being
        // present.
        int kinds = 0;
        for (const char* k : {"date", "number", "template", "ticks", "ticked", "lookup"})
            kinds += int(f.contains(k));
        if (kinds != 1)
            fail(at, QStringLiteral("give exactly one of \"date\", \"number\", \"template\", \"ticks\", \"ticked\" or \"lookup\""));
        const bool withCaptions = f.contains("ticks") || f.contains("lookup");
        // Compares two truths, so it catches captions without ticks or lookup as well as ticks or
        // lookup without captions. The branches below may then read "captions" with at(), which
        // would throw on a missing key.
        if (f.contains("captions") != withCaptions)
            fail(at, QStringLiteral("\"captions\" goes with \"ticks\" or \"lookup\", and they need it"));
        if (f.contains("date")) {
            formula.kind = Formula::Kind::Date;
            formula.source = name(f, "date", at);
            formula.pattern = text(f, "pattern", at, QStringLiteral("MM/dd/yyyy"));
        } else if (f.contains("number")) {
            formula.kind = Formula::Kind::Number;
            formula.source = name(f, "number", at);
            const double d = number(f, "decimals", at, 0);
            // The range is tested first so that the conversion to int is made only for values that
            // fit. 2.5 fails because int(2.5) is 2, while 2.0 passes as 2.
            if (d < 0 || d > 10 || d != int(d))
                fail(at, QStringLiteral("\"decimals\" must be a whole number from 0 to 10"));
            formula.decimals = int(d);
        } else if (f.contains("ticks")) {
            formula.kind = Formula::Kind::Ticks;
            formula.source = name(f, "ticks", at);
            const json& c = f.at("captions");
            if (!c.is_array() || c.empty())
                fail(at, QStringLiteral("\"captions\" of \"ticks\" must be a list of texts"));
            for (const json& e : c) {
                if (!e.is_string())
                    fail(at, QStringLiteral("\"captions\" of \"ticks\" must be a list of texts"));
                // Captions of ticks are a list whose order is kept, unlike the lookup captions
                // below, which are pairs of stored value and text.
                formula.captions << QString::fromStdString(e.get<std::string>());
            }
        } else if (f.contains("ticked")) {
            formula.kind = Formula::Kind::Ticked;
            formula.source = name(f, "ticked", at);
        } else if (f.contains("lookup")) {
            formula.kind = Formula::Kind::Lookup;
            formula.source = name(f, "lookup", at);
            const json& c = f.at("captions");
            if (!c.is_object() || c.empty())
                fail(at, QStringLiteral("\"captions\" of \"lookup\" must map stored values to texts"));
            // JSON keys are text, so a stored value 1 has to be written as "1". The pairs arrive
            // sorted by key.
            for (auto e = c.begin(); e != c.end(); ++e) {
                if (!e.value().is_string())
                    fail(at, QStringLiteral("\"captions\" of \"lookup\" must map stored values to texts"));
                formula.lookup.emplace_back(QString::fromStdString(e.key()), QString::fromStdString(e.value().get<std::string>()));
            }
        } else {
            // The count above leaves "template" as the one remaining possibility, so this branch
            // needs no test.
            formula.kind = Formula::Kind::Template;
            formula.text = templ(f, "template", at);
        }
        def.formulas.push_back(formula);
    }
}

// A report without a layout is accepted and leaves the definition's templates as they were.
// Templates go through templ and are checked for syntax, whereas the style is taken as plain text.
void Parser::layout(const json& j, const QString& where, ReportDefinition& def, bool isSubreport)
{
    if (!j.contains("layout"))
        return;
    const json& l = j.at("layout");
    const QString at = where == QLatin1String("top") ? QStringLiteral("layout") : where + QStringLiteral(".layout");
    // A sub-report is placed inside its parent's pages, so page header and footer are refused as
    // unknown keys. The reads of both below then find nothing and give empty text.
    if (isSubreport)
        checkKeys(l, at, {"style", "heading", "patient", "rows", "signatories", "partials"});
    else
        checkKeys(l, at, {"style", "pageHeader", "heading", "patient", "rows", "signatories", "pageFooter", "partials"});
    def.style = text(l, "style", at);
    def.pageHeader = templ(l, "pageHeader", at);
    def.heading = templ(l, "heading", at);
    def.patient = templ(l, "patient", at);
    def.rows = templ(l, "rows", at);
    def.signatories = templ(l, "signatories", at);
    def.pageFooter = templ(l, "pageFooter", at);
    if (l.contains("partials")) {
        const json& p = l.at("partials");
        if (!p.is_object())
            fail(at, QStringLiteral("\"partials\" must be an object"));
        for (auto it = p.begin(); it != p.end(); ++it) {
            const QString n = QString::fromStdString(it.key());
            if (!IsPlainIdentifier(n))
                fail(at + QStringLiteral(".partials"), QStringLiteral("\"%1\" is not a plain name").arg(n));
            // The key serves twice, as the name the partial is stored under and as the place shown
            // when its template is broken.
            def.partials[n] = templ(p, it.key().c_str(), at + QStringLiteral(".partials"));
        }
    }
}

// Called for the main report alone, since sub-reports have no page of their own. Without a "page"
// object, the Letter size that Report starts with stays.
void Parser::page(const json& j, const QString& where, Report& r, ReportDefinition& def)
{
    if (j.contains("page")) {
        const json& p = j.at("page");
        checkKeys(p, QStringLiteral("page"), {"size", "orientation", "margins"});
        const QString size = text(p, "size", QStringLiteral("page"), QStringLiteral("Letter"));
        def.orientation = text(p, "orientation", QStringLiteral("page"));
        if (p.contains("margins")) {
            const json& m = p.at("margins");
            checkKeys(m, QStringLiteral("page.margins"), {"top", "right", "bottom", "left"});
            const QString mw = QStringLiteral("page.margins");
            // QMarginsF takes left, top, right, bottom, which is not the order of the keys listed
            // above. A side the file leaves out keeps the definition's default.
            def.marginsMm = QMarginsF(number(m, "left", mw, def.marginsMm.left()), number(m, "top", mw, def.marginsMm.top()),
                                      number(m, "right", mw, def.marginsMm.right()), number(m, "bottom", mw, def.marginsMm.bottom()));
        }
        try {
            // Called for its errors, and the layout it returns is dropped. It runs before the size
            // is stored, so an unknown size or orientation fails the open and not a later
            // rendering.
            PageLayoutFor(size, def.orientation, def.marginsMm);
        } catch (const rt::RuntimeError& e) {
            fail(QStringLiteral("page"), e.description());
        }
        Access::setPageSize(r, size);
    }
    if (j.contains("font")) {
        const json& f = j.at("font");
        checkKeys(f, QStringLiteral("font"), {"family", "size"});
        def.fontFamily = text(f, "family", QStringLiteral("font"), def.fontFamily);
        def.fontSize = number(f, "size", QStringLiteral("font"), def.fontSize);
        // The limits themselves are allowed: 4 and 72 pass, 3.9 and 72.5 fail.
        if (def.fontSize < 4 || def.fontSize > 72)
            fail(QStringLiteral("font"), QStringLiteral("\"size\" must be from 4 to 72 points"));
    }
    Q_UNUSED(where);
}

// Fills the report it is given and returns it, so ownership passes in and out. The same steps
// serve both levels, with isSubreport narrowing the keys allowed. Since that narrower list has no
// "subreports", nesting stops at one level.
std::unique_ptr<Report> Parser::report(const json& j, const QString& where, std::unique_ptr<Report> r,
                                       bool isSubreport)
{
    if (isSubreport)
        checkKeys(j, where, {"title", "companyTextField", "parameters", "tables", "formulas", "layout"});
    else
        checkKeys(j, where, {"format", "title", "companyTextField", "page", "font", "parameters", "tables",
                             "formulas", "subreports", "layout"});
    if (!isSubreport) {
        // Required in the main report: a missing format reads as empty text and fails the
        // comparison. Sub-reports are covered by their parent's format and may not carry the key.
        const QString format = text(j, "format", where);
        if (format != QLatin1String("quenmoor-report/1"))
            fail(where, QStringLiteral("\"format\" must be \"quenmoor-report/1\""));
    }
    ReportDefinition& def = Access::def(*r);
    // Sets title and name together, so the name the report already has is passed back in. For a
    // sub-report that is the name given just before the recursive call.
    Access::setNames(*r, text(j, "title", where), r->Name());
    if (j.contains("companyTextField"))
        Access::setCompanyField(*r, name(j, "companyTextField", where));
    if (!isSubreport)
        page(j, where, *r, def);
    parameters(j, where, *r);
    tables(j, where, *r);
    formulas(j, where, def);
    layout(j, where, def, isSubreport);

    // Everything the layout reaches by name lives in one space; a name used twice would hide one.
    QSet<QString> taken{QStringLiteral("subreport"), QStringLiteral("pagenumber"), QStringLiteral("pagecount"),
                        QStringLiteral("reporttitle"), QStringLiteral("printdate"), QStringLiteral("printtime")};
    // Names are compared in lower case, and the fixed names above are already written that way.
    // The set is local to this call, so a sub-report may reuse names of its parent.
    auto claim = [&](const QString& n, const QString& what) {
        if (taken.contains(n.toLower()))
            fail(where, QStringLiteral("the %1 \"%2\" has a name that is already used").arg(what, n));
        taken.insert(n.toLower());
    };
    // Claimed even when the file sets no such field, so a parameter called "CompanyName" collides
    // with the default and fails.
    claim(r->CompanyTextField(), QStringLiteral("company text field"));
    for (const ParameterField& p : r->ParameterFields())
        claim(p.Name(), QStringLiteral("parameter"));
    for (const DatabaseTable& t : r->Tables())
        claim(t.Name(), QStringLiteral("table"));
    for (const Formula& f : def.formulas)
        claim(f.name, QStringLiteral("formula"));
    for (const auto& [n, text] : def.partials)
        claim(n, QStringLiteral("partial"));

    // Sub-report names are not claimed, because the layout reaches them behind the reserved word
    // "subreport" and they cannot hide another name.
    if (j.contains("subreports")) {
        const json& subs = j.at("subreports");
        if (!subs.is_object())
            fail(where, QStringLiteral("\"subreports\" must be an object"));
        for (auto it = subs.begin(); it != subs.end(); ++it) {
            const QString n = QString::fromStdString(it.key());
            const QString at = QStringLiteral("sub-report \"%1\"").arg(n);
            if (!IsPlainIdentifier(n))
                fail(at, QStringLiteral("a sub-report needs a plain name"));
            // A JSON object holds a key once, so this catches names that differ in case only, such
            // as "Rows" and "rows". OpenSubreport ignores case and could not tell them apart.
            for (const QString& other : r->SubreportNames())
                if (other.compare(n, Qt::CaseInsensitive) == 0)
                    fail(at, QStringLiteral("the sub-report is named twice"));
            auto sub = Access::make();
            // The name must be set before the call below, which keeps it and fills in the title.
            Access::setNames(*sub, {}, n);
            sub = report(it.value(), at, std::move(sub), true);
            Access::subreports(*r).push_back(std::move(sub));
        }
    }
    return r;
}

// Translates the JSON library's parse exceptions into errReport. Empty text is a parse error;
// valid JSON that is not an object, such as "[]", gets past this point and fails in checkKeys. The
// name and file path of the report are not set here.
std::unique_ptr<Report> ReportLoader::load(const QByteArray& text, const QString& source)
{
    json j;
    try {
        // Parses by start and end pointers, so the length comes from the byte array and not from a
        // terminating zero.
        j = json::parse(text.constData(), text.constData() + text.size());
    } catch (const json::exception& e) {
        rt::raise(errReport, QStringLiteral("Report file \"%1\" is not a valid report file: %2")
                                 .arg(source, QString::fromUtf8(e.what())));
    }
    Parser parser(source);
    auto r = Access::make();
    return parser.report(j, QStringLiteral("top"), std::move(r), false);
}

} // namespace qm::report
