// Stored procedures called by name with bound values, as the windows call them.
#include "DataFixture.h"
#include "fixtures.h"

#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

// Calls stored procedures through the connection's CallProcedure and EXEC text, and checks the
// columns, converted values, error texts and undone writes that come back. The ProcedureTest cases
// take their engine as a test parameter, and SetUp builds the database with the values fixture
// before each one, so a test may count on tbTestValues starting empty. Calls meant to fail go
// through errorText, which runs the callable, expects the error number errDatabase and hands back
// the description for comparison. The last test needs no database: it gives declaration text
// straight to parseProcedureParams.
template <typename F>
QString errorText(F f)
{
    const rt::RuntimeError e = errorOf(f);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a QString.
    EXPECT_EQ(e.number(), rt::errDatabase);
    return e.description();
}

class ProcedureTest : public OnBothEngines<> {
protected:
    void SetUp() override { build({valuesFixture(engine())}); }
};

TEST_P(ProcedureTest, PatientInformationReturnsTheRequestHeaderInOrder)
{
    auto rs = cn->CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {QStringLiteral("LAB-0001")});
    ASSERT_EQ(rs->RecordCount(), 1);
    // The literals join into one string before the split, so each piece but the last must end with
    // a blank. Without the one after RefNum, the list would hold a single name "RefNumTransplant".
    // The comparison below covers order, count and letter case.
    const QStringList expected = QStringLiteral(
        "HospNum IDNum PatientName Sex Age CivilStatus RoomID Class Ward requestdate Doctor Rush RefNum "
        "Transplant Dialysis ORNum ExamName LabSection SectionID code FormType ValueType Pathologist "
        "SpecimenID Specimen Reader ReaderID Physician PhysicianID SupExamID SupExam ResidentId Resident "
        "WithReagent PatientType Method BloodType DateFinished").split(QLatin1Char(' '));
    EXPECT_EQ(rs->FieldNames(), expected);
    // The column is named PatientName in the list above; asking for it in lower case shows that
    // lookup by name ignores case.
    EXPECT_EQ(rs->Fields(QStringLiteral("patientname")).asString(), QStringLiteral("Smith, Anna Lee"));
    EXPECT_EQ(rs->Fields(QStringLiteral("FormType")).asString(), QStringLiteral("P"));
    EXPECT_EQ(rs->Fields(QStringLiteral("ValueType")).asString(), QStringLiteral("1"));
    EXPECT_EQ(rs->Fields(QStringLiteral("requestdate")), rt::Variant(rt::Date::fromParts(2026, 12, 26, 9, 0, 0)));
    EXPECT_EQ(rs->Fields(QStringLiteral("WithReagent")), rt::Variant(true));
    EXPECT_EQ(rs->Fields(QStringLiteral("DateFinished")), rt::Variant(rt::Date::fromParts(2026, 12, 26, 11, 30, 0)));
    EXPECT_EQ(rs->Fields(QStringLiteral("LabSection")).asString(), QStringLiteral("Clinical Chemistry"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Pathologist")).asString(), QStringLiteral("Paolo Mendoza, MD, FPSP"));
}

TEST_P(ProcedureTest, PatientInformationTextsAreNeverNull)
{
    // Every demo request: only requestdate and WithReagent may be Null; DateFinished never is.
    auto requests = cn->Execute(QStringLiteral("select RequestNum from tbLabRequest"));
    // Guards the loop below: with no requests it would pass without checking a single row.
    ASSERT_GT(requests->RecordCount(), 5);
    // Set once a row with a Null in that column has been met, and checked after the loop.
    bool sawNullDate = false, sawNullReagent = false;
    for (; !requests->EOF_(); requests->MoveNext()) {
        auto rs = cn->CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {requests->Fields(0)});
        ASSERT_EQ(rs->RecordCount(), 1);
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QString name = rs->FieldName(i);
            const rt::Variant v = rs->Fields(i);
            if (name == QLatin1String("requestdate")) {
                sawNullDate |= v.isNull();
                EXPECT_TRUE(v.isNull() || v.isDate());
            } else if (name == QLatin1String("WithReagent")) {
                // Only the Null is recorded here; the type of a value that is present is not
                // checked in this loop.
                sawNullReagent |= v.isNull();
            } else if (name == QLatin1String("DateFinished")) {
                EXPECT_TRUE(v.isDate()) << qPrintable(v.debugText());
            } else {
                // isText() has to hold for each remaining column, so a Null fails here too, and
                // the message names the column and the request.
                EXPECT_TRUE(v.isText()) << qPrintable(name) << " of " << qPrintable(requests->Fields(0).asString());
            }
        }
    }
    // Without these two checks, demo data that had lost its Nulls would still pass, and the Null
    // case would go untested unnoticed.
    EXPECT_TRUE(sawNullDate);
    EXPECT_TRUE(sawNullReagent);
    // A request number with a trailing blank finds its row, as on the server.
    EXPECT_EQ(cn->CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {QStringLiteral("lab-0007 ")})->RecordCount(), 1);
}

