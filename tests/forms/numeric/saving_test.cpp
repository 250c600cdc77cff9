// A request's road through the numeric-results window, from Show_ResultEntry to the printed page:
// results typed and converted, each saving button, the rows, logbook row, verification and stock
// card read back, the report's PDF text; a failed save, texts that look like SQL, the verifier of
// another request, a grid without a test.
#include "NumericFixture.h"

#include "platform/forms/OptionButton.h"
#include "platform/report/ReportViewer.h"

#include <QToolButton>

using namespace numeric::test;
using W = frmWithNormalValues;

namespace {

// Sends requests through the entry class and reads back what reached the database and the printed
// PDF. The tests mostly go through road, which queues handlers for the entry window, the
// signatories dialog and the preview, then calls Show_ResultEntry, which runs them before it
// returns. What was shown on the way comes back in a Run. Two members steer a road and must be set
// before it starts: afterFailure for a window that stays open, and printPreview for whether a PDF
// is made.
class SavingTest : public NumericTest {
protected:
    // What the scripted user met on one road, copied out because the user itself ends with the
    // call.
    struct Run {
        std::vector<ScriptedUser::Shown> messages;
        QStringList failures;
        // Stays 0 when the save is refused, as the dialog comes only after a successful one.
        int signatoryShowings = 0;
        // Stays -1 when the dialog never opened.
        int paperOption = -1; // selected when the dialog opened
    };

    // Opens `request` through the entry class; `work` types into the window, then `button` is
    // pressed; the signatories dialog is finished (with `paper` chosen when >= 0) and the
    // preview printed.
    Run road(const QString& request, const std::function<void(Form&)>& work, const QString& button,
             int paper = -1)
    {
        Run run;
        ScriptedUser user;
        // The handlers refer to run and to the arguments by reference. That holds because they run
        // inside Show_ResultEntry, while this function is still active.
        user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
            work(f);
            ScriptedUser::click(f, button);
            if (f.IsLoaded()) // a failed save keeps the window: the test looks, then leaves
                afterFailure(f);
        });
        user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
            ++run.signatoryShowings;
            // The selected option is noted before one is chosen below, so paperOption holds the
            // dialog's own default and not the test's choice. Index 0 is the half page and 1 the
            // whole page.
            for (int i = 0; i < 3; ++i)
                if (f.Control<qm::forms::OptionButton>(QStringLiteral("optPaperSize"), i).Value())
                    run.paperOption = i;
            // With -1 the dialog's default is left alone, which lets a case test that default
            // through the report file it leads to.
            if (paper >= 0)
                f.Control<qm::forms::OptionButton>(QStringLiteral("optPaperSize"), paper).setValue(true);
            ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [this](Form& f) {
            // The member is read when the preview opens, so a test may change it between two
            // roads.
            if (printPreview)
                f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
            else
                f.Unload();
        });
        entry->Show_ResultEntry(request, 0);
        run.messages = user.messages();
        run.failures = user.failures();
        return run;
    }

    // Types `results` into the result column, one row each, as a person does.
    static void typeResults(Form& f, const QStringList& results)
    {
        // Every road that types its results this way uses the same accession number, which the
        // checks on the header and the page expect.
        f.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0977"));
        // Row 0 holds the headings, so result 0 goes to row 1. Rows beyond the list are left as
        // they are, which is how the tests get a row without a result.
        for (int r = 0; r < results.size(); ++r)
            typeInCell(f, r + 1, W::colSResult, results[r]);
    }

    // Leaves the window through cmdExam. A test that replaces this has to leave the window itself,
    // since road does nothing more to close it.
    std::function<void(Form&)> afterFailure = [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdExam")); };
    bool printPreview = true; // else the preview is closed unprinted
};

