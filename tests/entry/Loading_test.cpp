// Loading a request into the request context: the patient and exam row, the saved-result header,
// the exam's reagent setting and the server's date, with their Null rules.
#include "EntryFixture.h"

#include <QStringList>
#include <map>

using namespace entry::test;
using qm::rt::Date;

namespace {

// The patient-information procedure reads a table whose rows the tests write, so that a column
// can come back Null where the real procedure never returns one.
const QStringList kPatientColumns = {
    "HospNum", "IDNum", "PatientName", "Sex", "Age", "CivilStatus", "RoomID", "Class", "Ward",
    "requestdate", "Doctor", "Rush", "RefNum", "Transplant", "Dialysis", "ORNum", "ExamName",
    "LabSection", "SectionID", "code", "FormType", "ValueType", "Pathologist", "SpecimenID",
    "Specimen", "Reader", "ReaderID", "Physician", "PhysicianID", "SupExamID", "SupExam",
    "ResidentId", "Resident", "WithReagent", "PatientType", "Method", "BloodType", "DateFinished"};

// One row: every text column holds its own name and the request number, unless overridden with
// an SQL literal ("NULL", "''", "1").
QString patientRow(const QString& requestNum, const std::map<QString, QString>& overrides = {})
{
    // Values are collected in the order of kPatientColumns, the same order the INSERT names them
    // in, so the two lists cannot drift apart. For T-OTHER the column Ward holds 'Ward T-OTHER',
    // which shows both where a value came from and whose it is.
    QStringList values;
    for (const QString& column : kPatientColumns) {
        QString literal;
        // Overrides are looked up first, so that the date columns and WithReagent can be made Null
        // too.
        if (auto it = overrides.find(column); it != overrides.end())
            literal = it->second;
        else if (column == "requestdate")
            literal = "'2026-12-01 08:30:00'";
        else if (column == "DateFinished")
            literal = "'2026-12-02 10:15:00'";
        else if (column == "WithReagent")
            literal = "1";
        else
            literal = QStringLiteral("'%1 %2'").arg(column, requestNum);
        values << literal;
    }
    return QStringLiteral("INSERT INTO tbTestPatientInfo (RequestNum, %1) VALUES ('%2', %3);")
        .arg(kPatientColumns.join(", "), requestNum, values.join(", "));
}

QString patientTableFixture()
{
    QStringList columns;
    // Only the two dates get a type. The others have none, since WithReagent has to hold numbers
    // and texts alike.
    for (const QString& c : kPatientColumns)
        columns << (c == "requestdate" || c == "DateFinished" ? c + " DATETIME" : c);
    QString sql = QStringLiteral("CREATE TABLE tbTestPatientInfo (RequestNum TEXT COLLATE CI PRIMARY KEY, %1);\n")
                      .arg(columns.join(", "));
    // Replaces the body of the stored procedure, so the code under test still calls it by name but
    // reads the table above. Demo requests such as LAB-0001 are therefore not found in tests using
    // this fixture.
    sql += QStringLiteral("UPDATE sys_procedures SET body = 'SELECT %1 FROM tbTestPatientInfo WHERE RequestNum = @RequestNum' "
                          "WHERE name = 'Lab_Get_PatientInformation';\n")
               .arg(kPatientColumns.join(", "));
    sql += patientRow("T-FULL");
    sql += patientRow("T-OTHER");
    sql += patientRow("T-NODATE", {{"requestdate", "NULL"}});
    // The three Nulls sit near the start (Sex), in the last text column (BloodType) and in the
    // very last column (DateFinished), so a load that stores values as it reads them would be
    // caught at either end.
    sql += patientRow("T-NULLSEX", {{"Sex", "NULL"}});
    sql += patientRow("T-NULLFINISHED", {{"DateFinished", "NULL"}});
    sql += patientRow("T-NULLLASTTEXT", {{"BloodType", "NULL"}});
    for (const auto& [name, literal] : std::map<QString, QString>{
             {"T-WR-NULL", "NULL"}, {"T-WR-EMPTY", "''"}, {"T-WR-0", "0"}, {"T-WR-1", "1"},
             {"T-WR-M1", "-1"}, {"T-WR-TRUE", "'True'"}, {"T-WR-FALSE", "'False'"}, {"T-WR-TEXT", "'yes please'"}})
        sql += patientRow(name, {{"WithReagent", literal}});
    return sql;
}

// Uses the demo data and the real procedures; PatientRowTest below is for values the demo data
// does not offer.
class LoadingTest : public EntryTest {};

class PatientRowTest : public EntryTest {
protected:
    void SetUp() override { build({patientTableFixture()}); }
};

bool isToday(const Date& d) { return d == Date::today(); }

} // namespace