TEST_P(ProcedureTest, SavedResultHeaderColumnsInOrder)
{
    auto rs = cn->CallProcedure(QStringLiteral("laboratory..lab_formmaker_getresult"), {QStringLiteral("LAB-0001")});
    ASSERT_EQ(rs->RecordCount(), 1);
    // Like the patient header, this is compared as an ordered list, so a column that is added,
    // moved or renamed in the procedure fails here.
    EXPECT_EQ(rs->FieldNames(), QStringLiteral("lratime samplesubmitted ResultDate EntryMode Remarks AccessionNum "
                                               "Method DateFinished InstrumentID").split(QLatin1Char(' ')));
    EXPECT_EQ(rs->Fields(QStringLiteral("EntryMode")), rt::Variant(1));
    EXPECT_EQ(rs->Fields(QStringLiteral("samplesubmitted")), rt::Variant(rt::Date::fromParts(2026, 12, 26, 9, 10, 0)));
    EXPECT_EQ(rs->Fields(QStringLiteral("AccessionNum")).asString(), QStringLiteral("S26-0101"));
    EXPECT_TRUE(rs->Fields(QStringLiteral("InstrumentID")).isNull());
    // A request without a saved result gives an empty record set, not an error.
    EXPECT_EQ(cn->CallProcedure(QStringLiteral("Lab_FormMaker_GetResult"), {QStringLiteral("LAB-0002")})->RecordCount(), 0);
}

