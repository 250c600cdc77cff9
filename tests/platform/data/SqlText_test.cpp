// The server's qualified names reach the objects of the one database file; literals stay as written.
#include "platform/data/SqlText.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

using namespace qm::data;

namespace {

// Each pair holds a statement and the exact text expected back, so the spacing and letter case of
// whatever is kept count too: laboratory..tblablogbook becomes tblablogbook and does not take the
// spelling tbLabLogbook.
TEST(SqlTextTest, MapsQualifiedNames)
{
    // A known database goes together with its owner part, whether that is dbo or left empty, while
    // brackets around the object stay: [Inventory]..[tbStock] gives [tbStock]. For OTHERDB only
    // the empty owner goes, so its two dots become one.
    const std::pair<const char*, const char*> cases[] = {
        {"select * from Patient_Data..tbHospitalInfo", "select * from tbHospitalInfo"},
        {"SELECT * FROM BUILD_FILE.dbo.tbcoLabExamReagent WHERE LabExamID = ?",
         "SELECT * FROM tbcoLabExamReagent WHERE LabExamID = ?"},
        {"select * from [Inventory].[dbo].[tbStock]", "select * from [tbStock]"},
        {"select * from [Inventory]..[tbStock]", "select * from [tbStock]"},
        // The four databases share one file: their part goes, in any letter case.
        {"select * from LABORATORY..tbLabLogbook", "select * from tbLabLogbook"},
        {"select * from laboratory..tblablogbook where requestnum = ?", "select * from tblablogbook where requestnum = ?"},
        {"select * from Laboratory.DBO.tbLabLogbook", "select * from tbLabLogbook"},
        {"select * from INVENTORY..tbStock, patient_data.dbo.tbMaster", "select * from tbStock, tbMaster"},
        // Any other database stays, and fails as one that is not there.
        {"select * from OTHERDB..tbX", "select * from OTHERDB.tbX"},
        {"select * from dbo.tbLabLogbook", "select * from tbLabLogbook"},
        // Column references keep their table part; bare names stay bare.
        {"select r.RequestNum, Patient_Data..tbMaster.HospNum from tbLabRequest r",
         "select r.RequestNum, tbMaster.HospNum from tbLabRequest r"},
        {"select t.* from tbLabRequest t", "select t.* from tbLabRequest t"},
        {"select 1.5, x.y from t x", "select 1.5, x.y from t x"},
        // Literals and comments are untouched.
        {"select 'Patient_Data..tbMaster' as a -- LABORATORY..x\nfrom t", "select 'Patient_Data..tbMaster' as a -- LABORATORY..x\nfrom t"},
        {"select 'it''s LABORATORY..x', /* BUILD_FILE..y */ BUILD_FILE..y from z",
         "select 'it''s LABORATORY..x', /* BUILD_FILE..y */ y from z"},
        // The server's isnull(a, b); the postfix operator stays.
        {"select isnull(a, '') , ISNULL (b,0) from t where c isnull", "select ifnull(a, '') , ifnull (b,0) from t where c isnull"},
        {"select 'isnull(x)' from t", "select 'isnull(x)' from t"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(mapSqlNames(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Unlike the mapping of whole statements, splitting keeps the database as the catalog, in the
// letter case it was written in. Brackets and outer blanks are dropped, and an owner without a
// database, as in dbo.Lab_X, leaves the catalog empty.
TEST(SqlTextTest, SplitsProcedureNames)
{
    const struct {
        const char* name;
        const char* catalog;
        const char* object;
    } cases[] = {
        {"Lab_X", "", "Lab_X"},
        {"LABORATORY..Lab_X", "LABORATORY", "Lab_X"},
        {"Inventory.dbo.Drug_Y", "Inventory", "Drug_Y"},
        {"[Inventory].[dbo].[Drug_Y]", "Inventory", "Drug_Y"},
        {"dbo.Lab_X", "", "Lab_X"},
        {" Patient_Data..sp_Z ", "Patient_Data", "sp_Z"},
    };
    for (const auto& c : cases) {
        const QualifiedName q = splitQualifiedName(QString::fromUtf8(c.name));
        EXPECT_EQ(q.catalog, QString::fromUtf8(c.catalog)) << c.name;
        EXPECT_EQ(q.object, QString::fromUtf8(c.object)) << c.name;
    }
}

TEST(SqlTextTest, RecognisesExecCallsWithPlaceholders)
{
    QString name;
    // No count can be -1, so the first check of n proves that the call wrote it; the second call
    // must then replace 2 with 0.
    int n = -1;
    EXPECT_TRUE(parseExecCall(QStringLiteral("EXEC LABORATORY..Lab_X ?, ?"), &name, &n));
    EXPECT_EQ(name, QStringLiteral("LABORATORY..Lab_X"));
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(parseExecCall(QStringLiteral("  execute Lab_Y;"), &name, &n));
    EXPECT_EQ(name, QStringLiteral("Lab_Y"));
    EXPECT_EQ(n, 0);
    // The letters "exec" inside another word do not make a call. The answer is a plain false, not
    // an error.
    EXPECT_FALSE(parseExecCall(QStringLiteral("select * from executions"), &name, &n));
    // This one is recognised as a call, but its argument is a literal and not a placeholder, so it
    // throws where the select above only returned false.
    EXPECT_THROW(parseExecCall(QStringLiteral("EXEC Lab_X 'R1'"), &name, &n), qm::rt::RuntimeError);
}

TEST(SqlTextTest, CountsPlaceholdersOutsideLiterals)
{
    // Of the seven question marks only the first and the one after the line break count. The
    // others stand in a string, a double-quoted name, a bracketed name, a line comment and a block
    // comment; the \n ends the line comment, which is why the next one counts again.
    EXPECT_EQ(countPlaceholders(QStringLiteral("select ? , '?' , \"a?\" , [b?] -- ?\n , ? /* ? */")), 2);
}

} // namespace