TEST_F(SavingTest, EachButtonSavesTheRowsTheLogbookAndTheVerificationAndPrints)
{
    // One way to save, with what each table must hold afterwards.
    struct Case {
        const char* name;
        const char* request;
        bool verifyMode;
        const char* button;
        const char* verified;   // the rows' Verified
        int logbookRows;        // after the save
        QStringList verifiers;  // tbLabVerification of the request, after the save
    };
    // LAB-0102 has four tests and no earlier save, so verifying gives four entries. LAB-0101 has
    // three tests and already carries E1003's entry, so its re-save adds three to make four. The
    // logbook keeps one row per request in each case, the re-save included.
    const Case cases[] = {
        {"Save, first save", "LAB-0102", false, "cmdSave", "N", 1, {}},
        // Each row of the request runs the steps: a verification after each row's statement ...
        {"Verify and save, first save", "LAB-0102", false, "cmdVerify", "Y", 1, {"E1002", "E1002", "E1002", "E1002"}},
        {"Verify, save and print, first save", "LAB-0102", false, "cmdPrint", "Y", 1,
         {"E1002", "E1002", "E1002", "E1002"}},
        // ... but a first save in verify mode records none, also for the rows after the one that
        // wrote the logbook row.
        {"Save in verify mode, first save", "LAB-0102", true, "cmdSave", "Y", 1, {}},
        {"Verify in verify mode, re-save: once per row, before it", "LAB-0101", true, "cmdVerify", "Y", 1,
         {"E1003", "E1002", "E1002", "E1002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the unsaved state again, or the next first save of LAB-0102 would be a
        // re-save.
        fresh();
        entry->setProperty("VerifyMode", c.verifyMode);
        // The PDFs lie in a folder outside the database, so they are removed here by hand. One
        // left over would break the exact comparison of file names below.
        for (const QString& f : printedFiles())
            QFile::remove(QDir(prints.path()).filePath(f));
        const QString request = QLatin1String(c.request);
        // Counted after the data is rebuilt and before the save, so that a difference can come
        // only from the save.
        const int stockCard = qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard")));

        // Three results for the four tests of LAB-0102 leave LDL without one, and its row must
        // still be saved with both results empty.
        const Run run = road(request, [](Form& f) { typeResults(f, {"5.2", "1.5", "1.2"}); }, QLatin1String(c.button));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        // The streamed text is evaluated only when the assertion fails, and then messages has a
        // first element to read.
        ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        // One save opens the dialog once, however many rows it writes.
        EXPECT_EQ(run.signatoryShowings, 1);

        const QString v = QLatin1String(c.verified);
        // The second result is the first divided by the test's factor: for cholesterol 5.2 /
        // 0.0259 = 200.77, for HDL 1.2 / 0.0259 = 46.33. LAB-0101 has no LDL row, hence the
        // shorter list.
        if (request == QLatin1String("LAB-0102"))
            EXPECT_EQ(savedRows(request),
                      QStringList({"Total Cholesterol|5.2|mmol/L|0 - 5.2|200.77|mg/dL|" + v,
                                   "Triglycerides|1.5|mmol/L|0 - 1.7|132.74|mg/dL|" + v,
                                   "HDL Cholesterol|1.2|mmol/L|1.04 - 1.55|46.33|mg/dL|" + v,
                                   "LDL Cholesterol||mmol/L|0 - 3.4||mg/dL|" + v}));
        else
            EXPECT_EQ(savedRows(request),
                      QStringList({"Total Cholesterol|5.2|mmol/L|0 - 5.2|200.77|mg/dL|" + v,
                                   "Triglycerides|1.5|mmol/L|0 - 1.7|132.74|mg/dL|" + v,
                                   "HDL Cholesterol|1.2|mmol/L|1.04 - 1.55|46.33|mg/dL|" + v}));
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), c.logbookRows);
        // Ordered by VerificationID, so the entry recorded before the re-save comes first.
        EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ? ORDER BY VerificationID"),
                         {request}),
                  c.verifiers);
        EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum FROM tbLabResultHeader WHERE RequestNum = ?"), {request}),
                  QStringList({"S26-0977"}));
        // The window posts no reagent.
        EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM Inventory..tbInvStockCard"))), stockCard);

        // Chemistry opens the dialog on "Whole Page ": the whole-page report.
        ASSERT_EQ(printedFiles(), QStringList({"LabPrint_With_NormalValuesWholepage." + request + ".pdf"}));
        // The page is checked as text taken from the PDF: both sets of values, the hospital's
        // heading, the signatories' titles and the accession number typed for this road.
        const QString text = printedText();
        for (const char* expected : {"Quenmoor General Hospital", "12 Harbour Road", "Laboratory Result", "Request No.",
                                     "Total Cholesterol", "5.2", "200.77", "mmol/L", "mg/dL", "0 - 5.2", "0 - 200",
                                     "1.04 - 1.55", "46.33", "SI", "CONVERSION", "Medical Technologist",
                                     "Mendoza, MD", "Verified by", "Pathologist", "S26-0977"})
            EXPECT_TRUE(text.contains(QLatin1String(expected), Qt::CaseInsensitive)) << expected << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(request == QLatin1String("LAB-0102") ? QStringLiteral("Smith, Anna")
                                                                        : QStringLiteral("Reyes, Daniel")));
        EXPECT_TRUE(text.contains(QStringLiteral("Joris Bakker"))) << text.toStdString(); // the medical technologist
    }
}

