// Saving a culture and sensitivity result and printing it: the codes written organism by
// organism with their zones, the texts and dates of the result, the logbook deciding between a
// first save and a re-save, the verification, the report with the released codes only on the
// paper the dialog chose, nothing printed after a cancelled dialog; an invalid code left in a
// cell and a failing statement, neither of which leaves anything saved.
#include "CSFixture.h"

#include "platform/forms/DTPicker.h"

using namespace cs::test;
using qm::rt::Date;

namespace {

// Drives the window with typed cells and boxes and then judges the outcome from the database
// tables, the messages shown and the printed files. Each test gives road() a request, the work to
// do while the window is open and, except in the exit test, a button to press afterwards; a save
// that must be refused is clicked inside the work, so the window can still be examined and mended
// before the final button. typeCodes and typeTexts supply one shared set of input, whose expected
// rows are spelled out in the tests, so a change to either helper means changing those
// expectations too.
class CSSavingTest : public CSTest {
protected:
    // Codes and zones for organisms 1 to 3 of a new result, one zone beside an empty code.
    static void typeCodes(frmCS& w)
    {
        // From column 3 on, the columns come in pairs, a code and then its zone, so a code in
        // column c belongs to organism (c - 1) / 2: column 3 is organism 1, column 7 is organism
        // 3. The small letter is deliberate, since it must be saved as "S".
        typeInCell(w, rowOf(w, QStringLiteral("AMK")), 3, QStringLiteral("s"));
        typeInCell(w, rowOf(w, QStringLiteral("AMK")), 4, QStringLiteral("21"));
        typeInCell(w, rowOf(w, QStringLiteral("AMK")), 7, QStringLiteral("R"));
        // A code with a star is saved like the others but held back from the report. Organism 2
        // has Gentamicin's only code here, so the whole drug must be missing on paper.
        typeInCell(w, rowOf(w, QStringLiteral("GEN")), 5, QStringLiteral("R*"));
        typeInCell(w, rowOf(w, QStringLiteral("GEN")), 6, QStringLiteral("9"));
        typeInCell(w, rowOf(w, QStringLiteral("CIP")), 4, QStringLiteral("15")); // no code: not saved
        typeInCell(w, rowOf(w, QStringLiteral("OXA")), 3, QStringLiteral("I"));
    }
    static void typeTexts(frmCS& w)
    {
        setText(w, "txtAccNum", QStringLiteral("S26-2201"));
        setText(w, "rtfSpecimen", QStringLiteral("Midstream urine"));
        setText(w, "rtfOrganism", QStringLiteral("Heavy growth after 24 hours."));
        setText(w, "txtColonyCount", QStringLiteral(">100,000 CFU/mL"));
        setText(w, "txtOrg_0", QStringLiteral("Escherichia coli"));
        setText(w, "txtOrg_1", QStringLiteral("Klebsiella pneumoniae"));
        setText(w, "txtOrg_2", QStringLiteral("Enterococcus faecalis"));
        setText(w, "rtfAdditional", QStringLiteral("Clean catch."));
        // The date and the time of submission sit in separate pickers. The time picker gets 30
        // December 1899, which is day zero of the date type, so adding the two gives 26 December
        // 2026 08:05 and no shift of the day.
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtInoculation")).setValue(Date::fromParts(2026, 12, 26));
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtSubmitted")).setValue(Date::fromParts(2026, 12, 26));
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtSubmittedTime")).setValue(Date::fromParts(1899, 12, 30, 8, 5));
    }
    QString resultRow(const QString& request)
    {
        // In standard SQL a NULL operand makes the whole concatenation NULL, so the fourth
        // organism and the remarks, which these tests leave empty, are wrapped to keep the rest of
        // the row readable. An unexpected NULL in one of the other columns would empty the whole
        // text.
        return column(QStringLiteral(
                          "SELECT AccessionNum || '|' || Specimen || '|' || Organism || '|' || microscopy || '|' || "
                          "Org1 || '|' || Org2 || '|' || Org3 || '|' || isnull(Org4, '') || '|' || Additional || '|' || "
                          "isnull(Remarks, '') || '|' || FinalResult FROM tbLabResultCS WHERE RequestNum = ?"),
                      {request})
            .join(QString());
    }
};

// The first save of a request without a stored result: every table it touches is checked, then the
// paper.
TEST_F(CSSavingTest, AFirstSaveWritesTheCodesAndPrintsOnlyTheReleasedOnes)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) {
        typeTexts(w);
        typeCodes(w);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The streamed text is evaluated only when the assertion fails, and then the list has at least
    // one entry, so messages[0] exists whenever it is read.
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(run.dialogs, 1);
    // Each entry reads drug, organism, code, zone. AMK from column 7 had no zone typed, hence the
    // empty last part, and CIP is absent because a zone alone does not make a row.
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2201")),
              QStringList({"AMK|1|S|21", "AMK|3|R|", "GEN|2|R*|9", "OXA|1|I|"}));
    EXPECT_EQ(resultRow(QStringLiteral("LAB-2201")),
              "S26-2201|Midstream urine|Heavy growth after 24 hours.|>100,000 CFU/mL|Escherichia coli|"
              "Klebsiella pneumoniae|Enterococcus faecalis||Clean catch.||N");
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT InoculationDate FROM tbLabResultCS WHERE RequestNum = 'LAB-2201'"))),
              Date::fromParts(2026, 12, 26));
    // One column holds the sum of the two submission pickers: the day from the first and 08:05
    // from the second.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT samplesubmitted FROM tbLabResultCS WHERE RequestNum = 'LAB-2201'"))),
              Date::fromParts(2026, 12, 26, 8, 5));
    // The hidden logbook pickers keep the server's moment of the start-up, and are saved.
    EXPECT_FALSE(scalar(QStringLiteral("SELECT lratime FROM tbLabResultCS WHERE RequestNum = 'LAB-2201'")).isNull());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2201")), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = 'LAB-2201'")),
              QStringList({"S26-2201"}));
    // Pressing cmdSave outside verify mode signs nothing; the re-save test below gets its
    // verification row through cmdVerify.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2201")), 0);

    EXPECT_EQ(previewTitle, "Kirby - Bauer Method");
    ASSERT_EQ(printedFiles().size(), 1);
    // The paper follows the choice passed to road. It is left at its default here, while the
    // re-save test passes 1 and expects the opposite name.
    EXPECT_FALSE(printedFiles()[0].contains(QLatin1String("WholePage"), Qt::CaseInsensitive));
    const QString text = printedText();
    for (const char* shown : {"Amikacin", "Oxacillin", "Escherichia coli", "Midstream urine", "S26-2201",
                              "Heavy growth after 24 hours."})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
    // Gentamicin's only code is held back, and the zone beside Ciprofloxacin's empty cell was never saved.
    for (const char* held : {"Gentamicin", "R*", "Ciprofloxacin"})
        EXPECT_FALSE(text.contains(QLatin1String(held))) << held;
}

