// The engine without a database: finding report files, reading the file format, parameter fields,
// re-pointing, sub-reports, page sizes, and the PDF and direct-print roads of a table-free report.
#include "support/Files.h"
#include "ReportFixture.h"
#include "support/SmallDisk.h"

#include "platform/report/ReportLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <vector>

using namespace qm;
using namespace qm::report;
using namespace qm::report::test;


// SetUp has already pointed the setting at the fixture folder, so the first check reads that
// value. Clearing the setting then brings out the fallback, the reports folder under the source
// root. Both sides of that check go through canonicalPath, so links or dot segments in either
// spelling make no difference.
TEST_F(ReportTest, ReportFolderIsTheSettingOrTheProjectFolder)
{
    EXPECT_EQ(ReportEngine::ReportFolder(), fixtureDir());
    setReportSetting(QStringLiteral("Folder"), QString());
    EXPECT_EQ(QDir(ReportEngine::ReportFolder()).canonicalPath(), QDir(QStringLiteral(QM_SOURCE_DIR "/reports")).canonicalPath());
}

TEST_F(ReportTest, NamesAreFoundIgnoringCaseAndLeadingSlash)
{
    // The files get mixed-case names and one lies a level down, so a match shows that case is
    // ignored in the folder part as well as in the file name.
    const QString folder = scratchFile(QStringLiteral("reports"));
    writeFile(folder + QStringLiteral("/LabPrint_Sample.RPT"), tableFreeReport(QStringLiteral("\"x\"")));
    writeFile(folder + QStringLiteral("/Sub/Inner.rpt"), tableFreeReport(QStringLiteral("\"x\"")));
    setReportSetting(QStringLiteral("Folder"), folder);

    // Both slash kinds separate folders and one at the front is dropped, but the extension has to
    // be given. A name that climbs with ".." is refused even though
    // "\..\reports\LabPrint_Sample.RPT" would lead back to an existing file. A folder such as
    // "\Sub" is no report.
    struct Case {
        const char* name;
        const char* found; // empty: not found
    } cases[] = {
        {"\\LabPrint_Sample.RPT", "LabPrint_Sample.RPT"},
        {"\\labprint_sample.rpt", "LabPrint_Sample.RPT"},
        {"/LABPRINT_SAMPLE.Rpt", "LabPrint_Sample.RPT"},
        {"LabPrint_Sample.RPT", "LabPrint_Sample.RPT"},
        {"\\sub\\INNER.RPT", "Sub/Inner.rpt"},
        {"\\LabPrint_Sample", ""},
        {"\\Missing.RPT", ""},
        {"\\..\\reports\\LabPrint_Sample.RPT", ""},
        {"\\Sub", ""},
        {"\\", ""},
        {"", ""},
    };
    // The last two names are added at run time because one of them needs the scratch folder's
    // path, which a table of literals cannot hold.
    std::vector<std::pair<QString, QString>> all;
    for (const Case& c : cases)
        all.emplace_back(QString::fromUtf8(c.name), QString::fromUtf8(c.found));
    // A full path is accepted when it lies inside the report folder, again with case ignored and
    // with a backslash before the file name.
    all.emplace_back(folder + QStringLiteral("\\LABPRINT_sample.rpt"), QStringLiteral("LabPrint_Sample.RPT"));
    // The file name alone would match here, so this shows that an unknown folder part is not
    // dropped to find a report.
    all.emplace_back(QStringLiteral("/elsewhere/LabPrint_Sample.RPT"), QString());
    for (const auto& [name, found] : all) {
        SCOPED_TRACE(name.toStdString());
        QString path;
        QString message;
        const int err = errorOf([&] { path = ReportEngine::ResolveReportFile(name); }, &message);
        // The path that comes back carries the spelling on disk, not the one asked for:
        // "\sub\INNER.RPT" gives "Sub/Inner.rpt" under the folder.
        if (!found.isEmpty()) {
            EXPECT_EQ(err, 0) << message.toStdString();
            EXPECT_EQ(path, QDir(folder).filePath(found));
        } else {
            EXPECT_EQ(err, errReport);
        }
    }
}

// The report folder is still the fixture folder from SetUp, so the file exists nowhere but in the
// working directory and opening it must fail.
TEST_F(ReportTest, TheWorkingDirectoryIsNeverSearched)
{
    const QString here = scratchFile(QStringLiteral("cwd"));
    writeFile(here + QStringLiteral("/Only_Here.rpt"), tableFreeReport(QStringLiteral("\"x\"")));
    // The working directory belongs to the whole process, so it is put back before the result is
    // checked. errorOf catches the RuntimeError of the failed open, which lets control reach the
    // line that restores it.
    const QString old = QDir::currentPath();
    QDir::setCurrent(here);
    const int err = errorOf([] { ReportEngine().OpenReport(QStringLiteral("\\Only_Here.rpt")); });
    QDir::setCurrent(old);
    EXPECT_EQ(err, errReport);
}

