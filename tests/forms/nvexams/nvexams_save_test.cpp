// Saving the exam-entry grid window and its report, read back from the database and the printed
// PDF: each layout end to end, the progress bar, the verification by the host's mode and the
// button, a re-save that keeps the header, and a save that fails on its second line.
#include "NVExamsFixture.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"

using namespace nvexams::test;
using namespace qm::forms;
using qm::rt::Date;

namespace {

// Each test opens the window on a request, types results into its grid and saves by a button,
// while a scripted user answers the signatories dialog and the report preview that follow. The
// outcome is then read from outside the window: result lines, logbook, header and verification
// rows from the database, and text from the printed PDF. Tests that loop over cases share one
// database and one print folder, so they delete the traces of the case before. Whether a request
// already has a logbook row decides if a save counts as a first save or a re-save.
class NVExamsSaveTest : public WindowTest {
protected:
    // Save is for results that nobody has signed yet: each opening starts unsigned.
    Form& openUnsigned(const QString& request)
    {
        exec(QStringLiteral("DELETE FROM tbLabResultSignatory"));
        return open(QStringLiteral("frmNVExams"), request);
    }
    // Types the results (one a line, "" skips a line), the sample number and the remarks, and
    // saves by `button` with the dialog's paper option; the preview is printed.
    void saveWith(const QStringList& results, const QString& button = QStringLiteral("cmdSave"), int paperOption = 0,
                  const QString& remarks = QString())
    {
        // Result i goes to grid row i + 1, as row 0 is the header. An empty string leaves the line
        // as the window loaded it.
        for (int i = 0; i < results.size(); ++i)
            if (!results[i].isEmpty())
                enter(grid(), i + 1, results[i]);
        window->Control<TextBox>("txtAccNum").setText(QStringLiteral("S26-7700"));
        // Empty remarks leave the box alone, so a re-save can show that the loaded remarks
        // survive.
        if (!remarks.isEmpty())
            window->Control<RichTextBox>("txtRemarks").setText(remarks);
        // The user must exist before the click, since the dialogs open during it. Being local, it
        // holds the messages of this save alone.
        ScriptedUser user;
        signAndPrint(user, paperOption);
        ASSERT_TRUE(ScriptedUser::click(*window, button));
        ScriptedUser::settle();
        ASSERT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        // A message box means the save was refused or failed, so its text is reported.
        ASSERT_TRUE(user.messages().empty()) << user.messages()[0].prompt.toStdString();
    }
    // One text for each line, in the order of saving: code=text|number|line index|flag, as in
    // "CH004=5.8|5.8|0|HIGH". The nulls are turned into empty texts because a null in a
    // concatenation would make the whole line null.
    QStringList saved(const QString& request)
    {
        return column(QStringLiteral("SELECT LineCode || '=' || isnull(ResultText, '') || '|' || isnull(CAST(ResultValue AS TEXT), '') || '|' "
                                     "|| LineIndex || '|' || isnull(Flag, '') FROM tbLabExamEntryResult "
                                     "WHERE RequestNum = ? ORDER BY ResultID"),
                      {request});
    }
};

} // namespace