TEST_F(SavingTest, MarkedRowsAloneArePrinted)
{
    // All four tests get results and only rows 2 and 4 are marked, so a test missing from the page
    // is missing for want of a mark and not of a result.
    const Run run = road(QStringLiteral("LAB-0102"),
                         [](Form& f) {
                             typeResults(f, {"5.2", "1.5", "1.2", "3.1"});
                             for (int r : {2, 4}) {
                                 // F5 acts on the row the cursor is in. Typing an empty text into
                                 // the cell first brings the cursor to row r.
                                 typeInCell(f, r, W::colSResult, QString());
                                 ScriptedUser::pressKey(f, Qt::Key_F5);
                             }
                         },
                         QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Triglycerides")));
    EXPECT_TRUE(text.contains(QStringLiteral("LDL Cholesterol")));
    // Checked with the full names, because "Cholesterol" alone also appears in the LDL row that is
    // printed.
    EXPECT_FALSE(text.contains(QStringLiteral("Total Cholesterol")));
    EXPECT_FALSE(text.contains(QStringLiteral("HDL Cholesterol")));
}

TEST_F(SavingTest, ThePaperSizeAndTheSectionChooseTheReportFile)
{
    // One request and paper choice, with the option the dialog must open on and the file that must
    // result.
    struct Case {
        const char* name;
        const char* request;
        int paper;           // chosen in the dialog
        int shownPaper;      // selected when the dialog opened
        const char* file;
    };
    // The last two cases differ only in the paper chosen. Both must find option 0 selected on
    // opening, so the whole page in the last one comes from the choice alone.
    const Case cases[] = {
        {"chemistry opens on whole page, whole-page file", "LAB-0102", -1, 1, "LabPrint_With_NormalValuesWholepage.LAB-0102.pdf"},
        {"hematology, half page", "LAB-0104", 0, 0, "LabPrint_With_NormalValues.LAB-0104.pdf"},
        {"hematology, whole page", "LAB-0104", 1, 0, "LabPrint_With_NormalValuesWholepage.LAB-0104.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one file, so the page of the case before must be gone.
        for (const QString& f : printedFiles())
            QFile::remove(QDir(prints.path()).filePath(f));
        const Run run = road(QLatin1String(c.request), [](Form& f) { typeResults(f, {"140", "0.42"}); },
                             QStringLiteral("cmdVerify"), c.paper); // LAB-0104 is signed: no plain save
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
        EXPECT_EQ(run.paperOption, c.shownPaper);
        EXPECT_EQ(printedFiles(), QStringList({QLatin1String(c.file)}));
    }
    // The hematology page carries the blood count too.
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Hemoglobin"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("14.00"))); // 140 g/L as g/dL
    // The function is static and needs no window. W leads to the whole-page file for both values
    // of the second argument, while H is checked for B only.
    EXPECT_EQ(W::ReportFileFor(QStringLiteral("W"), QStringLiteral("A")), "\\LabPrint_With_NormalValuesWholepage.rpt");
    EXPECT_EQ(W::ReportFileFor(QStringLiteral("W"), QStringLiteral("B")), "\\LabPrint_With_NormalValuesWholepage.rpt");
    EXPECT_EQ(W::ReportFileFor(QStringLiteral("H"), QStringLiteral("B")), "\\LabPrint_With_NormalValues.RPT");
}

TEST_F(SavingTest, AFailedSaveKeepsTheWindowWithEverythingTypedAndPrintsNothing)
{
    // Proves that the handler ran. Without it, a save that wrongly succeeded would skip all the
    // checks inside.
    bool looked = false;
    afterFailure = [&](Form& f) {
        looked = true;
        EXPECT_EQ(grid(f).TextMatrix(1, W::colSResult), "5.2");
        // The column turns letters into capitals as they are typed, so "fail" reads FAIL. The
        // database refuses this second row after it has taken the first, which puts the failure in
        // the middle of the save.
        EXPECT_EQ(grid(f).TextMatrix(2, W::colSResult), "FAIL");
        EXPECT_EQ(grid(f).TextMatrix(1, W::colCResult), "200.77");
        EXPECT_EQ(f.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-0977");
        // The buttons must work again after the refusal, so that the user can correct the row and
        // save once more.
        for (const char* b : {"cmdSave", "cmdVerify", "cmdPrint"})
            EXPECT_TRUE(f.Control(QLatin1String(b)).isEnabled()) << b;
        ScriptedUser::click(f, QStringLiteral("cmdExam"));
    };
    const Run run = road(QStringLiteral("LAB-0102"), [](Form& f) { typeResults(f, {"5.2", "fail"}); },
                         QStringLiteral("cmdVerify"));
    EXPECT_TRUE(looked);
    ASSERT_EQ(run.messages.size(), 1u);
    // Only the start and the end of the message are fixed; what the database layer puts between
    // them may differ.
    EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
    EXPECT_TRUE(run.messages[0].prompt.endsWith(QStringLiteral("the result row was refused]")))
        << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
    // Neither the signatories nor the preview may follow a refused save.
    EXPECT_EQ(run.signatoryShowings, 0);
    EXPECT_TRUE(printedFiles().isEmpty());
    // Nothing of the save remains: not the first row, not the logbook row, not the header.
    EXPECT_EQ(count(QStringLiteral("tbLabResultNormalValues"), QStringLiteral("LAB-0102")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0102")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultHeader"), QStringLiteral("LAB-0102")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0102")), 0);
    // A transaction left open would draw the connection's next statements into itself.
    EXPECT_FALSE(cn().InTransaction());
}

TEST_F(SavingTest, TextsThatLookLikeSqlAreStoredAsTyped)
{
    // Holds a single quote, double quotes, a semicolon and a comment mark, each of which would
    // change a statement put together from text.
    const QString nasty = QStringLiteral("O'Brien \"x\"; DROP TABLE tbLabLogbook; -- SELECT * FROM tbLabRequest");
    // Typed apostrophes arrive as backquotes, so the stored texts are compared with this form.
    const QString afterKeys = QString(nasty).replace(QLatin1Char('\''), QLatin1Char('`')); // the window's key rule
    // Set as a whole and not typed, so the key rule does not touch it and its apostrophe must
    // reach the database unchanged.
    const QString longRemark = QString(1000, QLatin1Char('r')) + QStringLiteral("'; DELETE FROM tbLabRequest;");
    // The remark contains a DELETE on this table, so the count is taken before the save and
    // compared after it.
    const int requestsBefore = qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest")));
    const Run run = road(QStringLiteral("LAB-0105"),
                         [&](Form& f) {
                             // With one empty result this mainly fills in the accession number,
                             // S26-0977. The "; --" typed afterwards is added behind it.
                             typeResults(f, {QString()});
                             // A failing ASSERT_TRUE leaves only this lambda; road would still
                             // press the button.
                             ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("TxtMethod"), nasty));
                             ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtAccNum"), QStringLiteral("; --")));
                             f.Control<qm::forms::RichTextBox>(QStringLiteral("txtRemarks")).setText(longRemark);
                             typeInCell(f, 1, W::colSResult, nasty);
                         },
                         QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT sResult FROM tbLabResultNormalValues WHERE RequestNum = 'LAB-0105'")),
              QStringList({afterKeys.toUpper()})); // the result column upper-cases letters
    EXPECT_EQ(column(QStringLiteral("SELECT Method FROM tbLabResultHeader WHERE RequestNum = 'LAB-0105'")),
              QStringList({afterKeys}));
    EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum FROM tbLabResultHeader WHERE RequestNum = 'LAB-0105'")),
              QStringList({"S26-0977; --"}));
    EXPECT_EQ(column(QStringLiteral("SELECT Remarks FROM tbLabResultHeader WHERE RequestNum = 'LAB-0105'")),
              QStringList({longRemark}));
    // An unchanged count shows that the DELETE in the remark was kept as text.
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), requestsBefore);
    // This query also needs the logbook table to be there still, so the DROP TABLE in the method
    // and the result was not carried out.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0105")), 1);
    EXPECT_TRUE(printedText().contains(QStringLiteral("DROP TABLE")));
}

