// The ANA panel end to end: the design texts of a new panel saved when left alone, a saved panel
// shown again (Null substrates empty), values trimmed, the tab order and Enter, Esc leaving
// without a statement, the report, and a panel statement that fails.
#include "NormalRangeFixture.h"

#include "platform/forms/TextBox.h"

using namespace normalrange::test;
using namespace qm::forms;

namespace {

// The tests that need a panel without saved rows use this request and call forget on it before
// opening the window, so rows from one test cannot decide what the next one sees.
const QString kNew = QStringLiteral("LAB-1720");
// The order is the index order of the boxes: column i holds what txtResult_i saved, so NSubstrate
// belongs to box 0, DSubstrate to box 4 and LEPrep to box 14. Reordering the list breaks each
// comparison with a list built by box index.
const QStringList kColumns = {"NSubstrate", "NResult",   "NPattern",  "NTiter",   "DSubstrate", "DResult",   "DTiter", "Sci70Result",
                              "JO1Result",  "SSAResult", "SSBResult", "SmResult", "RNPResult",  "Others",    "LEPrep"};

// Lets the tests compare boxes and saved columns by the same index, from 0 to 14.
class ANAPanelTest : public WindowTest {
protected:
    // Reads element i of the control array; typing reaches the same box by its object name,
    // txtResult_i.
    QString box(int i) { return window->Control<TextBox>(QStringLiteral("txtResult"), i).Text(); }
    QStringList savedPanel(const QString& request)
    {
        // The row comes back keyed by column name and is laid out again in kColumns order. A
        // column the row lacks becomes <missing>, so a panel that was not saved cannot pass for
        // one saved with empty boxes.
        const QMap<QString, QString> row = savedRow(QStringLiteral("tbLabResultANAPanel"), request);
        QStringList out;
        for (const QString& c : kColumns)
            out << row.value(c, QStringLiteral("<missing>"));
        return out;
    }
};

} // namespace

// Covers the path from the design texts through the save to the report without any typing, so what
// reaches the table and the paper was put there by the window itself.
TEST_F(ANAPanelTest, ANewPanelSavedUnchangedKeepsItsSubstrates)
{
    forget(kNew);
    open(QStringLiteral("frmANAPanel"), kNew);
    EXPECT_EQ(box(0), "HEP-2 CELLS");
    EXPECT_EQ(box(4), "Crithidia luciliae");
    // Each index except 0 and 4, the two substrates, which are the only boxes with a text on a new
    // panel.
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(box(i), QString()) << i;
    for (const char* hidden : {"txtAccNum", "dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"})
        EXPECT_FALSE(shown(QLatin1String(hidden))) << hidden;
    saveBy(QStringLiteral("cmdSave"));
    // A null QString compares equal to an empty one, so this list asks for no text in the other
    // thirteen columns and does not tell a null string from an empty one.
    QStringList expected(15, QString());
    expected[0] = QStringLiteral("HEP-2 CELLS");
    expected[4] = QStringLiteral("Crithidia luciliae");
    EXPECT_EQ(savedPanel(kNew), expected);
    // The logbook row: no sample number, the load moment as both times.
    EXPECT_EQ(column(QStringLiteral("SELECT isnull(AccessionNum, '') || '|' || "
                                    "CASE WHEN SampleSubmitted = LogbookTime THEN 'same' ELSE 'differ' END "
                                    "FROM tbLabLogbook WHERE RequestNum = ?"),
                     {kNew}),
              QStringList{QStringLiteral("|same")});
    EXPECT_EQ(previewTitle, "ANA PANEL");
    // An ASSERT, because the next line indexes the first file and must not run on an empty list.
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("ANAPanel")));
    // Labels and values are matched as one run of text: "Substrate HEP-2 CELLS" passes only if the
    // value directly follows its label, one blank apart.
    const QString text = printedLine();
    for (const char* p : {"Antibody to Nuclear Antigen", "Substrate HEP-2 CELLS", "Crithidia luciliae", "Antibody to RNP Antigen",
                          "LE Prep"})
        EXPECT_TRUE(text.contains(QLatin1String(p))) << p << "\n" << text.toStdString();
}

