// A fecalysis request's road: the ten pick lists bound and cleared, five of them and the amoeba box
// out of sight but loaded and saved, the exam's reagent shown and never posted, a save of every
// field with its logbook row, the re-open showing each as typed with the request's finished moment
// and method, the verifier left to the signatories dialog, the report's text, a failing statement
// leaving nothing of the save, Enter and the entry-time reminders, and what the boxes do with bad
// input.
#include "MicroscopyFixture.h"

#include "forms/microscopy/frmFecalysis.h"
#include "platform/family/ctlGrid.h"
#include "platform/forms/ComboBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace microscopy::test;

namespace {

using qm::forms::RichTextBox;

// The hidden findings: the five lists of the caption-less frame and the amoeba box.
const int kHiddenLists[] = {2, 3, 4, 8, 9};
// Index within the txtOther boxes. In the saved row the ten lists fill columns 1 to 10 and the
// boxes follow, so box k is column 11 + k and the amoeba box is column 13.
const int kAmoeba = 2;

// Adds to the microscopy fixture the helpers that reach this window's controls and its rows. The
// tests reuse the same requests: LAB-1950 is saved in one test and expected to be unsaved at the
// start of others, so each test relies on beginning from the same data.
class FecalysisTest : public MicroscopyTest {
protected:
    // The work runs against the open window. A test that names no button either only looks at the
    // window or clicks inside its work, which it needs when the state after the click has to be
    // read while the window is still there.
    Run fecalysis(const QString& request, const std::function<void(frmFecalysis&)>& work,
                  const QString& button = QString())
    {
        return roadOf<frmFecalysis>(QStringLiteral("frmFecalysis"), request, work, button);
    }
    static TextBox& other(Form& w, int k) { return w.Control<TextBox>(QStringLiteral("txtOther"), k); }
    static qm::forms::ComboBox& reagent(Form& w) { return w.Control<qm::forms::ComboBox>(QStringLiteral("cboReagent")); }
    static DTPicker& picker(Form& w, const char* name) { return w.Control<DTPicker>(QLatin1String(name)); }
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // hang on the window being on screen, and a control inside a hidden frame counts as hidden
    // too. It says nothing about position: a control placed beyond the window's edge still counts
    // as shown.
    static bool shown(Form& w, const char* name) { return w.Control(QLatin1String(name)).isVisibleTo(&w); }

