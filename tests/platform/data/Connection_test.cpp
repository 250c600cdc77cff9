// Opening the embedded database and reading it the way the windows do.
#include "DataFixture.h"

#include "platform/runtime/RuntimeError.h"
#include "support/Clock.h"

#include <QDateTime>
#include <QFile>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

// Exercises Connection and Recordset against a demo database: opening and closing, error texts,
// typed values, text comparison and table names. The fixture's SetUp builds the database and opens
// cn before a parameterised body runs, with the engine taken from GetParam(). Queries go through
// cn->Execute or the scalar() shortcut, and failures whose number or text matters go through
// errorOf(), which hands the error back. Where the two engines answer differently, onServer()
// picks the expectation. The RecordsetNames test needs no database and fills its Recordset by
// hand.
class ConnectionTest : public OnBothEngines<> {};

TEST_P(ConnectionTest, OpensClosesAndRefusesANewStringWhileOpen)
{
    // SetUp has already opened cn, so the test starts in state 1; a closed connection reports 0.
    EXPECT_EQ(cn->State(), 1);
    EXPECT_EQ(cn->DefaultDatabase(), QStringLiteral("LABORATORY"));
    EXPECT_THROW(cn->setConnectionString(connection), rt::RuntimeError);
    EXPECT_THROW(cn->Open(), rt::RuntimeError);
    cn->Close();
    EXPECT_EQ(cn->State(), 0);
    EXPECT_THROW(cn->Execute(QStringLiteral("select 1")), rt::RuntimeError);

    // Reopened with the string it kept.
    cn->Open();
    // Open() without arguments can succeed only if Close left the connection string in place. The
    // query also crosses from the default database into Patient_Data.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from Patient_Data..tbHospitalInfo")), rt::Variant(1));
}