TEST_P(ProcedureTest, ValuesAreConvertedToTheDeclaredTypes)
{
    const rt::Date when = rt::Date::fromParts(2026, 12, 27, 14, 7, 0);
    // Arguments are bound by position: the code first, then Qty, Taken, Price, Done and Note. The
    // first case stops after Taken, so Price 1.5, Done false and Note Null come from the declared
    // defaults. The third passes Null explicitly and gets Null back for Price and Done, so a given
    // Null does not fall back to the default. In the second, "02:07 PM" has to become 14:07, the
    // same moment as `when`.
    const struct {
        rt::VariantList args;
        rt::Variant qty, taken, price, done, note;
    } cases[] = {
        // A date value, defaults for the rest.
        {{QStringLiteral("A"), 3, when}, rt::Variant(3), rt::Variant(when), rt::Variant(1.5), rt::Variant(false), rt::Variant::null()},
        // The windows' text form of a date and time, numbers as text, a bit from True.
        {{QStringLiteral("B"), QStringLiteral(" 12 "), QStringLiteral("12/27/2026 02:07 PM"), QStringLiteral("2.25"), true, QStringLiteral("x")},
         rt::Variant(12), rt::Variant(when), rt::Variant(2.25), rt::Variant(true), rt::Variant(QStringLiteral("x"))},
        // Date only; Null everywhere else it may be.
        {{QStringLiteral("C"), rt::Variant::null(), QStringLiteral("12/27/2026"), rt::Variant::null(), rt::Variant::null(), rt::Variant::null()},
         rt::Variant::null(), rt::Variant(rt::Date::fromParts(2026, 12, 27)), rt::Variant::null(), rt::Variant::null(), rt::Variant::null()},
        // 12 AM is midnight; a fraction given to an int is cut off as the server does.
        {{QStringLiteral("D"), 4.9, QStringLiteral("1/5/2026 12:30 AM"), rt::Variant::integer(2), QStringLiteral("0"), 17},
         rt::Variant(4), rt::Variant(rt::Date::fromParts(2026, 1, 5, 0, 30, 0)), rt::Variant(2.0), rt::Variant(false),
         rt::Variant(QStringLiteral("17"))},
    };
    for (const auto& c : cases) {
        auto rs = cn->CallProcedure(QStringLiteral("Test_SaveValues"), c.args);
        // The code doubles as the label of the case in failure messages.
        const QString name = c.args[0].asString();
        // Fatal, since the field checks below need a current row.
        ASSERT_EQ(rs->RecordCount(), 1) << qPrintable(name);
        EXPECT_EQ(rs->Fields(QStringLiteral("Qty")), c.qty) << qPrintable(name);
        EXPECT_EQ(rs->Fields(QStringLiteral("Taken")), c.taken) << qPrintable(name);
        EXPECT_EQ(rs->Fields(QStringLiteral("Price")), c.price) << qPrintable(name);
        EXPECT_EQ(rs->Fields(QStringLiteral("Done")), c.done) << qPrintable(name);
        EXPECT_EQ(rs->Fields(QStringLiteral("Note")), c.note) << qPrintable(name);
    }
    // The same procedure wrote Inventory as well, reached by its database name.
    EXPECT_EQ(cn->CallProcedure(QStringLiteral("Inventory.dbo.Test_StockOf"), {QStringLiteral("b")})->Fields(0), rt::Variant(12));
    EXPECT_EQ(cn->CallProcedure(QStringLiteral("[Inventory]..[test_stockof]"), {QStringLiteral("A")})->Fields(0), rt::Variant(3));
}

