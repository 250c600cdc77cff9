// The normal-range window end to end in each of its twelve layouts: what the host's index shows,
// the results typed, saved (trimmed, every other column empty), shown again in the saved layout
// whatever the host's index, and printed with the layout's normal ranges.
#include "NormalRangeFixture.h"

#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"

#include <QComboBox>
#include <QLineEdit>

using namespace normalrange::test;
using namespace qm::forms;

namespace {

// The result columns that the layouts share. The test goes through all of them for each layout, so
// a value written to a column the layout does not own is found as well.
const QStringList kColumns = {"Patient", "Control",  "Activity", "INR", "Report", "Direct", "Indirect", "Bleeding",
                              "Clotting", "TUptake", "T3",       "T4",  "FTI",    "PBI",    "TSH",      "FT4",
                              "LH",       "FSH",     "Prolactin", "TotalPSA", "FreePSA"};

// One typed result, followed from its box to its column.
struct Entry {
    // The object name of a text box or of one of the two combo boxes; typing and reading back both
    // look it up by this name.
    const char* control;
    const char* typed;
    // Several layouts share a column: txtResult_23 of layout 4 and txtResult_24 of layout 5 both
    // save to Patient, and only FormType tells the rows apart.
    const char* column;
    // The typed text without its outer blanks, so "13.2 " becomes "13.2". The same text is
    // expected in the row, on the report and in the box when the window is opened again.
    const char* saved;
};

// What one layout is given and what it must save and print.
struct Case {
    // Serves both as the index passed when opening and as the number expected in FormType.
    int layout;
    std::vector<Entry> entries;
    // The start of the printed file's name. Layouts 3 to 6 share NormalRange and 7 to 11 share
    // NormalRangePanel, so the name alone does not show which layout was printed.
    const char* report;
    const char* title;
    QStringList printed;    // besides the typed results
    QStringList notPrinted; // the ranges of the layouts sharing the report
};

const Case kCases[] = {
    {0,
     {{"txtResult_0", "  Normal clotting profile  ", "Report", "Normal clotting profile"},
      {"txtResult_1", "13.2 ", "Patient", "13.2"},
      {"txtResult_2", " 12.5", "Control", "12.5"},
      {"txtResult_3", "95%", "Activity", "95%"},
      {"txtResult_4", "1.02", "INR", "1.02"}},
     "ProthrombinTime", "Prothrombin Time",
     {"12 - 14 seconds", "10 - 14 seconds (verify)", "70 - 120%", "< 1.2"}, {}},
    {1,
     {{"txtResult_14", "Okafor, Grace", "Patient", "Okafor, Grace"},
      {"cboDirect", "POSITIVE ", "Direct", "POSITIVE"},
      {"cboIndirect", "weakly reactive", "Indirect", "weakly reactive"}},
     "CoombsTest", "Coomb's Test", {"DIRECT COOMB'S TEST POSITIVE NEGATIVE", "INDIRECT COOMB'S TEST weakly reactive NEGATIVE"}, {}},
    {2,
     {{"txtResult_18", "3 min 15 sec", "Bleeding", "3 min 15 sec"}, {"txtResult_19", "8 min", "Clotting", "8 min"}},
     "BleedingClottingTime", "Bleeding and Clotting Time", {"7-15 min (Lee-White Method)"}, {}},
    {3, {{"txtResult_21", "310 mg/dl", "Patient", "310 mg/dl"}}, "NormalRange", "Normal Range", {},
     {"3% - 6%", "0 - 31.3 U/ml", "0.00 - 15.00 ng/ml"}},
    {4, {{"txtResult_23", "1.5%", "Patient", "1.5%"}}, "NormalRange", "Normal Range", {"3% - 6%"},
     {"0 - 31.3 U/ml", "0.00 - 15.00 ng/ml"}},
    {5, {{"txtResult_24", "18.2", "Patient", "18.2"}}, "NormalRange", "Normal Range", {"0 - 31.3 U/ml"},
     {"3% - 6%", "0.00 - 15.00 ng/ml"}},
    {6, {{"txtResult_12", "2.4", "Patient", "2.4"}}, "NormalRange", "Normal Range", {"0.00 - 15.00 ng/ml"},
     {"3% - 6%", "0 - 31.3 U/ml"}},
    {7, {{"txtResult_10", "1,250", "Patient", "1,250"}}, "NormalRangePanel", "Normal Range",
     {"NORMAL VALUES", "0 - 1 weeks 0 - 50 mIU/ml", "2nd trimester 3,000 - 50,000 mIU/ml", "3rd trimester 1,000 - 50,000 mIU/ml"},
     {"0.72 - 1.24 units", "0.00 - 4.00 ng/ml"}},
    {8,
     {{"txtResult_11", "0.98", "TUptake", "0.98"},
      {"txtResult_13", "1.4", "T3", "1.4"},
      {"txtResult_20", "7.1", "T4", "7.1"},
      {"txtResult_25", "8.2", "FTI", "8.2"},
      {"txtResult_27", "5.5", "PBI", "5.5"},
      {"txtResult_29", "2.3", "TSH", "2.3"},
      {"txtResult_31", "1.2", "FT4", "1.2"}},
     "NormalRangePanel", "Normal Range",
     {"T-Uptake 0.98 0.72 - 1.24 units", "0.8 - 2.0 ng/ml", "4.66 - 9.32 ug/dl", "5.0 - 12.0 ug/dl", "4.0 - 8.0 ug/dl",
      "TSH 2.3 0.25 - 5.0 uIU/ml", "0.71 - 1.85 ng/dl"},
     {"NORMAL VALUES", "0.00 - 4.00 ng/ml"}},
    {9,
     {{"txtResult_38", "6.1", "LH", "6.1"}, {"txtResult_37", "4.4", "FSH", "4.4"}, {"txtResult_36", "12.0", "Prolactin", "12.0"}},
     "NormalRangePanel", "Normal Range",
     {"Male: 2 - 12 mIU/ml", "Mid-Cycle Peak: 24 - 105 mIU/ml", "Post Menopausal: 20 - 138 mIU/ml",
      "Female: 1.39 - 24.20 ng/ml"},
     {"0.72 - 1.24 units"}},
    {10,
     {{"txtResult_32", "2.81", "TotalPSA", "2.81"}, {"txtResult_34", "0.52", "FreePSA", "0.52"}},
     "NormalRangePanel", "Normal Range", {"TOTAL PSA 2.81 0.00 - 4.00 ng/ml", "FREE PSA 0.52 0.000 - 0.934 ng/ml"},
     {"NORMAL VALUES"}},
    {11, {{"txtResult_39", "145.2", "Patient", "145.2"}}, "NormalRangePanel", "Normal Range",
     {"ADULT MALES (18-30 YRS.): 18.7 - 323.0 ng/ml", "ADULT FEMALES (POSTMENOPAUSAL): 14.0 - 233.1 ng/ml"},
     {"0.00 - 4.00 ng/ml"}},
};

const QString kRequest = QStringLiteral("LAB-1712");

// Adds the check of the sample controls, which depend on the host's index and not on the saved
// layout.
class LayoutsTest : public WindowTest {
protected:
    // Treats the eight sample controls as one group that is shown or hidden together. A mixture,
    // say five visible, fails the running test here and is returned as not shown.
    bool sampleFieldsShown()
    {
        int visible = 0;
        const char* names[] = {"lblLabels_30", "lblLabels_31", "lblLabels_9",   "txtAccNum",
                               "dtSubmitted",  "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"};
        for (const char* n : names)
            visible += shown(QLatin1String(n)) ? 1 : 0;
        EXPECT_TRUE(visible == 0 || visible == 8) << visible;
        return visible == 8;
    }
};

} // namespace