TEST_F(LoadingTest, PatientInformationReadsEveryColumnOfTheRequest)
{
    // Asserted, since a failed load would leave the context empty and make each field check below
    // fail as well.
    ASSERT_TRUE(modMain::Get_PatientInformation("LAB-0007"));
    expectRequestLab0007(ctx());
}

TEST_F(LoadingTest, PatientInformationTrimsTheRequestNumber)
{
    EXPECT_TRUE(modMain::Get_PatientInformation("   LAB-0001  "));
    EXPECT_EQ(ctx().strPatientName, "Smith, Anna Lee");
    EXPECT_TRUE(ctx().blnWithReagent);
}

TEST_F(LoadingTest, AMissingRequestLeavesTheContextAsItWas)
{
    ASSERT_TRUE(modMain::Get_PatientInformation("LAB-0001"));
    EXPECT_FALSE(modMain::Get_PatientInformation("LAB-9999"));
    EXPECT_EQ(ctx().strPatientName, "Smith, Anna Lee");
    // Not finding a request clears nothing, so a caller that must not show the previous patient
    // has to clear the records itself.
    modMain::ClearRequestRecords();
    EXPECT_TRUE(ctx().strPatientName.isEmpty());
    EXPECT_TRUE(ctx().strFormType.isEmpty());
}

TEST_F(PatientRowTest, NullRequestDateIsToday)
{
    ASSERT_TRUE(modMain::Get_PatientInformation("T-NODATE"));
    EXPECT_TRUE(isToday(ctx().dtRequestDate));
    // Loads a row that has a date afterwards, to show that today's date stands in only for a Null.
    ASSERT_TRUE(modMain::Get_PatientInformation("T-FULL"));
    EXPECT_EQ(ctx().dtRequestDate, Date::fromParts(2026, 12, 1, 8, 30, 0));
    EXPECT_EQ(ctx().dtDateFinished, Date::fromParts(2026, 12, 2, 10, 15, 0));
}

TEST_F(PatientRowTest, WithReagentNullOrEmptyIsFalse)
{
    const struct {
        const char* request;
        bool expected;
    } cases[] = {{"T-WR-NULL", false}, {"T-WR-EMPTY", false}, {"T-WR-0", false}, {"T-WR-1", true},
                 {"T-WR-M1", true},    {"T-WR-TRUE", true},   {"T-WR-FALSE", false}};
    for (const auto& c : cases) {
        // Starts from the opposite value, so a load that leaves the field alone cannot pass.
        ctx().blnWithReagent = !c.expected;
        ASSERT_TRUE(modMain::Get_PatientInformation(c.request)) << c.request;
        EXPECT_EQ(ctx().blnWithReagent, c.expected) << c.request;
    }
    // Numbers other than 0 count as true, as -1 shows, and so does the text 'True'. Other text is
    // an error, not false.
    EXPECT_EQ(errorNumberOf([] { modMain::Get_PatientInformation("T-WR-TEXT"); }), qm::rt::errTypeMismatch);
}

