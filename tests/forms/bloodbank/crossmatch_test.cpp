// A crossmatching request's road: the server's moment in every picker of a new request, the
// check-box groups and blood-issue moments stored as their texts and read back, the issue-only
// format hiding the typing and crossmatch frames while still saving them, saved rows whose
// moments or groups cannot be read, a failing statement followed by a save that succeeds on the
// same connection, and texts that look like SQL.
#include "forms/microscopy/MicroscopyFixture.h"

#include "forms/bloodbank/frmCrossmatching.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/SSTab.h"
#include "support/Clock.h"
#include "support/PgServer.h"

#include <QApplication>
#include <QDir>

using namespace microscopy::test;
using qm::forms::CheckBox;

namespace {

// The blood-issue pickers, whose moments are stored as texts in Result4, 5, 7, 8, 9 and 10. They
// are listed apart because a saved row can lack them and still hold readable header moments.
const char* const kOwnPickers[] = {"dtTime", "dtDate", "dtIssuedDate", "dtIssuedTime", "dtTimeBegun", "dtTimeCompleted"};
// The same six pickers plus four date and time pairs for the header: report, submitted, LRA and
// finished.
const char* const kAllPickers[] = {"dtReportDate", "dtReportTime", "dtSubmitted",  "dtSubmittedTime", "dtLRADate",
                                   "dtLRATime",    "dtFinishedDate", "dtFinishedTime", "dtTime",      "dtDate",
                                   "dtIssuedDate", "dtIssuedTime", "dtTimeBegun",  "dtTimeCompleted"};

// Short lookups by control name and reads of the saved row, so that each test names only the
// controls and columns it checks.
class CrossmatchTest : public MicroscopyTest {
protected:
    // Opens the window on the request, runs work on it and then presses the named button, so
    // whatever work sets is what the button saves. Left empty, button means that nothing is
    // pressed after work.
    Run crossmatch(const QString& request, const std::function<void(frmCrossmatching&)>& work,
                   const QString& button = QString())
    {
        return roadOf<frmCrossmatching>(QStringLiteral("frmCrossmatching"), request, work, button);
    }
    // k counts from 0 while the saved columns start at Result13 and leave out Result20: boxes 0 to
    // 6 go to 13 to 19, and boxes 7 to 10 go to 21 to 24.
    static TextBox& result(Form& w, int k) { return w.Control<TextBox>(QStringLiteral("txtResult"), k); }
    static TextBox& text(Form& w, const char* name) { return w.Control<TextBox>(QLatin1String(name)); }
    static DTPicker& picker(Form& w, const char* name) { return w.Control<DTPicker>(QLatin1String(name)); }
    static combo2002& pick(Form& w, const char* name) { return w.Control<combo2002>(QLatin1String(name)); }
    // The Values of a check-box group in index order, as "0|1" texts are written.
    static QString ticks(Form& w, const char* group)
    {
        // Joined in the form the row stores, so one literal serves for the window and for
        // savedRow: three boxes with Values 1, 0 and 1 give "1|0|1".
        QStringList out;
        qm::forms::ControlArray<CheckBox> boxes(w, QLatin1String(group));
        for (CheckBox* b : boxes.items())
            out << QString::number(b->Value());
        return out.join('|');
    }
    static void tick(Form& w, const char* group, std::initializer_list<int> values)
    {
        // Values go to the boxes from index 0 upward. A list shorter than the group leaves the
        // remaining boxes as they were, so pass one value per box to fix the whole group.
        int i = 0;
        for (int v : values)
            w.Control<CheckBox>(QLatin1String(group), i++).setValue(v);
    }
    int stockLines(const QString& request)
    {
        // Stock card lines carry the request number with an "L" in front, so LAB-2020 is looked up
        // as "LLAB-2020".
        return qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard WHERE RefNo = ?"),
                                   {QStringLiteral("L") + request}));
    }
    qm::rt::Date savedMoment(const char* column, const QString& request)
    {
        // A column name cannot be a bound parameter, so it is put into the statement text and has
        // to be a literal from the test. The request number is bound.
        return qm::rt::CDate(
            scalar(QStringLiteral("SELECT %1 FROM tbLabResultHcodes WHERE RequestNum = ?").arg(QLatin1String(column)), {request}));
    }
    // What a whole-form save of LAB-2020 types.
    static void fill(frmCrossmatching& w)
    {
        text(w, "txtAccNum").setText(QStringLiteral("S26-2020"));
        // The four groups get four different patterns, "1|1", "0|0", "1|0|1" and "0|1", so a group
        // written to another's column shows up in the saved row.
        tick(w, "chkPTransfusion", {1, 1});
        tick(w, "chkPReaction", {0, 0});
        tick(w, "chkPhase", {1, 0, 1});
        tick(w, "chkReaction", {0, 1});
        pick(w, "xCbo").setSelectedText(QStringLiteral("Whole blood"));
        pick(w, "cboCMResults").setSelectedText(QStringLiteral("Compatible"));
        text(w, "txtBBKNum").setText(QStringLiteral("BBK-26-0501"));
        text(w, "txtBloodIssuedBy").setText(QStringLiteral("R. Dela Cruz"));
        text(w, "txtAmountGiven").setText(QStringLiteral("450 mL"));
        text(w, "txtTransfused").setText(QStringLiteral("N. Aquino"));
        text(w, "TxtMethod").setText(QStringLiteral("Tube method"));
        text(w, "txtRemarks").setText(QStringLiteral("Slow rate for the first 15 minutes."));
        // Each box gets its own text, b0 to b10, so a shift in the mapping to columns, above all
        // around the gap at Result20, cannot go unnoticed.
        for (int k = 0; k < frmCrossmatching::kBoxes; ++k)
            result(w, k).setText(QStringLiteral("b%1").arg(k));
        // An afternoon hour with one-digit minutes and seconds exercises the twelve-hour text and
        // its zeros: 14:05:09 has to be stored as "02:05:09 PM".
        picker(w, "dtTime").setValue(Date::fromParts(2027, 1, 5, 14, 5, 9));
        picker(w, "dtDate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtIssuedDate").setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        picker(w, "dtIssuedTime").setValue(Date::fromParts(2027, 1, 6, 8, 7, 3));
        picker(w, "dtTimeBegun").setValue(Date::fromParts(2027, 1, 6, 8, 30, 0));
        // Noon is the edge of the twelve-hour clock: 12:00:59 must become "12:00:59 PM" and not an
        // hour of 00.
        picker(w, "dtTimeCompleted").setValue(Date::fromParts(2027, 1, 6, 12, 0, 59));
        // From here on the moments belong to the header. Each has a date picker and a time picker
        // but only one saved column, so 5 January and 07:40 are read back as a single moment.
        picker(w, "dtSubmitted").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 5, 7, 40, 0));
        picker(w, "dtLRADate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtLRATime").setValue(Date::fromParts(2027, 1, 5, 7, 55, 0));
        picker(w, "dtFinishedDate").setValue(Date::fromParts(2027, 1, 6, 0, 0, 0));
        picker(w, "dtFinishedTime").setValue(Date::fromParts(2027, 1, 6, 12, 10, 0));
    }
};