// Takes each layout through a full round: open as new, type, save, read the row, read the report,
// then open again under a different index.
TEST_F(LayoutsTest, EachLayoutIsTypedSavedShownAgainAndPrintedWithItsRanges)
{
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.layout);
        // Without a saved row the host's index decides the layout; a row left by the previous case
        // would override it.
        forget(kRequest);
        open(QStringLiteral("frmNormalRange"), kRequest, std::int16_t(k.layout));
        EXPECT_EQ(visibleLayouts(), QList<int>{k.layout});
        const bool sampleFields = sampleFieldsShown();
        // Only layouts 0 and 3 ask for the sample data when the host opens them.
        EXPECT_EQ(sampleFields, k.layout == 0 || k.layout == 3);
        if (sampleFields)
            ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtAccNum"), QStringLiteral(" S26-1712")));
        for (const Entry& e : k.entries)
            ASSERT_TRUE(ScriptedUser::type(*window, QLatin1String(e.control), QLatin1String(e.typed))) << e.control;
        saveBy(QStringLiteral("cmdSave"));

        const QMap<QString, QString> row = savedRow(QStringLiteral("tbLabResultNormalRange"), kRequest);
        // Stops here if no row was saved, since an empty map would let the checks for empty
        // columns pass.
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value("FormType"), QString::number(k.layout));
        // The expected text stays empty unless an entry names the column. For layout 4 that means
        // "1.5%" in Patient and nothing in the other columns.
        for (const QString& col : kColumns) {
            QString expected;
            for (const Entry& e : k.entries)
                if (col == QLatin1String(e.column))
                    expected = QLatin1String(e.saved);
            EXPECT_EQ(row.value(col), expected) << col.toStdString();
        }
        // The logbook takes the sample number as typed; the layouts without the box send none.
        EXPECT_EQ(column(QStringLiteral("SELECT isnull(AccessionNum, 'Null') FROM tbLabLogbook WHERE RequestNum = ?"), {kRequest}),
                  QStringList{sampleFields ? QStringLiteral(" S26-1712") : QString()});
        // A plain Save outside verify mode must not verify.
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kRequest), 0);

        EXPECT_EQ(previewTitle, QLatin1String(k.title));
        ASSERT_EQ(printedFiles().size(), 1);
        EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String(k.report))) << printedFiles()[0].toStdString();
        const QString text = printedLine();
        for (const Entry& e : k.entries)
            EXPECT_TRUE(text.contains(QLatin1String(e.saved))) << e.saved;
        for (const QString& p : k.printed)
            EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
        // The layouts on one report are told apart by their ranges: layout 4 must print "3% - 6%"
        // but not "0 - 31.3 U/ml", which belongs to layout 5.
        for (const QString& p : k.notPrinted)
            EXPECT_FALSE(text.contains(p)) << p.toStdString();

        // Opened again with another index, the saved layout comes back with what was saved.
        const int other = (k.layout + 5) % 12;
        // Adding 5 modulo 12 never gives the same layout: 8 becomes 1, 10 becomes 3. The window
        // therefore has to take the layout from the row and not from this argument.
        open(QStringLiteral("frmNormalRange"), kRequest, std::int16_t(other));
        EXPECT_EQ(visibleLayouts(), QList<int>{k.layout});
        // Loading also writes the saved layout back to the host's context, replacing the index
        // just passed.
        EXPECT_EQ(ctx().intResultIndex, k.layout);
        // Layout 7 is opened with index 0 and layout 10 with index 3, so the sample fields appear
        // beside layouts that do not show them on their own. Layout 0 is opened with 5 and loses
        // them.
        EXPECT_EQ(sampleFieldsShown(), other == 0 || other == 3); // they follow the host's index
        for (const Entry& e : k.entries)
            EXPECT_EQ(textOf(e.control), QLatin1String(e.saved)) << e.control;
        // Closes the window before the next case forgets the request and opens another.
        window->Unload();
    }
}