    // Every finding typed, the hidden ones included, with the moments of a first save.
    static const QStringList& typedLists()
    {
        // The order is the contract: entry i goes into list i and is expected back in column i +
        // 1, so "Yellow" is column 1 and "Abundant" column 10. The ten texts all differ, so two
        // findings swapped on the way to the table or back would fail the comparison. There must
        // be an entry for each index below kLists.
        static const QStringList lists{"Yellow", "Watery", "Positive", "Normal", "Negative",
                                       "3-5 /hpf", "10-15 /hpf", "Many", "Ova seen", "Abundant"};
        return lists;
    }
    static const QStringList& typedBoxes()
    {
        // These follow the lists in the saved row, columns 11 to 14. The third is the amoeba box,
        // which the user does not see.
        static const QStringList boxes{"Trichuris trichiura ova", "Entamoeba coli cysts", "Trophozoites seen",
                                       "Charcot-Leyden crystals"};
        return boxes;
    }
    // Fills the window by setting values, not by pressing keys, so the apostrophe in the comments
    // stays an apostrophe; typed at the keyboard it would become a back-quote. The reported moment
    // and the reagent are left as the window opened them.
    static void type(frmFecalysis& w)
    {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1950"));
        for (int i = 0; i < frmFecalysis::kLists; ++i)
            list(w, i).setSelectedText(typedLists()[i]);
        for (int k = 0; k < frmFecalysis::kBoxes; ++k)
            other(w, k).setText(typedBoxes()[k]);
        w.Control<RichTextBox>(QStringLiteral("rtfComments")).setText(QStringLiteral("Patient's second sample."));
        w.Control<TextBox>(QStringLiteral("TxtMethod")).setText(QStringLiteral("Formalin-ether"));
        // Each moment is a pair of pickers, one for the day and one for the time. The three times,
        // 8:40, 8:55 and 9:35, differ so that a moment saved in another's place is noticed when it
        // is read back.
        picker(w, "dtSubmitted").setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 6, 8, 40, 0));
        picker(w, "dtLRADate").setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        picker(w, "dtLRATime").setValue(Date::fromParts(2027, 1, 6, 8, 55, 0));
        picker(w, "dtFinishedDate").setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        picker(w, "dtFinishedTime").setValue(Date::fromParts(2027, 1, 6, 9, 35, 0));
    }
    int stockLines(const QString& request)
    {
        // Stock lines carry the request number with an L in front, so LAB-1950 is looked for as
        // LLAB-1950.
        return qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard WHERE RefNo = ?"),
                                   {QStringLiteral("L") + request}));
    }
    // The exam's kit posted for LAB-1951, as another window would have posted it.
    void postKitFor1951()
    {
        // The doubled L in the reference is intended: it is the prefix plus LAB-1951, the form in
        // which stockLines counts it.
        exec(QStringLiteral(
            "INSERT INTO Inventory..tbInvStockCard (Code1, ReagentRef, RefNo, ItemCode, PostDate, ChargeRef, Quantity, Amount) "
            "VALUES ('CS', 'MRG030', 'LLAB-1951', 'IT-FEC-01', '2026-12-25 00:00:00', 'CHG-26-1951', 1, 4.25)"));
    }
    QString requestFinished(const QString& request)
    {
        // A request not yet finished has a null here and gives an empty string, which the
        // failing-save test relies on. The same value is passed as both day and time, so 9:35 on 6
        // January 2027 reads "01/06/2027 09:35 AM".
        const qm::rt::Variant v = scalar(QStringLiteral("SELECT DateFinished FROM tbLabRequest WHERE RequestNum = ?"), {request});
        return v.isNull() ? QString() : modMain::Format_EntryDate(qm::rt::CDate(v), qm::rt::CDate(v));
    }
};

