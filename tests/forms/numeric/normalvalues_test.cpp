// Normal values by age group, by reagent and sex, and the instrument road of the numeric-results
// window: the lists filled and chosen, the rows reloaded, the analyser's results with and without
// repeats, an instrument picked and cancelled, and what a save keeps of them.
#include "NumericFixture.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"

using namespace numeric::test;
using W = frmWithNormalValues;
using qm::forms::ComboBox;

namespace {

// Opens requests in the window on a database prepared with normalvalues.sql, changes one control
// and reads the grid cells straight back, so the reload each change causes is what gets tested.
// The instrument tests queue the picker's answer on a ScriptedUser first and clear the check box
// second, because clearing it opens the picker. Tests that save end in saveAndReadBack, whose rows
// show whether the range or result last shown in the grid is also the one stored.
class NormalValuesTest : public NumericTest {
protected:
    // The base set-up has to come first. Tests that loop over cases call this again by hand to get
    // the same starting data for each case.
    void SetUp() override
    {
        NumericTest::SetUp();
        fresh("normalvalues.sql");
    }
    static ComboBox& combo(Form& w, const char* name) { return w.Control<ComboBox>(QLatin1String(name)); }
    // Value 1 means results typed by hand and 0 means results from an instrument. Setting 0 while
    // a picker answer is queued runs the whole choice before setValue returns.
    static qm::forms::CheckBox& manual(Form& w) { return w.Control<qm::forms::CheckBox>(QStringLiteral("chkInstrument")); }
    static QString label(Form& w) { return w.Control<qm::forms::Label>(QStringLiteral("lblInstrumentName")).Caption(); }

    // The picker answers with the instrument `id`, or is closed when `id` is empty.
    static void pickNext(ScriptedUser& user, const QString& id)
    {
        // This only queues the answer, so it must be called before the check box is cleared. The
        // id is captured by value because the handler runs after pickNext has returned.
        user.onModal(QStringLiteral("frmSearchInstrument"), [id](Form& f) {
            auto& g = f.Control<qm::forms::FlexGrid>(QStringLiteral("grdInstrument"));
            // Row 0 holds the headings, so the search starts at 1. An id that no row carries
            // leaves the current row as the picker set it.
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 1) == id)
                    g.setRow(r);
            ScriptedUser::click(f, id.isEmpty() ? QStringLiteral("cmdClose") : QStringLiteral("cmdSelect"));
        });
    }
    // Saves with the window's Save button, the signatories finished; the saved rows come back.
    QStringList saveAndReadBack(W& w, const QString& request)
    {
        // The dialogs open while cmdSave is being handled, so their handlers must be registered
        // before the click.
        ScriptedUser user;
        user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdFinish")); });
        user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) { f.Unload(); });
        // A sample number that the test has already entered is kept, and only an empty box gets
        // S26-0977. The analyser test relies on this, as its results belong to S26-0501 or
        // S26-0502.
        w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(
            w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text().isEmpty() ? QStringLiteral("S26-0977")
                                                                                       : w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text());
        ScriptedUser::click(w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join(QLatin1Char('\n')).toStdString();
        // A good save shows no message, so each one counts as a failure. ADD_FAILURE does not stop
        // the test, and the saved rows are still returned for comparison.
        for (const auto& m : user.messages())
            ADD_FAILURE() << m.prompt.toStdString();
        // Each string is one saved row with its fields separated by bars: 0 the exam name, 1 the
        // first result, 2 its unit, 3 its normal values, 4 the second result, 5 its unit, 6 the
        // Verified mark.
        return savedRows(request);
    }
};