TEST_P(ConnectionTest, OpenFailuresNameTheSourceButNeverThePassword)
{
    // Must stay the same text as the password inside connectionStringFor(), or the checks below
    // would pass whatever the message says.
    const QString password = QStringLiteral("s3cret!");
    const QString aFile = dir.filePath(QStringLiteral("settings.txt"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(aFile).open(QIODevice::WriteOnly);
    // The sources are a missing path, a plain file, a host name, a folder without the database
    // file, and nothing at all. dir.path() holds no Quenmoor.db because the embedded fixture
    // builds in the db subfolder below it.
    const struct {
        QString source;
        QString expected;
    } cases[] = {
        {dir.filePath(QStringLiteral("nowhere")), QStringLiteral("does not exist")},
        {aFile, QStringLiteral("is a file, not a folder")},
        {QStringLiteral("LABSERVER01.invalid"), QStringLiteral("Database server 'LABSERVER01.invalid' cannot be reached")},
        {dir.path(), QStringLiteral("has no Quenmoor.db")},
        {QString(), QStringLiteral("No database server or folder")},
    };
    for (const auto& c : cases) {
        // A new Connection for each case, because cn is already open and would refuse Open for
        // that reason instead.
        Connection other;
        const QString cs = connectionStringFor(c.source);
        const rt::RuntimeError e = errorOf([&] { other.Open(cs); });
        EXPECT_EQ(e.number(), rt::errDatabase);
        EXPECT_TRUE(e.description().contains(c.expected)) << qPrintable(e.description());
        EXPECT_FALSE(e.description().contains(password)) << qPrintable(e.description());
        // Finding this word would mean the connection string had been copied into the message.
        EXPECT_FALSE(e.description().contains(QStringLiteral("Provider="))) << qPrintable(e.description());
        EXPECT_EQ(other.State(), 0);
    }
    // A password given to Open itself does not show either.
    Connection other;
    // The password arrives twice here, inside the connection string and as the third argument.
    const rt::RuntimeError e = errorOf([&] { other.Open(connectionStringFor(QStringLiteral("db-host")), QStringLiteral("u"), password); });
    EXPECT_FALSE(e.description().contains(password));
}

TEST_P(ConnectionTest, StatementErrorsNameTheStatementNotTheValues)
{
    const rt::RuntimeError e = errorOf([&] {
        cn->Execute(QStringLiteral("select * from tbNoSuchTable where x = ?"), {QStringLiteral("s3cret!")});
    });
    EXPECT_EQ(e.number(), rt::errDatabase);
    // PostgreSQL folds unquoted names to lower case, so its message differs in spelling as well as
    // in wording.
    const QString expected = onServer() ? QStringLiteral("relation \"tbnosuchtable\" does not exist")
                                        : QStringLiteral("no such table: tbNoSuchTable");
    EXPECT_TRUE(e.description().contains(expected)) << qPrintable(e.description());
    EXPECT_FALSE(e.description().contains(QStringLiteral("s3cret!")));

    // One placeholder given no value, then two: a count that does not match throws in either
    // direction.
    EXPECT_THROW(cn->Execute(QStringLiteral("select ?"), {}), rt::RuntimeError);
    EXPECT_THROW(cn->Execute(QStringLiteral("select ?"), {1, 2}), rt::RuntimeError);
}

TEST_P(ConnectionTest, RecordsetReadsFieldsByNameAndPositionWithNulls)
{
    auto rs = cn->Execute(QStringLiteral(
        "select RequestNum, RequestDate, DateFinished from LABORATORY..tbLabRequest where HospNum = ? order by RequestNum"),
        {QStringLiteral("h000102")});
    ASSERT_EQ(rs->RecordCount(), 2); // known before reading: a client cursor
    EXPECT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Fields(QStringLiteral("REQUESTNUM")).asString(), QStringLiteral("LAB-0003"));
    EXPECT_EQ(rs->Fields(0).asString(), QStringLiteral("LAB-0003"));
    EXPECT_TRUE(rs->Fields(QStringLiteral("datefinished")).isNull());
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(QStringLiteral("requestnum")).asString(), QStringLiteral("LAB-0004"));
    EXPECT_TRUE(rs->Fields(1).isNull());
    // With two rows, this second MoveNext steps past the last one and lands on EOF.
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());

    EXPECT_EQ(errorOf([&] { rs->Fields(0); }).number(), rt::errNoCurrentRecord);
    // Moving on from EOF is an error of its own and not a silent no-op.
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }).number(), rt::errNoCurrentRecord);
    // A current row is needed again, or the next two checks would get errNoCurrentRecord instead
    // of the error about the field.
    rs->MoveFirst();
    EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("NoSuchField")); }).number(), rt::errItemNotFound);
    // Three columns have positions 0 to 2, so 3 is the first one out of range. A bad position and
    // an unknown name give different error numbers.
    EXPECT_EQ(errorOf([&] { rs->Fields(3); }).number(), rt::errSubscript);
    EXPECT_EQ(rs->FieldIndex(QStringLiteral("requestdate")), 1);
    rs->Close();
    EXPECT_EQ(rs->State(), 0);
    EXPECT_THROW(rs->RecordCount(), rt::RuntimeError);

    // An empty result is still an open recordset: it has a count of 0, and EOF and BOF are both
    // true.
    auto none = cn->Execute(QStringLiteral("select RequestNum from tbLabRequest where RequestNum = ?"), {QStringLiteral("nope")});
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_TRUE(none->EOF_());
    EXPECT_TRUE(none->BOF());
    EXPECT_EQ(errorOf([&] { none->Fields(0); }).number(), rt::errNoCurrentRecord);
}

