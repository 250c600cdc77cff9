// The bacteriology report's procedures on the demo database: the lists of a group grid, the
// saved report read back as the header and as the grid of one side and group, and a save that
// replaces the request's rows.
#include "entry/EntryFixture.h"

#include "platform/data/Recordset.h"

#include <gtest/gtest.h>

namespace {

using qm::rt::TextOf;
using qm::rt::VariantList;

// Calls the report's database procedures by name, with no window in between, and compares the
// recordsets they return column by column. SetUp builds the database; the tests then either read
// its lists and saved requests or replace one request and read it back. One procedure serves both
// readings of a saved report: header() and grid() differ in the second argument, and grid() adds a
// type digit and a group letter.
const QString kTick = QString(QChar(0x00FC));

class BacteriologyDataTest : public entry::test::EntryTest {
protected:
    void SetUp() override { build(); }

    // Column `c` of every row: key, code, name, ..., S (6), I (7), R (8).
    QStringList cells(const std::shared_ptr<qm::data::Recordset>& rs, int c)
    {
        // Columns are read by position, so the order in which a procedure returns its fields is
        // part of what these tests hold fixed.
        QStringList out;
        for (const VariantList& row : rs->Rows())
            out << TextOf(row[static_cast<size_t>(c)]);
        return out;
    }
    std::shared_ptr<qm::data::Recordset> grid(const QString& request, const char* type, const char* group)
    {
        // The digit and the letter are also the start of a listed row's key: type 3 with group B
        // finds 3B01. A hand-added key such as 00LZD has neither, so its place cannot come from
        // the key.
        return cn().CallProcedure(QStringLiteral("Lab_GetResultMicrobiology"),
                                  {request, QStringLiteral("3"), QString::fromLatin1(type), QString::fromLatin1(group), QString()});
    }
    std::shared_ptr<qm::data::Recordset> header(const QString& request)
    {
        return cn().CallProcedure(QStringLiteral("Lab_GetResultMicrobiology"),
                                  {request, QStringLiteral("2"), QString(), QString(), QString()});
    }
};

TEST_F(BacteriologyDataTest, AGroupListComesInItsOrderUntickedInNineColumns)
{
    auto rs = cn().CallProcedure(QStringLiteral("Lab_Get_Microbiology"), {QStringLiteral("1"), QStringLiteral("A")});
    // Asserted rather than expected, because cells() below reads as far as column 8 and a shorter
    // row has nothing there.
    ASSERT_GE(rs->FieldNames().size(), 9);
    EXPECT_EQ(cells(rs, 0), (QStringList{"1A01", "1A02", "1A03"}));
    EXPECT_EQ(cells(rs, 2), (QStringList{"Ampicillin", "Gentamicin", "Cefuroxime"}));
    for (int c = 6; c <= 8; ++c)
        EXPECT_EQ(cells(rs, c), (QStringList{"", "", ""})) << c;
    EXPECT_EQ(cn().CallProcedure(QStringLiteral("Lab_Get_Microbiology"), {QStringLiteral("4"), QStringLiteral("C")})->RecordCount(), 0);
}

TEST_F(BacteriologyDataTest, ASavedReportReadsBackAsItsHeaderAndItsGridsWithTheHandAddedRowOnItsOwnSide)
{
    auto h = header(QStringLiteral("LAB-2503"));
    ASSERT_EQ(h->RecordCount(), 1);
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("FormType"))), QStringLiteral("1"));
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("Culture"))), QStringLiteral("09"));
    // OXA is ticked S and PEN is ticked R, so the single header row gathers ticks from different
    // rows. The joined text shows that two of the three fields are ticked, not which two.
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("ResultS"))) + TextOf(h->Fields(QStringLiteral("ResultI"))) +
                  TextOf(h->Fields(QStringLiteral("ResultR"))),
              kTick + kTick);
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("FinalReport"))), QStringLiteral("Moderate growth of Staphylococcus aureus."));

    auto a = grid(QStringLiteral("LAB-2503"), "3", "A");
    EXPECT_EQ(cells(a, 1), (QStringList{"OXA", "PEN"}));
    EXPECT_EQ(cells(a, 6), (QStringList{kTick, ""}));
    EXPECT_EQ(cells(a, 8), (QStringList{"", kTick}));
    // Linezolid was added to grid 3, the left grid of group B: it follows the saved list there.
    EXPECT_EQ(cells(grid(QStringLiteral("LAB-2503"), "3", "B"), 0), (QStringList{"3B01", "00LZD"}));
    EXPECT_EQ(cells(grid(QStringLiteral("LAB-2503"), "4", "B"), 0), QStringList{});
    EXPECT_EQ(grid(QStringLiteral("LAB-2503"), "3", "C")->RecordCount(), 0);

    EXPECT_EQ(header(QStringLiteral("LAB-2501"))->RecordCount(), 0) << "no saved report, no header row";
    EXPECT_EQ(header(QStringLiteral("LAB-2502"))->RecordCount(), 1);
}

TEST_F(BacteriologyDataTest, ASaveAfterTheDeleteReplacesTheWholeReport)
{
    cn().BeginTrans();
    // The number is passed with a trailing space; the count of 1 further down holds only if the
    // old rows are found all the same.
    cn().CallProcedure(QStringLiteral("Lab_Delete_ResultMicrobiology"), {QStringLiteral("LAB-2503 ")});
    // Arguments go by position: eight here and thirteen from the loop, 21 in all. Each filler
    // carries its one-based place, so v21 read back as Others shows that nothing was shifted.
    VariantList row{QStringLiteral("LAB-2503"), QStringLiteral("3B02"), QStringLiteral("110"), QStringLiteral("it's E. coli"),
                    QString(), kTick, QString(), QStringLiteral("1")};
    for (int i = 9; i <= 21; ++i)
        row.push_back(QStringLiteral("v%1").arg(i));
    cn().CallProcedure(QStringLiteral("LAB_Save_ResultMicrobiology"), row);
    cn().CommitTrans();

    EXPECT_EQ(count(QStringLiteral("tbLABResultMicrobiology"), QStringLiteral("LAB-2503")), 1);
    auto h = header(QStringLiteral("LAB-2503"));
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("Isolate"))), QStringLiteral("it's E. coli"));
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("Culture"))), QStringLiteral("110"));
    EXPECT_EQ(TextOf(h->Fields(QStringLiteral("Others"))), QStringLiteral("v21"));
    // One row comes back for group B, the new 3B02 ticked I: the old 3B01 and the hand-added 00LZD
    // are both gone.
    EXPECT_EQ(cells(grid(QStringLiteral("LAB-2503"), "3", "B"), 7), QStringList{kTick});
    EXPECT_EQ(count(QStringLiteral("tbLABResultMicrobiology"), QStringLiteral("LAB-2502")), 3) << "another request's rows stay";
}

} // namespace