TEST_F(NormalValuesTest, ReagentValuesFollowTheChosenKitAndThePatientsSex)
{
    struct Case {
        const char* request;
        const char* first;    // RG001, chosen when the rows are new
        const char* longCode; // RG0100-EXT: its code is read whole
    };
    // The same kits give different ranges for the two requests: the first kit 3.9-5.8 against
    // 4.1-6.1, the third a bare dash against 3.7-5.4.
    const Case cases[] = {{"LAB-0001", "3.9-5.8", "-"}, {"LAB-0111", "4.1-6.1", "3.7-5.4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // The framework has already run SetUp for the first case, so only later ones rebuild the
        // data. Comparing addresses works because c is a reference into the array, not a copy.
        if (&c != &cases[0]) {
            fresh();
            SetUp();
        }
        W& w = open(QLatin1String(c.request));
        ComboBox& methods = combo(w, "cboMethod");
        EXPECT_FALSE(methods.isHidden());
        ASSERT_EQ(methods.ListCount(), 3);
        EXPECT_EQ(methods.ListIndex(), 0);
        EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QLatin1String(c.first));
        EXPECT_EQ(grid(w).TextMatrix(1, W::colCNValue), QStringLiteral("70 - 110")); // untouched
        // Choosing an entry reloads the row at once; no other call comes between this and the cell
        // checks.
        methods.setListIndex(2);
        EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QLatin1String(c.longCode));
        EXPECT_EQ(grid(w).TextMatrix(1, W::colSUnit), QStringLiteral("mmol/L"));
        // Only the second case goes on to the save, where the chosen kit has a real range to
        // store.
        if (QLatin1String(c.request) != QLatin1String("LAB-0111"))
            continue;
        typeInCell(w, 1, W::colSResult, QStringLiteral("5.0"));
        const QStringList saved = saveAndReadBack(w, QLatin1String(c.request));
        ASSERT_EQ(saved.size(), 1);
        // The stored range must be the third kit's 3.7-5.4 and not the 4.1-6.1 the row opened
        // with. The fields after it are left unchecked.
        EXPECT_TRUE(saved[0].startsWith(QStringLiteral("Fasting Blood Sugar|5.0|mmol/L|") + QLatin1String(c.longCode) + QLatin1Char('|')))
            << saved[0].toStdString();
    }
}

TEST_F(NormalValuesTest, AgeGroupsFillTheListAndEachChoiceReloadsTheRows)
{
    W& w = open(QStringLiteral("LAB-0009")); // creatinine: the form type P selects the adult group
    ComboBox& ages = combo(w, "cboAge");
    EXPECT_FALSE(w.Control<qm::forms::Frame>(QStringLiteral("fraAge")).isHidden());
    ASSERT_EQ(ages.ListCount(), 3);
    EXPECT_EQ(ages.List(0), QStringLiteral("Newborn"));
    EXPECT_EQ(ages.ListIndex(), 2);
    // Ten entries from index 4 cover both sets of values, with the factor last. The sets agree
    // through it: 53 / 88.4 = 0.6 and 115 / 88.4 = 1.3 after rounding.
    EXPECT_EQ(rowOf(w, 1).mid(4, 10), (QStringList{"53 - 115", "umol/L", "53", "115", "", "0.6 - 1.3", "mg/dL", "0.6", "1.3", "88.4"}));
    // Both sets must change together while the units and the factor stay: 27 / 88.4 gives 0.3 and
    // 88 / 88.4 gives 1.0.
    ages.setListIndex(0);
    EXPECT_EQ(rowOf(w, 1).mid(4, 10), (QStringList{"27 - 88", "umol/L", "27", "88", "", "0.3 - 1.0", "mg/dL", "0.3", "1.0", "88.4"}));
    ages.setListIndex(1);
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QStringLiteral("27 - 62"));
    // The result is typed after the last choice of a group, so the save must pair 50 with the
    // range 27 - 62 shown at that moment.
    typeInCell(w, 1, W::colSResult, QStringLiteral("50"));
    const QStringList saved = saveAndReadBack(w, QStringLiteral("LAB-0009"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith(QStringLiteral("Creatinine|50|umol/L|27 - 62|"))) << saved[0].toStdString();
}

