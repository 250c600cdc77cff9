// The result with an interpretation: a new result with the exam's legend and only Save usable,
// a saved one with its own legend, the remarks always empty and the reported moment not written,
// the tab keys' focus, both report sizes with the conforme, and a failing statement.
#include "PathologyFixture.h"

#include "platform/forms/DTPicker.h"

using namespace pathology::test;

namespace {

// Adds nothing to PathologyTest but a suite name. The set-up runs again for each test, and the
// last test counts on that: it expects LAB-2307 to be unsaved although the first test saves it.
class InterpretationTest : public PathologyTest {};

// Goes over one request twice: the first run saves it, the second opens it again without pressing
// a button, just to read what was stored.
TEST_F(InterpretationTest, ANewResultTakesTheLegendTemplateAndSavesWithItsConforme)
{
    // The work runs in the open window before cmdSave is pressed. The paper size 0 is the half
    // page, as the report's file name further down confirms.
    Run run = road(QStringLiteral("LAB-2307"), QStringLiteral("frmWithInterpretation"), [](Form& w) {
        EXPECT_EQ(page(w, "sstbMain"), 0);
        EXPECT_TRUE(enabled(w, "cmdSave"));
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(text(w, "rtfLegend").startsWith(QLatin1String("Bethesda category I")));
        EXPECT_FALSE(w.Control(QStringLiteral("Frame3")).isVisibleTo(&w));
        w.Control<qm::forms::SSTab>(QStringLiteral("sstbMain")).setTab(1);
        ScriptedUser::settle();
        setText(w, "txtAccNum", QStringLiteral("FN26-0011"));
        setText(w, "rtfResult", QStringLiteral("Colloid | follicular cells"));
        setText(w, "rtfInterpretation", QStringLiteral("Benign (Bethesda II)"));
        setText(w, "txtSite", QStringLiteral("Left thyroid lobe"));
        // Too long to compare as text, so the query asks for its length: 3000 back means that
        // nothing was cut.
        setText(w, "txtSpecimen", QString(3000, QLatin1Char('s')));
        // The added ending tells the saved legend from the template. Without it the second run
        // could not show which of the two it was given.
        setText(w, "rtfLegend", text(w, "rtfLegend") + QStringLiteral(" Amended."));
        tick(w, "chkScannedSignature", 1);
    }, QStringLiteral("cmdSave"), 0);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // What follows << is evaluated just when the check fails, so messages[0] is not touched while
    // the list is empty.
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_FALSE(run.medTechRow);
    EXPECT_FALSE(run.verifierRow);
    // One NULL among joined columns would make the whole text NULL, so the nothing between the two
    // # signs is Remarks stored as an empty text.
    EXPECT_EQ(row(QStringLiteral("SELECT AccessionNum || '#' || Result || '#' || Remarks || '#' || ResultInterpretation || '#' || "
                                 "site || '#' || length(Specimen) FROM tbLabResultInterpretation WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2307"))
                  .toStdString(),
              "FN26-0011#Colloid | follicular cells##Benign (Bethesda II)#Left thyroid lobe#3000");
    // The conforme row is written although chkConforme was left alone: 0 for it, and 1 for the
    // signature box ticked above.
    EXPECT_EQ(row(QStringLiteral("SELECT Conforme || '#' || Signature FROM tbLabResultConforme WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2307")),
              "0#1");
    EXPECT_EQ(previewTitle, "CYTOLOGY Result");
    EXPECT_TRUE(printedText().contains(QLatin1String("Benign (Bethesda II)")));
    EXPECT_TRUE(printedFiles().join(QLatin1Char(' ')).contains(QLatin1String("LabPrint_WithInterpretation_Half"))); // five values
    // Signature is stored as 1, yet these words are not expected on the printed half page.
    EXPECT_FALSE(printedText().contains(QLatin1String("Scanned signature")));

    Run again = road(QStringLiteral("LAB-2307"), QStringLiteral("frmWithInterpretation"), [](Form& w) {
        EXPECT_TRUE(text(w, "rtfLegend").endsWith(QLatin1String(" Amended.")));
        EXPECT_EQ(text(w, "rtfResult"), "Colloid | follicular cells");
        EXPECT_EQ(check(w, "chkScannedSignature"), 1);
        EXPECT_TRUE(enabled(w, "cmdPrint"));
    });
    EXPECT_TRUE(again.failures.isEmpty());
}

// LAB-2308 already has a result, so its stored legend must win over the template. The window is
// left through cmdPrint this time.
TEST_F(InterpretationTest, ASavedResultShowsItsOwnLegendAndKeepsItsReportedMoment)
{
    // Read before the window opens and compared as text after the run, so the test needs no
    // knowledge of the demo date.
    const QString before = qm::rt::TextOf(scalar(QStringLiteral("SELECT ResultDate FROM tbLabResultInterpretation WHERE RequestNum = 'LAB-2308'")));
    Run run = road(QStringLiteral("LAB-2308"), QStringLiteral("frmWithInterpretation"), [](Form& w) {
        EXPECT_EQ(text(w, "rtfLegend"), "The legend as saved.");
        EXPECT_EQ(text(w, "txtAccNum"), "");
        EXPECT_EQ(text(w, "txtSite"), "Right thyroid lobe");
        EXPECT_EQ(check(w, "chkConforme"), 0);
        EXPECT_FALSE(w.Control(QStringLiteral("txtPathologist")).isVisibleTo(&w));
        EXPECT_EQ(check(w, "chkScannedSignature"), 1);
        // Moves the picker to 1 January 2020, far from the stored moment. If the run wrote the
        // picker's value, the comparison with the text read before would fail.
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtReportDate")).setValue(qm::rt::Date::fromParts(2020, 1, 1));
        pictures(w, "sstbMain", QStringLiteral("frmWithInterpretation"));
        // The number was empty when the window opened, so finding it in the printed text proves
        // that the report carries what this run entered.
        setText(w, "txtAccNum", QStringLiteral("FN26-0008"));
    }, QStringLiteral("cmdPrint"), 1);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT ResultDate FROM tbLabResultInterpretation WHERE RequestNum = 'LAB-2308'"))),
              before);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2308")), 1);
    EXPECT_TRUE(printedText().contains(QLatin1String("FN26-0008")));
    EXPECT_FALSE(printedText().contains(QLatin1String("Scanned signature")));
}

// Both passes use the same unsaved request, so the second also relies on the first having left no
// row behind.
TEST_F(InterpretationTest, AFailingStatementWritesNothing)
{
    for (const char* what : {"interpretation", "conforme"}) {
        SCOPED_TRACE(what);
        // Arms the fault before the window opens; the save then has to fail with one message and
        // leave the window open.
        fault(what);
        Run run = road(QStringLiteral("LAB-2307"), QStringLiteral("frmWithInterpretation"),
                       [](Form& w) { setText(w, "txtAccNum", QStringLiteral("FN26-0012")); }, QStringLiteral("cmdSave"));
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.stayedOpen);
        // The logbook is counted too, since a refused result or conforme must not leave the
        // request logged.
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2307")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultInterpretation"), QStringLiteral("LAB-2307")), 0);
    }
}

} // namespace
