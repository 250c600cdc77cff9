// The numeric-results window as it opens: the grid's layout, the rows of a saved result or of
// the exam's tests, the recorded reagent, the pickers by the host's modes, the headings.
#include "NumericFixture.h"

using namespace numeric::test;
using W = frmWithNormalValues;
using qm::rt::Date;

namespace {

// Adds nothing to NumericTest; the separate name groups these cases. SetUp builds a new database
// for each TEST_F, but the rounds of a loop inside one test share that database and the request
// context.
class LoadingTest : public NumericTest {};

TEST_F(LoadingTest, TheGridIsLaidOutWithItsHeadingsAndThePrintMarkColumn)
{
    W& w = open(QStringLiteral("LAB-0102"));
    grdEntry& g = grid(w);
    EXPECT_EQ(g.Cols(), 16);
    EXPECT_EQ(g.FixedCols(), 2);
    // rowOf stops at colFormType by default, which is column 14, so these fifteen headings leave
    // out column 15, where F5 puts its "Y". That one is read separately below and has no heading.
    EXPECT_EQ(rowOf(w, 0), QStringList({"RequestNum", "ExamID", "  Exam", "Result", "Normal Value", "Unit", "Min Value",
                                        "Max Value", "Result", "Normal Value", "Unit", "Min Value", "Max Value",
                                        "Factor", "FType"}));
    EXPECT_EQ(g.TextMatrix(0, 15), "");
    // Width 0 hides a column while its text stays readable: the request number, the exam ID and
    // both sets of limits are there for the code, not for the user.
    const std::pair<int, int> widths[] = {{0, 0}, {1, 0}, {2, 2600}, {3, 2000}, {4, 1500}, {5, 1000}, {6, 0},
                                          {7, 0}, {8, 2000}, {9, 1500}, {10, 1000}, {11, 0}, {12, 0}};
    for (const auto& [c, twips] : widths)
        EXPECT_NEAR(g.ColWidth(c), twips, 15) << c; // whole pixels
    EXPECT_EQ(w.Control<qm::forms::Label>(QStringLiteral("Label1"), 1).Caption(), "SI");
    EXPECT_EQ(w.Control<qm::forms::Label>(QStringLiteral("Label1"), 0).Caption(), "CONVERSION");
    // A child of a hidden window also reports itself invisible, so these three checks mean
    // something only because open() has already shown the window.
    EXPECT_FALSE(w.Control(QStringLiteral("fraAge")).isVisible());
    EXPECT_FALSE(w.Control(QStringLiteral("dtLRADate")).isVisible());
    EXPECT_FALSE(w.Control(QStringLiteral("cboReagent")).isVisible());
    EXPECT_EQ(w.Width(), 11595);
    EXPECT_EQ(w.Height(), 5685);
}

TEST_F(LoadingTest, RowsComeFromTheSavedResultOrTheExamsTests)
{
    struct Case {
        const char* request;
        QList<QStringList> rows; // columns 0 to 14
        const char* method;
    };
    // In the filled rows the second set is the first divided by the factor: 5.60 / 0.0259 =
    // 216.22, and for creatinine's limits 53 / 88.4 = 0.6 after rounding. A changed factor in the
    // fixture data has to keep these figures in step.
    const Case cases[] = {
        {"LAB-0101", // saved: three rows in their order, with their results
         {{"LAB-0101", "CHOL", "  Total Cholesterol", "5.60", "0 - 5.2", "mmol/L", "0", "5.2", "216.22", "0 - 200",
           "mg/dL", "0", "200", "0.0259", "P"},
          {"LAB-0101", "TRIG", "  Triglycerides", "1.20", "0 - 1.7", "mmol/L", "0", "1.7", "106.19", "0 - 150", "mg/dL",
           "0", "150", "0.0113", "P"},
          {"LAB-0101", "HDL", "  HDL Cholesterol", "1.30", "1.04 - 1.55", "mmol/L", "1.04", "1.55", "50.19", "40 - 60",
           "mg/dL", "40", "60", "0.0259", "P"}},
         "Enzymatic"},
        {"LAB-0105", // nothing saved: the exam's one test, no results
         {{"LAB-0105", "CH002", "  Creatinine", "", "53 - 115", "umol/L", "53", "115", "", "0.6 - 1.3", "mg/dL",
           "0.6", "1.3", "88.4", "P"}},
         ""},
        {"LAB-0003", // an exam without tests: the one empty row
         {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        W& w = open(QLatin1String(c.request));
        // Row 0 holds the headings, hence the 1 added; even the exam without tests gives two rows.
        // A wrong count ends the whole test here, before the loop could read rows that do not
        // exist.
        ASSERT_EQ(grid(w).Rows(), c.rows.size() + 1);
        for (int r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(rowOf(w, r + 1), c.rows[r]) << r + 1;
        EXPECT_EQ(grid(w).Cols(), 16);
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("TxtMethod")).Text(), QLatin1String(c.method));
        // Without this, the next open() would load another request into the shared context and
        // build its window while the old one still existed.
        window.reset();
    }
}

TEST_F(LoadingTest, TheNewRowsOfALipidProfileAreTheFourTestsInOrder)
{
    W& w = open(QStringLiteral("LAB-0102"));
    ASSERT_EQ(grid(w).Rows(), 5);
    QStringList names;
    for (int r = 1; r < 5; ++r)
        names << grid(w).TextMatrix(r, W::colExamName);
    // Tests in keys_test.cpp address these rows by number, such as 2 for triglycerides and 4 for
    // LDL, so a new order would break them too.
    EXPECT_EQ(names, QStringList({"  Total Cholesterol", "  Triglycerides", "  HDL Cholesterol", "  LDL Cholesterol"}));
}

TEST_F(LoadingTest, TheReagentAlreadyPostedIsShownAndLocked)
{
    struct Case {
        const char* request;
        const char* reagent;
        bool enabled;
    };
    // The first two requests have a reagent posted, so its name shows and the combo is disabled;
    // LAB-0102 has none, so it stays empty and open to choice.
    for (const Case& c : {Case{"LAB-0103", "Glucose oxidase kit", false}, Case{"LAB-0101", "Cholesterol CHOD-PAP kit", false},
                          Case{"LAB-0102", "", true}}) {
        SCOPED_TRACE(c.request);
        W& w = open(QLatin1String(c.request));
        auto& combo = w.Control<qm::forms::ComboBox>(QStringLiteral("cboReagent"));
        EXPECT_EQ(combo.Text(), QLatin1String(c.reagent));
        EXPECT_EQ(combo.isEnabled(), c.enabled);
        // Filled again, as the analyser road does: the same outcome.
        w.Fill_Results();
        EXPECT_EQ(combo.Text(), QLatin1String(c.reagent));
        window.reset();
    }
}

TEST_F(LoadingTest, ThePickersShowTheSavedTimesInEditOrVerifyModeAndTheServersOtherwise)
{
    // Each saved moment is split over two pickers, one compared by its date and the other by its
    // time. The values must match what the fixture data holds for LAB-0101.
    const Date submitted = Date::fromParts(2026, 12, 27, 7, 55, 0);
    const Date finished = Date::fromParts(2026, 12, 27, 10, 15, 0);
    struct Case {
        bool edit, verify;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(c.edit ? "edit" : c.verify ? "verify" : "neither");
        // Both flags are written in every round, before the window exists, so that edit mode from
        // the first case cannot carry over into the second.
        ctx().blnEditMode = c.edit;
        ctx().blnVerifyMode = c.verify;
        W& w = open(QStringLiteral("LAB-0101"));
        const auto value = [&](const char* picker) { return w.Control<qm::forms::DTPicker>(QLatin1String(picker)).Value(); };
        if (c.edit || c.verify) {
            EXPECT_EQ(value("dtSubmitted").datePart(), submitted.datePart());
            EXPECT_EQ(value("dtSubmittedTime").timePart(), submitted.timePart());
            EXPECT_EQ(value("dtFinishedDate").datePart(), finished.datePart());
            EXPECT_EQ(value("dtFinishedTime").timePart(), finished.timePart());
            EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-0211");
            EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("txtRemarks")).Text(), "Fasting 12 hours.");
        } else {
            // The clock can move on between filling the window and this call, so only the dates
            // are compared.
            const Date now = modMain::Get_ServerDate();
            EXPECT_EQ(value("dtSubmitted").datePart(), now.datePart());
            EXPECT_EQ(value("dtLRADate").datePart(), now.datePart());
            // LAB-0101 does have a saved sample number and remarks, as the other branch shows;
            // outside edit and verify mode they are left blank.
            EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text(), "");
            EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("txtRemarks")).Text(), "");
        }
        window.reset();
    }
}