// Follows fifteen distinct values through typing, saving, printing and loading again, then saves
// the same request a second time.
TEST_F(ANAPanelTest, TypedValuesAreSavedTrimmedShownAgainAndPrinted)
{
    forget(kNew);
    open(QStringLiteral("frmANAPanel"), kNew);
    QStringList typed;
    // The index in each text shows up two boxes that swap columns, the blanks at both ends show
    // the trimming, and the apostrophe has to survive the SQL statement. Box 3 takes "  value 3
    // o'clock  " and must save "value 3 o'clock".
    for (int i = 0; i < 15; ++i)
        typed << QStringLiteral("  value %1 o'clock  ").arg(i);
    for (int i = 0; i < 15; ++i) {
        // Boxes 0 and 4 open with their substrate texts, so each box is emptied first; otherwise
        // the design text could end up in the saved value.
        window->Control<TextBox>(QStringLiteral("txtResult"), i).setText(QString());
        ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_%1").arg(i), typed[i])) << i;
    }
    saveBy(QStringLiteral("cmdVerify"));
    QStringList trimmed;
    for (const QString& t : typed)
        trimmed << t.trimmed();
    EXPECT_EQ(savedPanel(kNew), trimmed);
    // Verify on a first save: the logbook row is written in the same transaction and found.
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {kNew}),
              QStringList{QStringLiteral("E1002")});
    const QString text = printedLine();
    // The blank after the number keeps the matches apart: "value 1 o'clock" is not found inside
    // "value 10 o'clock", so each box has to be printed itself.
    for (const QString& t : trimmed)
        EXPECT_TRUE(text.contains(t)) << t.toStdString();

    // The request now has a row, so the boxes must show the trimmed texts and not the substrates
    // of a new panel.
    open(QStringLiteral("frmANAPanel"), kNew);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(box(i), trimmed[i]) << i;
    // A re-save writes no second logbook row.
    saveBy(QStringLiteral("cmdSave"), true);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kNew), 1);
    EXPECT_EQ(previewTitle, "ANA PANEL"); // also after the cancelled dialog
}

// The design texts belong to a panel that has no row yet. Once a row exists, a Null in it must not
// bring HEP-2 CELLS or Crithidia luciliae back, or the next save would record a substrate nobody
// entered.
TEST_F(ANAPanelTest, ASavedPanelWithNullSubstratesShowsThemEmpty)
{
    // An UPDATE inserts nothing, so the test depends on LAB-1721 already having a panel row. Only
    // the substrates change; the result, titer and LE prep checked below come from that row.
    exec(QStringLiteral("UPDATE tbLabResultANAPanel SET NSubstrate = NULL, DSubstrate = NULL WHERE RequestNum = 'LAB-1721'"));
    open(QStringLiteral("frmANAPanel"), QStringLiteral("LAB-1721"));
    EXPECT_EQ(box(0), QString());
    EXPECT_EQ(box(4), QString());
    EXPECT_EQ(box(1), "POSITIVE");
    EXPECT_EQ(box(3), "1:320");
    EXPECT_EQ(box(14), "No LE cells seen");
}

