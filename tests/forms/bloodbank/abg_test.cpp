// A blood gas request's road from Show_ResultEntry to the printed page: the normal values loaded
// by box index, the boxes read back from the positions around the comments, one transaction for
// the logbook row and the result, the sample-number check, and a saved row without its finished
// moment.
#include "forms/microscopy/MicroscopyFixture.h"

using namespace microscopy::test;

namespace {

// Adds no members: the helpers these tests call come with the fixture header, and the separate
// type gives them a suite name of their own.
class AbgTest : public MicroscopyTest {};

TEST_F(AbgTest, ANewRequestShowsTheLoadedNormalValuesAndOffersOnlySave)
{
    Run run = abg(QStringLiteral("LAB-1801"), [](frmABG& w) {
        // Seven texts for boxes 15 to 21, in box order. The loop below reads them at i -
        // kFirstNormal, so box 17 takes entry 2, "83 - 108 mmHg". A change to the range of normal
        // boxes needs the same change here, or the index runs past the array.
        const char* const normal[] = {"7.35 - 7.45",     "35 - 45 mmHg", "83 - 108 mmHg", "22 - 26 mmHg",
                                      "-2 to +2 mmol/L", "95 - 99%",
                                      "17 - 21 ml/dl"}; // box 21: no value of kind 1, the design text stays
        for (int i = frmABG::kFirstNormal; i <= frmABG::kLastNormal; ++i)
            EXPECT_EQ(box(w, i).Text(), QLatin1String(normal[i - frmABG::kFirstNormal])) << i;
        // The result boxes below the normal range start empty, and so does box 22, the one box
        // above it.
        for (int i = 0; i < frmABG::kFirstNormal; ++i)
            EXPECT_EQ(box(w, i).Text(), QString()) << i;
        EXPECT_EQ(box(w, 22).Text(), QString());
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime", "dtReportDate", "dtReportTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).MaxLength(), 15);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Gives every box a text naming its own index, so a value stored one column off shows up as a
// wrong number and not just as a missing text.
TEST_F(AbgTest, SaveWritesTheBoxesAroundTheCommentsSignsAndPreviewsTheReport)
{
    Run run = abg(QStringLiteral("LAB-1801"), [](frmABG& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1801"));
        for (int i = 0; i < frmABG::kBoxes; ++i)
            box(w, i).setText(QStringLiteral("v%1").arg(i));
        w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).setText(QStringLiteral("Sampled on room air."));
        w.Control<DTPicker>(QStringLiteral("dtReportDate")).setValue(Date::fromParts(2026, 12, 7, 0, 0, 0));
        // The two report pickers each carry half of the moment: the day counts from one, the time
        // from the other. The nine seconds are typed on purpose, since the stored text keeps them
        // and the reopened form does not.
        w.Control<DTPicker>(QStringLiteral("dtReportTime")).setValue(Date::fromParts(2026, 12, 7, 14, 5, 9));
        w.Control<DTPicker>(QStringLiteral("dtFinishedDate")).setValue(Date::fromParts(2026, 12, 27, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).setValue(Date::fromParts(2026, 12, 27, 8, 20, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The streamed text is evaluated when the assertion fails, so messages[0] is not touched while
    // the list is empty.
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_FALSE(run.verifierRow);
    QStringList expected;
    // Box i is saved at position i + 1 up to box 18. The comments take position 20, so from box 19
    // on the position is i + 2: box 19 lands at 21 and box 22 at 24.
    for (int i = 0; i < 19; ++i)
        expected << QStringLiteral("v%1").arg(i);
    expected << QStringLiteral("Sampled on room air.");
    for (int i = 19; i < frmABG::kBoxes; ++i)
        expected << QStringLiteral("v%1").arg(i);
    expected << QStringLiteral("12/7/2026") << QStringLiteral("02:05:09 PM");
    QList<int> positions;
    // Positions 1 to 24 hold 23 boxes and the comments, 30 and 31 the report date and time. That
    // makes 26 values, in the same order as the expected list.
    for (int n = 1; n <= 24; ++n)
        positions << n;
    positions << 30 << 31;
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1801"), positions), expected);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1801")), 1);
    // The logbook moment is put together from two pickers, the day of dtFinishedDate and the time
    // of dtFinishedTime.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = 'LAB-1801'"))),
              Date::fromParts(2026, 12, 27, 8, 20, 0));
    const QString printed = printedText();
    for (const char* text : {"LAB-1801", "S26-1801", "v8", "v15", "v22", "Sampled on room air.", "O2FLOW"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    // Opened again: everything where it was typed, and the next save is a later one.
    run = abg(QStringLiteral("LAB-1801"), [](frmABG& w) {
        for (int i = 0; i < frmABG::kBoxes; ++i)
            EXPECT_EQ(box(w, i).Text(), QStringLiteral("v%1").arg(i)) << i;
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).Text(), "Sampled on room air.");
        // Typed as 14:05:09 and stored as 02:05:09 PM, but read back to the minute.
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 7, 14, 5, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2026, 12, 27, 8, 20, 0));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
        EXPECT_FALSE(enabled(w, "cmdSave")); // signed: the rights check leaves only Verify and Print
        // One box is changed before Verify is clicked, which shows that verifying also saves what
        // is on the form: position 9 must then hold 7.40, and the logbook row from the first save
        // must not be doubled.
        box(w, 8).setText(QStringLiteral("7.40"));
    }, QStringLiteral("cmdVerify"));
    EXPECT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1801")), 1);
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1801"), {9}), QStringList{QStringLiteral("7.40")});
}