TEST_F(ReportTest, OpenReportReadsTheSampleFile)
{
    // The name is asked for in another case than the file's, yet Name() below gives
    // "Sample_Result", so the caller's spelling does not leak into the report.
    auto r = ReportEngine().OpenReport(QStringLiteral("\\SAMPLE_result.RPT"), 1);
    EXPECT_EQ(r->Title(), QStringLiteral("Sample Result"));
    EXPECT_EQ(r->Name(), QStringLiteral("Sample_Result"));
    // The sizes are asserted, not just expected, because the indexing after them would run past
    // the end of a shorter list.
    ASSERT_EQ(r->ParameterFields().size(), 2u);
    EXPECT_EQ(r->ParameterFields()[0].Name(), QStringLiteral("RequestNum"));
    EXPECT_EQ(r->ParameterFields()[1].Name(), QStringLiteral("ReportHeading"));
    ASSERT_EQ(r->Tables().size(), 2u);
    EXPECT_EQ(r->Tables()[0].Location(), QStringLiteral("OTHERDB.dbo.tbSampleRequest"));
    EXPECT_EQ(r->Tables()[1].Location(), QStringLiteral("OTHERDB.dbo.tbSampleRows"));
    EXPECT_EQ(r->SubreportNames(), QStringList{QStringLiteral("Details")});
    // Sub-reports are looked up ignoring case: the file declares "Details" and "DETAILS" finds it.
    EXPECT_EQ(r->OpenSubreport(QStringLiteral("DETAILS")).Tables()[0].Location(),
              QStringLiteral("OTHERDB.dbo.Lab_Sample_Notes"));
    // A sub-report named by its original file name is the same sub-report.
    EXPECT_EQ(&r->OpenSubreport(QStringLiteral("Details.RPT")), &r->OpenSubreport(QStringLiteral("Details")));
    // An unknown sub-report raises the report error, and its message has to name what was asked
    // for so that a caller can tell which one is absent.
    QString message;
    EXPECT_EQ(errorOf([&] { r->OpenSubreport(QStringLiteral("CBC")); }, &message), errReport);
    EXPECT_TRUE(message.contains(QStringLiteral("CBC"))) << message.toStdString();
}