// Covers what a window shows before anything is saved: empty results, design ranges and the
// current time, then which of the ranges can be typed over.
TEST_F(LayoutsTest, ANewRequestShowsTheHostsLayoutEmptyWithItsRangesAndTheClock)
{
    forget(kRequest);
    // One minute of slack on each side, as the pickers are filled at some moment between the two
    // readings of the clock.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    open(QStringLiteral("frmNormalRange"), kRequest, 0);
    const QDateTime after = QDateTime::currentDateTime().addSecs(60);
    EXPECT_EQ(visibleLayouts(), QList<int>{0});
    for (const char* box : {"txtResult_0", "txtResult_1", "txtResult_2", "txtResult_3", "txtResult_4", "txtAccNum"})
        EXPECT_EQ(textOf(box), QString()) << box;
    EXPECT_EQ(textOf("txtResult_5"), "12 - 14 seconds");
    EXPECT_EQ(textOf("txtResult_6"), "10 - 14 seconds (verify)");
    EXPECT_EQ(textOf("txtResult_7"), "70 - 120%");
    EXPECT_EQ(textOf("txtResult_8"), "< 1.2");
    for (const char* p : {"dtReportDate", "dtLRADate", "dtSubmitted", "dtFinishedDate", "dtReportTime", "dtLRATime",
                          "dtSubmittedTime", "dtFinishedTime"}) {
        const QDateTime v = window->Control<QDateTimeEdit>(QLatin1String(p)).dateTime();
        // The control names decide the check: names containing "Time" are compared by time of day,
        // the others by date.
        if (QLatin1String(p).contains(QLatin1String("Time"))) {
            // A time picker holds no date: its time lies between the two moments on the clock's
            // face, also when the test runs over midnight.
            const QDateTime earliest = before.addSecs(-60);
            // Adding a day before the modulo keeps the distance positive across midnight. From
            // 23:58:30 to 00:00:10 secsTo gives -86300, which becomes 100 seconds, and that is
            // compared with the full span from earliest to after.
            const int fromEarliest = (earliest.time().secsTo(v.time()) + 86400) % 86400;
            EXPECT_LE(fromEarliest, earliest.secsTo(after)) << p;
        } else {
            // Both dates are accepted, since midnight may pass while the window opens.
            EXPECT_TRUE(v.date() == before.date() || v.date() == after.date()) << p;
        }
    }
    // The Coombs layout's two ranges are read-only; the others take typing, which is not kept.
    open(QStringLiteral("frmNormalRange"), kRequest, 1);
    EXPECT_TRUE(window->Control<QLineEdit>(QStringLiteral("txtResult_15")).isReadOnly());
    EXPECT_TRUE(window->Control<QLineEdit>(QStringLiteral("txtResult_17")).isReadOnly());
    // The combo boxes offer no choices, so their text has to be typed and they must stay editable.
    EXPECT_EQ(window->Control<QComboBox>(QStringLiteral("cboDirect")).count(), 0);
    EXPECT_TRUE(window->Control<QComboBox>(QStringLiteral("cboDirect")).isEditable());
    // The two windows opened before saved nothing, so the request is still new and index 10
    // decides the layout.
    open(QStringLiteral("frmNormalRange"), kRequest, 10);
    // The box holds its design range, which has to go before another one is typed.
    window->Control<QLineEdit>(QStringLiteral("txtResult_33")).clear();
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_33"), QStringLiteral("0 - 3 ng/ml")));
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_32"), QStringLiteral("1.1")));
    saveBy(QStringLiteral("cmdSave"));
    EXPECT_FALSE(printedLine().contains(QLatin1String("0 - 3 ng/ml")));
    open(QStringLiteral("frmNormalRange"), kRequest, 10);
    // The range comes back as designed while the result beside it was kept: ranges are part of the
    // layout and not of the saved row.
    EXPECT_EQ(textOf("txtResult_33"), "0.00 - 4.00 ng/ml");
    EXPECT_EQ(textOf("txtResult_32"), "1.1");
}

