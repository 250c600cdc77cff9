// The database-bound pick list on the demo database: the standing entries and those added after
// them, the typed text kept through a load, and nothing run for a procedure that is not a pick
// list's or for a list number that is not one.
#include "MicroscopyFixture.h"

using namespace microscopy::test;

namespace {

class PickListTest : public MicroscopyTest {};

TEST_F(PickListTest, LoadsTheStandingEntriesThenTheAddedOnesKeepingTheText)
{
    combo2002 l;
    l.setEditable(true);
    l.setSelectedText(QStringLiteral("Straw"));
    l.Set_Connection(&cn(), QStringLiteral("LABORATORY"));
    l.Load_List(QStringLiteral("Lab_Load_UrinalysisValues"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(entries(l), QStringList({"Light Yellow", "Yellow", "Dark Yellow", "Amber"}));
    l.Load_List2(QStringLiteral("Lab_Load_UrinalysisValues"), QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_EQ(entries(l), QStringList({"Light Yellow", "Yellow", "Dark Yellow", "Amber", "Reddish"}));
    EXPECT_EQ(l.SelectedText(), "Straw");
    // A list loaded again starts afresh.
    l.Load_List(QStringLiteral("lab_load_fecalysisvalues"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(entries(l), QStringList({"Brown"}));
}

TEST_F(PickListTest, RunsNothingOutsideItsProceduresAndBindsTheListNumber)
{
    const struct {
        const char* procedure;
        const char* number;
    } cases[] = {
        {"Lab_GetResultHcodes", "0"},                 // a procedure, but no pick list's
        {"Lab_Load_UrinalysisValues; DELETE FROM tbLabRequest", "0"},
        {"Lab_Load_UrinalysisValues", "0' OR '1' = '1"}, // a value, never part of the statement
        {"Lab_Load_UrinalysisValues", "99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        combo2002 l;
        l.AddItem(QStringLiteral("kept"));
        l.Set_Connection(&cn(), QStringLiteral("LABORATORY"));
        l.Load_List2(QLatin1String(c.procedure), QStringLiteral("0"), QLatin1String(c.number));
        EXPECT_EQ(entries(l), QStringList({"kept"}));
    }
    EXPECT_GT(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), 0);
}

} // namespace