// A stored remark longer than the box takes is shown whole and saved back whole, not cut to it.
TEST_F(SavingTest, AMegabyteStoredRemarkIsSavedBackWhole)
{
    // The page is of no interest here, so the preview is closed without making a PDF.
    printPreview = false;
    // This first save creates the header row, which the UPDATE below needs in order to have
    // something to change.
    Run run = road(QStringLiteral("LAB-0105"), [&](Form& f) { typeResults(f, {QStringLiteral("1.1")}); },
                   QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    QString megabyte;
    // Each line is 62 characters long: the number padded to 6, 54 of text and the line end. The
    // loop stops after 16913 lines at 1048606 characters, 30 past 1048576, so the spare 80 avoids
    // a second allocation.
    megabyte.reserve((1 << 20) + 80);
    for (int line = 1; megabyte.size() < (1 << 20); ++line)
        megabyte += QStringLiteral("%1 slight haemolysis noted, sample repeated and compared\r\n").arg(line, 6);
    // Written straight to the table, so the remark's length does not depend on the window's box.
    exec(QStringLiteral("UPDATE tbLabResultHeader SET Remarks = ? WHERE RequestNum = ?"), {megabyte, QStringLiteral("LAB-0105")});

    entry->setProperty("EditMode", true); // the saved header is shown
    QString shown;
    // Nothing is typed on this road; the remark is only read, and what cmdSave stores is what the
    // window loaded.
    run = road(QStringLiteral("LAB-0105"),
               [&](Form& f) { shown = f.Control<qm::forms::RichTextBox>(QStringLiteral("txtRemarks")).Text(); },
               QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // The length shows that the box held all of it. The comparison of the stored text below covers
    // the content, line ends included.
    EXPECT_EQ(shown.size(), megabyte.size());
    EXPECT_EQ(qm::rt::CStr(scalar(QStringLiteral("SELECT Remarks FROM tbLabResultHeader WHERE RequestNum = 'LAB-0105'"))),
              megabyte);
}

// Two workstations open one request; the one that saves second is refused, told who saved and
// when, and may open the request afresh to see that result. Nothing of its save is written.
TEST_F(SavingTest, ASaveAfterAnotherWorkstationsSaveReplacesNothingAndOffersToReopen)
{
    entry->setProperty("EditMode", true); // a reopened window shows what was saved
    // Handlers for the same window are used up in the order they are registered. The first serves
    // this workstation, the second the other one opened inside it, the third the window opened
    // afresh after the refusal.
    ScriptedUser user;
    int opened = 0;
    QString reopenedResult;
    // This workstation opens the request; meanwhile the other one opens and saves it first.
    user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
        ++opened;
        typeResults(f, {QStringLiteral("2.5")});
        // The other workstation is played by changing the signed-in employee around a nested
        // Show_ResultEntry. That call returns only when the other save is complete, and E1002 must
        // be signed in again before this window saves.
        ctx().strEmployeeCode = QStringLiteral("E2001");
        ctx().strEmployeeName = QStringLiteral("Rosa Tan");
        entry->Show_ResultEntry(QStringLiteral("LAB-0105"), 0);
        ctx().strEmployeeCode = QStringLiteral("E1002");
        ctx().strEmployeeName = QStringLiteral("Joris Bakker");
        // This window was filled before the other save, so it now holds an outdated state, and 3.5
        // is the result that must be refused.
        typeInCell(f, 1, W::colSResult, QStringLiteral("3.5"));
        // The question appears while the click is being handled, so the answer has to be ready
        // beforehand. Yes opens the request afresh.
        user.answerNext(qm::forms::vbYes);
        ScriptedUser::click(f, QStringLiteral("cmdSave"));
    });
    user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
        ++opened;
        typeResults(f, {QStringLiteral("1.9")});
        ScriptedUser::click(f, QStringLiteral("cmdSave"));
    });
    // One handler each for the signatories and the preview is enough, because only the other
    // workstation's save gets that far.
    user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdFinish")); });
    user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) { f.Unload(); });
    // Opened afresh: the other workstation's result.
    user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
        ++opened;
        reopenedResult = grid(f).TextMatrix(1, W::colSResult);
        ScriptedUser::click(f, QStringLiteral("cmdExam"));
    });
    entry->Show_ResultEntry(QStringLiteral("LAB-0105"), 0);

    ASSERT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    const auto messages = user.messages();
    // The refusal is the only message; the other workstation's save went through without one.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].prompt.contains(QStringLiteral("saved by Rosa Tan"))) << messages[0].prompt.toStdString();
    EXPECT_TRUE(messages[0].prompt.contains(QStringLiteral("Nothing was saved"))) << messages[0].prompt.toStdString();
    // Two workstations and the window opened afresh make three.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(reopenedResult, QStringLiteral("1.9"));
    // Neither the 2.5 nor the 3.5 typed in the refused window may have replaced the 1.9.
    EXPECT_EQ(column(QStringLiteral("SELECT sResult FROM tbLabResultNormalValues WHERE RequestNum = 'LAB-0105'")),
              QStringList({"1.9"}));
    // The save record too must name only the employee whose save succeeded.
    EXPECT_EQ(column(QStringLiteral("SELECT EmployeeName FROM tbLabResultSave WHERE RequestNum = 'LAB-0105'")),
              QStringList({"Rosa Tan"}));
}