TEST_F(LoadingTest, LayoutIndex160HeadsTheFirstSetConventionalAndOnlyColumn3TakesResults)
{
    ctx().intResultIndex = 160;
    W& w = open(QStringLiteral("LAB-0102"));
    EXPECT_EQ(w.Control<qm::forms::Label>(QStringLiteral("Label1"), 1).Caption(), "CONVENTIONAL");
    EXPECT_EQ(w.Control<qm::forms::Label>(QStringLiteral("Label1"), 0).Caption(), "");
    // typeInCell first fills the empty sample number, so no prompt interrupts the typing. The
    // request has no saved result and column 8 starts empty, so finding it empty afterwards shows
    // that the 9 was not accepted.
    typeInCell(w, 1, W::colCResult, QStringLiteral("9"));
    EXPECT_EQ(grid(w).TextMatrix(1, W::colCResult), "");
}

TEST_F(LoadingTest, TheDispatchOpensTheWindowForTheNumericFormatCodes)
{
    ScriptedUser user;
    QStringList seen;
    // The handler has to be registered before Show_ResultEntry, which does not return until the
    // modal window closes; the click on cmdExam is what closes it.
    user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
        seen << grid(f).TextMatrix(1, W::colExamName);
        ScriptedUser::click(f, QStringLiteral("cmdExam"));
    });
    entry->Show_ResultEntry(QStringLiteral("LAB-0001"), 4);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    // Comparing the whole list also proves that the window opened exactly once: no opening would
    // leave it empty, and a second would add another name.
    EXPECT_EQ(seen, QStringList({"  Fasting Blood Sugar"}));
    EXPECT_EQ(count(QStringLiteral("tbLabResultNormalValues"), QStringLiteral("LAB-0001")), 0); // Exit saves nothing
}

} // namespace