// A report is checked in full when it is read, so a fault in a table, formula or page stops the
// open instead of turning up at print time.
TEST_F(ReportTest, BadReportFilesFailTheOpenWithTheirFault)
{
    // Apart from the part put in for %1 this text is valid, so an error can come from the case's
    // own body alone. The parameter P is declared here because several bodies refer to it or clash
    // with it.
    const QString good = QStringLiteral(R"({"format": "quenmoor-report/1", "parameters": [{"name": "P"}], %1})");
    // Each body holds one fault and the words its message must contain. Names share one space and
    // ignore case: a table called P collides with the parameter, and "t" collides with "T".
    // Misspelt keys such as "locaton" are errors, not ignored. A procedure table may not have a
    // "where", and a sub-report may not have a page of its own.
    struct Case {
        const char* body;
        const char* mentions;
    } cases[] = {
        {R"("tables": [{"name": "t", "location": "LAB;DROP.dbo.x"}])", "Invalid table location"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x y"}])", "Invalid table location"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x", "columns": ["a b"]}])", "not a plain name"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x", "orderBy": ["a;"]}])", "not a plain name"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x", "where": [{"column": "c", "param": "Q"}]}])", "no parameter"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x", "where": [{"column": "c", "param": "P", "op": "or"}]}])", "\"op\""},
        {R"("tables": [{"name": "t", "location": "A.dbo.x", "procedure": true, "where": [{"column": "c", "param": "P"}]}])", "procedure"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x", "locaton": "B.dbo.y"}])", "unknown key \"locaton\""},
        {R"("tables": [{"name": "P", "location": "A.dbo.x"}])", "already used"},
        {R"("tables": [{"name": "t", "location": "A.dbo.x"}, {"name": "T", "location": "A.dbo.y"}])", "named twice"},
        {R"("layout": {"rows": "{{#rows}}no end"})", "layout.rows"},
        {R"("layout": {"body": "x"})", "unknown key \"body\""},
        {R"("page": {"size": "Tabloid"})", "Unknown page size"},
        {R"("formulas": {"F": {"date": "P", "number": "P"}})", "exactly one"},
        {R"("formulas": {"F": {"ticks": "P"}})", "\"captions\""},
        {R"("formulas": {"F": {"lookup": "P", "captions": ["a"]}})", "map stored values"},
        {R"("formulas": {"F": {"ticked": "P", "captions": ["a"]}})", "\"captions\""},
        {R"("subreports": {"S": {"page": {"size": "Letter"}}})", "unknown key \"page\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        QString message;
        EXPECT_EQ(errorOf([&] { Report::FromText(good.arg(QString::fromUtf8(c.body)).toUtf8(), QStringLiteral("bad.rpt")); }, &message),
                  errReport);
        // The message must carry both the particular fault and the file name, since one without
        // the other would not tell a user what to mend and where.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.mentions))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("bad.rpt"))) << message.toStdString();
    }
    // Text that is not JSON and JSON with a foreign format mark fail with the same error number as
    // a faulty body, so callers have one number to handle.
    EXPECT_EQ(errorOf([] { Report::FromText("{ not json", QStringLiteral("x.rpt")); }), errReport);
    EXPECT_EQ(errorOf([] { Report::FromText(R"({"format": "other"})", QStringLiteral("x.rpt")); }), errReport);
}

// Values are matched to fields by position. A short list leaves the later fields unset, and values
// beyond the last field are dropped without an error.
TEST_F(ReportTest, ParameterValuesGoInOrderAndExtraOnesAreIgnored)
{
    // A null handed in counts as a value that was set, unlike a value left out: two nulls give
    // HasCurrentValue() true for both fields, while the empty list gives false. The second field
    // is a number, so the text "3.5" arrives as 3.5.
    struct Case {
        rt::VariantList values;
        rt::Variant first, second;
        bool firstSet, secondSet;
    } cases[] = {
        {{}, {}, {}, false, false},
        {{"R-1"}, rt::Variant("R-1"), {}, true, false},
        {{"R-1", 12}, rt::Variant("R-1"), rt::Variant(12.0), true, true},
        {{"R-1", "3.5", "ignored"}, rt::Variant("R-1"), rt::Variant(3.5), true, true},
        {{rt::Variant::null(), rt::Variant::null()}, rt::Variant::null(), rt::Variant::null(), true, true},
    };
    for (const Case& c : cases) {
        // A new report is read for each case, because values left from the case before would make
        // an unset field look set.
        auto r = Report::FromText(tableFreeReport(QStringLiteral("\"{{First}}/{{Second}}\"")), QStringLiteral("p.rpt"));
        r->SetParameterValues(c.values);
        const auto& f = r->ParameterFields();
        EXPECT_EQ(f[0].HasCurrentValue(), c.firstSet);
        EXPECT_EQ(f[1].HasCurrentValue(), c.secondSet);
        EXPECT_EQ(f[0].CurrentValue(), c.first) << f[0].CurrentValue().debugText().toStdString();
        EXPECT_EQ(f[1].CurrentValue(), c.second) << f[1].CurrentValue().debugText().toStdString();
    }
}

// AddCurrentValue converts to the field's declared type at once and raises a type mismatch when it
// cannot, so a bad value is caught where it is given and not while rendering.
TEST_F(ReportTest, ParameterValuesTakeTheFieldType)
{
    auto r = Report::FromText(R"({"format": "quenmoor-report/1", "parameters": [
        {"name": "T"}, {"name": "N", "type": "number"}, {"name": "D", "type": "date"}, {"name": "B", "type": "boolean"}]})",
                              QStringLiteral("t.rpt"));
    // These are references into the report's own list of fields, and the cases below keep pointers
    // to them, so the report has to outlive the table and its list must not change.
    ParameterField& t = r->ParameterFields()[0];
    ParameterField& n = r->ParameterFields()[1];
    ParameterField& d = r->ParameterFields()[2];
    ParameterField& b = r->ParameterFields()[3];
    // Text fields write a date month first and add a 12-hour time only when there is one: 14:07
    // becomes "02:07 PM". Number fields trim blanks but refuse a comma, so "12,5" is an error and
    // not 125 or 12.5. Date fields read "03/04/2026" as 4 March and also take the year-first form.
    struct Case {
        ParameterField* field;
        rt::Variant in;
        rt::Variant out; // Empty: error 13 expected
    } cases[] = {
        {&t, 42, "42"},
        {&t, true, "True"},
        {&t, rt::Date::fromParts(2026, 3, 4), "03/04/2026"},
        {&t, rt::Date::fromParts(2026, 3, 4, 14, 7), "03/04/2026 02:07 PM"},
        {&n, " 12.5 ", 12.5},
        {&n, "12,5", {}},
        {&n, "abc", {}},
        {&d, "03/04/2026", rt::Date::fromParts(2026, 3, 4)},
        {&d, "03/04/2026 02:07 PM", rt::Date::fromParts(2026, 3, 4, 14, 7)},
        {&d, "2026-03-04", rt::Date::fromParts(2026, 3, 4)},
        {&d, "yesterday", {}},
        {&b, "true", true},
        {&b, 0, false},
        {&b, "maybe", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->Name().toStdString() + " <- " + c.in.debugText().toStdString());
        // The field is cleared first so that after a refused value HasCurrentValue() speaks of
        // this case. A value left from an earlier case would make the check fail wrongly.
        c.field->ClearCurrentValues();
        const int err = errorOf([&] { c.field->AddCurrentValue(c.in); });
        if (c.out.isEmpty()) {
            EXPECT_EQ(err, rt::errTypeMismatch);
            EXPECT_FALSE(c.field->HasCurrentValue());
        } else {
            EXPECT_EQ(err, 0);
            EXPECT_EQ(c.field->CurrentValue(), c.out) << c.field->CurrentValue().debugText().toStdString();
        }
    }
}

// Re-pointing replaces the database part and leaves the rest of the name alone, including an empty
// owner: "Patient_Data..tbHospitalInfo" keeps its two dots. A bare table name has no database part
// to replace, so it is refused.
TEST_F(ReportTest, RepointingKeepsOwnerAndTable)
{
    struct Case {
        const char* location;
        const char* repointed; // empty: error 5
    } cases[] = {
        {"OTHERDB.dbo.tbSampleRows", "LABORATORY.dbo.tbSampleRows"},
        {"Patient_Data..tbHospitalInfo", "LABORATORY..tbHospitalInfo"},
        {"LABORATORY.dbo.tbX", "LABORATORY.dbo.tbX"},
        {"tbSampleRows", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        QString out;
        const int err = errorOf([&] { out = RepointedLocation(QString::fromUtf8(c.location), QStringLiteral("LABORATORY")); });
        if (*c.repointed)
            EXPECT_EQ(out, QString::fromUtf8(c.repointed));
        else
            EXPECT_EQ(err, rt::errInvalidCall);
    }

    // The first table can be re-pointed and the second cannot, which shows what state an error
    // leaves behind.
    auto r = Report::FromText(R"({"format": "quenmoor-report/1", "tables": [
        {"name": "a", "location": "OTHER.dbo.tbA"}, {"name": "b", "location": "tbB"}]})", QStringLiteral("r.rpt"));
    EXPECT_EQ(errorOf([&] { r->RepointTables(QStringLiteral("LABORATORY"), QStringLiteral("/srv"), QStringLiteral("u"), QStringLiteral("p")); }),
              rt::errInvalidCall);
    // RepointTables works in order and does not roll back: table a has its new location and log-on
    // although the call failed at table b, which stays as it was. A caller that catches the error
    // therefore holds a half re-pointed report.
    EXPECT_EQ(r->Tables()[0].Location(), QStringLiteral("LABORATORY.dbo.tbA"));
    EXPECT_EQ(r->Tables()[0].LogOnDatabase(), QStringLiteral("LABORATORY"));
    EXPECT_EQ(r->Tables()[0].LogOnServer(), QStringLiteral("/srv"));
    EXPECT_EQ(r->Tables()[1].Location(), QStringLiteral("tbB"));
    EXPECT_FALSE(r->Tables()[1].HasLogOnInfo());

    // A location goes into the query text as it stands and cannot be bound like a value, so its
    // form is checked strictly: blanks, semicolons, brackets and a fourth part are all refused.
    for (const char* bad : {"A.dbo.x;DELETE", "A.dbo.x y", "A.b.c.d", "A.dbo.[x]"})
        EXPECT_EQ(errorOf([&] { r->Tables()[0].SetLocation(QString::fromUtf8(bad)); }), rt::errInvalidCall) << bad;
    // A refused location leaves the former one in place, so the table stays usable after the
    // error.
    EXPECT_EQ(r->Tables()[0].Location(), QStringLiteral("LABORATORY.dbo.tbA"));
}