// The refused save and the successful one happen in a single window: the work clicks cmdSave
// itself, mends the cell, and road presses cmdSave again at the end.
TEST_F(CSSavingTest, AnInvalidCodeLeftInACellRefusesTheSaveUntilItIsMended)
{
    const Run run = road(QStringLiteral("LAB-2201"), [this](frmCS& w) {
        typeTexts(w);
        typeInCell(w, rowOf(w, QStringLiteral("OXA")), 3, QStringLiteral("S"));
        // Column 5 is organism 2. The text joins two valid letters, so it is only the combination
        // that must be refused.
        typeInCell(w, rowOf(w, QStringLiteral("CAZ")), 5, QStringLiteral("RI"));
        // Leaving by a click on the Results tab only shows the message; the code stays in the cell.
        w.Control<qm::forms::SSTab>(QStringLiteral("sstbCS")).setTab(0);
        ScriptedUser::settle();
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, QStringLiteral("CAZ")), 5), "RI");
        ScriptedUser::click(w, QStringLiteral("cmdSave"));
        // A failed ASSERT inside the lambda returns from the lambda alone, so the test body still
        // runs on and reports the failures there as well.
        ASSERT_TRUE(w.IsLoaded());
        // The valid OXA code and the texts must be held back together with the bad cell; one
        // invalid code stops the result, the codes and the logbook row alike.
        EXPECT_EQ(count(QStringLiteral("tbLabResultCS"), QStringLiteral("LAB-2201")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultCSCodes"), QStringLiteral("LAB-2201")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2201")), 0);
        // The save showed the cell: the editor is over it, with the grid's tab in front.
        EXPECT_EQ(w.Control<qm::forms::SSTab>(QStringLiteral("sstbCS")).Tab(), 1);
        EXPECT_EQ(grid(w).Row(), rowOf(w, QStringLiteral("CAZ")));
        EXPECT_EQ(grid(w).Col(), 5);
        EXPECT_EQ(editor(w).Text(), "RI");
        EXPECT_TRUE(w.Control(QStringLiteral("cmdSave")).isEnabled());
        // The editor opened with its text selected, so one key replaces "RI" instead of adding to
        // it, and the grid receives the capital letter at once.
        keys(QStringLiteral("i")); // over the selected code
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, QStringLiteral("CAZ")), 5), "I");
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The number of messages is left open, because both leaving the tab and saving can complain
    // about the same cell. What matters is that there was one and that no other text appeared.
    ASSERT_FALSE(run.messages.empty());
    for (const auto& m : run.messages)
        EXPECT_EQ(m.prompt, "Invalid entry!");
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2201")), QStringList({"CAZ|2|I|", "OXA|1|S|"}));
}