TEST_F(NVExamsSaveTest, EachLayoutSavesItsLinesAndPrintsItsReport)
{
    struct Case {
        const char* name;
        const char* request;
        QStringList results;
        int paperOption;
        // One opening can save lines for several requests, hence a map.
        QMap<QString, QStringList> rows; // request -> saved lines
        const char* reportFile;
        QStringList printed;
    };
    // LAB-0601 and LAB-0602 share a charge, so opening the first shows both, and "negative" is
    // stored in capitals. Paper option 1 selects the whole-page report for LAB-0603. Potassium 5.8
    // lies above 5.1 and is flagged HIGH; "<2" is kept as text with the number 0.0 and no flag.
    // Lines left empty are saved too, such as CD19, which keeps its index 1 within the panel.
    const Case cases[] = {
        {"two requests on one charge", "LAB-0601", {"POSITIVE", "negative"}, 0,
         {{"LAB-0601", {"SE002=POSITIVE||0|"}}, {"LAB-0602", {"SE003=NEGATIVE||0|"}}},
         "LabPrint_PreFormattedExams", {"Dengue NS1 Antigen", "POSITIVE", "Typhoid IgM", "NEGATIVE", "S26-7700"}},
        {"one line of a request", "LAB-0603", {"NONE SEEN"}, 1, {{"LAB-0603", {"39=NONE SEEN||0|"}}},
         "LabPrint_PreFormattedExams_WholePage", {"Occult Blood", "NONE SEEN"}},
        {"a number with limits", "LAB-0604", {"5.8"}, 0, {{"LAB-0604", {"CH004=5.8|5.8|0|HIGH"}}},
         "LabPrint_PreFormattedExams", {"Potassium", "5.8", "mmol/L", "HIGH", "3.5 - 5.1"}},
        {"a text where a number goes", "LAB-0604", {"<2"}, 0, {{"LAB-0604", {"CH004=<2|0.0|0|"}}},
         "LabPrint_PreFormattedExams", {"Potassium", "<2"}},
        {"a flow-cytometry panel", "LAB-0605", {"72", "", "98"}, 0,
         {{"LAB-0605", {"CD3=72||0|", "CD19=||1|", "CD52=98||2|"}}}, "LabPrint_Campath",
         {"CD3+ T cells", "72", "55 - 83 %", "CD52 expression", "98"}},
        {"a cellular-pathology interpretation", "LAB-0606", {"NORMOCELLULAR MARROW"}, 1,
         {{"LAB-0606", {"CE001=NORMOCELLULAR MARROW||0|"}}}, "LabPrint_Interpretation",
         {"Bone Marrow Interpretation", "NORMOCELLULAR MARROW"}},
        {"a complete blood count", "LAB-0002", {"POS", "0.41", ""}, 0,
         {{"LAB-0002", {"HGB=POS||0|", "HCT=0.41||0|", "WBC=||0|"}}}, "LabPrint_PreFormattedExams",
         {"Hemoglobin", "120 - 160 g/L", "0.41", "White Blood Cells"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by all cases, and the check below expects exactly one file.
        for (const QString& f : printedFiles())
            QFile::remove(QDir(prints.path()).filePath(f));
        // Saved results would be loaded into the next window, and a logbook row would turn its
        // save into a re-save.
        exec(QStringLiteral("DELETE FROM tbLabExamEntryResult"));
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum LIKE 'LAB-06%' OR RequestNum = 'LAB-0002'"));
        // Cleared so that a preview that never opens cannot pass with the title of the case
        // before.
        previewTitle.clear();
        openUnsigned(QLatin1String(c.request));
        saveWith(c.results, QStringLiteral("cmdSave"), c.paperOption);

        // Each request in the grid gets its own logbook row and header, with the one sample number
        // typed in the window.
        for (auto it = c.rows.begin(); it != c.rows.end(); ++it) {
            EXPECT_EQ(saved(it.key()), it.value()) << it.key().toStdString();
            EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), it.key()), 1);
            EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum FROM tbLabResultHeader WHERE RequestNum = ?"), {it.key()}),
                      QStringList({"S26-7700"}));
        }
        EXPECT_EQ(previewTitle, "Department of Laboratory Medicine");
        ASSERT_EQ(printedFiles().size(), 1);
        // The dot ends the report name. Without it the whole-page report would also match
        // "LabPrint_PreFormattedExams", which is the start of its name.
        EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String(c.reportFile) + QLatin1Char('.'))) << printedFiles()[0].toStdString();
        const QString text = printedText();
        for (const QString& p : c.printed)
            EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
        // The address comes from the request context that loadRequest fills, not from the database
        // rows of the case.
        EXPECT_TRUE(text.contains(QStringLiteral("12 Harbour Road, Quenmoor")));
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(NVExamsSaveTest, TheLogbookRowCarriesTheWindowsValuesAndALayoutWithoutStatementWritesNothing)
{
    openUnsigned(QStringLiteral("LAB-0603"));
    // The method is expected in two places after the save: the third window value of the logbook
    // row and the header.
    window->Control<TextBox>("TxtMethod").setText(QStringLiteral("Guaiac, slide"));
    saveWith({QStringLiteral("POSITIVE")});
    auto rs = cn().Execute(QStringLiteral("SELECT * FROM tbLabLogbook WHERE RequestNum = 'LAB-0603'"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("EmployeeCode"))), "E1002");
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("AccessionNum"))), "S26-7700");
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("WindowValue1"))), "");
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("WindowValue2"))), "1");
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("WindowValue3"))), "Guaiac, slide");
    EXPECT_EQ(qm::rt::TextOf(rs->Fields(QStringLiteral("WindowValue4"))), "-1");
    EXPECT_EQ(column(QStringLiteral("SELECT Method FROM tbLabResultHeader WHERE RequestNum = 'LAB-0603'")),
              QStringList({"Guaiac, slide"}));

    // Blood typing (layout 6) has no statement: the save writes nothing at all.
    openUnsigned(QStringLiteral("LAB-0607"));
    // saveWith accepts no message, so this save also has to pass without telling the user
    // anything.
    saveWith({QStringLiteral("O POSITIVE")});
    EXPECT_EQ(count(QStringLiteral("tbLabExamEntryResult"), QStringLiteral("LAB-0607")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0607")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultHeader"), QStringLiteral("LAB-0607")), 0);
}

