// The specific-format window: the two grids laid out one test a line, the signatories dialog
// before the statements are written, the statements read back, the report's PDF, and a failed
// write that takes the dialog's signatories back with everything else.
#include "NVExamsFixture.h"

#include "forms/numeric/frmSpecificFormat.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"

using namespace nvexams::test;
using namespace qm::forms;

namespace {

// The tests open request LAB-0608, type into both grids, click Save and let a ScriptedUser answer
// the signatories dialog and the report viewer; then they query the tables and the printed files.
// The first grid has three lines and the second two, numbered on from 0 to 4 across both. A save
// runs through the dialog first, then the statements with the signatories, then the report.
// Handlers must therefore be registered before Save is clicked, and counts taken inside them show
// what was stored at that point.
class SpecificFormatTest : public WindowTest {
protected:
    Form& openSmear(std::int16_t entryMode = 0)
    {
        // Only the signatories are removed, so a test can reopen the request and find its saved
        // lines. A signatory counted after a save must then come from that save.
        exec(QStringLiteral("DELETE FROM tbLabResultSignatory WHERE RequestNum = 'LAB-0608'"));
        return open(QStringLiteral("frmSpecificFormat"), QStringLiteral("LAB-0608"), true, entryMode);
    }
    // Valid only while frmSpecificFormat is the open window, since the cast checks nothing.
    frmSpecificFormat& sf() { return static_cast<frmSpecificFormat&>(*window); }
    // Starts at row 1 to leave out the heading; a grid without lines gives an empty list.
    QStringList col(int g, int c)
    {
        QStringList out;
        for (int r = 1; r < grid(g).Rows(); ++r)
            out << grid(g).Get_CellValue(r, c);
        return out;
    }
    // g is both the tab and the grid on it. The tab is brought forward first because a widget on a
    // hidden page cannot take the keyboard focus. Entry i of the list goes to row i + 1, below the
    // heading.
    void type(int g, const QStringList& results)
    {
        window->Control<SSTab>("SSTab1").setTab(g);
        ScriptedUser::settle();
        for (int i = 0; i < results.size(); ++i)
            enter(grid(g), i + 1, results[i]);
    }
    // One string a row, such as 2/3/Impression=NORMAL SMEAR: column, line index, layout line,
    // result. LineIndex runs on through both columns, so sorting by it alone gives the order of
    // the window.
    QStringList saved()
    {
        return column(QStringLiteral("SELECT ResultColumn || '/' || LineIndex || '/' || LayoutLine || '=' || ResultText "
                                     "FROM tbLabExamEntryResult WHERE RequestNum = 'LAB-0608' ORDER BY LineIndex"));
    }
    // Fills all five lines, but leaves the method untouched, so a method found in the saved header
    // was not typed by the test.
    void typeAll()
    {
        type(0, {QStringLiteral("NORMOCYTIC"), QStringLiteral("NO BLASTS"), QStringLiteral("ADEQUATE")});
        type(1, {QStringLiteral("NORMAL SMEAR"), QStringLiteral("NONE")});
        window->Control<TextBox>("txtAccNum").setText(QStringLiteral("S26-0608"));
        window->Control<RichTextBox>("txtRemarks").setText(QStringLiteral("Smear reviewed twice."));
    }
};

} // namespace

TEST_F(SpecificFormatTest, EachGridLaysItsLayoutOutOneTestALine)
{
    Form& w = openSmear(2);
    EXPECT_EQ(w.Control<SSTab>("SSTab1").TabCaption(0), " Result Column &1");
    EXPECT_EQ(w.Control<SSTab>("SSTab1").TabCaption(1), " Result Column &2");
    // The first text ends with a line break, the second does not: one row a line either way.
    EXPECT_EQ(col(0, 0), QStringList({"RBC Morphology", "WBC Morphology", "Platelet Estimate"}));
    EXPECT_EQ(col(1, 0), QStringList({"Impression", "Recommendation"})); // entry mode 4, whatever the host's
    // Column 2 of each line carries the request number.
    EXPECT_EQ(col(1, 2), QStringList({"LAB-0608", "LAB-0608"}));
    // Three lines and two, counted from 0 across both grids.
    EXPECT_EQ(sf().LastStatement(), 4);
    // A twips value held in whole pixels comes back rounded. At 96 dpi a pixel is 15 twips, so 800
    // would return as 795; the tolerance is that one pixel.
    EXPECT_NEAR(grid(0).RowHeight(2), 800, 15);
    EXPECT_NEAR(grid(0).ColWidth(0), 5000, 15);
    EXPECT_EQ(grid(1).geometry(), QRect(twipsToPixels(150), twipsToPixels(800), twipsToPixels(9855),
                                        twipsToPixels(5000)));
}