// Runs without a button, so it checks loading alone. The finished pickers fall back to the current
// moment, while the submitted and report times come from the saved row.
TEST_F(AbgTest, ASavedRowWithoutItsFinishedMomentOpensWithTheServersMoment)
{
    Run run = abg(QStringLiteral("LAB-1802"), [](frmABG& w) {
        EXPECT_TRUE(showsNow(w, "dtFinishedDate"));
        EXPECT_TRUE(showsNow(w, "dtFinishedTime"));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtSubmittedTime")).Value(), Date::fromParts(2026, 12, 22, 6, 30, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 22, 7, 5, 0));
        // The saved normal values, not the loaded ones.
        EXPECT_EQ(box(w, 17).Text(), "80 - 100 mmHg");
        // Boxes 18 and 19 lie on either side of the comments, at positions 19 and 21. A reader
        // that forgot the gap would put the comments into box 19.
        EXPECT_EQ(box(w, 19).Text(), "-2 to +2 mmol/L");
        EXPECT_EQ(box(w, 18).Text(), "22 - 26 mmHg");
        EXPECT_EQ(box(w, 22).Text(), "Dr. Ilse Varga");
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).Text(),
                  "Respiratory acidosis, partly compensated.");
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Each fault name makes a statement of the save fail. Whichever one it is, neither the logbook row
// nor the result may remain, so the second pass starts from the same unsaved request as the first.
TEST_F(AbgTest, AFailingStatementLeavesNothingOfTheSave)
{
    for (const char* fault : {"logbook", "widal/LAB-1801"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        // Starts as false, so the check after the run also fails if the form's part was not
        // reached.
        bool kept = false;
        Run run = abg(QStringLiteral("LAB-1801"), [&kept](frmABG& w) {
            w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1801"));
            box(w, 8).setText(QStringLiteral("7.28"));
            // Clicked here and not through abg's button argument, because the form has to be
            // looked at after the failed save: it must still be open with the typed 7.28 in place.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && box(w, 8).Text() == QLatin1String("7.28");
        });
        EXPECT_TRUE(kept);
        // Stops the test unless there is exactly one message, since the next line reads
        // messages[0].
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-1801")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultHcodes"), QStringLiteral("LAB-1801")), 0);
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

TEST_F(AbgTest, AnEmptySampleNumberKeepsTheFocusAndAFilledOneMovesToTheSubmittedDate)
{
    Run run = abg(QStringLiteral("LAB-1801"), [](frmABG& w) {
        auto& acc = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        // Three blanks count as an empty number, so Return brings the message and the focus stays.
        // The two Returns in this test give one message in total.
        acc.setText(QStringLiteral("   "));
        acc.setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &acc);
        ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-1801"));
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        QWidget& submitted = w.Control(QStringLiteral("dtSubmitted"));
        // A picker may hand the focus to a widget inside itself, so a child with the focus counts
        // as well.
        EXPECT_TRUE(QApplication::focusWidget() == &submitted || submitted.isAncestorOf(QApplication::focusWidget()));
    });
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the ACCESSION NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
}

TEST_F(AbgTest, TextsThatLookLikeSqlAreStoredAsTyped)
{
    // The quote would end an SQL string literal if the text were pasted into a statement, and the
    // accented letter checks that text beyond ASCII survives storage.
    const QString odd = QStringLiteral("x'); DROP TABLE tbLabRequest; -- \u00e9");
    Run run = abg(QStringLiteral("LAB-1801"), [&odd](frmABG& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-1801"));
        box(w, 7).setText(odd);
        w.Control<qm::forms::RichTextBox>(QStringLiteral("rtfComments")).setText(odd);
    }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(run.messages.empty());
    // Box 7 is at position 8 and the comments are at 20, so both kinds of field are read back.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-1801"), {8, 20}), QStringList({odd, odd}));
    EXPECT_GT(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), 0);
}

} // namespace