// Checks positions and captions that the round trip above cannot see, since it reads only values
// and printed text.
TEST_F(LayoutsTest, TheThyroidLayoutHasItsRangesLeftOfItsResultsAndSubscriptDigits)
{
    open(QStringLiteral("frmNormalRange"), kRequest, 8);
    // Positions are mapped to the window, so controls inside different containers can be compared.
    const int resultX = window->Control(QStringLiteral("txtResult_11")).mapTo(window.get(), QPoint()).x();
    int rangesLeft = 0;
    for (Label* l : window->findChildren<Label*>()) {
        // Labels of the hidden layouts are children of the same window and would otherwise be
        // counted too.
        if (!l->isVisible())
            continue;
        const int x = l->mapTo(window.get(), QPoint()).x();
        // A range counts when its right edge does not pass the left edge of the result box. One
        // placed to the right of it adds nothing, and the total falls below four.
        if (l->Caption().contains(QLatin1String("ug/dl")) || l->Caption().contains(QLatin1String("units")))
            rangesLeft += x + l->width() <= resultX ? 1 : 0;
    }
    EXPECT_EQ(rangesLeft, 4); // units, and the three ranges in ug/dl
    // Each digit is a label of its own, so its caption is the digit alone.
    for (const auto& [label, digit] : {std::pair{"Label1", "3"}, std::pair{"Label2", "4"}, std::pair{"Label3", "4"}}) {
        Label& l = window->Control<Label>(QLatin1String(label));
        EXPECT_TRUE(l.isVisible()) << label;
        EXPECT_EQ(l.Caption(), QLatin1String(digit));
    }
}