TEST_F(FecalysisTest, ANewRequestOpensWithEmptyListsTheExamsReagentAndVerifyAndPrintOff)
{
    Run run = fecalysis(QStringLiteral("LAB-1950"), [](frmFecalysis& w) {
        EXPECT_EQ(entries(list(w, 1)), QStringList({"Formed", "Soft", "Watery", "Mucoid"}));
        EXPECT_EQ(entries(list(w, 7)), QStringList({"None", "Few", "Moderate", "Many"}));
        EXPECT_EQ(entries(list(w, 9)), QStringList({"None", "Moderate", "Abundant"}));
        for (int i = 0; i < frmFecalysis::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), QString()) << i;
        for (int k = 0; k < frmFecalysis::kBoxes; ++k)
            EXPECT_EQ(other(w, k).Text(), QString()) << k;
        // Hiding Frame2 takes the lists inside it out of sight with it; the amoeba box and its
        // label are checked by themselves.
        for (const char* hidden : {"Frame2", "txtOther_2", "lblOther_2"})
            EXPECT_FALSE(shown(w, hidden)) << hidden;
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtReportDate", "dtReportTime",
                              "dtFinishedDate", "dtFinishedTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        EXPECT_EQ(picker(w, "dtFinishedTime").Value().toQDateTime().time().second(), 0);
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), QString());
        EXPECT_TRUE(enabled(w, "cmdSave"));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        // The one reagent of the exam offered, nothing chosen; its grid lies out of sight, empty.
        EXPECT_TRUE(shown(w, "cboReagent"));
        EXPECT_TRUE(shown(w, "lblLabels_19"));
        // An ASSERT inside the work returns from the lambda only, and the test body goes on after
        // the run. Here it keeps List(0) from being read when the combo is empty.
        ASSERT_EQ(reagent(w).ListCount(), 1);
        EXPECT_EQ(reagent(w).List(0), "Saline and Lugol's iodine set");
        EXPECT_EQ(reagent(w).Text(), QString());
        const QWidget& frame = w.Control(QStringLiteral("frmReagent"));
        // The reagent frame is out of sight by position, its top at or below the window's height,
        // so its place is compared instead of its visibility.
        EXPECT_GE(frame.y(), w.height());
        EXPECT_FALSE(frame.isEnabled());
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();

    // The other two format codes open the same window; an exam without a reagent shows neither
    // the combo nor its caption.
    for (const char* request : {"LAB-1953", "LAB-0005"}) {
        SCOPED_TRACE(request);
        run = fecalysis(QLatin1String(request), [](frmFecalysis& w) {
            EXPECT_FALSE(shown(w, "cboReagent"));
            EXPECT_FALSE(shown(w, "lblLabels_19"));
        });
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

// Two runs on one request. The first fills and saves, then the tables and the printed report are
// read; the second opens the saved request, compares each control with what was typed, and saves
// again unchanged.
TEST_F(FecalysisTest, AFirstSaveWritesEveryFindingAndTheLogbookRowPrintsAndComesBackAsTyped)
{
    Run first = fecalysis(QStringLiteral("LAB-1950"), [](frmFecalysis& w) {
        type(w);
        // Picking the reagent loads nothing: the grid stays empty and nothing is posted.
        reagent(w).setListIndex(0);
        EXPECT_EQ(reagent(w).Text(), "Saline and Lugol's iodine set");
        EXPECT_EQ(w.Control<qm::family::ctlGrid>(QStringLiteral("grdReagent")).Get_CellText(1, 1), QString());
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(first.failures.isEmpty()) << first.failures.join('\n').toStdString();
    ASSERT_TRUE(first.messages.empty()) << first.messages[0].prompt.toStdString();
    // Saving brings up the signatories dialog once, without a row for the verifier. The same
    // dialog reached through cmdVerify has that row.
    EXPECT_EQ(first.dialogs, 1);
    EXPECT_FALSE(first.verifierRow);
    // Columns 1 to 14 are the ten lists followed by the four boxes, the same order as typedLists()
    // + typedBoxes(), so a single comparison covers all the findings, hidden ones included.
    QList<int> columns;
    for (int n = 1; n <= 14; ++n)
        columns << n;
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1950"), columns), typedLists() + typedBoxes());
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1950"), {20}), QStringList({"Patient's second sample."}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1950")), 1);
    // The logbook's second moment is the finished one; the request keeps it for the re-open.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = 'LAB-1950'"))),
              Date::fromParts(2027, 1, 6, 9, 35, 0));
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1950'"))),
              Date::fromParts(2027, 1, 6, 8, 55, 0));
    EXPECT_EQ(requestFinished(QStringLiteral("LAB-1950")), "01/06/2027 09:35 AM");
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1950")), 0);
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1950")), 0);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // Hidden findings reach the paper when they are filled: "Abundant" comes from list 9 and
    // "Trophozoites seen" from box 2, neither of which the user can see in the window.
    for (const char* text : {"FECALYSIS", "LAB-1950", "S26-1950", "Routine Fecalysis", "Yellow", "Watery", "10-15 /hpf",
                             "Trichuris trichiura ova", "Entamoeba coli cysts", "Charcot-Leyden crystals",
                             "Patient's second sample.", "Occult Blood", "Abundant", "Amoeba", "Trophozoites seen"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    Run again = fecalysis(QStringLiteral("LAB-1950"), [](frmFecalysis& w) {
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-1950");
        for (int i = 0; i < frmFecalysis::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), typedLists()[i]) << i;
        for (int k = 0; k < frmFecalysis::kBoxes; ++k)
            EXPECT_EQ(other(w, k).Text(), typedBoxes()[k]) << k;
        EXPECT_EQ(w.Control<RichTextBox>(QStringLiteral("rtfComments")).Text(), "Patient's second sample.");
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2027, 1, 6, 8, 40, 0));
        EXPECT_EQ(picker(w, "dtLRATime").Value(), Date::fromParts(2027, 1, 6, 8, 55, 0));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2027, 1, 6, 9, 35, 0));
        // The method is the request's, not the one typed at the save.
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Direct wet mount");
        // Verify and Print were off when this request was new; the saved row turns them on.
        EXPECT_TRUE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(again.messages.empty()) << again.messages[0].prompt.toStdString();
    // A later save writes no second logbook row and keeps every finding.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1950")), 1);
    // The second save writes back what the window loaded. A hidden finding left out of the loading
    // would be overwritten here with a blank, and nobody at the window could have seen it go.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1950"), columns), typedLists() + typedBoxes());
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1950")), 0);
}