// The bar counts lines of the grid, not lines with a value: one of three results is typed, and
// still the maximum is 3 and three rows are stored.
TEST_F(NVExamsSaveTest, TheProgressBarRunsFromNoneToEveryLine)
{
    openUnsigned(QStringLiteral("LAB-0002"));
    // Visibility is asked relative to the window, which tells whether the bar itself is hidden,
    // whatever the state of the window on screen.
    EXPECT_FALSE(window->Control("pbarSave").isVisibleTo(window.get()));
    enter(grid(), 1, QStringLiteral("130"));
    // Read while the signatories dialog is up: the save is done, its bar hidden again, the window
    // not yet closed.
    int min = -1, max = -1, value = -1;
    bool shown = false;
    QString caption;
    ScriptedUser user;
    // The handler is written out here instead of using signAndPrint, because the bar has to be
    // read before the dialog is answered.
    user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
        auto& bar = window->Control<ProgressBar>("pbarSave");
        min = bar.Min(), max = bar.Max(), value = bar.Value();
        shown = bar.isVisibleTo(window.get()) && window->Control("lblProgress").isVisibleTo(window.get());
        caption = window->Control<Label>("lblProgress").Caption();
        ScriptedUser::click(f, QStringLiteral("FlatBttn1")); // Cancel: saved, nothing printed
    });
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 3);
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(shown);
    // The caption is left from the last line saved.
    EXPECT_EQ(caption, "Saving White Blood Cells...");
    EXPECT_EQ(count(QStringLiteral("tbLabExamEntryResult"), QStringLiteral("LAB-0002")), 3);
    EXPECT_TRUE(printedFiles().isEmpty());
}