TEST_P(ProcedureTest, BadCallsFailNamingTheProcedure)
{
    const rt::Date when = rt::Date::fromParts(2026, 12, 27);
    // The procedure takes six values, so "extra" is the seventh. Two values leave out @Taken,
    // which has no default and is therefore named as missing. A name that is not found is echoed
    // as the caller wrote it, database prefix included, and a procedure of one database is not
    // found under another's name.
    const struct {
        QString name;
        rt::VariantList args;
        QString expected;
    } cases[] = {
        {QStringLiteral("Test_SaveValues"), {QStringLiteral("A"), 1, when, 1.0, true, QStringLiteral("n"), QStringLiteral("extra")},
         QStringLiteral("Procedure or function 'Test_SaveValues' has too many arguments specified.")},
        {QStringLiteral("Test_SaveValues"), {QStringLiteral("A"), 1},
         QStringLiteral("Procedure or function 'Test_SaveValues' expects parameter '@Taken', which was not supplied.")},
        {QStringLiteral("LABORATORY..Lab_No_Such_Thing"), {}, QStringLiteral("Could not find stored procedure 'LABORATORY..Lab_No_Such_Thing'.")},
        {QStringLiteral("Inventory..Lab_Get_PatientInformation"), {QStringLiteral("x")},
         QStringLiteral("Could not find stored procedure 'Inventory..Lab_Get_PatientInformation'.")},
        {QStringLiteral("NoSuchDb..Lab_Get_PatientInformation"), {QStringLiteral("x")},
         QStringLiteral("Could not find stored procedure 'NoSuchDb..Lab_Get_PatientInformation'.")},
        {QStringLiteral("Test_SaveValues"), {QStringLiteral("A"), QStringLiteral("twelve"), when},
         QStringLiteral("Procedure 'Test_SaveValues': the value for @Qty (int) is not a whole number.")},
        {QStringLiteral("Test_SaveValues"), {QStringLiteral("A"), 1, QStringLiteral("13/45/2026")},
         QStringLiteral("Procedure 'Test_SaveValues': the value for @Taken (datetime) is not a date and time.")},
        {QStringLiteral("Test_SaveValues"), {QStringLiteral("A"), 1, when, QStringLiteral("1,5")},
         QStringLiteral("Procedure 'Test_SaveValues': the value for @Price (decimal(10,2)) is not a number.")},
        {QStringLiteral("Test_SaveValues"), {QStringLiteral("A"), 1, when, 1.0, QStringLiteral("maybe")},
         QStringLiteral("Procedure 'Test_SaveValues': the value for @Done (bit) is not a truth value.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText([&] { cn->CallProcedure(c.name, c.args); }), c.expected);
    // None of the refused calls may have left a row behind, including those whose first values
    // were good.
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 0);
}

TEST_P(ProcedureTest, AFailingStatementLeavesNoneOfTheProceduresWrites)
{
    // The argument R9 has to turn up in the message, which shows that the procedure's own error
    // text reaches the caller beside the procedure's name.
    const QString text = errorText([&] { cn->CallProcedure(QStringLiteral("Test_FailAfterWrite"), {QStringLiteral("R9")}); });
    EXPECT_TRUE(text.contains(QStringLiteral("Test_FailAfterWrite"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Reagent posting failed for R9"))) << qPrintable(text);
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 0);
    // The undo has to reach the second database as well, not only the one the connection opened.
    EXPECT_EQ(count(QStringLiteral("Inventory..tbTestStock")), 0);

    // A trigger that rejects the second statement undoes the first one too.
    EXPECT_THROW(cn->CallProcedure(QStringLiteral("Test_SaveValues"), {QStringLiteral("N"), -1, rt::Date::today()}),
                 rt::RuntimeError);
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 0);

    // And the connection goes on working.
    cn->CallProcedure(QStringLiteral("Test_SaveValues"), {QStringLiteral("OK"), 1, rt::Date::today()});
    // Exactly one: the row of this call, with nothing left over from the two failed ones.
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 1);
}

TEST_P(ProcedureTest, ExecTextCallsTheProcedure)
{
    // Three markers for six parameters: the rest take their defaults, as in a call by name.
    auto rs = cn->Execute(QStringLiteral("EXEC Laboratory..Test_SaveValues ?, ?, ?"), {QStringLiteral("E"), 5, QStringLiteral("12/01/2026")});
    EXPECT_EQ(rs->Fields(QStringLiteral("qty")), rt::Variant(5));
    rs = cn->Execute(QStringLiteral("execute LABORATORY.dbo.Lab_Get_PatientInformation ?"), {QStringLiteral("LAB-0003")});
    EXPECT_EQ(rs->Fields(QStringLiteral("ExamName")).asString(), QStringLiteral("Hepatitis B Surface Antigen"));
    // One marker and no value to bind has to fail instead of running with a Null. The next line
    // shows that a literal in place of a marker is refused too, even though the procedure and the
    // request exist.
    EXPECT_THROW(cn->Execute(QStringLiteral("EXEC Lab_Get_PatientInformation ?"), {}), rt::RuntimeError);
    EXPECT_THROW(cn->Execute(QStringLiteral("EXEC Lab_Get_PatientInformation 'LAB-0003'")), rt::RuntimeError);
}

TEST_P(ProcedureTest, ResultIsTheLastRowSetAndClosedWithoutOne)
{
    auto rs = cn->CallProcedure(QStringLiteral("Test_NoResult"));
    // State 0 is a closed record set, so a caller has to check it before reading fields when a
    // procedure may return no rows.
    EXPECT_EQ(rs->State(), 0);
    // Semicolons inside literals do not split statements.
    rs = cn->CallProcedure(QStringLiteral("Test_Semicolons"), {QStringLiteral("S")});
    EXPECT_EQ(rs->Fields(0).asString(), QStringLiteral("a;b; c"));
    // Called again, the kept statements run with the new values.
    rs = cn->CallProcedure(QStringLiteral("test_semicolons"), {QStringLiteral("T")});
    // One row, although the first call's row is in the table as well: the result belongs to the
    // new value.
    EXPECT_EQ(rs->RecordCount(), 1);
    // One row from each of the two calls, S and T.
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 2);
}

// Gives the TEST_P cases above their engines; engineName supplies the suffix that tells the runs
// apart in the test output.
INSTANTIATE_TEST_SUITE_P(Engines, ProcedureTest, bothEngines(), engineName);

} // namespace