// A database built before saves were counted has no table for them: its windows save as before.
TEST_F(SavingTest, ADatabaseWithoutSaveCountsStillSaves)
{
    // Dropped before the window is opened, so both the loading and the saving meet a database
    // without the table.
    exec(QStringLiteral("DROP TABLE tbLabResultSave"));
    const Run run = road(QStringLiteral("LAB-0102"), [](Form& f) { typeResults(f, {"5.2"}); }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT sResult FROM tbLabResultNormalValues WHERE RequestNum = 'LAB-0102' AND LineNo = 1")),
              QStringList({"5.2"}));
}

TEST_F(SavingTest, TheVerifierIsTheOneOfThisRequestNeverAnothers)
{
    entry->setProperty("VerifyMode", true);
    // LAB-0101's dialog opens with its recorded verifier, E1003; finishing notes it for LAB-0101.
    Run run = road(QStringLiteral("LAB-0101"), [](Form& f) { typeResults(f, {"5.0"}); }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Clears what the first save recorded, so that a verifier found afterwards can come only from
    // the second. What the program itself has noted is not touched by this.
    exec(QStringLiteral("DELETE FROM tbLabVerification"));

    // Another request saved next gets the signed-in employee, not E1003.
    run = road(QStringLiteral("LAB-0104"), [](Form& f) { typeResults(f, {"140"}); }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // A save can record one verification per row; DISTINCT reduces them to the different
    // employees, and E1003 among them would show up here.
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT VerifierID FROM tbLabVerification WHERE RequestNum = 'LAB-0104'")),
              QStringList({"E1002"}));
}

TEST_F(SavingTest, AGridWithoutATestWritesNothing)
{
    W& w = open(QStringLiteral("LAB-0003")); // an exam without tests: the layout's empty row
    w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0003"));
    ScriptedUser user;
    user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdFinish")); });
    user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) { f.Unload(); });
    // The click itself is asserted, because the empty results below would prove nothing if the
    // button had not been pressed.
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdVerify")));
    // No row statement was issued at all, so the zero counts do not come from a save that was
    // rolled back.
    EXPECT_TRUE(w.Statements().empty());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0003")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultNormalValues"), QStringLiteral("LAB-0003")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0003")), 0);
}