// BuildTableQuery only builds text and values, so the queries can be checked with no database.
// Values go into the list in the order of their question marks, and changing one order without the
// other would bind them to the wrong columns.
TEST_F(ReportTest, TableQueriesBindEveryValue)
{
    auto r = Report::FromText(R"({"format": "quenmoor-report/1",
        "parameters": [{"name": "Req"}, {"name": "Sel"}, {"name": "Min", "type": "number"}],
        "tables": [
          {"name": "rows", "location": "LABORATORY.dbo.tbRows", "columns": ["A", "B"],
           "where": [{"column": "RequestNum", "param": "Req"}, {"column": "ExamName", "param": "Sel", "op": "in"},
                     {"column": "Value", "param": "Min", "op": ">="}],
           "orderBy": ["A", "B"]},
          {"name": "head", "location": "LABORATORY..Lab_GetHead", "procedure": true, "arguments": ["Req", "Min"]}]})",
                              QStringLiteral("q.rpt"));
    // Two values are given for three parameters, so Min stays unset. The first holds a quote and
    // SQL words, which must reach the value list unchanged and not touch the query text.
    r->SetParameterValues({"R-1'; DROP TABLE x; --", "  Hemoglobin|  Hematocrit|"});

    // The "in" condition splits its value at each bar: the trailing bar adds no third name, and
    // the leading blanks of "  Hemoglobin" are kept. That makes two question marks, and 1 + 2 + 1
    // = 4 values in all.
    const TableQuery rows = BuildTableQuery(r->Tables()[0], *r);
    EXPECT_FALSE(rows.procedure);
    EXPECT_EQ(rows.text, QStringLiteral("SELECT A, B FROM LABORATORY.dbo.tbRows WHERE RequestNum = ? AND ExamName IN (?, ?) "
                                        "AND Value >= ? ORDER BY A, B"));
    ASSERT_EQ(rows.values.size(), 4u);
    EXPECT_EQ(rows.values[0], rt::Variant("R-1'; DROP TABLE x; --"));
    EXPECT_EQ(rows.values[1], rt::Variant("  Hemoglobin"));
    EXPECT_EQ(rows.values[2], rt::Variant("  Hematocrit"));
    EXPECT_TRUE(rows.values[3].isNull()); // no value given: matches nothing

    // For a procedure the text is its location alone, and the values follow the order of
    // "arguments". Min is still passed, as null, since leaving it out would shift or shorten the
    // argument list.
    const TableQuery head = BuildTableQuery(r->Tables()[1], *r);
    EXPECT_TRUE(head.procedure);
    EXPECT_EQ(head.text, QStringLiteral("LABORATORY..Lab_GetHead"));
    ASSERT_EQ(head.values.size(), 2u);
    EXPECT_TRUE(head.values[1].isNull());

    // With no names in the list there is nothing to put between the brackets of IN, and SQL does
    // not allow them empty. The condition becomes 1 = 0, so the query stays valid and matches no
    // row. The value added here takes the place of the two names given before.
    r->ParameterFields()[1].AddCurrentValue("");
    EXPECT_EQ(BuildTableQuery(r->Tables()[0], *r).text,
              QStringLiteral("SELECT A, B FROM LABORATORY.dbo.tbRows WHERE RequestNum = ? AND 1 = 0 AND Value >= ? ORDER BY A, B"));
}