// One window goes through all the key checks in turn; each part sets the focus it starts from,
// except Esc, which is pressed where the Enter check left off, on cmdSave.
TEST_F(ANAPanelTest, TheTabOrderEnterAndEsc)
{
    forget(kNew);
    open(QStringLiteral("frmANAPanel"), kNew);
    ScriptedUser::settle();
    QWidget& reportDate = window->Control(QStringLiteral("dtReportDate"));
    // The focus may sit on the picker or on a widget inside it, so both are accepted.
    EXPECT_TRUE(QApplication::focusWidget() == &reportDate || reportDate.isAncestorOf(QApplication::focusWidget()));
    // Tab from the report date: the visible pickers, the buttons, the fifteen boxes, back round.
    QStringList expected = {"dtReportTime", "dtLRADate", "dtLRATime", "cmdSave", "cmdPrint", "cmdVerify", "cmdExam"};
    for (int i = 0; i < 15; ++i)
        expected << QStringLiteral("txtResult_%1").arg(i);
    // Ends the list with the starting control: 7 pickers and buttons, 15 boxes and this one make
    // 23 stops, and the 23rd Tab proves that the order closes into a ring.
    expected << QStringLiteral("dtReportDate");
    // Sets the start explicitly, so the walk does not depend on which inner widget had the focus
    // after opening.
    window->Control(QStringLiteral("dtReportDate")).setFocus();
    ScriptedUser::settle();
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        ScriptedUser::pressKey(*window, Qt::Key_Tab);
        ScriptedUser::settle();
        QWidget* f = QApplication::focusWidget();
        while (f && !f->objectName().startsWith(QLatin1String("dt")) && !f->objectName().startsWith(QLatin1String("cmd"))
               && !f->objectName().startsWith(QLatin1String("txt")))
            f = f->parentWidget();
        seen << (f ? f->objectName() : QStringLiteral("<none>"));
    }
    EXPECT_EQ(seen, expected);
    // Enter in the last box wraps to the report date; in the LRA pickers it moves on.
    window->Control(QStringLiteral("txtResult_14")).setFocus();
    ScriptedUser::settle();
    ScriptedUser::pressKey(*window, Qt::Key_Return);
    ScriptedUser::settle();
    EXPECT_TRUE(window->Control(QStringLiteral("dtReportDate")).isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == &window->Control(QStringLiteral("dtReportDate")));
    window->Control(QStringLiteral("dtLRATime")).setFocus();
    ScriptedUser::settle();
    ScriptedUser::pressKey(*window, Qt::Key_Return);
    ScriptedUser::settle();
    // The same successor as in the Tab list above, where cmdSave follows dtLRATime.
    EXPECT_EQ(QApplication::focusWidget(), &window->Control(QStringLiteral("cmdSave")));
    // Esc leaves without a statement.
    ScriptedUser user;
    ScriptedUser::pressKey(*window, Qt::Key_Escape);
    ScriptedUser::settle();
    EXPECT_FALSE(window->isVisible());
    // Since forget removed the request at the start, zero rows here mean that neither opening the
    // window nor leaving it wrote anything.
    EXPECT_EQ(count(QStringLiteral("tbLabResultANAPanel"), kNew), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kNew), 0);
}

// Sets up a save that has a verification to write before the panel, so the refusal of the panel
// statement must also undo a statement that had already succeeded.
TEST_F(ANAPanelTest, AFailingPanelStatementLeavesNothingBehind)
{
    forget(kNew);
    // Names this request as the one to refuse; the message further down then carries the text "the
    // panel was refused".
    exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {kNew});
    // Verify mode counts only for a request that already has a logbook row, so the mode and the
    // INSERT below belong together. Without either of them the mode would give no verification to
    // roll back.
    ctx().blnVerifyMode = true;
    exec(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode) VALUES (?, '', 'E1001')"), {kNew});
    open(QStringLiteral("frmANAPanel"), kNew);
    // A value that differs from the empty design text, so the last check can tell whether the
    // failed save left the typing alone.
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_1"), QStringLiteral("POSITIVE")));
    ScriptedUser user;
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdPrint")));
    ScriptedUser::settle();
    // Exactly one message, and an ASSERT because the checks below index it.
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_TRUE(user.messages()[0].prompt.startsWith(QLatin1String("Data was not saved! Error: [")));
    EXPECT_TRUE(user.messages()[0].prompt.contains(QLatin1String("the panel was refused")));
    EXPECT_EQ(user.messages()[0].title, "Save_Entries of Result Entry Class");
    // No dialog was opened: after a failed save neither the signatories nor the preview may
    // follow.
    EXPECT_TRUE(user.modals().empty());
    EXPECT_EQ(count(QStringLiteral("tbLabResultANAPanel"), kNew), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kNew), 0); // the verification before the save rolled back too
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kNew), 1);      // only the one that was there
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box(1), "POSITIVE");
}