TEST_P(ConnectionTest, ValuesKeepTheirTypesBothWays)
{
    cn->Execute(QStringLiteral("CREATE TABLE tbTypes (t TEXT COLLATE CI, i INTEGER, f FLOAT, m MONEY, b BIT, d DATETIME)"));
    const rt::Date when = rt::Date::fromParts(2026, 12, 27, 14, 7, 0);
    // The integer 12 goes into the MONEY column and must come back as the Double 12.0, while
    // integer(7) comes back as a Long.
    cn->Execute(QStringLiteral("INSERT INTO tbTypes VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("text"), rt::Variant::integer(7), 2.5, 12, true, when});
    // A default-constructed Variant is bound for column i, and it must read back as Null just like
    // the explicit nulls. Column b gets false so that the sort below has a value in both rows.
    cn->Execute(QStringLiteral("INSERT INTO tbTypes VALUES (?, ?, ?, ?, ?, ?)"),
                {rt::Variant::null(), rt::Variant(), rt::Variant::null(), rt::Variant::null(), false, rt::Variant::null()});
    // Descending order puts the row with b = true first, so the full row is checked before the one
    // with nulls.
    auto rs = cn->Execute(QStringLiteral("select t, i, f, m, b, d from tbTypes order by b desc"));
    EXPECT_EQ(rs->Fields(0), rt::Variant(QStringLiteral("text")));
    EXPECT_EQ(rs->Fields(1), rt::Variant::longValue(7));
    EXPECT_EQ(rs->Fields(2), rt::Variant(2.5));
    EXPECT_EQ(rs->Fields(3), rt::Variant(12.0));
    EXPECT_EQ(rs->Fields(4), rt::Variant(true));
    EXPECT_EQ(rs->Fields(5), rt::Variant(when));
    if (!onServer()) // stored as ISO text
        EXPECT_EQ(scalar(QStringLiteral("select typeof(d) from tbTypes where b = 1")), rt::Variant(QStringLiteral("text")));
    EXPECT_EQ(scalar(QStringLiteral("select d from tbTypes where d = '2026-12-27 14:07:00'")), rt::Variant(when));
    rs->MoveNext();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rs->Fields(i).isNull()) << i;
    EXPECT_EQ(rs->Fields(4), rt::Variant(false));
    EXPECT_TRUE(rs->Fields(5).isNull());

    // A whole number beyond 32 bits arrives as a Double.
    EXPECT_EQ(scalar(QStringLiteral("select 5000000000")), rt::Variant(5000000000.0));
}

TEST(RecordsetNames, AFieldIsFoundByItsNameInAnyCaseAndTheFirstOfTwoSpellingsWins)
{
    // Columns 0 and 2 differ only in case, so a lookup by either spelling must give 0, even where
    // column 2 is the exact match.
    const Recordset rs({QStringLiteral("RequestNum"), QStringLiteral("Größe"), QStringLiteral("REQUESTNUM"),
                        QStringLiteral("Sex_1")},
                       {{rt::Variant(1), rt::Variant(2), rt::Variant(3), rt::Variant(4)}});
    // Case is matched letter by letter: Ö finds ö, but SS does not stand for ß, so GRÖSSE gives -1
    // where GRÖßE gives 1. A mere beginning such as Request does not match either.
    const struct {
        const char16_t* name;
        int index;
    } cases[] = {
        {u"RequestNum", 0}, {u"requestnum", 0}, {u"REQUESTNUM", 0}, {u"größe", 1}, {u"GRÖSSE", -1},
        {u"GRÖßE", 1},      {u"sex_1", 3},      {u"sex_2", -1},     {u"Request", -1}, {u"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rs.FieldIndex(QString::fromUtf16(c.name)), c.index) << QString::fromUtf16(c.name).toStdString();
}

TEST_P(ConnectionTest, ADateIsStoredAsTheTextItSortsBy)
{
    if (onServer())
        GTEST_SKIP() << "the server keeps dates in a date-time column";
    cn->Execute(QStringLiteral("CREATE TABLE tbWhen (d DATETIME)"));
    // The 250 milliseconds appear in the stored text as .250; the dates with whole seconds are
    // stored without a fraction.
    const QDateTime withMs(QDate(2026, 12, 27), QTime(14, 7, 5, 250));
    const struct {
        rt::Date date;
        const char* stored;
    } cases[] = {
        {rt::Date::fromParts(2026, 12, 27, 14, 7, 0), "2026-12-27 14:07:00"},
        {rt::Date::fromQDateTime(withMs), "2026-12-27 14:07:05.250"},
        {rt::Date::fromParts(99, 1, 2, 3, 4, 5), "0099-01-02 03:04:05"},
        {rt::Date::fromParts(1900, 1, 1), "1900-01-01 00:00:00"},
        {rt::Date::fromParts(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
    };
    // Year 99 is padded to 0099. With fixed widths and the largest unit first, comparing the texts
    // compares the moments.
    for (const auto& c : cases) {
        // Leaves a single row in the table, so scalar() cannot pick up an earlier case.
        cn->Execute(QStringLiteral("DELETE FROM tbWhen"));
        cn->Execute(QStringLiteral("INSERT INTO tbWhen VALUES (?)"), {c.date});
        // Framed, so that the stored text does not come back as a date.
        EXPECT_EQ(scalar(QStringLiteral("select '[' || d || ']' from tbWhen")),
                  rt::Variant(QStringLiteral("[%1]").arg(QString::fromLatin1(c.stored))));
        EXPECT_EQ(scalar(QStringLiteral("select d from tbWhen")), rt::Variant(c.date)) << c.stored;
    }
}

TEST_P(ConnectionTest, ATextWithANulIsRefusedWithAMessageNotCut)
{
    cn->Execute(QStringLiteral("CREATE TABLE tbNotes (t TEXT)"));
    // The NUL sits in the middle, so code that stops at the first NUL would store just "before".
    const QString withNul = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    const rt::RuntimeError statement = errorOf([&] { cn->Execute(QStringLiteral("INSERT INTO tbNotes VALUES (?)"), {withNul}); });
    EXPECT_EQ(statement.number(), rt::errDatabase);
    EXPECT_TRUE(statement.description().contains(QStringLiteral("NUL"))) << qPrintable(statement.description());
    // Procedure arguments are checked separately from statement parameters, since they enter
    // through CallProcedure.
    const rt::RuntimeError procedure = errorOf([&] {
        cn->CallProcedure(QStringLiteral("LAB_Save_VerifyResults"), {QStringLiteral("LAB-0001"), withNul});
    });
    EXPECT_TRUE(procedure.description().contains(QStringLiteral("NUL"))) << qPrintable(procedure.description());
    EXPECT_EQ(count(QStringLiteral("tbNotes")), 0);
    // A cut value would begin with "before", so this pattern would find it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tbLabVerification WHERE VerifierID LIKE 'before%'")), rt::Variant(0));
}

TEST_P(ConnectionTest, TextComparesWithoutCaseAndTrailingBlanks)
{
    if (!onServer()) // the server keeps a literal's trailing blanks (database/README.md)
        EXPECT_EQ(scalar(QStringLiteral("select FirstName from Patient_Data..tbMaster where LastName = 'smith '")),
                  rt::Variant(QStringLiteral("Anna")));
    // Two trailing blanks and a different case still match when the text is bound as a parameter.
    // The check on Smit below shows that a shorter name does not.
    EXPECT_EQ(scalar(QStringLiteral("select FirstName from Patient_Data..tbMaster where LastName = ?"), {QStringLiteral("smith  ")}),
              rt::Variant(QStringLiteral("Anna")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from patient_data..TBMASTER where lastname = ?"), {QStringLiteral("SMITH")}),
              rt::Variant(1));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from Patient_Data..tbMaster where LastName = 'Smit'")), rt::Variant(0));
    // Ordering ignores case too.
    auto rs = cn->Execute(QStringLiteral("select LastName from Patient_Data..tbMaster where LastName in ('Smith','Reyes','Okafor') "
                                         "order by LastName"));
    EXPECT_EQ(rs->Fields(0).asString(), QStringLiteral("Okafor"));
    // len() of the server ignores trailing blanks.
    EXPECT_EQ(scalar(QStringLiteral("select len('ab  ')")), rt::Variant(2));
}

TEST_P(ConnectionTest, NamesReachTheRightDatabaseInAnyCase)
{
    // The same row is reached with an empty owner, with dbo, with brackets, and with no database
    // name at all, although the connection's default database is LABORATORY.
    const char* statements[] = {
        "select count(*) from BUILD_FILE..tbcoLabExamReagent where LabExamID = 'CH001'",
        "select count(*) from build_file.dbo.TBCOLABEXAMREAGENT where labexamid = 'ch001'",
        "select count(*) from [BUILD_FILE].[dbo].[tbcoLabExamReagent] where LabExamID = 'CH001'",
        "select count(*) from tbcoLabExamReagent where LabExamID = 'CH001'",
    };
    for (const char* sql : statements)
        EXPECT_EQ(scalar(QString::fromUtf8(sql)), rt::Variant(1)) << sql;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from laboratory..tblablogbook where requestnum = ?"), {QStringLiteral("LAB-0001")}),
              rt::Variant(1));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from Laboratory.dbo.tbLabLogbook where RequestNum = 'LAB-0001'")),
              rt::Variant(1));
}

TEST_P(ConnectionTest, ServerDateIsTheMachinesLocalTime)
{
    // The server's time must fall between two readings of the local clock. The 5 ms on either side
    // allow for small differences in precision.
    const QDateTime before = qm::test::WallClockNow().addMSecs(-5);
    const rt::Variant v = scalar(QStringLiteral("SELECT getdate() as serverdate"));
    const QDateTime after = qm::test::WallClockNow().addMSecs(5);
    // An assertion that stops the test, because asDate() below needs a date.
    ASSERT_TRUE(v.isDate()) << qPrintable(v.debugText());
    const QDateTime got = v.asDate().toQDateTime();
    EXPECT_LE(before, got);
    EXPECT_GE(after, got);
}

// Runs each TEST_P above once per engine, with Sqlite or Postgres at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, ConnectionTest, bothEngines(), engineName);

} // namespace
