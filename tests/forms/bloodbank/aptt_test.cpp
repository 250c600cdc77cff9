// An APTT request's road: the design normal value, the hidden INR and LRA rows, the reagent shown
// and posted to the stock card inside the save's transaction, the request's method over the saved
// one, F9 picking interpretations through the exam search per box, and a failing statement that
// leaves nothing, followed by a save that succeeds.
#include "forms/microscopy/MicroscopyFixture.h"

#include "forms/bloodbank/frmAPTT.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/FlexGrid.h"
#include "support/LabSearch.h"

#include <QDir>

using namespace microscopy::test;

namespace {

// Wraps the shared fixture for this form. Result boxes are counted from 0 and saved positions from
// 1, so result(w, 1) is read back with savedRow at position 2; the comments are at 20.
class ApttTest : public MicroscopyTest {
protected:
    // Runs work on the opened form and then presses button, if one is named. The inside callback
    // scripts what the user does in dialogs that open while work is still running, such as the
    // exam search.
    Run aptt(const QString& request, const std::function<void(frmAPTT&)>& work, const QString& button = QString(),
             const std::function<void(ScriptedUser&)>& inside = {})
    {
        return roadOf<frmAPTT>(QStringLiteral("frmAPTT"), request, work, button, 0, inside);
    }
    static TextBox& result(Form& w, int k) { return w.Control<TextBox>(QStringLiteral("txtResult"), k); }
    static qm::forms::ComboBox& reagent(Form& w) { return w.Control<qm::forms::ComboBox>(QStringLiteral("cboReagent")); }
    // The stock card refers to a request with an L in front: LAB-2010 is looked up as LLAB-2010.
    // Without that prefix the count would be 0 even after a good save.
    int stockLines(const QString& request)
    {
        return qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard WHERE RefNo = ?"),
                                   {QStringLiteral("L") + request}));
    }
    // F9 through the box's key handler, as the key routing hands it over.
    static void pressF9(frmAPTT& w, int k)
    {
        // 120 is the Windows virtual-key code of F9, which differs from Qt::Key_F9. The handler is
        // called directly, so the box needs no focus.
        int KeyCode = 120;
        result(w, k).KeyDown(KeyCode, 0);
        ScriptedUser::settle();
    }
};

// Used both as the rows added to the interpretation table and as the texts picked and expected, so
// the two sides cannot drift apart.
const char* const kProlonged = "Prolonged; repeat with a mixing study";
const char* const kNormal = "Within the normal range";

