// The surgical pathology window from Show_ResultEntry to the printed page: a new report saved with
// its logbook row and verification, a saved one read back with its conforming pathologist, the
// doctor lookups, the page keys, the edit-mode buttons, a failing statement and long texts.
#include "PathologyFixture.h"

#include "forms/pathology/PathologyForm.h"

using namespace pathology::test;

namespace {

// Conforme_DisplayName is called directly, without a window. It joins first name, blank, middle
// initial, point, blank, last name and ", M.D.". An empty or null middle name loses only its
// letter and keeps the point, a null first name leaves its blank in front, and a null last name
// drops the middle part as well: "Ken" with "  Lee" gives "Ken, M.D.".
TEST(ConformeName, FirstNameMiddleInitialLastName)
{
    using V = qm::rt::Variant;
    const struct {
        V first, middle, last;
        const char* name;
    } cases[] = {{V(QStringLiteral("Fiona")), V(QStringLiteral("Claire")), V(QStringLiteral("O'Neill")), "Fiona C. O'Neill, M.D."},
                 {V(QStringLiteral("Rafael")), V(QStringLiteral("")), V(QStringLiteral("Castillo")), "Rafael . Castillo, M.D."},
                 {V(QStringLiteral("Ken")), V::null(), V(QStringLiteral("Nakamura")), "Ken . Nakamura, M.D."},
                 {V(QStringLiteral("Ken")), V(QStringLiteral("  Lee")), V::null(), "Ken, M.D."},
                 {V::null(), V(QStringLiteral("M")), V(QStringLiteral("Varga")), " M. Varga, M.D."}};
    for (const auto& c : cases)
        EXPECT_EQ(PathologyForm::Conforme_DisplayName(c.first, c.middle, c.last), QString::fromUtf8(c.name));
}

// CheckValue reduces whatever is stored for a tick to 0 or 1. Blanks around a number are ignored
// and a number other than 0 counts as ticked, so "7" gives 1; an unset value, an empty text or a
// text that is no number gives 0.
TEST(ConformeName, StoredCheckValues)
{
    using V = qm::rt::Variant;
    const struct {
        V stored;
        int value;
    } cases[] = {{V(), 0}, {V(QStringLiteral("")), 0}, {V(QStringLiteral("0")), 0}, {V(QStringLiteral("1")), 1},
                 {V(QStringLiteral(" 1 ")), 1}, {V(QStringLiteral("x")), 0}, {V(QStringLiteral("7")), 1}, {V(1), 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PathologyForm::CheckValue(c.stored), c.value) << qm::rt::TextOf(c.stored).toStdString();
}

class HistopathTest : public PathologyTest {};

TEST_F(HistopathTest, ANewReportIsSavedSignedByTheReaderAndPrinted)
{
    // Filled while the window is open and compared with run.pathologist after road() returns,
    // hence the capture by reference.
    QString reader;
    Run run = road(QStringLiteral("LAB-2301"), QStringLiteral("frmHistopath"), [&reader](Form& w) {
        reader = text(w, "txtDoctorName");
        EXPECT_FALSE(reader.isEmpty());
        EXPECT_EQ(page(w, "TabMain"), 0);
        EXPECT_EQ(text(w, "txtDoctorID"), "D002");
        EXPECT_EQ(text(w, "txtPhysicianID"), "D001");
        EXPECT_FALSE(enabled(w, "txtDoctorName"));
        EXPECT_TRUE(text(w, "rtfSpecimen").isEmpty());
        // isVisibleTo asks whether the button would show if the window did, so the answer doesn't
        // depend on the window being on screen. The edit-mode test below expects the opposite for
        // the same button.
        EXPECT_FALSE(w.Control(QStringLiteral("cmdSupplement")).isVisibleTo(&w));
        // Typed key by key in lower case: the box itself turns it into capitals, and the capitals
        // are what the result row and the logbook must hold later.
        ScriptedUser::type(w, QStringLiteral("txtHistopathNum"), QStringLiteral("hp26-0200"));
        EXPECT_EQ(text(w, "txtHistopathNum"), "HP26-0200");
        setText(w, "txtRequestDate", QStringLiteral("12/27/2026 8:00 AM"));
        setText(w, "rtfSpecimen", QStringLiteral("Gallbladder"));
        setText(w, "rtfHistory", QStringLiteral("Chronic cholecystitis"));
        setText(w, "txtDiagnosis1", QStringLiteral("Cholelithiasis"));
        setText(w, "txtDiagnosis2", QStringLiteral("Cholelithiasis, 3 stones"));
        // The apostrophe would end a quoted SQL literal if the text were pasted into the
        // statement, so this value shows that it reaches the row unchanged. The bar is also the
        // separator of the query below, which does no harm because the joined string is compared
        // as a whole.
        setText(w, "rtfGross", QStringLiteral("Gallbladder 8 cm, 'thick' wall | stones"));
        setText(w, "rtfMicroscopic", QStringLiteral("Rokitansky-Aschoff sinuses."));
        setText(w, "rtfDiagnosis", QStringLiteral("Chronic calculous cholecystitis"));
        // Long enough to show a cut-off; only its length is read back below.
        setText(w, "rtfComments", QString(2000, QLatin1Char('c')));
    }, QStringLiteral("cmdPrint"), 1);
    // The asserts stop the test here, since the row and the report below exist only after a save
    // that went through. messages[0] is evaluated only when the assert fails, so an empty list is
    // never indexed.
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_EQ(run.pathologist, reader);
    // The columns are joined without a null guard. As || with a NULL normally gives NULL, one
    // column left null would lose the whole string, so this also checks that each of them was
    // written. The closing 0|0 are the two ticks nobody set.
    EXPECT_EQ(row(QStringLiteral("SELECT HistopathNum || '|' || Specimen || '|' || clinicaldiagnosis || '|' || GrossDescription "
                                 "|| '|' || Diagnosis || '|' || diagnosis1 || '|' || diagnosis2 || '|' || microscopic || '|' || "
                                 "ReaderID || '|' || PhysicianID || '|' || strRequestDate || '|' || Conforme || '|' || Signature "
                                 "FROM tbLabResultPathology WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2301")),
              "HP26-0200|Gallbladder|Chronic cholecystitis|Gallbladder 8 cm, 'thick' wall | stones|Chronic calculous "
              "cholecystitis|Cholelithiasis|Cholelithiasis, 3 stones|Rokitansky-Aschoff sinuses.|D002|D001|12/27/2026 8:00 "
              "AM|0|0");
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT length(Comments) FROM tbLabResultPathology WHERE RequestNum = 'LAB-2301'"))),
              "2000");
    // The logbook repeats the report number as its accession number and keeps the reader's code,
    // D002, in WindowValue1.
    EXPECT_EQ(row(QStringLiteral("SELECT AccessionNum || '|' || WindowValue1 FROM tbLabLogbook WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2301")),
              "HP26-0200|D002");
    // cmdPrint verifies as well as saves, which is why the report carries a "Verified by" line.
    // The next test saves with cmdSave and expects neither.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2301")), 1);
    EXPECT_EQ(previewTitle, "Surgical Pathology / Cytology Report");
    const QString printed = printedText();
    EXPECT_TRUE(printed.contains(QLatin1String("HP26-0200"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QLatin1String("Chronic calculous cholecystitis")));
    EXPECT_TRUE(printed.contains(QLatin1String("Verified by: Joris Bakker on "))) << printed.toStdString();
}

TEST_F(HistopathTest, ASavedReportReadsBackWithItsConformeAndSavesAgainInModeOne)
{
    Run run = road(QStringLiteral("LAB-2302"), QStringLiteral("frmHistopath"), [](Form& w) {
        EXPECT_EQ(text(w, "txtHistopathNum"), "HP26-0117");
        EXPECT_EQ(text(w, "rtfDiagnosis"), "Membranous nephropathy");
        EXPECT_EQ(text(w, "rtfGross"), "Two cores, 1.2 and 0.9 cm.");
        EXPECT_EQ(text(w, "txtDiagnosis2"), "Membranous nephropathy");
        EXPECT_EQ(text(w, "rtfMicroscopic"), "Thickened capillary loops.");
        EXPECT_EQ(check(w, "chkConforme"), 1);
        EXPECT_TRUE(w.Control(QStringLiteral("txtPathologist")).isVisibleTo(&w));
        // The conforming pathologist appears in the form checked in ConformeName, with one blank
        // before the last name.
        EXPECT_EQ(text(w, "txtPathologist"), "Paolo R. Mendoza, M.D.");
        EXPECT_EQ(check(w, "chkScannedSignature"), 1);
        // Unticking empties and hides the name.
        tick(w, "chkConforme", 0);
        EXPECT_FALSE(w.Control(QStringLiteral("txtPathologist")).isVisibleTo(&w));
        setText(w, "rtfComments", QStringLiteral("Immunofluorescence: IgG granular."));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.dialogs, 1);
    // The expected text ends in "0|": the tick is stored as 0 and the name as an empty text. A
    // NULL in ConPathologist would fail here, because the columns are joined without a guard.
    EXPECT_EQ(row(QStringLiteral("SELECT Comments || '|' || Conforme || '|' || ConPathologist FROM tbLabResultPathology WHERE "
                                 "RequestNum = ?"),
                  QStringLiteral("LAB-2302")),
              "Immunofluorescence: IgG granular.|0|");
    // Saving over a stored report must leave a single logbook row, not add a second one.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2302")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2302")), 0);
    EXPECT_FALSE(printedText().contains(QLatin1String("Verified")));
}

TEST_F(HistopathTest, TabAndF8TurnThePagesAndAPageChangeFocusesItsFirstBox)
{
    Run run = road(QStringLiteral("LAB-2301"), QStringLiteral("frmHistopath"), [](Form& w) {
        setText(w, "txtHistopathNum", QStringLiteral("HP26-0202"));
        focus(w, "rtfHistory");
        ScriptedUser::pressKey(w, Qt::Key_Tab);
        ScriptedUser::settle();
        EXPECT_EQ(page(w, "TabMain"), 1);
        focus(w, "rtfGross");
        ScriptedUser::pressKey(w, Qt::Key_F8);
        ScriptedUser::settle();
        EXPECT_EQ(page(w, "TabMain"), 2);
        // F8 was pressed inside this box, so its text must still be empty: the key turns the page
        // and types nothing.
        EXPECT_EQ(text(w, "rtfGross"), "");
        w.Control<qm::forms::SSTab>(QStringLiteral("TabMain")).setTab(0);
        ScriptedUser::settle();
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(HistopathTest, DoctorLookupsByCodeAndTheCodeZero)
{
    Run run = road(QStringLiteral("LAB-2301"), QStringLiteral("frmHistopath"), [](Form& w) {
        setText(w, "txtHistopathNum", QStringLiteral("HP26-0201"));
        // Emptied first because type() adds to what the box holds, and this request opens with
        // D001 already in it.
        setText(w, "txtPhysicianID", QString());
        EXPECT_TRUE(ScriptedUser::type(w, QStringLiteral("txtPhysicianID"), QStringLiteral("0")));
        EXPECT_EQ(text(w, "txtPhysicianID"), "0");
        // Within the lambda an ASSERT leaves only the lambda, not the test. It keeps the next line
        // from using a null focus widget.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtPhysicianID");
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        // Code 0 has no doctor to look up, so Return opens the name box for typing. Both
        // properties are checked, as an enabled box can still be locked against input.
        EXPECT_TRUE(enabled(w, "txtPhysician"));
        EXPECT_FALSE(w.Control<qm::forms::TextBox>(QStringLiteral("txtPhysician")).Locked());
        setText(w, "txtDoctorID", QString());
        ScriptedUser::type(w, QStringLiteral("txtDoctorID"), QStringLiteral("D005"));
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        // Here the code does bring a name, one with an apostrophe that has to come through the
        // lookup intact.
        EXPECT_EQ(text(w, "txtDoctorName").contains(QLatin1String("O'Neill")), true) << text(w, "txtDoctorName").toStdString();
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(HistopathTest, InEditModeARenalExamShowsTheLupusButton)
{
    // Set on the entry before either window opens, because the buttons are checked in the state
    // the window comes up with.
    entry->setProperty("EditMode", true);
    for (const char* request : {"LAB-2302", "LAB-2301"}) {
        // Of the two requests only LAB-2302 is the renal one. cmdSupplement is expected for both,
        // cmdLupus for this one alone.
        const bool renal = QLatin1String(request) == QLatin1String("LAB-2302");
        Run run = road(QString::fromLatin1(request), QStringLiteral("frmHistopath"), [renal](Form& w) {
            EXPECT_TRUE(w.Control(QStringLiteral("cmdSupplement")).isVisibleTo(&w));
            EXPECT_EQ(w.Control(QStringLiteral("cmdLupus")).isVisibleTo(&w), renal);
        });
        EXPECT_TRUE(run.failures.isEmpty()) << request;
    }
}

TEST_F(HistopathTest, AFailingStatementWritesNothingAndKeepsTheWindowOpen)
{
    // Each round makes a different statement of the save fail. Both tables must be empty in both
    // rounds, so whichever row is written first has to be undone when the other fails.
    for (const char* what : {"pathology", "logbook"}) {
        SCOPED_TRACE(what);
        fault(what);
        Run run = road(QStringLiteral("LAB-2301"), QStringLiteral("frmHistopath"), [](Form& w) {
            setText(w, "txtHistopathNum", QStringLiteral("HP26-0300"));
            setText(w, "rtfSpecimen", QStringLiteral("Appendix"));
        }, QStringLiteral("cmdVerify"));
        // An ASSERT, since the lines below index the first message.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QLatin1String("Data was not saved! Error: [")));
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        EXPECT_TRUE(run.stayedOpen);
        // No dialog and no printed file: a failed save must stop before anything is signed or
        // printed.
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2301")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultPathology"), QStringLiteral("LAB-2301")), 0);
        EXPECT_TRUE(printedFiles().isEmpty());
    }
}

TEST_F(HistopathTest, Pictures)
{
    // The pictures themselves are not compared here; the test fails only if road() reports a
    // failure while they are taken.
    Run run = road(QStringLiteral("LAB-2302"), QStringLiteral("frmHistopath"),
                   [](Form& w) { pictures(w, "TabMain", QStringLiteral("frmHistopath")); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

} // namespace