TEST_F(NormalValuesTest, RowsSelectingDifferentAgeGroupsTakeTheLastRowsGroup)
{
    W& w = open(QStringLiteral("LAB-0140")); // creatinine selects the adults, urea after it the newborns
    ComboBox& ages = combo(w, "cboAge");
    ASSERT_EQ(ages.ListCount(), 3);
    // The window has one age list for all its rows, so the last selection wins. Creatinine
    // therefore shows the newborn range 27 - 88 here and not the adult 53 - 115 it asked for
    // itself.
    EXPECT_EQ(ages.ListIndex(), 0);
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QStringLiteral("27 - 88"));
    EXPECT_EQ(grid(w).TextMatrix(2, W::colSNValue), QStringLiteral("0.8 - 5.4"));
    EXPECT_EQ(grid(w).TextMatrix(2, W::colCNValue), QStringLiteral("5 - 32"));
    // A group the urea has no values for keeps its row as it was.
    ages.setListIndex(1);
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QStringLiteral("27 - 62"));
    EXPECT_EQ(grid(w).TextMatrix(2, W::colSNValue), QStringLiteral("0.8 - 5.4"));
}

TEST_F(NormalValuesTest, AnExamWithoutAgeOrReagentFormatKeepsItsOwnValues)
{
    W& w = open(QStringLiteral("LAB-0102"));
    EXPECT_TRUE(w.Control<qm::forms::Frame>(QStringLiteral("fraAge")).isHidden());
    EXPECT_TRUE(combo(w, "cboMethod").isHidden());
    // The list must be empty as well as hidden, so no group is left selected that could change the
    // rows.
    EXPECT_EQ(combo(w, "cboAge").ListCount(), 0);
    // Rows 1 and 4 are the first and last tests of this exam.
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QStringLiteral("0 - 5.2"));
    EXPECT_EQ(grid(w).TextMatrix(4, W::colSNValue), QStringLiteral("0 - 3.4"));
}

TEST_F(NormalValuesTest, AnalyserResultsOnceAndRepeatedKeepTheirMarkThroughASave)
{
    struct Case {
        const char* sample;
        QStringList messages;
        const char* sResult;
        const char* cResult;
    };
    // An asterisk marks a result the analyser holds more than once, and it stands before both
    // values. The conversion still works on the bare number: 5.40 / 97.30 and 8.10 / 145.95 both
    // come to about 0.0555.
    const Case cases[] = {{"S26-0501", {}, "5.40", "97.30"},
                          {"S26-0502", {"The particular exam has 2 results"}, "*8.10", "*145.95"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        if (&c != &cases[0]) {
            fresh();
            SetUp();
        }
        W& w = open(QStringLiteral("LAB-0111"));
        // The sample number must be in the box before the instrument is picked, since it decides
        // which analyser results are fetched.
        w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QLatin1String(c.sample));
        ScriptedUser user;
        pickNext(user, QStringLiteral("INS01"));
        manual(w).setValue(0);
        EXPECT_TRUE(user.failures().isEmpty());
        QStringList shown;
        for (const auto& m : user.messages())
            shown << m.prompt;
        // Comparing the whole list also catches an extra message, and for the single result any
        // message at all.
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(label(w), QStringLiteral("VITROS 250"));
        // One heading row and one test: a repeated result does not add a row of its own.
        ASSERT_EQ(grid(w).Rows(), 2);
        // The grid indents the test name by two spaces, whereas the saved rows start with the bare
        // name.
        EXPECT_EQ(grid(w).TextMatrix(1, W::colExamName), QStringLiteral("  Fasting Blood Sugar"));
        EXPECT_EQ(grid(w).TextMatrix(1, W::colSResult), QLatin1String(c.sResult));
        EXPECT_EQ(grid(w).TextMatrix(1, W::colCResult), QLatin1String(c.cResult));
        const QStringList saved = saveAndReadBack(w, QStringLiteral("LAB-0111"));
        ASSERT_EQ(saved.size(), 1);
        // Fields 1 and 4 are the two results, and the asterisk must have been stored with both.
        EXPECT_EQ(saved[0].section(QLatin1Char('|'), 1, 1), QLatin1String(c.sResult));
        EXPECT_EQ(saved[0].section(QLatin1Char('|'), 4, 4), QLatin1String(c.cResult));
    }
}

