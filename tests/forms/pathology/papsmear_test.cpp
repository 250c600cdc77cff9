// The Pap smear's chooser and window: the choice opens the window it names and sets the value
// type, the defaults of a new smear, the check groups in both stored shapes (and short or Null
// ones), the conforming pathologist picked in the search and stored in the same transaction,
// both report sizes and a failing conforme that takes the whole save back.
#include "PathologyFixture.h"

#include "forms/pathology/frmPapsmear.h"

using namespace pathology::test;

namespace {

// Uses plain TEST because packing and unpacking are static functions: no window, user or database
// is needed.
TEST(PapsmearGroups, PackedAndUnpacked)
{
    using V = qm::rt::Variant;
    // The second argument decides about a closing separator: {0, 1} becomes 0|1 without it and
    // 0|1| with it.
    EXPECT_EQ(frmPapsmear::Pack_Group({0, 0, 0, 0}, false), "0|0|0|0");
    EXPECT_EQ(frmPapsmear::Pack_Group({1, 0}, false), "1|0");
    EXPECT_EQ(frmPapsmear::Pack_Group({0, 1}, true), "0|1|");
    // Stored texts of differing length and what they must unpack to. Missing parts count as 0, so
    // 1 for two boxes gives {1, 0}. A part that is no number does too: 1|x|1 for four boxes gives
    // {1, 0, 1, 0}, where the second value stands for the x and the fourth was not stored.
    const struct {
        V stored;
        // The number of boxes, not the stored text, fixes the length of the result: Null still
        // gives four zeros for four boxes.
        int boxes;
        std::vector<int> values;
    } cases[] = {{V(QStringLiteral("0|1|")), 2, {0, 1}},   {V(QStringLiteral("0|1")), 2, {0, 1}},
                 {V(QStringLiteral("1")), 2, {1, 0}},      {V(QStringLiteral("")), 2, {0, 0}},
                 {V::null(), 4, {0, 0, 0, 0}},             {V(QStringLiteral("1|x|1")), 4, {1, 0, 1, 0}},
                 {V(QStringLiteral("0|0|1|1")), 4, {0, 0, 1, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(frmPapsmear::Unpack_Group(c.stored, c.boxes), c.values) << qm::rt::TextOf(c.stored).toStdString();
}

// The windows of these tests are reached through a chooser, so the fixture adds the answer to it
// that road() takes as its last but one or last argument.
class PapsmearTest : public PathologyTest {
protected:
    // The chooser's choice `option`, pressed at once.
    static std::function<void(ScriptedUser&)> choose(int option)
    {
        // The option is captured by value in both lambdas, because choose() has long returned when
        // the chooser opens and they run.
        return [option](ScriptedUser& user) {
            user.onModal(QStringLiteral("frmBethesda"), [option](Form& f) {
                // The first option must be on before anything is clicked; this is checked each
                // time a test passes through the chooser.
                EXPECT_TRUE(f.Control<qm::forms::OptionButton>(QStringLiteral("optChoice"), 0).Value());
                ScriptedUser::click(f, QStringLiteral("optChoice"), option);
                ScriptedUser::click(f, QStringLiteral("cmdUse"));
            });
        };
    }
};

TEST_F(PapsmearTest, TheChooserOpensTheWindowItNames)
{
    // Three options but two windows: options 1 and 2 both lead to frmHistopath and value type H.
    const struct {
        int option;
        const char* window;
        const char* valueType;
    } cases[] = {{0, "frmPapsmear", "P"}, {1, "frmHistopath", "H"}, {2, "frmHistopath", "H"}};
    for (const auto& c : cases) {
        QString valueType;
        // Starts at a value far from the expected one, so the check on the position fails if the
        // window's work is never reached.
        int top = -1;
        // The value type and position are copied out while the window is open. Capturing by
        // reference works because road() has finished with the lambda before the copies are read.
        Run run = road(QStringLiteral("LAB-2305"), QString::fromLatin1(c.window), [&](Form& w) {
            valueType = ctx().strValueType;
            top = w.Top();
        }, QString(), 0, false, choose(c.option));
        EXPECT_TRUE(run.failures.isEmpty()) << c.option << run.failures.join('\n').toStdString();
        EXPECT_EQ(valueType, QString::fromLatin1(c.valueType));
        // Allows for rounding of the position: 2670 to 2730 passes.
        EXPECT_NEAR(top, 2700, 30);
    }
}

// LAB-2305 has no saved smear, so the first checks see the defaults: the first box of the adequacy
// and category groups ticked, no specimen box ticked and no specimen type chosen.
TEST_F(PapsmearTest, ANewSmearWithItsDefaultsAConformeFromTheSearchAndTheWholePage)
{
    Run run = road(QStringLiteral("LAB-2305"), QStringLiteral("frmPapsmear"), [](Form& w) {
        EXPECT_EQ(page(w, "sstbPapSmear"), 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(check(w, "chkSpecimen", i), 0);
        EXPECT_EQ(check(w, "chkSAdequacy", 0), 1);
        EXPECT_EQ(check(w, "chkSAdequacy", 1), 0);
        EXPECT_EQ(check(w, "chkGC", 0), 1);
        EXPECT_EQ(check(w, "chkGC", 1), 0);
        // Neither button of the pair is on, so a new smear has no specimen type until one is
        // clicked.
        EXPECT_FALSE(w.Control<qm::forms::OptionButton>(QStringLiteral("optSpecimenType"), 0).Value());
        EXPECT_FALSE(w.Control<qm::forms::OptionButton>(QStringLiteral("optSpecimenType"), 1).Value());
        EXPECT_EQ(check(w, "chkConforme"), 0);
        EXPECT_FALSE(w.Control(QStringLiteral("txtPathologist")).isVisibleTo(&w));
        EXPECT_EQ(text(w, "txtDoctorID"), "D003");
        // No apostrophe filter on this window.
        ScriptedUser::type(w, QStringLiteral("txtCytology"), QStringLiteral("PS26-'1"));
        EXPECT_EQ(text(w, "txtCytology"), "PS26-'1");
        // The value comes before the index here: box 0 is set to 1, which the saved row shows as
        // 1|0|0|0.
        tick(w, "chkSpecimen", 1, 0);
        ScriptedUser::click(w, QStringLiteral("optSpecimenType"), 1);
        setText(w, "rtfInterpretation", QStringLiteral("NILM | reactive changes"));
        // A real click and not tick(), since it has to open the pathologist search. That search is
        // modal and answered by the handler passed to road() below, so the name can be checked on
        // the next lines.
        ScriptedUser::click(w, QStringLiteral("chkConforme"));
        EXPECT_EQ(check(w, "chkConforme"), 1);
        EXPECT_EQ(text(w, "txtPathologist").toStdString(), "Fiona C. O'Neill, M.D.");
    }, QStringLiteral("cmdSave"), 1, false, choose(0), [](ScriptedUser& user) {
        // Answers the search opened by the click on chkConforme: it looks for D005 in the first
        // column and takes that row.
        user.onModal(QStringLiteral("frmSearchPatho"), [](Form& f) {
            auto& g = f.Control<qm::forms::FlexGrid>(QStringLiteral("grdResults"));
            // Row 0 is left out. Without a D005 in the grid no row would be set here, and the
            // check of the pathologist's name would be the one to notice.
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 0) == QLatin1String("D005"))
                    g.setRow(r);
            ScriptedUser::click(f, QStringLiteral("cmdSelect"));
        });
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_FALSE(run.medTechRow);
    EXPECT_FALSE(run.verifierRow);
    // The groups are stored in two shapes: specimen 1|0|0|0 and adequacy 1|0 have no closing
    // separator, the general category 1|0| has one. The text of rtfInterpretation ends up in the
    // Remarks column, its own | untouched, and the 1 before it is the index of the specimen type
    // clicked.
    EXPECT_EQ(row(QStringLiteral("SELECT CytologyNum || '#' || Specimen || '#' || SpAdequacy || '#' || Generalcategory || '#' || "
                                 "SpecimenType || '#' || Remarks FROM tbLabResultPapsmear WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2305"))
                  .toStdString(),
              "PS26-'1#1|0|0|0#1|0#1|0|#1#NILM | reactive changes");
    // Conforme 1 with the name picked in the search; the signature box was not ticked and stays 0.
    EXPECT_EQ(row(QStringLiteral("SELECT Conforme || '#' || Signature || '#' || ConPathologist FROM tbLabResultConforme WHERE "
                                 "RequestNum = ?"),
                  QStringLiteral("LAB-2305"))
                  .toStdString(),
              "1#0#Fiona C. O'Neill, M.D.");
    // The cytology number also becomes the logbook's accession number. Without coalesce a Null
    // WindowValue1 would turn the whole joined text into Null; this way it shows as the word NULL.
    EXPECT_EQ(row(QStringLiteral("SELECT AccessionNum || '#' || coalesce(WindowValue1, 'NULL') FROM tbLabLogbook WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2305"))
                  .toStdString(),
              "PS26-'1#NULL");
    EXPECT_EQ(printedFiles().size(), 1);
    EXPECT_EQ(previewTitle, "Department of Laboratory Medicine");
    // The whole page: the report of three values, without the half page's conforme values.
    EXPECT_TRUE(printedText().contains(QLatin1String("NILM | reactive changes")));
    EXPECT_FALSE(printedText().contains(QLatin1String("Scanned signature")));
}

// Reads a stored smear into the window and saves it again through cmdVerify, so the groups go
// through unpacking and packing in one run.
TEST_F(PapsmearTest, ASavedSmearReadsBackAndTheHalfPageCarriesTheConforme)
{
    // Must happen before the window opens. It replaces the stored adequacy with Null to see that a
    // saved smear does not fall back on the defaults of a new one.
    exec(QStringLiteral("UPDATE tbLabResultPapsmear SET SpAdequacy = NULL WHERE RequestNum = 'LAB-2306'"));
    Run run = road(QStringLiteral("LAB-2306"), QStringLiteral("frmPapsmear"), [](Form& w) {
        EXPECT_EQ(text(w, "txtCytology"), "PS26-0310");
        EXPECT_EQ(text(w, "txtLMP"), "12/01/2026");
        EXPECT_EQ(check(w, "chkSpecimen", 0), 1);
        EXPECT_EQ(check(w, "chkSpecimen", 2), 1);
        // Both boxes are clear, where a new smear would have the first one ticked: Null is read as
        // 0 and 0.
        EXPECT_EQ(check(w, "chkSAdequacy", 0), 0);
        EXPECT_EQ(check(w, "chkSAdequacy", 1), 0);
        EXPECT_EQ(check(w, "chkGC", 0), 0);
        EXPECT_EQ(check(w, "chkGC", 1), 1);
        EXPECT_TRUE(w.Control<qm::forms::OptionButton>(QStringLiteral("optSpecimenType"), 1).Value());
        EXPECT_EQ(text(w, "txtSA2"), "Obscured by blood");
        EXPECT_EQ(check(w, "chkConforme"), 1);
        EXPECT_EQ(text(w, "txtPathologist").toStdString(), "Fiona C. O'Neill, M.D.");
        pictures(w, "sstbPapSmear", QStringLiteral("frmPapsmear"));
    }, QStringLiteral("cmdVerify"), 0, false, choose(0));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // The specimen group returns as it was read, boxes 0 and 2 ticked, while the adequacy that was
    // Null before the run is now stored as 0|0.
    EXPECT_EQ(row(QStringLiteral("SELECT Specimen || '#' || SpAdequacy FROM tbLabResultPapsmear WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2306"))
                  .toStdString(),
              "1|0|1|0#0|0");
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2306")), 1);
    const QString printed = printedText();
    EXPECT_TRUE(printed.contains(QLatin1String("Fiona C. O'Neill, M.D."))) << printed.toStdString();
    EXPECT_TRUE(printedFiles().join(QLatin1Char(' ')).contains(QLatin1String("LabPrint_PapsmearSML")));
    // Looks for the caption together with the name, so the name alone elsewhere on the page would
    // not be enough.
    EXPECT_TRUE(printed.contains(QLatin1String("Conforme: Fiona C. O'Neill, M.D.")));
}

// Refuses one statement of the save at a time and expects the same outcome for both: one message,
// an open window and none of the three rows.
TEST_F(PapsmearTest, AFailingConformeTakesTheWholeSaveBack)
{
    for (const char* what : {"conforme", "papsmear"}) {
        SCOPED_TRACE(what);
        fault(what);
        // Fifteen characters are put in the number. The chooser has to be answered here as well,
        // or the smear window would not open.
        Run run = road(QStringLiteral("LAB-2305"), QStringLiteral("frmPapsmear"),
                       [](Form& w) { setText(w, "txtCytology", QString(15, QLatin1Char('9'))); }, QStringLiteral("cmdSave"), 0,
                       false, choose(0));
        ASSERT_EQ(run.messages.size(), 1u);
        // Compares just the fixed beginning, since the text after the bracket depends on the
        // statement that failed.
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QLatin1String("Data was not saved! Error: [")));
        EXPECT_TRUE(run.stayedOpen);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2305")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultPapsmear"), QStringLiteral("LAB-2305")), 0);
        // Counted in both passes: when the smear's own row is refused, no conforme may be left
        // without its result.
        EXPECT_EQ(count(QStringLiteral("tbLabResultConforme"), QStringLiteral("LAB-2305")), 0);
    }
}

} // namespace
