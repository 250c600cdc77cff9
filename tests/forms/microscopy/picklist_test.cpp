// The database-bound pick list on the demo database: the standing entries and those added after
// them, the typed text kept through a load, and nothing run for a procedure that is not a pick
// list's or for a list number that is not one; a window's lists bound in index order with their
// list numbers, their design texts cleared unless the exam code is "106".
#include "MicroscopyFixture.h"

#include "forms/common/PickLists.h"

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

// A window with three pick lists, xCbo(0) to xCbo(2), each with a design text.
class ThreeLists : public Form {
protected:
    void SetupUi() override
    {
        for (int i = 0; i < 3; ++i) {
            auto* l = new combo2002(this);
            l->setObjectName(QStringLiteral("xCbo_%1").arg(i));
            l->setEditable(true);
            l->setSelectedText(QStringLiteral("design %1").arg(i));
        }
    }
};

TEST_F(PickListTest, AWindowsListsAreBoundInIndexOrderWithTheirListNumbers)
{
    const struct {
        const char* exam;
        bool clear;
        bool cleared;
    } cases[] = {{"U001", false, false}, {"U001", true, true}, {"106", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exam) + (c.clear ? " clear" : ""));
        modMain::ctx().strExamCode = QLatin1String(c.exam);
        ThreeLists w;
        w.EnsureLoaded();
        // List 1 of the second element too: the numbers as the window maps them.
        Bind_PickLists(w, QStringLiteral("Lab_Load_UrinalysisValues"),
                       {.array = "xCbo", .listNumber = [](int i) { return i == 2 ? 1 : i; }, .clearUnlessExam106 = c.clear});
        const QStringList colors{"Light Yellow", "Yellow", "Dark Yellow", "Amber", "Reddish"};
        const QStringList clarity{"Clear", "Slightly Turbid", "Turbid", "Cloudy"};
        EXPECT_EQ(entries(list(w, 0)), colors);
        EXPECT_EQ(entries(list(w, 1)), clarity);
        EXPECT_EQ(entries(list(w, 2)), clarity);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(list(w, i).HasConnection());
            EXPECT_EQ(list(w, i).SelectedText(), c.cleared ? QString() : QStringLiteral("design %1").arg(i)) << i;
        }
    }
}

} // namespace