// LAB-2202 already has a saved result, so the window starts from its stored codes and texts, and
// whatever is not touched here must come through the save unchanged.
TEST_F(CSSavingTest, AReSaveReplacesTheCodesRecordsTheVerifierAndPrintsTheWholePage)
{
    const Run run = road(QStringLiteral("LAB-2202"), [](frmCS& w) {
        const int gen = rowOf(w, QStringLiteral("GEN"));
        // Typing an empty text only brings the cell up; the Backspace that follows does the
        // removing. Organism 2's code for the same drug stays, which is why GEN|2|S|17 is still
        // expected.
        typeInCell(w, gen, 3, QString());
        ScriptedUser::pressKey(w, Qt::Key_Backspace); // Gentamicin's code for organism 1 removed
        typeInCell(w, rowOf(w, QStringLiteral("AMK")), 5, QStringLiteral("S"));
        typeInCell(w, rowOf(w, QStringLiteral("AMK")), 6, QStringLiteral("20"));
    }, QStringLiteral("cmdVerify"), 1);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2202")),
              QStringList({"AMK|2|S|20", "AMP|2|R|6", "CIP|2|I|18", "GEN|2|S|17", "IPM|2|S*|27", "OXA|1|S|22",
                           "SXT|1|R*|8"}));
    // The request had its logbook row before this run, and a re-save must not add a second.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2202")), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = 'LAB-2202'")),
              QStringList({"E1002"}));
    // Neither text was typed in this run, so finding them shows that the loaded values were sent
    // back with the save.
    EXPECT_EQ(column(QStringLiteral("SELECT Org1 || '|' || Additional FROM tbLabResultCS WHERE RequestNum = 'LAB-2202'")),
              QStringList({"Staphylococcus aureus|Repeat culture advised after therapy."}));
    const QString text = printedText();
    // Gentamicin still belongs on the paper: its code for organism 1 is gone, but organism 2 has a
    // plain S.
    for (const char* shown : {"Amikacin", "Oxacillin", "Ampicillin", "Ciprofloxacin", "Gentamicin"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    // These two drugs have nothing but starred codes, S* and R*, so they are saved and yet left
    // off the report.
    for (const char* held : {"Imipenem", "Trimethoprim"})
        EXPECT_FALSE(text.contains(QLatin1String(held))) << held;
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].contains(QLatin1String("WholePage"), Qt::CaseInsensitive)) << printedFiles()[0].toStdString();
}

// Two windows are opened one after the other, the one with a remark first, so a remark that
// lingered from LAB-2202 would turn up in LAB-2201's row. Swapping the two runs would take the
// point out of the test.
TEST_F(CSSavingTest, TheRemarksSavedAreThisRequestsNeverAnEarlierOnes)
{
    exec(QStringLiteral("INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, "
                        "Remarks, AccessionNum, Method, DateFinished, InstrumentID) VALUES ('LAB-2202', "
                        "'2026-12-20 11:15:00', '2026-12-20 11:00:00', '2026-12-23 10:45:00', 0, 'Known MRSA carrier', "
                        "'S26-2202', NULL, '2026-12-23 11:00:00', NULL)"));
    Run run = road(QStringLiteral("LAB-2202"), [](frmCS&) {}, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    run = road(QStringLiteral("LAB-2201"), [](frmCS& w) { typeInCell(w, 1, 3, QStringLiteral("S")); },
               QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // isnull turns a missing remark into an empty text, so LAB-2201 passes with either a NULL or
    // an empty remark.
    EXPECT_EQ(column(QStringLiteral("SELECT RequestNum || '|' || isnull(Remarks, '') FROM tbLabResultCS "
                                    "WHERE RequestNum IN ('LAB-2201', 'LAB-2202') ORDER BY RequestNum")),
              QStringList({"LAB-2201|", "LAB-2202|Known MRSA carrier"}));
}

// The same cmdSave is pressed for both requests with verify mode on. LAB-2201's first save must
// not verify it, although such a save writes a logbook row, so the row has to be there before the
// save begins.
TEST_F(CSSavingTest, InVerifyModeOnlyARequestWithItsLogbookRowIsVerified)
{
    entry->setProperty("VerifyMode", true);
    for (const char* request : {"LAB-2201", "LAB-2202"}) {
        SCOPED_TRACE(request);
        // Row 1 is AMK and column 9 is organism 4, since (9 - 1) / 2 = 4; the last expectation of
        // this test relies on both.
        const Run run = road(QLatin1String(request), [](frmCS& w) { typeInCell(w, 1, 9, QStringLiteral("I")); },
                             QStringLiteral("cmdSave"));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2201")), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = 'LAB-2202'")),
              QStringList({"E1002"}));
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2201")), QStringList({"AMK|4|I|"}));
}