TEST_F(SpecificFormatTest, TheDialogComesBeforeTheStatementsWhichAreWrittenOneARowAndPrinted)
{
    openSmear();
    typeAll();
    // -1 tells a dialog that never opened from one that opened before any line was written, which
    // gives 0.
    int linesWhenSigning = -1;
    ScriptedUser user;
    user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
        // Counted before Finish is clicked, while the save is still waiting for the dialog.
        linesWhenSigning = count(QStringLiteral("tbLabExamEntryResult"), QStringLiteral("LAB-0608"));
        ScriptedUser::click(f, QStringLiteral("cmdFinish"));
    });
    user.onModal(QStringLiteral("frmReportViewer"), [this](Form& f) {
        previewTitle = f.windowTitle();
        f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
    });
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_TRUE(user.messages().empty());
    EXPECT_EQ(linesWhenSigning, 0);
    // The second column goes on with 3 and 4 instead of starting again at 0.
    EXPECT_EQ(saved(), QStringList({"1/0/RBC Morphology=NORMOCYTIC", "1/1/WBC Morphology=NO BLASTS",
                                    "1/2/Platelet Estimate=ADEQUATE", "2/3/Impression=NORMAL SMEAR",
                                    "2/4/Recommendation=NONE"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0608")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabResultSignatory"), QStringLiteral("LAB-0608")), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum || '/' || Remarks || '/' || Method FROM tbLabResultHeader "
                                    "WHERE RequestNum = 'LAB-0608'")),
              QStringList({"S26-0608/Smear reviewed twice./Wright stain"}));
    EXPECT_EQ(previewTitle, "Department of Laboratory Medicine");
    ASSERT_EQ(printedFiles().size(), 1);
    // The dot matters: the whole-page report's file name starts with the same words but goes on
    // with an underscore.
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_PreFormattedExams.")));
    const QString text = printedText();
    for (const char* p : {"RBC Morphology", "NORMOCYTIC", "Platelet Estimate", "Impression", "NORMAL SMEAR",
                          "Smear reviewed twice.", "Peripheral Blood Smear"})
        EXPECT_TRUE(text.contains(QLatin1String(p))) << p << "\n" << text.toStdString();

    // Opened again: the saved lines, remarks and method; a re-save keeps what was not changed.
    openSmear();
    EXPECT_EQ(col(0, 1), QStringList({"NORMOCYTIC", "NO BLASTS", "ADEQUATE"}));
    EXPECT_EQ(col(1, 0), QStringList({"Impression", "Recommendation"}));
    EXPECT_EQ(window->Control<RichTextBox>("txtRemarks").Text(), "Smear reviewed twice.");
    EXPECT_EQ(window->Control<TextBox>("txtAccNum").Text(), "S26-0608");
    ScriptedUser again;
    signAndPrint(again);
    // The first column is not typed again; its three lines have to survive the re-save from what
    // the window read back.
    type(1, {QStringLiteral("NORMAL SMEAR"), QStringLiteral("REPEAT IN 2 WEEKS")});
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    EXPECT_EQ(saved().last(), "2/4/Recommendation=REPEAT IN 2 WEEKS");
    // Still five rows: the second save replaces the lines of the first and does not add to them.
    EXPECT_EQ(saved().size(), 5);
    EXPECT_EQ(column(QStringLiteral("SELECT Remarks FROM tbLabResultHeader WHERE RequestNum = 'LAB-0608'")),
              QStringList({"Smear reviewed twice."}));
}

TEST_F(SpecificFormatTest, ACancelledDialogStillSavesAndPrintsNothing)
{
    openSmear();
    typeAll();
    ScriptedUser user;
    // FlatBttn1 is the dialog's Cancel. It stops the report, not the save: all five lines are
    // stored and no file is printed.
    user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("FlatBttn1")); });
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_EQ(saved().size(), 5);
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_EQ(count(QStringLiteral("tbLabResultSignatory"), QStringLiteral("LAB-0608")), 1); // Cancel records them too
}