TEST_F(NormalValuesTest, ATestWithoutAnAnalyserValueAndASampleWithNone)
{
    W& w = open(QStringLiteral("LAB-0102"));
    w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0501"));
    {
        // This user ends with the block, so the count of one message here is kept apart from the
        // count at the end of the test.
        ScriptedUser user;
        pickNext(user, QStringLiteral("INS01"));
        manual(w).setValue(0);
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, QStringLiteral("No result from machine for LDL Cholesterol!"));
    }
    // A test the analyser has no value for keeps its row with an empty result: the heading and
    // four tests make 5.
    ASSERT_EQ(grid(w).Rows(), 5);
    EXPECT_EQ(grid(w).TextMatrix(3, W::colSResult), QStringLiteral("1.20")); // HDL: 1.2 / 0.0259
    EXPECT_EQ(grid(w).TextMatrix(4, W::colSResult), QString());
    // Back to manual and the analyser again for a sample it holds nothing for.
    ScriptedUser user;
    manual(w).setValue(1);
    // Nothing saved for this request: no analyser value may stay behind in the manual rows.
    for (int r = 1; r < grid(w).Rows(); ++r)
        EXPECT_EQ(grid(w).TextMatrix(r, W::colSResult), QString()) << r;
    w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0999"));
    pickNext(user, QStringLiteral("INS01"));
    manual(w).setValue(0);
    // The same user was present when the window went back to manual, so a count of one also shows
    // that this step gave no message.
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, QStringLiteral("No result from machine!"));
    // Without any analyser result the rows still carry the exam's own normal values.
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QStringLiteral("0 - 5.2"));
}

TEST_F(NormalValuesTest, AnotherInstrumentsValuesAndAPickerClosedWithoutAChoice)
{
    W& w = open(QStringLiteral("LAB-0101"));
    const QStringList before = rowOf(w, 1);
    {
        ScriptedUser user;
        pickNext(user, QString());
        manual(w).setValue(0);
        EXPECT_TRUE(user.failures().isEmpty());
    }
    // Closing the picker does not tick the box again: it stays at 0 with no instrument named and
    // the row untouched.
    EXPECT_EQ(manual(w).Value(), 0);
    EXPECT_TRUE(w.Control<qm::forms::Label>(QStringLiteral("lblInstrumentName")).isHidden());
    EXPECT_EQ(rowOf(w, 1), before);
    {
        ScriptedUser user;
        // The box is still at 0 after the closed picker, so it has to go to 1 before clearing it
        // is a change again.
        manual(w).setValue(1); // back to manual: the grid refilled
        pickNext(user, QStringLiteral("INS02"));
        manual(w).setValue(0);
        EXPECT_TRUE(user.failures().isEmpty());
    }
    EXPECT_EQ(label(w), QStringLiteral("URISCAN 10"));
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSResult), QStringLiteral("5.60")); // the saved rows again
    // The saved header names the instrument: its values come in, the results empty.
    cn().Execute(QStringLiteral("UPDATE tbLabResultHeader SET InstrumentID = 'INS02' WHERE RequestNum = 'LAB-0101'"));
    // The header was changed behind the open window, so the grid has to be filled again to take up
    // the instrument named there.
    w.Fill_Results();
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSNValue), QStringLiteral("0 - 5.0"));
    EXPECT_EQ(grid(w).TextMatrix(1, W::colSResult), QString());
    EXPECT_EQ(grid(w).TextMatrix(3, W::colSUnit), QString()); // Null unit: empty
    EXPECT_EQ(grid(w).TextMatrix(2, W::colSNValue), QStringLiteral("0 - 1.7")); // the test's own
}

} // namespace