TEST_F(CrossmatchTest, ANewRequestShowsTheServersMinuteThePatientsBloodTypeAndTheLists)
{
    Run run = crossmatch(QStringLiteral("LAB-2020"), [](frmCrossmatching& w) {
        // With no result saved yet there is nothing to print or verify, so only Save is on. The
        // saved request LAB-2021 opens with Print on.
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
        for (const char* p : kAllPickers) {
            EXPECT_TRUE(showsNow(w, p)) << p;
            // A proposed moment is cut to the whole minute, which is checked apart from its
            // closeness to now. Moments read from a saved row keep their seconds, as 09:45:15 does
            // for LAB-2021.
            EXPECT_EQ(picker(w, p).Value().toQDateTime().time().second(), 0) << p;
        }
        // The patient's blood type is proposed in the first typing box only because the request
        // has no saved row; a saved row wins even when its typing is empty.
        EXPECT_EQ(result(w, 0).Text(), "O+");
        EXPECT_EQ(text(w, "TxtMethod").Text(), QString());
        // These groups have two boxes and chkPhase has three, hence its own check below.
        for (const char* group : {"chkPTransfusion", "chkPReaction", "chkReaction"})
            EXPECT_EQ(ticks(w, group), "0|0") << group;
        EXPECT_EQ(ticks(w, "chkPhase"), "0|0|0");
        EXPECT_EQ(entries(pick(w, "xCbo")),
                  QStringList({"Packed red blood cells", "Whole blood", "Fresh frozen plasma", "Platelet concentrate"}));
        EXPECT_EQ(entries(pick(w, "cboCMResults")),
                  QStringList({"Compatible", "Incompatible", "Compatible, minor side incompatible"}));
        // isHidden looks at the frame's own flag, so a parent that is not showing does not count.
        // isVisibleTo, used for the reagent box, also takes in the parents up to the window.
        for (const char* frame : {"fraCrossmatch_0", "fraCrossmatch_1"})
            EXPECT_FALSE(w.Control(QLatin1String(frame)).isHidden()) << frame;
        auto& reagent = w.Control<qm::forms::ComboBox>(QStringLiteral("cboReagent"));
        EXPECT_TRUE(reagent.isVisibleTo(&w));
        // Stops here when the list is empty, before List(0) is read. Inside the lambda an ASSERT
        // leaves only the lambda, so the rest of the test still runs.
        ASSERT_EQ(reagent.ListCount(), 1);
        EXPECT_EQ(reagent.List(0), "Crossmatch gel card, AHG");
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CrossmatchTest, AFirstSaveStoresTheGroupsAndTheBloodIssueMomentsAsTextsAndPrints)
{
    Run run = crossmatch(QStringLiteral("LAB-2020"), [](frmCrossmatching& w) {
        fill(w);
        // The report moment is not sent: changing it changes nothing stored.
        picker(w, "dtReportDate").setValue(Date::fromParts(2030, 3, 3, 0, 0, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The streamed text is evaluated only when the assertion fails, so messages[0] is never read
    // from an empty list.
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    const QString r = QStringLiteral("LAB-2020");
    // The numbers are those of the ResultN columns. Time pickers are stored without their day and
    // date pickers without their time, which is why the issue moment takes two columns, 7 and 8.
    EXPECT_EQ(savedRow(r, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              QStringList({"1|1", "0|0", "BBK-26-0501", "02:05:09 PM", "01/05/2027", "R. Dela Cruz", "01/06/2027",
                           "08:07:03 AM", "08:30:00 AM", "12:00:59 PM", "450 mL", "N. Aquino"}));
    // Result20 is left out because it holds the crossmatch result from cboCMResults, in the middle
    // of the run of text boxes.
    EXPECT_EQ(savedRow(r, {13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24}),
              QStringList({"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10"}));
    EXPECT_EQ(savedRow(r, {20, 25, 26, 27, 28, 29}),
              QStringList({"Compatible", "1|0|1", "0|1", "Whole blood", "Slow rate for the first 15 minutes.", "Tube method"}));
    EXPECT_EQ(savedMoment("samplesubmitted", r), Date::fromParts(2027, 1, 5, 7, 40, 0));
    EXPECT_EQ(savedMoment("lratime", r), Date::fromParts(2027, 1, 5, 7, 55, 0));
    EXPECT_EQ(savedMoment("DateFinished", r), Date::fromParts(2027, 1, 6, 12, 10, 0));
    // The picker was set to the year 2030, so a moment close to now shows that the save took its
    // own clock and not the picker.
    EXPECT_LT(qm::test::SecondsFromNow(savedMoment("ResultDate", r)), 120);
    // The first save writes the logbook row, with the LRA logbook time as its second moment.
    ASSERT_EQ(count(QStringLiteral("tbLabLogbook"), r), 1);
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = ?"), {r})),
              Date::fromParts(2027, 1, 5, 7, 55, 0));
    EXPECT_EQ(stockLines(r), 0); // the reagent is shown, never posted
    // Asserted before the text is read: one save leaves exactly one printed file.
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // "Saline Antihuman" and "Yes, No" match no text that fill types: the report has to word them
    // itself instead of printing the stored 0 and 1 texts.
    for (const char* t : {"LAB-2020", "S26-2020", "BBK-26-0501", "Whole blood", "Compatible", "Saline Antihuman",
                          "02:05:09 PM", "01/06/2027", "08:07:03 AM", "Yes, No", "Slow rate for the first 15 minutes.",
                          "Tube method"})
        EXPECT_TRUE(printed.contains(QLatin1String(t))) << t;
}

TEST_F(CrossmatchTest, ASavedRequestReadsBackAndSavesAgainWithoutASecondLogbookRow)
{
    // The work only reads, so the save that follows writes back what loading put into the window,
    // and the columns checked at the end prove the whole round trip.
    Run run = crossmatch(QStringLiteral("LAB-2021"), [](frmCrossmatching& w) {
        EXPECT_TRUE(enabled(w, "cmdPrint"));
        EXPECT_EQ(text(w, "txtAccNum").Text(), "S26-2021");
        EXPECT_EQ(result(w, 0).Text(), "B"); // the saved typing, not the patient's "B+"
        // Must hold one entry for each of the kBoxes boxes, in index order, because the loop
        // indexes it without a check of its own.
        const QStringList boxes{"B", "Positive", "B", "Positive", "36.8", "37.1", "82", "88", "120/80", "118/76", "J. Reyes"};
        for (int k = 0; k < frmCrossmatching::kBoxes; ++k)
            EXPECT_EQ(result(w, k).Text(), boxes[k]) << k;
        EXPECT_EQ(ticks(w, "chkPTransfusion"), "1|0");
        EXPECT_EQ(ticks(w, "chkPReaction"), "0|1");
        EXPECT_EQ(ticks(w, "chkPhase"), "1|1|1");
        EXPECT_EQ(ticks(w, "chkReaction"), "0|1");
        EXPECT_EQ(pick(w, "xCbo").SelectedText(), "Packed red blood cells");
        EXPECT_EQ(pick(w, "cboCMResults").SelectedText(), "Compatible");
        EXPECT_EQ(text(w, "txtBBKNum").Text(), "BBK-26-0412");
        EXPECT_EQ(text(w, "txtRemarks").Text(), "Transfused without event.");
        EXPECT_EQ(text(w, "TxtMethod").Text(), "Column agglutination"); // the request's method
        // The column holds a time with no day, so only the time part can be compared; for dtDate
        // it is only the date. The header pickers below come from full moments and are compared
        // whole.
        EXPECT_EQ(picker(w, "dtIssuedTime").Value().toQDateTime().time(), QTime(9, 45, 15));
        EXPECT_EQ(picker(w, "dtTimeCompleted").Value().toQDateTime().time(), QTime(12, 20, 30));
        EXPECT_EQ(picker(w, "dtDate").Value().toQDateTime().date(), QDate(2026, 12, 23));
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 23, 7, 5, 0));
        EXPECT_EQ(picker(w, "dtLRATime").Value(), Date::fromParts(2026, 12, 23, 7, 20, 0));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2026, 12, 23, 9, 30, 0));
        EXPECT_EQ(picker(w, "dtReportTime").Value(), Date::fromParts(2026, 12, 23, 12, 40, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    const QString r = QStringLiteral("LAB-2021");
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), r), 1);
    // Unchanged texts after a second save, seconds included: 09:45:15 is neither cut to the minute
    // nor replaced by the time of saving.
    EXPECT_EQ(savedRow(r, {1, 4, 5, 8, 10, 25, 29}),
              QStringList({"1|0", "10:30:00 AM", "12/23/2026", "09:45:15 AM", "12:20:30 PM", "1|1|1", "Column agglutination"}));
}

TEST_F(CrossmatchTest, VerifyRecordsTheVerifierSaveHidesTheVerifierRowAndAClerkCannotVerify)
{
    // Nothing is changed in the window, so whatever is recorded comes from the Verify button
    // alone.
    Run run = crossmatch(QStringLiteral("LAB-2021"), [](frmCrossmatching&) {}, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.verifierRow);
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT VerifyID FROM tbLabResultSignatory WHERE RequestNum = 'LAB-2021'"))),
              "E1002");
    // Verifying prints as well. Files add up within a test, which is why the save further down
    // expects 2.
    EXPECT_EQ(printedFiles().size(), 1);
    // The verifier was recorded as the performer too, nobody having signed it: that turns Save off.
    unsign(QStringLiteral("LAB-2021"));
    run = crossmatch(QStringLiteral("LAB-2021"), [](frmCrossmatching&) {}, QStringLiteral("cmdSave"));
    EXPECT_FALSE(run.verifierRow);
    EXPECT_EQ(printedFiles().size(), 2);

    // Set before the next window is opened, since the rights are looked at while that window is
    // up. A clerk loses the fraMedTech frame but can still save.
    entry->setProperty("Clerk", true);
    run = crossmatch(QStringLiteral("LAB-2020"), [](frmCrossmatching& w) {
        EXPECT_FALSE(enabled(w, "fraMedTech"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CrossmatchTest, AnEmptySavedTypingStillStandsOverThePatientsBloodType)
{
    // Result13 is the column of the first box. The patient's type is "B+", so an empty box proves
    // that the existence of a saved row decides, not whether its typing has text.
    exec(QStringLiteral("UPDATE tbLabResultHcodes SET Result13 = NULL WHERE RequestNum = 'LAB-2021'"));
    Run run = crossmatch(QStringLiteral("LAB-2021"), [](frmCrossmatching& w) { EXPECT_EQ(result(w, 0).Text(), QString()); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CrossmatchTest, UnreadableMomentsAndShortGroupsStillOpenTheWindow)
{
    // Saved by an older workstation: Null, empty and unreadable moments, groups without "|",
    // with too few parts and with a part that is no number.
    Run run = crossmatch(QStringLiteral("LAB-2023"), [](frmCrossmatching& w) {
        for (const char* p : kOwnPickers)
            EXPECT_TRUE(showsNow(w, p)) << p;
        EXPECT_TRUE(showsNow(w, "dtLRADate"));
        EXPECT_TRUE(showsNow(w, "dtLRATime"));
        // The submitted moment of the same row is readable and is kept, so the fallback to the
        // server's moment is made picker by picker and not for the whole row.
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 21, 13, 20, 0));
        // A text without a "|" ticks nothing, even when it is "1". With a "|" each part is read on
        // its own, and an empty part or one that is no number counts as 0.
        EXPECT_EQ(ticks(w, "chkPTransfusion"), "0|0"); // "1"
        EXPECT_EQ(ticks(w, "chkPReaction"), "1|0");    // "1|"
        EXPECT_EQ(ticks(w, "chkPhase"), "0|0|0");      // "1"
        EXPECT_EQ(ticks(w, "chkReaction"), "0|1");     // "x|1"
        EXPECT_EQ(result(w, 0).Text(), "O");
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // Saved again, the moments are readable ones.
    for (int column : {4, 5, 7, 8, 9, 10}) {
        // These six columns belong to the pickers in kOwnPickers; Result6 is skipped because it
        // holds the name of the issuer.
        const QString saved = savedRow(QStringLiteral("LAB-2023"), {column}).front();
        // The moments are those of the test run, so the check is that they can be read as dates,
        // not what they are.
        EXPECT_TRUE(qm::rt::IsDate(qm::rt::Variant(saved))) << column << " " << saved.toStdString();
    }
    // Saving writes each group out in full, one part per box: "1" has become "0|0", "1|" has
    // become "1|0" and "x|1" has become "0|1".
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2023"), {1, 2, 25, 26}), QStringList({"0|0", "1|0", "0|0|0", "0|1"}));
}

TEST_F(CrossmatchTest, UnreadableHeaderMomentsTakeTheServersToo)
{
    // Has to come before the update, which a timestamp column would refuse with an error.
    if (qm::test::PgServer::chosenForTests())
        GTEST_SKIP() << "the server's timestamp columns hold no unreadable text";
    // Three kinds of unreadable moment: a word, an empty text and a date with an impossible month.
    // The LRA moment needs no change, as this row already makes its pickers show the server's.
    exec(QStringLiteral("UPDATE tbLabResultHcodes SET samplesubmitted = 'sometime', ResultDate = '', "
                        "DateFinished = '31/31/2026' WHERE RequestNum = 'LAB-2023'"));
    Run run = crossmatch(QStringLiteral("LAB-2023"), [](frmCrossmatching& w) {
        for (const char* p : kAllPickers)
            EXPECT_TRUE(showsNow(w, p)) << p;
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(CrossmatchTest, TheIssueOnlyFormatHidesTheTypingAndCrossmatchFramesAndStillSavesThem)
{
    Run run = crossmatch(QStringLiteral("LAB-2022"), [](frmCrossmatching& w) {
        for (const char* frame : {"fraCrossmatch_0", "fraCrossmatch_1"})
            EXPECT_TRUE(w.Control(QLatin1String(frame)).isHidden()) << frame;
        // Controls outside the two frames must stay, including the boxes from txtResult_4 on. An
        // element of a control array is named by its group and index, as in chkReaction_0.
        for (const char* shown : {"txtBBKNum", "dtIssuedTime", "txtResult_4", "txtRemarks", "chkReaction_0"})
            EXPECT_FALSE(w.Control(QLatin1String(shown)).isHidden()) << shown;
        EXPECT_FALSE(w.Control(QStringLiteral("cboReagent")).isVisibleTo(&w)); // the exam has no reagent
        text(w, "txtAccNum").setText(QStringLiteral("S26-2022"));
        // Set from code, since a user cannot reach boxes in a hidden frame. The save must read the
        // controls whether or not they are shown.
        result(w, 1).setText(QStringLiteral("Negative"));
        result(w, 3).setText(QStringLiteral("Negative"));
        tick(w, "chkPhase", {0, 1, 0});
        pick(w, "cboCMResults").setSelectedText(QStringLiteral("Compatible"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // H000104 has no blood type on record.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2022"), {13, 14, 15, 16, 20, 25}),
              QStringList({"", "Negative", "", "Negative", "Compatible", "0|1|0"}));
}

TEST_F(CrossmatchTest, AFailingStatementLeavesNothingAndASecondSaveOnTheSameConnectionSucceeds)
{
    // Counts across both rounds, because printed files stay in the folder until the test ends.
    int printed = 0;
    for (const char* fault : {"logbook", "widal/LAB-2020"}) {
        SCOPED_TRACE(fault);
        // An update, so the table must already have its row. The value chooses which statement
        // fails, and an empty one lets all of them pass.
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        // Both start at values that fail the checks below, so a run that never gets past the first
        // save cannot pass by accident.
        bool keptAfterFailure = false;
        int leftAfterFailure = -1;
        Run run = crossmatch(QStringLiteral("LAB-2020"), [&](frmCrossmatching& w) {
            fill(w);
            // The failing save is pressed inside the work, while the window stays open; the one
            // named for the run then saves again from that same window.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            // Whether the window is still loaded is asked first, so no control is read after an
            // unload. The other two values are the ones fill typed.
            keptAfterFailure = w.IsLoaded() && result(w, 5).Text() == QLatin1String("b5") &&
                               ticks(w, "chkPhase") == QLatin1String("1|0|1");
            // The two counts are added, so 0 means that neither the logbook row nor the result row
            // outlived the failure, whichever statement failed.
            leftAfterFailure = count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2020")) +
                               count(QStringLiteral("tbLabResultHcodes"), QStringLiteral("LAB-2020"));
            // The same window and connection: the second save goes through.
            exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
        }, QStringLiteral("cmdSave"));
        EXPECT_TRUE(keptAfterFailure);
        EXPECT_EQ(leftAfterFailure, 0);
        // The only message is that of the failed save; the second one must go through without any.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")))
            << run.messages[0].prompt.toStdString();
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        EXPECT_EQ(run.dialogs, 1);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2020")), 1);
        EXPECT_EQ(savedRow(QStringLiteral("LAB-2020"), {8, 25}), QStringList({"08:07:03 AM", "1|0|1"}));
        // One more file per round and not two: the failed save must not print. The deletes that
        // follow let the next round count from 0 again.
        EXPECT_EQ(printedFiles().size(), ++printed);
        // Back to a request never saved, for the next fault.
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes", "tbLabResultSignatory"})
            exec(QStringLiteral("DELETE FROM %1 WHERE RequestNum = 'LAB-2020'").arg(QLatin1String(table)));
    }
}

TEST_F(CrossmatchTest, AnEmptySampleNumberKeepsTheFocusAndSqlLikeTextsAreStoredAsTyped)
{
    // Holds a quote, an end of statement, a drop of the request table, a comment mark and a letter
    // outside ASCII. Any of it pasted into SQL would break the save or remove the table counted at
    // the end.
    const QString odd = QStringLiteral("O'Neil'); DROP TABLE tbLabRequest; -- \u00e9");
    const QString longText = QString(3000, QLatin1Char('x'));
    Run run = crossmatch(QStringLiteral("LAB-2020"), [&](frmCrossmatching& w) {
        auto& acc = text(w, "txtAccNum");
        // Blanks alone count as empty, so Enter must bring the message and leave the focus here.
        acc.setText(QStringLiteral("   "));
        acc.setFocus();
        // Lets the focus change take effect before the key is sent, and then the key's own effects
        // before the focus is read.
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &acc);
        acc.setText(QString());
        // Typed key by key, so the length limit is met as a user meets it: "S26-2020" is 8
        // characters, "-TOO" makes 12 and "-LO" makes 15, after which the keys are dropped.
        ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-2020-TOO-LONG-NUMBER"));
        EXPECT_EQ(acc.Text(), "S26-2020-TOO-LO"); // fifteen characters at most
        text(w, "txtTransfused").setText(odd);
        result(w, 10).setText(odd);
        // The text is not one of the list's entries and must be kept all the same.
        pick(w, "xCbo").setSelectedText(odd);
        text(w, "txtRemarks").setText(longText);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Exactly one message, from Enter on the blank number; the save, made with a number filled in,
    // adds none.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2020"), {12, 24, 27, 28}), QStringList({odd, odd, odd, longText}));
    // The request's row is still there, so the DROP TABLE inside the text was stored and not run.
    EXPECT_EQ(count(QStringLiteral("tbLabRequest"), QStringLiteral("LAB-2020")), 1);
}

TEST_F(CrossmatchTest, EnterMovesOnInTheBoxesAndTheEntryPickersButNotInTheBloodIssuePickers)
{
    Run run = crossmatch(QStringLiteral("LAB-2020"), [](frmCrossmatching& w) {
        const auto focusIn = [&w](const char* name) {
            QWidget& c = w.Control(QLatin1String(name));
            // The focus may sit on a widget inside the control instead of on the control itself,
            // so a focused descendant counts too.
            return QApplication::focusWidget() == &c || c.isAncestorOf(QApplication::focusWidget());
        };
        const auto enterIn = [&w](const char* name) {
            w.Control(QLatin1String(name)).setFocus();
            ScriptedUser::settle();
            ScriptedUser::pressKey(w, Qt::Key_Return);
            ScriptedUser::settle();
        };
        auto& tabs = w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1"));
        // The page is chosen before the focus is set, because a control on a page that is not
        // showing cannot take the focus.
        tabs.setTab(1);
        enterIn("txtResult_4");
        EXPECT_TRUE(focusIn("txtResult_5"));
        enterIn("dtFinishedDate");
        EXPECT_TRUE(focusIn("dtFinishedTime"));
        tabs.setTab(0);
        // Enter must leave the focus where it is here, whereas dtFinishedDate, an entry picker,
        // passes it on to its time picker.
        enterIn("dtIssuedTime");
        EXPECT_TRUE(focusIn("dtIssuedTime"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(CrossmatchTest, PictureWithASavedRequest)
{
    // The macro has to be a string literal, as it is joined to the path while compiling.
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    Run run = crossmatch(QStringLiteral("LAB-2021"), [&out](frmCrossmatching& w) {
        ScriptedUser::settle();
        // Taken once pending events are handled, so the picture shows the finished window. The
        // second page needs its own settle after the tab change.
        const QImage image = w.Picture();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out + QStringLiteral("/frmCrossmatching.png")));
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(1);
        ScriptedUser::settle();
        EXPECT_TRUE(w.Picture().save(out + QStringLiteral("/frmCrossmatching-2.png")));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

} // namespace