TEST_F(ApttTest, ANewRequestShowsTheDesignNormalValueAndTheExamsReagent)
{
    Run run = aptt(QStringLiteral("LAB-2010"), [](frmAPTT& w) {
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
        EXPECT_EQ(result(w, 8).Text(), "31.88-43.68 secs.");
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(result(w, k).Text(), QString()) << k;
        // Hidden through isHidden, which looks at the control's own flag and does not depend on
        // whether the window is on screen.
        for (const char* hidden : {"txtResult_7", "lblLabels_7", "dtLRADate", "dtLRATime"})
            EXPECT_TRUE(w.Control(QLatin1String(hidden)).isHidden()) << hidden;
        // The LRA pickers are in this list too: although hidden, they must be filled with the
        // current moment like the visible ones.
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate",
                              "dtFinishedTime", "dtReportDate", "dtReportTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        EXPECT_TRUE(reagent(w).isVisibleTo(&w));
        // Asserted, not just expected, because the next line reads the first entry of the list.
        ASSERT_EQ(reagent(w).ListCount(), 1);
        EXPECT_EQ(reagent(w).List(0), "APTT reagent, ellagic acid");
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(ApttTest, AFirstSaveWritesTheLogbookRowTheResultAndTheStockCardAndPrints)
{
    Run run = aptt(QStringLiteral("LAB-2010"), [](frmAPTT& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2010"));
        reagent(w).setText(QStringLiteral("APTT reagent, ellagic acid"));
        // The text is set from code, so the handler for choosing a reagent is called by hand after
        // it. The order matters: the handler has to find the chosen text in the box.
        reagent(w).Click();
        result(w, 0).setText(QStringLiteral("Photo-optical"));
        result(w, 1).setText(QStringLiteral("52.4 secs."));
        result(w, 3).setText(QStringLiteral("34.9 secs."));
        // On this form the comments are a plain TextBox, while the blood gas form has a
        // RichTextBox under the same name; the type asked for has to match.
        w.Control<TextBox>(QStringLiteral("rtfComments")).setText(QStringLiteral("On heparin."));
        w.Control<DTPicker>(QStringLiteral("dtFinishedDate")).setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).setValue(Date::fromParts(2027, 1, 5, 10, 20, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    // Boxes 2 and 7 were left alone, so positions 3 and 8 are empty; box 7 is the hidden one.
    // Position 9 holds the design normal value, saved though nobody typed it.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2010"), {1, 2, 3, 4, 8, 9, 20}),
              QStringList({"Photo-optical", "52.4 secs.", "", "34.9 secs.", "", "31.88-43.68 secs.", "On heparin."}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2010")), 1);
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT DateFinished FROM tbLabResultHeader WHERE RequestNum = 'LAB-2010'"))),
              Date::fromParts(2027, 1, 5, 10, 20, 0));
    // Box 0 is written twice, as the first value of the result row and as the method in the
    // header.
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT Method FROM tbLabResultHeader WHERE RequestNum = 'LAB-2010'"))),
              "Photo-optical");
    EXPECT_EQ(stockLines(QStringLiteral("LAB-2010")), 1);
    // Save alone leaves no verification row, even though it prints.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2010")), 0);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    for (const char* text : {"LAB-2010", "S26-2010", "Photo-optical", "52.4 secs.", "On heparin.", "Normal Control Value"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
}

// Opens a request that already has a result and saves it with nothing typed, so each difference in
// the stored row comes from loading and saving alone.
TEST_F(ApttTest, ASavedResultShowsTheRequestsMethodAndTheRecordedReagent)
{
    Run run = aptt(QStringLiteral("LAB-2011"), [](frmAPTT& w) {
        EXPECT_EQ(result(w, 0).Text(), "Photo-optical clot detection"); // not the saved "Manual tilt tube"
        EXPECT_EQ(result(w, 1).Text(), "38.2 secs.");
        EXPECT_EQ(result(w, 6).Text(), "55-70 secs.");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("rtfComments")).Text(), "Not on heparin.");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2011");
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtLRATime")).Value(), Date::fromParts(2026, 12, 24, 8, 0, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtFinishedTime")).Value(), Date::fromParts(2026, 12, 24, 9, 5, 0));
        EXPECT_EQ(w.Control<DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 24, 9, 10, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // The method shown on opening replaces the stored one: position 1 held "Manual tilt tube"
    // before this save.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2011"), {1}), QStringList({"Photo-optical clot detection"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2011")), 1);
    // The hidden LRA time must come through the save as it was loaded, at 08:00, and not be
    // replaced by the current moment.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2011'"))),
              Date::fromParts(2026, 12, 24, 8, 0, 0));
}

TEST_F(ApttTest, F9PicksPerBoxWithWhatWasTypedThereSinceItsLastPick)
{
    // The demo's interpretations are counted elsewhere: the exam's own are added here.
    exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabInterpretation (InterpretationID, LabExamID, Interpretation) "
                        "VALUES (2001, 'BB020', ?), (2002, 'BB020', ?)"),
         {QString::fromLatin1(kProlonged), QString::fromLatin1(kNormal)});
    // Collects the text each search opened with, one entry per F9, in the order of the presses.
    QStringList searched;
    Run run = aptt(QStringLiteral("LAB-2010"), [](frmAPTT& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2010"));
        pressF9(w, 1); // empty: the pick
        EXPECT_EQ(result(w, 1).Text(), QLatin1String(kProlonged));
        pressF9(w, 1); // nothing typed since: the second pick after a line break
        EXPECT_EQ(result(w, 1).Text(), QString::fromLatin1(kProlonged) + "\r\n" + kNormal);
        // Another box searches with its own text, and the pick replaces what was typed.
        result(w, 2).setText(QStringLiteral("Within"));
        // "Within" was typed in box 2, so it becomes the search text and the pick takes its place.
        // Box 1's earlier picks must have no effect here, which shows that the last pick is
        // remembered per box.
        pressF9(w, 2);
        EXPECT_EQ(result(w, 2).Text(), QLatin1String(kNormal));
        // Closed without a pick: the box is left as it was.
        pressF9(w, 3);
        EXPECT_EQ(result(w, 3).Text(), QString());
    }, QString(), [&searched](ScriptedUser& user) {
        // One scripted answer per F9 press, in the same order: two for box 1, then one each for
        // boxes 2 and 3. The null pick closes the search without choosing. Adding or moving a
        // press means changing this list too.
        forms_support::test::PickInSearch(user, searched, kProlonged);
        forms_support::test::PickInSearch(user, searched, kNormal);
        forms_support::test::PickInSearch(user, searched, kNormal);
        forms_support::test::PickInSearch(user, searched, nullptr);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The second entry is empty although box 1 already held the first pick: picked text is not
    // searched for again, and only what was typed since would be.
    EXPECT_EQ(searched, QStringList({"", "", "Within", ""}));
}

TEST_F(ApttTest, AFailingStatementLeavesNothingAndTheNextSaveSucceeds)
{
    // Shared by the failing runs and the good one, so the same input fails and later succeeds and
    // the fault is the one difference.
    const auto fill = [](frmAPTT& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2010"));
        reagent(w).setText(QStringLiteral("APTT reagent, ellagic acid"));
        reagent(w).Click();
        result(w, 1).setText(QStringLiteral("40.0 secs."));
    };
    for (const char* fault : {"logbook", "widal/LAB-2010"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        bool kept = false;
        // No button is passed; the click is made inside, so that the form can be checked after the
        // error. It must stay open and keep 40.0 secs.
        Run run = aptt(QStringLiteral("LAB-2010"), [&](frmAPTT& w) {
            fill(w);
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && result(w, 1).Text() == QLatin1String("40.0 secs.");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_TRUE(printedFiles().isEmpty());
        // The stock line belongs to the same transaction as the three tables, so a failure at
        // either point has to take all four back. A reagent left posted would be counted again by
        // the next save.
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes", "tbLabResultHeader"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-2010")), 0) << table;
        EXPECT_EQ(stockLines(QStringLiteral("LAB-2010")), 0);
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    // Runs after both failed attempts. Exactly one logbook row and one stock line show that the
    // failures left no remains and do not block a new save.
    Run run = aptt(QStringLiteral("LAB-2010"), fill, QStringLiteral("cmdSave"));
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2010")), 1);
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2010"), {2}), QStringList({"40.0 secs."}));
    EXPECT_EQ(stockLines(QStringLiteral("LAB-2010")), 1);
}

// Writes a picture of the form for people to look at. It checks that an image was made and stored,
// not what it shows.
TEST_F(ApttTest, PictureWithASavedRequest)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    // Creates missing parent directories as well and succeeds if the directory is already there,
    // so repeated runs work and replace the picture.
    QDir().mkpath(out);
    Run run = aptt(QStringLiteral("LAB-2011"), [&out](frmAPTT& w) {
        // Lets pending events run first, so the picture is taken after the form's layout and
        // painting have caught up.
        ScriptedUser::settle();
        const QImage image = w.Picture();
        // Inside the lambda a failed assertion leaves the lambda and not the test, which is enough
        // to skip saving an empty image.
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out + QStringLiteral("/frmAPTT.png")));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

} // namespace