// Opens a request saved as layout 8 with the host's index at 3 and follows the saved layout
// through the loading, the next save and the choice of report.
TEST_F(LayoutsTest, ASavedLayoutReplacesTheHostsForTheSaveAndTheReport)
{
    forget(QStringLiteral("LAB-1708"));
    // FormType is stored as text. Patient is filled although layout 8 has no box for it, and
    // Control is Null, so the row shows how the save treats columns outside its layout.
    exec(QStringLiteral("INSERT INTO tbLabResultNormalRange (RequestNum, Patient, Control, FormType, TSH, SavedDate) "
                        "VALUES ('LAB-1708', 'old patient', NULL, '8', '2.3', '2026-12-27 09:00:00')"));
    open(QStringLiteral("frmNormalRange"), QStringLiteral("LAB-1708"), 3);
    EXPECT_EQ(visibleLayouts(), QList<int>{8});
    // Index 3 asks for the sample fields, and they stay although the results shown are those of
    // layout 8.
    EXPECT_TRUE(sampleFieldsShown());
    EXPECT_EQ(textOf("txtResult_29"), "2.3");
    EXPECT_EQ(textOf("txtResult_2"), QString()); // a Null column shows empty
    // The sample box is visible here, and leaving it empty would bring up the sample-number
    // message.
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtAccNum"), QStringLiteral("S26-1708")));
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_11"), QStringLiteral("1.01")));
    saveBy(QStringLiteral("cmdSave"));
    const QMap<QString, QString> row = savedRow(QStringLiteral("tbLabResultNormalRange"), QStringLiteral("LAB-1708"));
    EXPECT_EQ(row.value("FormType"), "8");
    EXPECT_EQ(row.value("TUptake"), "1.01");
    // Not typed in this test: the value was loaded into its box and written back with the new one.
    EXPECT_EQ(row.value("TSH"), "2.3");
    // The save clears columns that the layout does not own, so the old patient text is gone and
    // not carried along.
    EXPECT_EQ(row.value("Patient"), QString()); // layout 8 has no patient box
    EXPECT_EQ(row.value("Control"), QString());
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("NormalRangePanel")));
    EXPECT_EQ(ctx().intResultIndex, 8);
}

// Something is typed first, so that leaving really discards a value.
TEST_F(LayoutsTest, EscInAResultBoxClosesTheWindowWithoutSaving)
{
    forget(kRequest);
    open(QStringLiteral("frmNormalRange"), kRequest, 0);
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_1"), QStringLiteral("13.2")));
    QWidget& box = window->Control(QStringLiteral("txtResult_1"));
    box.setFocus();
    ScriptedUser::settle();
    // Created after the typing, so the messages checked below are those that came with Esc.
    ScriptedUser user;
    // The key is sent to the box itself and not to the window, so the box has to let Esc take
    // effect from there.
    QTest::keyClick(&box, Qt::Key_Escape);
    ScriptedUser::settle();
    EXPECT_FALSE(window->isVisible());
    // Leaving asks no question, even with an unsaved result.
    EXPECT_TRUE(user.messages().empty());
    EXPECT_EQ(count(QStringLiteral("tbLabResultNormalRange"), kRequest), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kRequest), 0);
}