// The declarations after "-- params:", as the procedures' files write them and as they must not.
TEST(ProcedureParamsTest, DeclarationsAreReadOrRefusedNamingTheProcedure)
{
    // Two of the commas do not separate parameters: the one in (10,2) and the one inside the
    // quoted default. Splitting at every comma would give eight pieces instead of six. The bracket
    // inside the quotes must not count as a closing one either, and blanks, tabs or nothing at all
    // may stand around "=".
    const auto params = parseProcedureParams(
        QStringLiteral(" @Code varchar(20), @Rate  decimal (10,2) = 1.5 ,@When\tdatetime\t=\tNULL, @Note varchar(50) = 'a, b)',"
                       "@Count int=7, @Flag bit"),
        QStringLiteral("p"));
    // Fatal, because the loop below uses the same index for `expected`, which has six entries.
    ASSERT_EQ(params.size(), 6u);
    // The type text keeps its inner blank, as in "decimal (10,2)", while blanks around it are
    // dropped.
    const struct {
        const char* name;
        const char* type;
        ProcedureParam::Kind kind;
        bool hasDefault;
    } expected[] = {
        {"@Code", "varchar(20)", ProcedureParam::Kind::Text, false},
        {"@Rate", "decimal (10,2)", ProcedureParam::Kind::Float, true},
        {"@When", "datetime", ProcedureParam::Kind::DateTime, true},
        {"@Note", "varchar(50)", ProcedureParam::Kind::Text, true},
        {"@Count", "int", ProcedureParam::Kind::Integer, true},
        {"@Flag", "bit", ProcedureParam::Kind::Bit, false},
    };
    for (size_t i = 0; i < params.size(); ++i) {
        EXPECT_EQ(params[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(params[i].type, QString::fromLatin1(expected[i].type));
        EXPECT_EQ(params[i].kind, expected[i].kind) << expected[i].name;
        EXPECT_EQ(params[i].hasDefault, expected[i].hasDefault) << expected[i].name;
    }
    EXPECT_EQ(params[1].defaultValue, rt::Variant(1.5));
    // "= NULL" is a default whose value is Null. Only hasDefault tells @When, which may be left
    // out, from @Flag, which may not.
    EXPECT_TRUE(params[2].defaultValue.isNull());
    // The quotes are taken off, and the comma and bracket inside them stay.
    EXPECT_EQ(params[3].defaultValue.asString(), QStringLiteral("a, b)"));
    EXPECT_EQ(params[4].defaultValue, rt::Variant(7));

    // In order: no @ sign, no type, no name, a type starting with a digit, an unclosed bracket, a
    // word after the type, the same after a tab, and a letter outside ASCII in the name.
    for (const char* bad : {"Code varchar(20)", "@Code", "@ varchar(20)", "@Code 9int", "@Code varchar(20", "@Code varchar(20) output",
                            "@Code int\tx", "@Código int"}) {
        try {
            // Read as UTF-8 for the last entry: as Latin-1 its accented letter would arrive as two
            // other characters.
            parseProcedureParams(QString::fromUtf8(bad), QStringLiteral("Lab_P"));
            // Reached only when the parser accepted the text. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << bad << " was read";
        } catch (const rt::RuntimeError& e) {
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Procedure 'Lab_P' declares a parameter that cannot be read")))
                << bad << ": " << e.description().toStdString();
        }
    }
}