// The location in the file is not enough to read a table: log-on details must be set on it first,
// as RepointTables does. Without them Render stops with an error instead of printing a report that
// lacks its data.
TEST_F(ReportTest, ATableWithoutLogOnFailsTheRendering)
{
    auto r = Report::FromText(R"({"format": "quenmoor-report/1", "tables": [{"name": "a", "location": "LABORATORY.dbo.tbA"}]})",
                              QStringLiteral("r.rpt"));
    QString message;
    EXPECT_EQ(errorOf([&] { r->Render(); }, &message), errReport);
    EXPECT_TRUE(message.contains(QStringLiteral("log-on"))) << message.toStdString();
}

TEST_F(ReportTest, TableFreeReportExportsItsTextToPdf)
{
    // The tags written in the layout are markup, while the values put into it are text, and this
    // body mixes both. The Stamp formula prints the current date through its pattern, here the
    // year alone.
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"<p>First={{First}} Second={{Second}} Today={{Stamp}}</p>\""),
                                              QStringLiteral(R"("formulas": {"Stamp": {"date": "now", "pattern": "yyyy"}})")),
                              QStringLiteral("plain.rpt"));
    // The angle brackets and the ampersand have to come out on the page as typed. If values went
    // into the HTML without escaping, <HOSPITAL> would vanish as an unknown tag and the <b> below
    // would change the type.
    r->SetCompanyText(QStringLiteral("GENERAL <HOSPITAL> & SONS"));
    r->SetParameterValues({"<b>not bold</b>", 2.5});
    const QString pdf = scratchFile(QStringLiteral("plain.pdf"));
    r->ExportPdf(pdf);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Plain heading GENERAL <HOSPITAL> & SONS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("First=<b>not bold</b> Second=2.5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Today=") + QString::number(QDate::currentDate().year()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();
    // pdftotext ends each page with a form feed, and pdfPageCount counts those, so one page gives
    // 1.
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(ReportTest, EmptyValuesHideTheirSections)
{
    // The # section prints when the value is there and the ^ section when it is not. The brackets
    // in the layout show that exactly one of the two came out.
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"<p>[{{#First}}has first{{/First}}{{^First}}no first{{/First}}]</p>\"")),
                              QStringLiteral("plain.rpt"));
    EXPECT_TRUE(r->RenderBodyHtml().contains(QStringLiteral("[no first]")));
    // The same report is rendered again after its value changes, so the body has to be built anew
    // from the current values on each call.
    r->SetParameterValues({"x"});
    EXPECT_TRUE(r->RenderBodyHtml().contains(QStringLiteral("[has first]")));
}