TEST_F(SavingTest, TheRowStatementCarriesItsValuesInTheProceduresOrder)
{
    // Turns verify mode off, on which the "N" in the statement's Verified value below depends.
    ctx().blnVerifyMode = false;
    W& w = open(QStringLiteral("LAB-0102"));
    // Both cells are written directly, since the keys that reach a cell while typing play no part
    // here.
    grid(w).setTextMatrix(1, W::colSMin, QStringLiteral("n/a")); // not a number: saved as 0
    grid(w).setTextMatrix(1, W::colCMin, QStringLiteral("n/a")); // the second set: as typed
    w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0102"));
    ScriptedUser user;
    user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdFinish")); });
    user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) { f.Unload(); });
    ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
    // One statement for each of the four tests, even though no results were typed.
    ASSERT_EQ(w.Statements().size(), 4u);
    const qm::rt::VariantList& s = w.Statements()[0];
    // Asserted before the single values are read, as the positions below mean something only in a
    // list of this length.
    ASSERT_EQ(s.size(), 24);
    EXPECT_EQ(qm::rt::TextOf(s[0]), "LAB-0102");
    EXPECT_EQ(qm::rt::TextOf(s[1]), "CHOL");
    // Position 5 is the first set's minimum, where "n/a" has become 0, and position 10 the second
    // set's, where it stays. Position 6 is the upper end of the range 0 - 5.2.
    EXPECT_EQ(qm::rt::TextOf(s[5]), "0");
    EXPECT_EQ(qm::rt::TextOf(s[6]), "5.2");
    EXPECT_EQ(qm::rt::TextOf(s[10]), "n/a");
    EXPECT_EQ(qm::rt::TextOf(s[12]), "0.0259");
    // Position 14 is the line number, counted from 1 in grid order: 1 in the first statement and 4
    // in the last.
    EXPECT_EQ(qm::rt::CInt(s[14]), 1);
    EXPECT_EQ(qm::rt::CInt(w.Statements()[3][14]), 4);
    EXPECT_EQ(qm::rt::TextOf(s[15]), "S26-0102");
    EXPECT_EQ(qm::rt::TextOf(s[19]), "");
    EXPECT_EQ(qm::rt::TextOf(s[20]), "E1002");
    EXPECT_EQ(qm::rt::TextOf(s[21]), "N");
    // Joins the two stored minima with a slash: "0/n/a" is a first minimum of 0 and a second of
    // "n/a". This shows that the table holds what the statement carried.
    EXPECT_EQ(column(QStringLiteral("SELECT sMin || '/' || CMinValue FROM tbLabResultNormalValues WHERE RequestNum = 'LAB-0102' "
                                    "AND LineNo = 1")),
              QStringList({"0/n/a"}));
}

} // namespace