// Two things decide whether lines are verified: the host's mode and the button. Each case also
// depends on whether the request was saved before.
TEST_F(NVExamsSaveTest, TheVerificationFollowsTheHostsModeAndTheButton)
{
    struct Case {
        const char* name;
        bool verifyMode;
        bool saveFirst; // the request has a logbook row before
        const char* button;
        int verifications;
    };
    // LAB-0002 has three lines, so a verified save records 3. On a first save only the Verify
    // button outside verify mode does so; verify mode gives 0 even with that button. On a re-save
    // either one is enough.
    const Case cases[] = {
        {"first save in verify mode", true, false, "cmdVerify", 0},
        {"first save, Verify", false, false, "cmdVerify", 3},
        {"first save, Save", false, false, "cmdSave", 0},
        {"re-save in verify mode, Save", true, true, "cmdSave", 3}, // before each line
        {"re-save, Verify", false, true, "cmdVerify", 3},           // after each line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All traces of the case before go first, as both the kind of save and the counts depend
        // on them.
        exec(QStringLiteral("DELETE FROM tbLabExamEntryResult"));
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum = 'LAB-0002'"));
        exec(QStringLiteral("DELETE FROM tbLabVerification"));
        exec(QStringLiteral("DELETE FROM tbLabResultSignatory WHERE RequestNum = 'LAB-0002'"));
        // The row has to be there before the save for it to count as a re-save. It names another
        // employee, E1001, so the verifier check below cannot pass by picking up that name.
        if (c.saveFirst)
            exec(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode) VALUES ('LAB-0002', '', 'E1001')"));
        openUnsigned(QStringLiteral("LAB-0002"));
        // loadRequest does not assign this flag, so each case sets it after opening and before the
        // click.
        ctx().blnVerifyMode = c.verifyMode;
        saveWith({QStringLiteral("130")}, QLatin1String(c.button));
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0002")), c.verifications);
        // A re-save does not add a second logbook row.
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0002")), 1);
        if (c.verifications)
            EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT VerifierID FROM tbLabVerification")), QStringList({"E1002"}));
    }
}

// The second save types a new value only. Remarks and method must come through from the first
// save.
TEST_F(NVExamsSaveTest, AReSaveKeepsTheSavedRemarksAndMethod)
{
    openUnsigned(QStringLiteral("LAB-0604"));
    window->Control<TextBox>("TxtMethod").setText(QStringLiteral("Flame photometry"));
    saveWith({QStringLiteral("4.2")}, QStringLiteral("cmdSave"), 0, QStringLiteral("Hemolysed sample."));
    openUnsigned(QStringLiteral("LAB-0604"));
    EXPECT_EQ(grid().Get_CellValue(1, 2), "4.2");
    // No remarks are passed and the method box is not touched, so what is stored afterwards is
    // what the reopened window carried.
    saveWith({QStringLiteral("4.4")});
    EXPECT_EQ(column(QStringLiteral("SELECT Remarks || '/' || Method FROM tbLabResultHeader WHERE RequestNum = 'LAB-0604'")),
              QStringList({"Hemolysed sample./Flame photometry"}));
    // The line was replaced, not added to, and 4.4 lies within 3.5 to 5.1, so it has no flag.
    EXPECT_EQ(saved(QStringLiteral("LAB-0604")), QStringList({"CH004=4.4|4.4|0|"}));
}