// Three formulas read one stored value in different ways. "ticks" takes each part between bars as
// a tick for the caption at that position, "ticked" gives the text after a leading 1, and "lookup"
// maps the whole value to a caption.
TEST_F(ReportTest, StoredTicksAndCodesPrintAsTheirCaptions)
{
    auto r = Report::FromText(
        tableFreeReport(QStringLiteral("\"<p>[{{Sites}}][{{Line}}][{{Kind}}]</p>\""),
                        QStringLiteral(R"("formulas": {
            "Sites": {"ticks": "First", "captions": ["Cervical", "Vaginal ", "Endocervical"]},
            "Line": {"ticked": "First"},
            "Kind": {"lookup": "First", "captions": {"0": "Conventional", "1": "Liquid Based", "True": "verified", "False": ""}}})")),
        QStringLiteral("codes.rpt"));
    // For "1|0|1", ticks 1 and 3 give "Cervical, Endocervical", ticked drops the leading "1|" and
    // leaves "0|1", and lookup finds no such code and prints the value itself. A leading 0 makes
    // ticked print nothing, but a value without a bar passes through. A fourth tick has no caption
    // and is skipped. Lookup ignores outer blanks and case, so " 1 " is "Liquid Based" and "true"
    // is "verified".
    struct Case {
        const char* stored;
        const char* sites;
        const char* line;
        const char* kind;
    } cases[] = {
        {"1|0|1", "Cervical, Endocervical", "0|1", "1|0|1"},
        {"0|1|", "Vaginal", "", "0|1|"},
        {"0|0|0|0", "", "", "0|0|0|0"},
        {"1|1|1|1", "Cervical, Vaginal, Endocervical", "1|1|1", "1|1|1|1"},
        {"1|Pleural fluid | straw", "Cervical", "Pleural fluid | straw", "1|Pleural fluid | straw"},
        {"0|Pleural fluid", "", "", "0|Pleural fluid"},
        {"0", "", "0", "Conventional"},
        {" 1 ", "Cervical", " 1 ", "Liquid Based"},
        {"true", "", "true", "verified"},
        {"False", "", "False", ""},
        {"7", "", "7", "7"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        r->SetParameterValues({QString::fromUtf8(c.stored)});
        const QString html = r->RenderBodyHtml();
        // The brackets mark where each result begins and ends, so an empty one is seen as "[]" and
        // stray blanks, such as the one after "Vaginal " in the captions, would fail the match.
        EXPECT_TRUE(html.contains(QStringLiteral("[%1][%2][%3]").arg(QString::fromUtf8(c.sites), QString::fromUtf8(c.line),
                                                                     QString::fromUtf8(c.kind))))
            << html.toStdString();
    }
}

TEST_F(ReportTest, PageSizeComesFromTheFileOrTheCaller)
{
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"x\""), QStringLiteral(R"("page": {"size": "Half"})")),
                              QStringLiteral("half.rpt"));
    // The first case leaves SetPageSize uncalled, so the Half size from the file applies: 8.5 by
    // 5.5 inches. The later ones replace it on the same report. A4 is given in millimetres, and
    // 210 / 25.4 is about 8.27 inches.
    struct Case {
        const char* size;
        double widthIn, heightIn;
    } cases[] = {{"", 8.5, 5.5}, {"W", 8.5, 11}, {"H", 8.5, 5.5}, {"Letter", 8.5, 11}, {"a4", 210 / 25.4, 297 / 25.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        if (*c.size)
            r->SetPageSize(QString::fromUtf8(c.size));
        const QRectF paper = r->Render().pageLayout().fullRect(QPageLayout::Inch);
        // The small tolerance leaves room for paper sizes held in whole points, as one point is
        // 1/72 or about 0.014 inch.
        EXPECT_NEAR(paper.width(), c.widthIn, 0.02);
        EXPECT_NEAR(paper.height(), c.heightIn, 0.02);
    }
    // An unknown size raises an error and keeps the last one accepted, here "a4" in the spelling
    // the caller used.
    EXPECT_EQ(errorOf([&] { r->SetPageSize(QStringLiteral("N")); }), rt::errInvalidCall);
    EXPECT_EQ(r->PageSize(), QStringLiteral("a4"));
}