TEST_F(PatientRowTest, ANullWhereNoneIsAllowedFailsAndKeepsTheLastRequest)
{
    ASSERT_TRUE(modMain::Get_PatientInformation("T-FULL"));
    for (const char* request : {"T-NULLSEX", "T-NULLFINISHED", "T-NULLLASTTEXT"}) {
        EXPECT_EQ(errorNumberOf([&] { modMain::Get_PatientInformation(request); }), qm::rt::errInvalidNull) << request;
        // Not half this request and half the last one.
        EXPECT_EQ(ctx().strHospNum, "HospNum T-FULL") << request;
        // HospNum and PatientName come before Sex in the row. Had they been stored at once, they
        // would now read T-NULLSEX, so the context must change only after the whole row has been
        // read.
        EXPECT_EQ(ctx().strPatientName, "PatientName T-FULL") << request;
        EXPECT_EQ(ctx().strBloodType, "BloodType T-FULL") << request;
    }
}

TEST_F(PatientRowTest, EveryValueComesFromItsOwnColumn)
{
    ASSERT_TRUE(modMain::Get_PatientInformation("T-OTHER"));
    const RequestContext& c = ctx();
    // Pairs each text field with the column it must come from, so two swapped columns show up by
    // name. "code" appears twice because it fills both strExamCode and strLabExamID. The names
    // must be spelled as in kPatientColumns, since that spelling is part of the stored value. The
    // dates and WithReagent are not texts and have tests of their own.
    const std::pair<const QString*, const char*> fields[] = {
        {&c.strHospNum, "HospNum"},       {&c.strIDNum, "IDNum"},           {&c.strPatientName, "PatientName"},
        {&c.strSex, "Sex"},               {&c.strAge, "Age"},               {&c.strCivilStatus, "CivilStatus"},
        {&c.strRoomID, "RoomID"},         {&c.strClass, "Class"},           {&c.strWard, "Ward"},
        {&c.strDoctor, "Doctor"},         {&c.strRush, "Rush"},             {&c.strRefNum, "RefNum"},
        {&c.strTransplant, "Transplant"}, {&c.strDialysis, "Dialysis"},     {&c.strORNum, "ORNum"},
        {&c.strExamName, "ExamName"},     {&c.strLabSection, "LabSection"}, {&c.strSectionID, "SectionID"},
        {&c.strExamCode, "code"},         {&c.strFormType, "FormType"},     {&c.strValueType, "ValueType"},
        {&c.strPathologist, "Pathologist"}, {&c.strSpecimenID, "SpecimenID"}, {&c.strSpecimen, "Specimen"},
        {&c.strReader, "Reader"},         {&c.strReaderID, "ReaderID"},     {&c.strPhysician, "Physician"},
        {&c.strPhysicianID, "PhysicianID"}, {&c.strSupExamID, "SupExamID"}, {&c.strSupExam, "SupExam"},
        {&c.strResidentID, "ResidentId"}, {&c.strResident, "Resident"},     {&c.strPatientType, "PatientType"},
        {&c.strMethod, "Method"},         {&c.strBloodType, "BloodType"},   {&c.strLabExamID, "code"}};
    for (const auto& [field, column] : fields)
        EXPECT_EQ(*field, QStringLiteral("%1 T-OTHER").arg(column)) << column;
}

TEST_F(LoadingTest, ResultHeaderOfASavedResultOverridesTheHostsEntryMode)
{
    entry->setEntryMode(3);
    // Get_ResultHeader takes no argument: it reads the number from the context, which must be set
    // before the call.
    ctx().strRequestNum = "LAB-0001";
    modMain::Get_ResultHeader();
    const RequestContext& c = ctx();
    EXPECT_EQ(c.intEntryMode, 1);
    EXPECT_EQ(c.dtLRALogbookTime, Date::fromParts(2026, 12, 26, 9, 20, 0));
    EXPECT_EQ(c.dtSampleSubmitted, Date::fromParts(2026, 12, 26, 9, 10, 0));
    EXPECT_EQ(c.dtResultDate, Date::fromParts(2026, 12, 26, 11, 45, 0));
    EXPECT_EQ(c.strRemarks, "Sample slightly lipemic.");
    EXPECT_EQ(c.strAccessionNum, "S26-0101");
    // The saved result's method and finishing time have fields of their own, apart from strMethod
    // and dtDateFinished, which the patient row fills.
    EXPECT_EQ(c.strResultMethod, "Enzymatic (GOD-PAP)");
    EXPECT_EQ(c.dtResultFinished, Date::fromParts(2026, 12, 26, 11, 30, 0));
    // A Null text in the header becomes empty, whereas one in the patient row can be an error.
    EXPECT_EQ(c.strInstrumentID, ""); // Null
}