TEST_F(SpecificFormatTest, AFailedWriteTakesBackTheSignatoriesWithEverythingElse)
{
    struct Case {
        const char* name;
        bool signedBefore;
    };
    // The two cases tell a real rollback from a plain delete: with no earlier signatory none may
    // remain, and with one the old row must be back as it was.
    for (const Case c : {Case{"never signed", false}, Case{"signed before", true}}) {
        SCOPED_TRACE(c.name);
        openSmear();
        // Inserted after openSmear(), which would otherwise delete it.
        if (c.signedBefore)
            exec(QStringLiteral("INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate) "
                                "VALUES ('LAB-0608', 'E1004', NULL, 'Dr. Before', '2026-12-20 10:00:00')"));
        exec(QStringLiteral("UPDATE tbTestFault SET What = 'LAB-0608/HE002/3'")); // the first line of the second column
        typeAll();
        ScriptedUser user;
        user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdFinish")); });
        ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
        ScriptedUser::settle();
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_TRUE(user.messages()[0].prompt.startsWith(QLatin1String("Data was not saved! Error: [")));
        EXPECT_EQ(count(QStringLiteral("tbLabExamEntryResult"), QStringLiteral("LAB-0608")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0608")), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultHeader"), QStringLiteral("LAB-0608")), 0);
        // Joining a NULL with || makes the whole string NULL, so each column is replaced by an
        // empty text first. The row must still name E1004 and Dr. Before, not the signatories
        // chosen in the dialog.
        EXPECT_EQ(column(QStringLiteral("SELECT isnull(MedTechID, '') || '/' || isnull(Pathologist, '') || '/' || "
                                        "isnull(CAST(SignedDate AS TEXT), '') FROM tbLabResultSignatory WHERE RequestNum = 'LAB-0608'")),
                  c.signedBefore ? QStringList({"E1004/Dr. Before/2026-12-20 10:00:00"}) : QStringList());
        EXPECT_TRUE(printedFiles().isEmpty());
        // The window stays with what was typed, its saving button usable again.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->Control<QWidget>(QStringLiteral("cmdSave")).isEnabled());
        EXPECT_EQ(window->Control<TextBox>("txtAccNum").Text(), QStringLiteral("S26-0608"));
        EXPECT_EQ(window->Control<RichTextBox>("txtRemarks").Text(), QStringLiteral("Smear reviewed twice."));
        exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    }
}

TEST_F(SpecificFormatTest, ASingleLineKeepsItsRowAndALayoutWithNoLinesIsNotSaved)
{
    // The text has no line break at all and must still give one row. With the first column's three
    // lines that makes four, so LastStatement() is 3.
    exec(QStringLiteral("UPDATE BUILD_FILE..tbcoLabExamLayout SET LayoutText = 'Impression' WHERE ExamCode = 'HE002' "
                        "AND ResultColumn = 2"));
    openSmear();
    EXPECT_EQ(col(1, 0), QStringList({"Impression"}));
    EXPECT_EQ(sf().LastStatement(), 3);

    // An exam without any layout has nothing to save: the message, no dialog, nothing written.
    exec(QStringLiteral("DELETE FROM BUILD_FILE..tbcoLabExamLayout WHERE ExamCode = 'HE002'"));
    openSmear();
    // Only the heading row is left in each grid, and LastStatement() falls to -1, the value for no
    // lines.
    EXPECT_EQ(grid(0).Rows(), 1);
    EXPECT_EQ(grid(1).Rows(), 1);
    EXPECT_EQ(sf().LastStatement(), -1);
    // No handler is registered, since Save must stop at its message before the signatories dialog
    // opens.
    ScriptedUser user;
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, "ERROR: This request has no result lines to save.");
    EXPECT_TRUE(user.modals().empty());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0608")), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SpecificFormatTest, TheSignatoriesWaitForTheStatementsTransaction)
{
    // Whatever ends the program between the dialog and the statements leaves neither of them.
    openSmear();
    typeAll();
    int signedAfterDialog = -1;
    ScriptedUser user;
    user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
        ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        // Counted after Finish but still inside the handler, before the save goes on. 0 here and 1
        // after the save show that the dialog hands its choice over and the row is written later,
        // together with the lines.
        signedAfterDialog = count(QStringLiteral("tbLabResultSignatory"), QStringLiteral("LAB-0608"));
    });
    // Closing the viewer without printing must not undo the save, as the counts below confirm.
    user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) { f.Unload(); });
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_EQ(signedAfterDialog, 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultSignatory"), QStringLiteral("LAB-0608")), 1);
    EXPECT_GT(count(QStringLiteral("tbLabExamEntryResult"), QStringLiteral("LAB-0608")), 0);
}

TEST_F(SpecificFormatTest, WholePageChosenInTheDialogPrintsTheWholePageReport)
{
    openSmear();
    typeAll();
    ScriptedUser user;
    user.onModal(QStringLiteral("frmMedTech"), [](Form& f) {
        // The paper size has to be chosen before Finish, which ends the dialog. Index 1 is the
        // whole page.
        f.Control<OptionButton>(QStringLiteral("optPaperSize"), 1).setValue(true);
        ScriptedUser::click(f, QStringLiteral("cmdFinish"));
    });
    user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
        f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
    });
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    ASSERT_EQ(printedFiles().size(), 1);
    // The prefix includes the request number, so it checks both which report was chosen and whose
    // results it holds.
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_PreFormattedExams_WholePage.LAB-0608")))
        << printedFiles()[0].toStdString();
    EXPECT_TRUE(printedText().contains(QStringLiteral("NORMAL SMEAR"))) << printedText().toStdString();
}