TEST_F(FecalysisTest, ASavedRequestShowsItsRowAndAVerifyKeepsTheHiddenFindingsAndLeavesTheVerifierToTheDialog)
{
    Run run = fecalysis(QStringLiteral("LAB-1951"), [](frmFecalysis& w) {
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-1951");
        EXPECT_EQ(list(w, 0).SelectedText(), "Brown");
        EXPECT_EQ(list(w, 3).SelectedText(), "Present");
        EXPECT_EQ(list(w, 9).SelectedText(), "Moderate");
        EXPECT_EQ(other(w, kAmoeba).Text(), "E. histolytica trophozoites");
        EXPECT_EQ(other(w, 3).Text(), "Undigested food particles");
        EXPECT_EQ(w.Control<RichTextBox>(QStringLiteral("rtfComments")).Text(),
                  "Repeat on a fresh specimen; patient's third sample.");
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 25, 8, 5, 0));
        EXPECT_EQ(picker(w, "dtLRATime").Value(), Date::fromParts(2026, 12, 25, 8, 30, 0));
        EXPECT_EQ(picker(w, "dtReportTime").Value(), Date::fromParts(2026, 12, 25, 9, 20, 0));
        // Only the day is compared, since the time of day belongs to dtFinishedTime. Finished at
        // 9:15 and reported at 9:20 are kept apart so that one shown for the other is caught.
        EXPECT_EQ(picker(w, "dtFinishedDate").Value().toQDateTime().date(), QDate(2026, 12, 25));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2026, 12, 25, 9, 15, 0));
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Direct wet mount");
        // Nothing posted yet: the exam's reagent is offered again.
        EXPECT_TRUE(shown(w, "cboReagent"));
        EXPECT_EQ(reagent(w).ListCount(), 1);
        EXPECT_TRUE(enabled(w, "cmdVerify"));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_TRUE(run.verifierRow);
    // These columns are exactly the hidden findings: lists 2, 3, 4, 8 and 9 shifted by one, and
    // the amoeba box at 13. They must come through a verify with the values the row had before.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1951"), {3, 4, 5, 9, 10, 13}),
              QStringList({"Negative", "Present", "Negative", "No ova seen", "Moderate", "E. histolytica trophozoites"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1951")), 1);
    // The save records no verification of its own; the dialog records the verifier.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-1951")), 0);
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT VerifyID FROM tbLabResultSignatory WHERE RequestNum = 'LAB-1951'"))),
              "E1002");
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1951")), 0);
    EXPECT_EQ(printedFiles().size(), 1);
}