TEST_F(LoadingTest, ResultHeaderWithoutASavedResultIsEmptyNeverTheLastRequests)
{
    entry->setEntryMode(3);
    ctx().strRequestNum = "LAB-0001";
    modMain::Get_ResultHeader();
    // Makes sure there is a header to lose; without it the empty fields below would say nothing.
    ASSERT_EQ(ctx().strAccessionNum, "S26-0101");

    ctx().strRequestNum = "LAB-0002";
    modMain::Get_ResultHeader();
    EXPECT_TRUE(ctx().strAccessionNum.isEmpty());
    EXPECT_TRUE(ctx().strRemarks.isEmpty());
    // Dates go back to the default value, not to today as a Null request date does.
    EXPECT_EQ(ctx().dtResultDate, Date{});
    EXPECT_EQ(ctx().intEntryMode, 3); // the host's again
}

TEST_F(LoadingTest, ResultHeaderTakesTheRequestNumberUntrimmed)
{
    // The leading blank keeps the number from matching a saved result. That counts as no result
    // and raises no error.
    ctx().strRequestNum = " LAB-0001";
    modMain::Get_ResultHeader();
    EXPECT_TRUE(ctx().strAccessionNum.isEmpty());
    // The patient row is found for the same number: only that statement trims it.
    EXPECT_TRUE(modMain::Get_PatientInformation(ctx().strRequestNum));
}

TEST_F(LoadingTest, ExamReagentOfAnExamWithoutOneIsEmptyAfterOneWithIt)
{
    // Gives SE001 a reagent without a location, to separate a Null column from a missing row.
    exec("INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) "
         "VALUES ('SE001', NULL, 0.5, 'RG-HBS-25')");
    // The result is -1 for a setting found and 0 for none, not a count.
    EXPECT_EQ(modMain::Get_ExamReagent("CH003"), -1);
    EXPECT_EQ(ctx().strLocationID, "LAB-MAIN");
    EXPECT_DOUBLE_EQ(ctx().dblReagentQty, 2.5);
    EXPECT_EQ(ctx().strReagentID, "RG-LIP-100");

    // Must follow CH003, whose location, quantity and reagent are still in the context and have to
    // be emptied.
    EXPECT_EQ(modMain::Get_ExamReagent("CH002"), 0);
    EXPECT_EQ(ctx().strLocationID, "");
    EXPECT_EQ(ctx().dblReagentQty, 0);
    EXPECT_EQ(ctx().strReagentID, "");

    EXPECT_EQ(modMain::Get_ExamReagent("SE001"), -1);
    EXPECT_EQ(ctx().strLocationID, ""); // Null location
    EXPECT_EQ(ctx().strReagentID, "RG-HBS-25");
}

TEST_F(LoadingTest, ServerDateIsTheDatabasesClock)
{
    const Date before = Date::now();
    const Date server = modMain::Get_ServerDate();
    const Date after = Date::now();
    // A serial counts days, so one second is 1/86400. The slack is for a database clock in whole
    // seconds: with 10:00:00.7 read before the call, an answer of 10:00:00 would otherwise seem
    // too early.
    const double second = 1.0 / 86400;
    EXPECT_GE(server.serial, before.serial - second);
    EXPECT_LE(server.serial, after.serial + second);
}

TEST_F(LoadingTest, StatementErrorsReachTheCaller)
{
    exec("DELETE FROM sys_procedures WHERE name = 'Lab_FormMaker_GetResult'");
    // A fresh connection: the procedure is looked up anew.
    entry.reset();
    // The old instance has to end first. The connection is shared and closes only with the last
    // one, so a second instance created beside it would get the same connection again.
    entry = std::make_unique<clsResultEntry>();
    ctx().strRequestNum = "LAB-0001";
    EXPECT_EQ(errorNumberOf([] { modMain::Get_ResultHeader(); }), qm::rt::errDatabase);
}