TEST_F(ReportTest, LongBodiesFlowOverPagesWithTheirNumbers)
{
    // Paragraphs, table rows, and table rows of several lines each, and a long table between
    // paragraphs (laid out in pieces): every line on one page only, in order, the table's head on
    // every page of the table.
    struct Case {
        const char* name;
        QString (*line)(int);
        int lines;
        const char* before;
        const char* after;
    } cases[] = {
        {"paragraphs", [](int i) { return QStringLiteral("<p>Line %1</p>").arg(i); }, 150, "", ""},
        {"rows", [](int i) { return QStringLiteral("<tr><td>Line %1</td><td>x</td></tr>").arg(i); }, 150, "", ""},
        {"tall rows", [](int i) { return QStringLiteral("<tr><td>Line %1<br/>more<br/>and more</td><td>x</td></tr>").arg(i); }, 150, "", ""},
        // A page of short rows after pages of tall ones holds more rows than those pages did.
        {"tall rows, then short ones",
         [](int i) {
             return i <= 90 ? QStringLiteral("<tr><td>Line %1<br/>more<br/>and more<br/>and more</td><td>x</td></tr>").arg(i)
                            : QStringLiteral("<tr><td>Line %1</td><td>x</td></tr>").arg(i);
         },
         400, "", ""},
        {"rows between paragraphs", [](int i) { return QStringLiteral("<tr><td>Line %1</td><td>x</td></tr>").arg(i); }, 700,
         "<p>Opening words</p><table><tr><td>Patient</td><td>Somebody</td></tr></table>", "<p>Closing words</p><p>Signed</p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind of body is told by the case's name: any name but "paragraphs" gets the table
        // tags, so a new case without a table needs a change here too.
        const bool table = QByteArray(c.name) != "paragraphs";
        QString rows = QLatin1String(c.before);
        // The attributes use single quotes because the whole body is placed inside a JSON string,
        // which a double quote would end.
        if (table)
            rows += QStringLiteral("<table border='1' cellspacing='0'><thead><tr><th>Head</th><th>Col</th></tr></thead>");
        for (int i = 1; i <= c.lines; ++i)
            rows += c.line(i);
        if (table)
            rows += QStringLiteral("</table>");
        rows += QLatin1String(c.after);
        auto r = Report::FromText(tableFreeReport(QLatin1Char('"') + rows + QLatin1Char('"')), QStringLiteral("long.rpt"));
        // Render gives the page count, while ExportPdf writes the file separately. The two must
        // agree, or the "of" number in the footers would not match the pages in the PDF.
        const ReportPages pages = r->Render();
        ASSERT_GT(pages.pageCount(), 1);
        const QString pdf = scratchFile(QStringLiteral("long.pdf"));
        r->ExportPdf(pdf);
        const QString text = pdfText(pdf);
        EXPECT_EQ(pdfPageCount(pdf), pages.pageCount());
        // Splitting at the form feeds gives one piece more than there are pages, an empty one
        // after the last, so the loop below stops at the page count.
        const QStringList pageTexts = text.split(QLatin1Char('\f'));
        for (int i = 0; i < pages.pageCount(); ++i)
            EXPECT_TRUE(pageTexts[i].contains(QRegularExpression(QStringLiteral("Page\\s+%1\\s+of\\s+%2").arg(i + 1).arg(pages.pageCount()))))
                << pageTexts[i].toStdString();
        // Starting at -1 lets the first line pass even at position 0. After that each line must
        // lie behind the one before, which catches rows that were swapped or moved where the body
        // was cut into pieces.
        qsizetype last = -1;
        for (int i = 1; i <= c.lines; ++i) {
            const QRegularExpression line(QStringLiteral("\\bLine %1\\b").arg(i));
            EXPECT_EQ(text.count(line), 1) << i;
            const qsizetype at = text.indexOf(line);
            EXPECT_GT(at, last) << i;
            last = at;
        }
        if (table) {
            // Every page shows the head, but a last page that holds only what follows the table.
            const int withHead = int(text.count(QStringLiteral("Head")));
            // The count is case-sensitive, so the "Plain heading" of the layout adds nothing to
            // it.
            EXPECT_GE(withHead, pages.pageCount() - 1);
            EXPECT_LE(withHead, pages.pageCount());
        }
        // The words around the table are looked for only in the case that has them, and each must
        // appear once: a body laid out in pieces could repeat or lose what stands at the seams.
        for (const char* words : {c.before, c.after})
            for (const char* piece : {"Opening words", "Patient", "Closing words", "Signed"})
                if (QByteArray(words).contains(piece))
                    EXPECT_EQ(text.count(QLatin1String(piece)), 1) << piece;
        if (*c.after)
            EXPECT_GT(text.indexOf(QStringLiteral("Closing words")), last);
    }
}

TEST_F(ReportTest, DirectPrintWritesOneNewPdfPerPrint)
{
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"<p>Printed body</p>\"")), QStringLiteral("plain.rpt"));
    const QString folder = scratchFile(QStringLiteral("prints"));
    // The folder is made beforehand, so the setting needs no slash at its end to be taken as a
    // folder.
    QDir().mkpath(folder);
    setReportSetting(QStringLiteral("PrintToFile"), folder);
    const QString first = r->PrintOut(false);
    const QString second = r->PrintOut(false);
    // The two prints follow each other at once and still need names of their own. A name that
    // could repeat would let the second overwrite the first, which the count of two files would
    // also show.
    EXPECT_NE(first, second);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    for (const QString& path : {first, second}) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
        EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Printed body"))) << path.toStdString();
    }

    // A file path: that file, then numbered ones beside it.
    const QString file = scratchFile(QStringLiteral("out/print.pdf"));
    // Nothing exists at this path yet, not even its folder "out", so the first print creates both
    // and uses the name as given. The next finds it taken and becomes "print-2.pdf".
    setReportSetting(QStringLiteral("PrintToFile"), file);
    EXPECT_EQ(r->PrintOut(), file);
    EXPECT_EQ(r->PrintOut(), scratchFile(QStringLiteral("out/print-2.pdf")));
}

TEST_F(ReportTest, AFailedExportLeavesNoFile)
{
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"x\"")), QStringLiteral("plain.rpt"));
    // A plain file stands where the export would need a folder, so the write is impossible
    // whatever rights the user running the tests has.
    const QString blocker = scratchFile(QStringLiteral("file"));
    writeFile(blocker, "not a folder");
    EXPECT_EQ(errorOf([&] { r->ExportPdf(blocker + QStringLiteral("/x.pdf")); }), errReport);
    EXPECT_FALSE(QFileInfo::exists(blocker + QStringLiteral("/x.pdf")));
}

// Prints hold the patients' results: their folder and files are the owner's alone, whatever the
// umask.
TEST_F(ReportTest, PrintsAndTheirFolderAreTheOwnersAlone)
{
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"<p>Printed body</p>\"")), QStringLiteral("plain.rpt"));
    // A umask can only take rights away. 022 would still leave a new file readable by others and 0
    // takes nothing, so the expected modes come about only when the code sets them itself.
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        const ScopedUmask umask(mask);
        // The mask is printed in decimal, so octal 022 gives "prints-18/day" and 0 gives
        // "prints-0/day". Each pass thus starts with two folder levels that do not exist yet and
        // that PrintOut has to make.
        const QString folder = scratchFile(QStringLiteral("prints-%1/day").arg(mask));
        // The slash at the end marks the path as a folder, which could not be seen from the disk
        // as nothing is there yet.
        setReportSetting(QStringLiteral("PrintToFile"), folder + QLatin1Char('/'));
        const QString printed = r->PrintOut(false);
        EXPECT_EQ(modeOf(printed), 0600);
        EXPECT_EQ(modeOf(folder), 0700);
        // The upper of the two new folders is checked as well, since giving the mode to the
        // innermost one alone would leave its parent to the umask.
        EXPECT_EQ(modeOf(QFileInfo(folder).absolutePath()), 0700);
        const QString exported = scratchFile(QStringLiteral("export-%1.pdf").arg(mask));
        r->ExportPdf(exported);
        EXPECT_EQ(modeOf(exported), 0600);
    }
}