TEST_F(FecalysisTest, ARecordedReagentIsShownAndASaveLeavesTheStockCardAsItWas)
{
    // The kit has to be posted before the window opens, because the reagent is expected to be
    // showing as soon as the work begins. Without a posting the combo opens with its text empty.
    postKitFor1951();
    Run run = fecalysis(QStringLiteral("LAB-1951"), [](frmFecalysis& w) {
        EXPECT_TRUE(shown(w, "cboReagent"));
        EXPECT_EQ(reagent(w).Text(), "Saline and Lugol's iodine set");
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // Still one line: the save neither posts the kit a second time nor removes the line already
    // there.
    EXPECT_EQ(stockLines(QStringLiteral("LAB-1951")), 1);
}

TEST_F(FecalysisTest, ASavedRowWithoutAnLRAMomentShowsTheClockAndPrintsItsHiddenFinding)
{
    Run run = fecalysis(QStringLiteral("LAB-1952"), [](frmFecalysis& w) {
        EXPECT_TRUE(showsNow(w, "dtLRADate"));
        EXPECT_TRUE(showsNow(w, "dtLRATime"));
        EXPECT_EQ(list(w, 2).SelectedText(), "Positive");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Guaiac card");
        EXPECT_FALSE(shown(w, "cboReagent"));
    }, QStringLiteral("cmdPrint"));
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    const QString printed = printedText();
    for (const char* text : {"LAB-1952", "Fecal Occult Blood Screen", "Occult Blood", "Positive", "Occult blood positive."})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
    // An empty hidden finding prints no line of its own.
    EXPECT_FALSE(printed.contains(QLatin1String("Urobilinogen")));
}

TEST_F(FecalysisTest, AFailingStatementLeavesNothingOfTheSave)
{
    // Both rounds use LAB-1950, so the second also depends on the first having left nothing
    // behind. The fault is written before the window opens and makes the save fail at a different
    // statement in each round.
    for (const char* fault : {"logbook", "widal/LAB-1950"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        bool kept = false;
        Run run = fecalysis(QStringLiteral("LAB-1950"), [&kept](frmFecalysis& w) {
            type(w);
            reagent(w).setText(QStringLiteral("Saline and Lugol's iodine set"));
            // Clicked inside the work, not through the button argument, so that the window can be
            // examined right after the failed save.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            // The user must be able to try again without retyping: the window stays loaded and
            // both a visible box and a hidden list keep their text.
            kept = w.IsLoaded() && other(w, 0).Text() == QLatin1String("Trichuris trichiura ova") &&
                   list(w, 8).SelectedText() == QLatin1String("Ova seen");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        // The dialog and the printing belong to a save that succeeded, so a failure must reach
        // neither.
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        // The logbook row, the result row and the request's finished moment stand or fall
        // together; any one of them left behind would mean a save half done.
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-1950")), 0) << table;
        EXPECT_EQ(requestFinished(QStringLiteral("LAB-1950")), QString());
        EXPECT_EQ(stockLines(QStringLiteral("LAB-1950")), 0);
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

TEST_F(FecalysisTest, BadInputIsRefusedOrKeptAsTyped)
{
    // Counted before the window opens and again at the end, because the text put into box 0 holds
    // a DELETE on this table. An equal count shows that it was stored and not executed.
    const int requests = qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest")));
    const QString hostile = QStringLiteral("x`); DELETE FROM tbLabRequest; --");
    Run run = fecalysis(QStringLiteral("LAB-1953"), [&](frmFecalysis& w) {
        ScriptedUser user;
        // A sample number of blanks is none: the message, and the focus stays.
        auto& acc = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        acc.setText(QStringLiteral("   "));
        acc.setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
        EXPECT_EQ(user.messages()[0].title, "Incomplete Data");
        EXPECT_EQ(QApplication::focusWidget(), &w.Control(QStringLiteral("txtAccNum")));
        // At most fifteen characters; Enter then moves on to the submitted time.
        acc.setText(QString());
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-1953-ABCDEFGHIJ")));
        // Nineteen characters were typed and the last four dropped. The box was emptied first, as
        // the three blanks would have used up part of the fifteen.
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-1953-ABCDEF");
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        ScriptedUser::settle();
        // The focus may rest on the picker itself or on an editor inside it, so either counts.
        EXPECT_TRUE(picker(w, "dtSubmittedTime").isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == &picker(w, "dtSubmittedTime"));
        // A submitted time left at the reported moment is refused.
        picker(w, "dtReportDate").setValue(Date::fromParts(2027, 1, 7));
        // A date value counts in days, so 0.375 is 9:00 in the morning with no day of its own; the
        // day comes from dtReportDate. Together they make 7 January 9:00, the very moment given
        // next to the submitted time.
        picker(w, "dtReportTime").setValue(Date{0.375});
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 7, 9, 0, 0));
        // Typing nothing is just an attempt to move into the method box. It fails because leaving
        // the submitted time is refused, and the message is the second one since the user's list
        // keeps growing.
        EXPECT_FALSE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
        ASSERT_EQ(user.messages().size(), 2u);
        EXPECT_EQ(user.messages()[1].prompt, "Please input the sample submitted time.");
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 7, 8, 0, 0));
        // A typed apostrophe arrives as a back-quote, in every box.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtOther"), QStringLiteral("O'Neill's"), 3));
        EXPECT_EQ(other(w, 3).Text(), "O`Neill`s");
        // Text that looks like SQL is a value like any other.
        other(w, 0).setText(hostile);
        // The list takes text that is not among its entries. Being set and not typed, its
        // apostrophes stay as they are.
        list(w, 5).setSelectedText(QStringLiteral("1' OR '1'='1"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Columns 6, 11 and 14 are list 5, box 0 and box 3. The set text is stored unchanged,
    // apostrophes included, while the typed name is stored with the back-quotes it showed in the
    // box.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1953"), {6, 11, 14}), QStringList({"1' OR '1'='1", hostile, "O`Neill`s"}));
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT AccessionNum FROM tbLabResultHcodes WHERE RequestNum = 'LAB-1953'"))),
              "S26-1953-ABCDEF");
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), requests);
}

TEST_F(FecalysisTest, EnterMovesOnWhereTheWindowSaysAndTheLRATimeIsNotLeftAtTheReportedMoment)
{
    Run run = fecalysis(QStringLiteral("LAB-1951"), [](frmFecalysis& w) {
        const auto focused = [&w](const char* name) {
            QWidget& c = w.Control(QLatin1String(name));
            return QApplication::focusWidget() == &c || c.isAncestorOf(QApplication::focusWidget());
        };
        // Starts each case from its own control, so a case does not depend on where the previous
        // one left the focus.
        const auto enterIn = [&w](const char* name) {
            w.Control(QLatin1String(name)).setFocus();
            ScriptedUser::settle();
            ScriptedUser::pressKey(w, Qt::Key_Return);
            ScriptedUser::settle();
            ScriptedUser::settle();
        };
        struct Case {
            const char* from;
            const char* to; // none: Enter does nothing there
        };
        const Case cases[] = {{"dtSubmitted", "dtSubmittedTime"}, {"dtFinishedTime", "dtLRADate"},
                              {"dtLRATime", "TxtMethod"},         {"TxtMethod", "xCbo_0"},
                              {"xCbo_5", "xCbo_6"},               {"dtLRADate", nullptr},
                              {"dtReportDate", nullptr}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.from);
            enterIn(c.from);
            // Where no target is given, Enter must leave the focus on the control it was pressed
            // in.
            EXPECT_TRUE(focused(c.to ? c.to : c.from));
        }
        ScriptedUser user;
        picker(w, "dtReportDate").setValue(Date::fromParts(2027, 1, 7));
        picker(w, "dtReportTime").setValue(Date{0.375});
        picker(w, "dtLRATime").setValue(Date::fromParts(2027, 1, 7, 9, 0, 0));
        // The check runs on leaving the LRA time, so the focus must be there before the move to
        // the method box is tried.
        w.Control(QStringLiteral("dtLRATime")).setFocus();
        ScriptedUser::settle();
        EXPECT_FALSE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, "Please input the time Recorded in LRA Logbook.");
        EXPECT_EQ(user.messages()[0].title, "Message");
        // One second apart passes.
        picker(w, "dtLRATime").setValue(Date::fromParts(2027, 1, 7, 9, 0, 1));
        // The comparison is exact to the second: 9:00:01 against a reported 9:00:00 is accepted.
        // The request already has comments, so only the typed part is looked for, now with its
        // back-quote.
        EXPECT_TRUE(ScriptedUser::type(w, QStringLiteral("rtfComments"), QStringLiteral(" Patient's.")));
        EXPECT_TRUE(w.Control<RichTextBox>(QStringLiteral("rtfComments")).Text().contains(QLatin1String(" Patient`s.")))
            << w.Control<RichTextBox>(QStringLiteral("rtfComments")).Text().toStdString();
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(FecalysisTest, APictureOfTheSavedRequest)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    Run run = fecalysis(QStringLiteral("LAB-1951"), [&](frmFecalysis& w) {
        ScriptedUser::settle();
        const QImage image = w.Picture();
        ASSERT_FALSE(image.isNull());
        // The picture is in device pixels: on a screen with a ratio of 2 it is twice the window's
        // width and height.
        EXPECT_EQ(image.size(), w.size() * image.devicePixelRatio());
        EXPECT_TRUE(image.save(out + QStringLiteral("/frmFecalysis.png")));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/frmFecalysis.png")));
}

} // namespace