// cmdPrint saves before its dialog appears, so cancelling takes back the printing only. The last
// argument of road makes the scripted user cancel.
TEST_F(CSSavingTest, ACancelledDialogKeepsTheSaveAndPrintsNothing)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) { typeInCell(w, 2, 3, QStringLiteral("R")); },
                         QStringLiteral("cmdPrint"), 0, true);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2201")), QStringList({"AMC|1|R|"}));
    EXPECT_TRUE(printedFiles().isEmpty());
}

// With no button named, road leaves the window without saving, and the code typed into the grid
// goes with it.
TEST_F(CSSavingTest, ExitSavesNothing)
{
    const Run run = road(QStringLiteral("LAB-2201"), [](frmCS& w) { typeInCell(w, 2, 3, QStringLiteral("R")); });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.dialogs, 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultCS"), QStringLiteral("LAB-2201")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultCSCodes"), QStringLiteral("LAB-2201")), 0);
}

TEST_F(CSSavingTest, AFailingCodeLeavesNothingSavedAndTheWindowOpen)
{
    // Arms a fault that refuses the code row of this one drug. The statement is an UPDATE, so it
    // depends on the fault table already having its row.
    exec(QStringLiteral("UPDATE tbTestFault SET What = 'GEN'"));
    const Run run = road(QStringLiteral("LAB-2201"), [this](frmCS& w) {
        typeTexts(w);
        typeCodes(w);
        ScriptedUser::click(w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.IsLoaded());
        // What was typed must survive the failure, because the second try below saves it without
        // typing anything again.
        EXPECT_EQ(w.Control<qm::forms::TextBox>(QStringLiteral("txtOrg_0")).Text(), "Escherichia coli");
        EXPECT_EQ(grid(w).TextMatrix(rowOf(w, QStringLiteral("GEN")), 5), "R*");
        // The fault has to be cleared inside the work, before road presses cmdSave; otherwise the
        // second save would fail in the same way.
        exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Exactly one message: the first click failed and the second passed silently.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].prompt.startsWith("Data was not saved! Error: [")) << run.messages[0].prompt.toStdString();
    EXPECT_TRUE(run.messages[0].prompt.contains("the code was refused"));
    EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
    // The second try, after the fault was gone, saved everything once.
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2201")),
              QStringList({"AMK|1|S|21", "AMK|3|R|", "GEN|2|R*|9", "OXA|1|I|"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2201")), 1);
}

TEST_F(CSSavingTest, TextsThatLookLikeSqlAreSavedAsTyped)
{
    // Put unescaped into a statement, the apostrophe would end the text, the bracket and semicolon
    // would end the statement, the DELETE would empty the result table and the dashes would hide
    // the rest.
    const QString odd = QStringLiteral("O'Hara'); DELETE FROM tbLabResultCS; --");
    const Run run = road(QStringLiteral("LAB-2201"), [&](frmCS& w) {
        for (const char* box : {"txtAccNum", "rtfSpecimen", "rtfOrganism", "txtOrg_0", "TxtMethod", "rtfAdditional"})
            setText(w, box, odd);
        typeInCell(w, 1, 3, QStringLiteral("S"));
        typeInCell(w, 1, 4, QStringLiteral("'; --"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The other request's row is the witness: an executed DELETE would have removed it along with
    // everything else in the table.
    EXPECT_EQ(count(QStringLiteral("tbLabResultCS"), QStringLiteral("LAB-2202")), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum || Specimen || Organism || Org1 || Method || Additional "
                                    "FROM tbLabResultCS WHERE RequestNum = 'LAB-2201'")),
              QStringList({odd + odd + odd + odd + odd + odd})); // set by code: whole, also past a box's length
    // The apostrophe typed into the grid became a back-quote.
    EXPECT_EQ(savedCodes(QStringLiteral("LAB-2201")), QStringList({"AMK|1|S|`; --"}));
}

} // namespace