// On a full disk an export or a direct print fails with the system's reason, leaves no part of a
// PDF behind, and an export over an older file keeps that file whole.
TEST_F(ReportTest, APrintOnAFullDiskFailsAndLeavesNoPartOfAFile)
{
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"<p>Printed body</p>\"")), QStringLiteral("plain.rpt"));
    SmallDisk disk;
    const QString old = disk.path() + QStringLiteral("/old.pdf");
    // The older file is exported while there is still room, and its bytes are kept for the
    // comparison at the end.
    r->ExportPdf(old);
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = oldFile.readAll();
    oldFile.close();
    setReportSetting(QStringLiteral("PrintToFile"), disk.path() + QStringLiteral("/prints/"));
    // The folder is made before the disk fills, so that the direct print fails while writing its
    // file and not while making the folder.
    QDir().mkpath(disk.path() + QStringLiteral("/prints"));

    disk.fill();
    const QString reason = disk.reason();
    // Both ways of writing go through the same checks. The export aims at the file that already
    // exists, the direct print at a new one.
    for (const auto& write : std::vector<std::function<void()>>{[&] { r->ExportPdf(old); }, [&] { r->PrintOut(false); }}) {
        try {
            write();
            ADD_FAILURE() << "the write reported success";
        } catch (const qm::rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), errReport);
            EXPECT_TRUE(e.description().contains(reason)) << e.description().toStdString();
        }
    }
    disk.empty();
    // The file is opened again by its path, so this reads whatever stands under that name now,
    // even if the export had put another file in its place.
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), oldBytes);
    EXPECT_TRUE(namesIn(disk.path() + QStringLiteral("/prints")).isEmpty());
    // The full list of names is compared, so a temporary file left beside old.pdf would show as
    // well as a broken PDF.
    EXPECT_EQ(namesIn(disk.path()), QStringList({QStringLiteral("old.pdf"), QStringLiteral("prints")}));
}

TEST_F(ReportTest, AMegabyteOfRemarksWithoutBlanksPrintsEveryCharacterInOrder)
{
    // Letters and digits in no repeating order, so that a lost or doubled piece shows.
    QString remarks;
    remarks.reserve(1 << 20);
    // The start value is fixed, so each run builds the same text and a failure can be repeated.
    quint32 state = 12345;
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (int i = 0; i < (1 << 20); ++i) {
        // The unsigned product wraps at 32 bits by the rules of the language, and the sequence
        // relies on that. The low bits of such a generator repeat after few steps, so the letter
        // is taken from the upper half: the first state is 87628868, shifted 1337, and 1337 % 36 =
        // 5 gives "F".
        state = state * 1664525u + 1013904223u;
        remarks += alphabet[int((state >> 16) % alphabet.size())];
    }
    auto r = Report::FromText(tableFreeReport(QStringLiteral("\"<p><b>Remarks:</b> {{First}}</p><p>End of remarks</p>\"")),
                              QStringLiteral("remarks.rpt"));
    r->SetParameterValues({remarks});
    const QString pdf = scratchFile(QStringLiteral("remarks.pdf"));
    r->ExportPdf(pdf);
    QString text = pdfText(pdf);
    // Zero-width spaces would let a long word break but must not end up in the printed text. \s
    // does not match them, so they would also survive the clean-up below and spoil the comparison.
    EXPECT_FALSE(text.contains(QChar(0x200B)));
    const qsizetype from = text.indexOf(QStringLiteral("Remarks:"));
    const qsizetype to = text.indexOf(QStringLiteral("End of remarks"));
    // Both marks have to be found in this order before their positions are used to cut the text.
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    // 8 is the length of "Remarks:", so the cut starts right behind it and ends before the closing
    // words.
    text = text.mid(from + 8, to - from - 8);
    // The footers of the pages in between fall within the cut and go first, while the blanks their
    // pattern needs are still there. Nothing else is taken out, so a heading repeated on a later
    // page would fail the comparison.
    text.remove(QRegularExpression(QStringLiteral("Page\\s+\\d+\\s+of\\s+\\d+")));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(text.size(), remarks.size());
    // The texts are compared inside EXPECT_TRUE because EXPECT_EQ would print both megabytes on a
    // failure. The size check before it tells whether characters were lost or added.
    EXPECT_TRUE(text == remarks);

    // Words of ordinary length are laid out as they are.
    const QString ordinary = QStringLiteral("Hemolyzed sample; recollection requested 2x. ") + QString(400, QLatin1Char('x'));
    // The run of 400 letters must appear in the HTML unbroken, so whatever splits very long words
    // may not start at that length.
    r->SetParameterValues({ordinary});
    EXPECT_TRUE(r->RenderBodyHtml().contains(ordinary));
}