TEST_F(NVExamsSaveTest, ASavedValueWithACommaIsFlaggedOnlyWhenTheCommaSeparatesThousands)
{
    // Stored by another station: a comma cannot be typed here. Potassium: 3.5 to 5.1.
    const struct {
        // "1,500" is read as 1500, far above 5.1, and is HIGH. In "4,5" the comma separates no
        // thousands, so no flag is given.
        const char* text;
        const char* flag;
    } cases[] = {{"4,5", ""}, {"1,500", "HIGH"}, {"4.5", ""}, {"5.5", "HIGH"}};
    openUnsigned(QStringLiteral("LAB-0604"));
    // This save creates the row that the cases then change.
    saveWith({QStringLiteral("4.2")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the text changes; the stored number stays 4.2 and the stored flag empty. A HIGH in
        // the grid therefore has to be worked out from the text on loading.
        exec(QStringLiteral("UPDATE tbLabExamEntryResult SET ResultText = ? WHERE RequestNum = 'LAB-0604'"),
             {QString::fromLatin1(c.text)});
        openUnsigned(QStringLiteral("LAB-0604"));
        ASSERT_EQ(grid().Get_CellValue(1, 2), QLatin1String(c.text));
        EXPECT_EQ(grid().Get_CellValue(1, 4), QLatin1String(c.flag));
        window->Unload();
    }
}

// The two lines belong to different requests, so this shows that the save is one unit across
// requests and not one for each.
TEST_F(NVExamsSaveTest, ASaveThatFailsOnItsSecondLineLeavesNothingAndSaysSo)
{
    // Request, line code and line index of the second grid line, in the form the trigger compares
    // before each insert.
    exec(QStringLiteral("UPDATE tbTestFault SET What = 'LAB-0602/SE003/0'"));
    openUnsigned(QStringLiteral("LAB-0601"));
    enter(grid(), 1, QStringLiteral("POSITIVE"));
    enter(grid(), 2, QStringLiteral("NEGATIVE"));
    // No handlers are registered, as no dialog is expected, only the error message.
    ScriptedUser user;
    ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdSave")));
    ScriptedUser::settle();
    ASSERT_EQ(user.messages().size(), 1u);
    const QString prompt = user.messages()[0].prompt;
    // The wording around the database error is fixed and the error text stands in brackets, so
    // only its recognisable part is looked for.
    EXPECT_TRUE(prompt.startsWith(QLatin1String("Data was not saved! Error: [")) && prompt.endsWith(QLatin1Char(']'))
                && prompt.contains(QLatin1String("the line was refused")))
        << prompt.toStdString();
    EXPECT_EQ(user.messages()[0].title, "Save_Entries of Result Entry Class");
    EXPECT_TRUE(user.modals().empty()); // no signatories, no preview
    // LAB-0601 comes first in the grid and its own line was not refused, so finding nothing for it
    // shows that the work before the failure was undone.
    for (const char* r : {"LAB-0601", "LAB-0602"}) {
        EXPECT_EQ(count(QStringLiteral("tbLabExamEntryResult"), QLatin1String(r)), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QLatin1String(r)), 0);
        EXPECT_EQ(count(QStringLiteral("tbLabResultHeader"), QLatin1String(r)), 0);
    }
    EXPECT_TRUE(printedFiles().isEmpty());
    // The window stays with what was typed, to be saved again.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(grid().Get_CellValue(2, 2), "NEGATIVE");
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    // Nothing is typed again: with the fault lifted, the texts still in the grid are what gets
    // saved.
    saveWith({});
    EXPECT_EQ(count(QStringLiteral("tbLabExamEntryResult"), QStringLiteral("LAB-0602")), 1);
}

// Both ways to a verification are tried on a shared grid, since recording it for the opened
// request alone would leave LAB-0602 without one.
TEST_F(NVExamsSaveTest, AGridOfTwoRequestsRecordsTheVerificationOfEach)
{
    struct Case {
        const char* name;
        bool verifyMode;
        bool saveFirst;
        const char* button;
    };
    const Case cases[] = {{"re-save in verify mode", true, true, "cmdSave"}, {"first save, Verify", false, false, "cmdVerify"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM tbLabExamEntryResult"));
        exec(QStringLiteral("DELETE FROM tbLabVerification"));
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum IN ('LAB-0601', 'LAB-0602')"));
        // Each request needs its own logbook row to count as saved before.
        if (c.saveFirst)
            for (const char* r : {"LAB-0601", "LAB-0602"})
                exec(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode) VALUES (?, '', 'E1001')"),
                     {QString::fromLatin1(r)});
        openUnsigned(QStringLiteral("LAB-0601"));
        ctx().blnVerifyMode = c.verifyMode;
        // Guards the demo data: the test means nothing unless both requests are on this one
        // charge.
        ASSERT_EQ(column(QStringLiteral("SELECT DISTINCT RequestNum FROM tbLabRequest WHERE RefNum = 'CHG-26-7601' "
                                        "ORDER BY RequestNum")),
                  QStringList({"LAB-0601", "LAB-0602"}));
        // No result is typed, so the verification has to follow the lines of the grid and not
        // their values.
        saveWith({}, QLatin1String(c.button));
        for (const char* r : {"LAB-0601", "LAB-0602"})
            EXPECT_GE(count(QStringLiteral("tbLabVerification"), QString::fromLatin1(r)), 1) << r;
    }
}
