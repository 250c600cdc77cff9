// The custom-format window, single and batch, through Show_ResultEntry: the field lists, the
// values saved under each row's request and found again by request and field, a partly saved
// batch, a failing row that leaves nothing of the batch, the reports with every request.
#include "CutOffFixture.h"

#include "forms/cutoff/frmMyCustom.h"

#include <QAbstractButton>
#include <QTest>

using namespace cutoff::test;

namespace {

// Each test opens the window by request number through the entry class, works in it from a lambda,
// and afterwards compares the saved rows, the signatories dialog and the printed PDF text. Exams
// of one order open together as one grid, so a save made from one request can write rows for
// several. Results are read from the database after the window has gone, or by opening the request
// again, so both saving and loading are covered.
class CustomTest : public CutOffTest {
protected:
    // The lambda runs while the window is open, before `button` is pressed. Without a button the
    // window is closed by Exit after the work, which is how the tests that only look at a grid, or
    // click Save themselves, use it. `paper` goes to the signatories dialog: 0 is half a page, 1 a
    // whole one.
    Run custom(const QString& request, const std::function<void(frmMyCustom&)>& work, const QString& button = QString(),
               int paper = 0)
    {
        // The name and the template argument must stay a pair: the window is found by the name and
        // then cast to the type without a check.
        return roadOf<frmMyCustom>(QStringLiteral("frmMyCustom"), request, work, button, paper);
    }
    // The saved fields of a request as "field|result|normal value|seq".
    QStringList saved(const QString& request)
    {
        // In SQL, joining text with a Null gives Null for the whole line, so the result and the
        // normal value are wrapped; an empty and a Null value therefore read the same here. The
        // order is by Seq, not by grid row, and the two differ once a sequence has been typed.
        return column(QStringLiteral("SELECT Fields || '|' || isnull(Result, '') || '|' || isnull(NormalValue, '') || '|' || "
                                     "Seq FROM tbLabResultCustom WHERE RequestNum = ? ORDER BY Seq"),
                      {request});
    }
};

TEST_F(CustomTest, ASingleExamWithoutNormalValuesSavesItsFieldsAndShowsThemAgain)
{
    Run run = custom(QStringLiteral("LAB-0901"), [](frmMyCustom& w) {
        EXPECT_FALSE(w.IsBatch());
        Sorbel& g = grid(w);
        // One heading row and the two fields of the exam; data rows start at 1.
        ASSERT_EQ(g.Rows(), 3);
        EXPECT_EQ(rowOf(w, 0), QStringList({"", "DESCRIPTION", "RESULT", "", "", ""}));
        EXPECT_EQ(g.ColWidth(3), 0); // mode "A": no normal values
        EXPECT_EQ(g.TextMatrix(1, 1), "Bottles received");
        setText(w, "txtAccNum", QStringLiteral("S26-0901"));
        // Focus on the grid goes to the first column that shows, never into the hidden one.
        ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString());
        QTest::keyClick(&w.Control(QStringLiteral("TxtMethod")), Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(g.Col(), 2);
        typeInCell(w, 1, 2, QStringLiteral("2 of 2"));
        typeInCell(w, 2, 2, QStringLiteral("5"));
        // Row 1 keeps its blank sequence and is saved with its row number, 1; row 2 is saved with
        // the 7 written here.
        g.setTextMatrix(2, 0, QStringLiteral("7")); // a sequence of its own
        // No key filter: an apostrophe stays.
        ScriptedUser::type(w, QStringLiteral("txtRemarks"), QStringLiteral("patient's second set"));
    }, QStringLiteral("cmdVerify"), 1);
    // Script failures are checked first: if a window never opened or a control was not found, the
    // later comparisons would only show the consequences.
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_TRUE(run.verifierRow);
    EXPECT_EQ(saved(QStringLiteral("LAB-0901")), QStringList({"Bottles received|2 of 2||1", "Days of incubation|5||7"}));
    // DISTINCT folds the two field rows into one line, so a single line proves that both carry the
    // same remarks, sample number and exam code.
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT Remarks || '|' || AccessionNum || '|' || ExamCode FROM tbLabResultCustom "
                                    "WHERE RequestNum = 'LAB-0901'")),
              QStringList({"patient's second set|S26-0901|CU003"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0901")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0901")), 2); // one a field row
    EXPECT_TRUE(printedText().contains(QStringLiteral("Days of incubation")));

    // No button is given, so this showing only loads. Days of incubation was saved with sequence 7
    // and is still found in row 2, because a value is matched by its field.
    custom(QStringLiteral("LAB-0901"), [](frmMyCustom& w) {
        EXPECT_EQ(grid(w).TextMatrix(1, 2), "2 of 2");
        EXPECT_EQ(grid(w).TextMatrix(2, 2), "5");
    });
}

// LAB-0903 has saved values while its neighbours have none, so one grid mixes loaded and empty
// rows, and saving must both insert new rows and replace old ones.
TEST_F(CustomTest, APartlySavedBatchKeepsEveryRowUnderItsOwnRequest)
{
    Run run = custom(QStringLiteral("LAB-0902"), [](frmMyCustom& w) {
        ASSERT_TRUE(w.IsBatch());
        EXPECT_EQ(w.BatchCodes(), QStringList({"CU001", "CU002", "CU003"}));
        Sorbel& g = grid(w);
        // The heading plus three, two and two fields of the three exams.
        ASSERT_EQ(g.Rows(), 8);
        // Here the heading of column 3 is filled, whereas the single exam without normal values
        // leaves it blank and hides the column.
        EXPECT_EQ(g.TextMatrix(0, 3), "NORMAL VALUES");
        // Every row's request comes from its exam; LAB-0903's saved values are in its own fields.
        const QStringList expected[] = {{"Amphetamines", "", "NEGATIVE", "LAB-0902"},
                                        {"Cannabinoids", "", "NEGATIVE", "LAB-0902"},
                                        {"Opiates", "", "NEGATIVE", "LAB-0902"},
                                        {"CEA", "3.1", "< 5.0 ng/mL", "LAB-0903"},
                                        {"AFP", "4.4", "< 10.0 ng/mL", "LAB-0903"},
                                        {"Bottles received", "", "", "LAB-0904"},
                                        {"Days of incubation", "", "", "LAB-0904"}};
        // mid(1, 4) drops the sequence in column 0 and keeps description, result, normal value and
        // request. Rows count from 1 and the array from 0, hence r - 1.
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(rowOf(w, r).mid(1, 4), expected[r - 1]) << r;
        setText(w, "txtAccNum", QStringLiteral("S26-0902"));
        // One row of each request is touched: row 1 is new, row 5 replaces AFP's 4.4, row 6 is
        // new. The other rows show what a save does with fields nobody edited.
        typeInCell(w, 1, 2, QStringLiteral("NEGATIVE"));
        typeInCell(w, 5, 2, QStringLiteral("12.5"));
        typeInCell(w, 6, 2, QStringLiteral("1"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // Fields left empty are saved too, with their normal values, so a request always gets its full
    // field list.
    EXPECT_EQ(saved(QStringLiteral("LAB-0902")),
              QStringList({"Amphetamines|NEGATIVE|NEGATIVE|1", "Cannabinoids||NEGATIVE|2", "Opiates||NEGATIVE|3"}));
    // The sequence runs on through the whole grid instead of restarting for each request: LAB-0903
    // starts at 4 because LAB-0902 took 1 to 3. CEA keeps its 3.1 although it was not typed again.
    EXPECT_EQ(saved(QStringLiteral("LAB-0903")), QStringList({"CEA|3.1|< 5.0 ng/mL|4", "AFP|12.5|< 10.0 ng/mL|5"}));
    EXPECT_EQ(saved(QStringLiteral("LAB-0904")), QStringList({"Bottles received|1||6", "Days of incubation|||7"}));
    // The logbook gets one row for a request, however many fields that request has.
    for (const char* r : {"LAB-0902", "LAB-0903", "LAB-0904"})
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QString::fromLatin1(r)), 1) << r;
    const QString text = printedText();
    for (const char* s : {"Amphetamines", "12.5", "Bottles received", "Lindqvist"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
}

TEST_F(CustomTest, SavedValuesGoToTheirFieldsWhenTheFieldListChanged)
{
    // A field added in front since the save: by position CEA's value would land under it.
    exec(QStringLiteral("UPDATE BUILD_FILE..tbcoLabCustomField SET FieldNo = FieldNo + 10 WHERE ExamCode = 'CU002'"));
    // The existing fields were moved up by 10, so number 1 puts the new field in front of them.
    exec(QStringLiteral("INSERT INTO BUILD_FILE..tbcoLabCustomField (ExamCode, FieldNo, Fields, NormalValues, Mode) "
                        "VALUES ('CU002', 1, 'CA 19-9', '< 37 U/mL', 'B')"));
    // Opening the middle request of the order still shows the whole batch, so the fields of this
    // exam start at row 4, after the three of the first exam.
    custom(QStringLiteral("LAB-0903"), [](frmMyCustom& w) {
        Sorbel& g = grid(w);
        // One row more than the eight of the unchanged batch.
        ASSERT_EQ(g.Rows(), 9);
        EXPECT_EQ(rowOf(w, 4).mid(1, 3), QStringList({"CA 19-9", "", "< 37 U/mL"}));
        EXPECT_EQ(rowOf(w, 5).mid(1, 3), QStringList({"CEA", "3.1", "< 5.0 ng/mL"}));
        EXPECT_EQ(rowOf(w, 6).mid(1, 3), QStringList({"AFP", "4.4", "< 10.0 ng/mL"}));
    });
}

// All requests of a batch are saved as one unit: an error in one of them must also undo the rows
// of the others.
TEST_F(CustomTest, AFailingRowLeavesNothingOfTheBatch)
{
    // The refused request has the last rows of the grid, so the error concerns neither of the two
    // requests checked below; they must be rolled back all the same.
    exec(QStringLiteral("CREATE TRIGGER trgFaultCustom BEFORE INSERT ON tbLabResultCustom "
                        "WHEN NEW.RequestNum = 'LAB-0904' BEGIN SELECT raise_error('the field was refused'); END"));
    // LAB-0903 already has saved rows, so the proof is that they are unchanged, not that there are
    // none.
    const QStringList before = saved(QStringLiteral("LAB-0903"));
    bool kept = false;
    Run run = custom(QStringLiteral("LAB-0902"), [&kept](frmMyCustom& w) {
        setText(w, "txtAccNum", QStringLiteral("S26-0902"));
        typeInCell(w, 1, 2, QStringLiteral("NEGATIVE"));
        typeInCell(w, 4, 2, QStringLiteral("9.9"));
        // Clicked here and not passed as `button`, because the state of the window must be read
        // after the failed save and before the helper leaves by Exit.
        ScriptedUser::click(w, QStringLiteral("cmdVerify"));
        // Row 4 held CEA's saved 3.1; finding 9.9 there shows that the failed save did not reload
        // the grid over the typed value.
        kept = w.IsLoaded() && grid(w).TextMatrix(4, 2) == QLatin1String("9.9");
    });
    EXPECT_TRUE(kept);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].prompt.endsWith(QStringLiteral("the field was refused]"))) << run.messages[0].prompt.toStdString();
    // The signatories dialog belongs to a save that succeeded, so it must not have appeared.
    EXPECT_EQ(run.dialogs, 0);
    EXPECT_TRUE(saved(QStringLiteral("LAB-0902")).isEmpty());
    EXPECT_EQ(saved(QStringLiteral("LAB-0903")), before);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0902")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0903")), 0);
    EXPECT_TRUE(printedFiles().isEmpty());
}

TEST_F(CustomTest, ABatchWithoutFieldDefinitionsOpensWithAnEmptyGrid)
{
    // The exams and their requests stay; only their field lists go, so the order still counts as a
    // batch.
    exec(QStringLiteral("DELETE FROM BUILD_FILE..tbcoLabCustomField WHERE ExamCode IN ('CU001', 'CU002', 'CU003')"));
    Run run = custom(QStringLiteral("LAB-0902"), [](frmMyCustom& w) {
        ASSERT_TRUE(w.IsBatch());
        // Only the heading row is left, and it must still be laid out.
        EXPECT_EQ(grid(w).Rows(), 1);
        EXPECT_EQ(grid(w).TextMatrix(0, 1), "DESCRIPTION");
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
}

TEST_F(CustomTest, AltXLeavesByTheOneExitButton)
{
    bool closed = false;
    Run run = custom(QStringLiteral("LAB-0901"), [&closed](frmMyCustom& w) {
        int exits = 0;
        // The ampersand makes X the access key. Qt does not press a button when two visible ones
        // share a key, so a second Exit button would break Alt+X.
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
            exits += b->text() == QLatin1String("E&xit") ? 1 : 0;
        EXPECT_EQ(exits, 1);
        QWidget& box = w.Control(QStringLiteral("TxtMethod"));
        // The key is sent from a text box, where a user would be typing, to show that the box does
        // not swallow it.
        box.setFocus();
        ScriptedUser::settle();
        QTest::keyClick(&box, Qt::Key_X, Qt::AltModifier);
        // An access key presses its button as a click animation does, a moment later.
        closed = QTest::qWaitFor([&w] { return !w.IsLoaded(); }, 1000);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.dialogs, 0);
}

TEST_F(CustomTest, ABatchOfMoreThanElevenRequestsPrintsThemAll)
{
    // Twelve more exams of the same order: fourteen requests in all, two batch reports.
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits, so the codes run from CX01 to CX12.
        const QString code = QStringLiteral("CX%1").arg(i, 2, 10, QLatin1Char('0'));
        exec(QStringLiteral("INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID) "
                            "VALUES (?, ?, 'K', '', 'A')"),
             {code, QStringLiteral("Extra exam %1").arg(i)});
        exec(QStringLiteral("INSERT INTO BUILD_FILE..tbcoLabCustomField (ExamCode, FieldNo, Fields, NormalValues, Mode) "
                            "VALUES (?, 1, ?, '', 'B')"),
             {code, QStringLiteral("Extra field %1").arg(i)});
        // The shared order number is what joins these requests to the batch; their numbers run
        // from LAB-0951 to LAB-0962.
        exec(QStringLiteral("INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RefNum) "
                            "VALUES (?, 'V260004', 'H000104', ?, 'CHG-26-7902')"),
             {QStringLiteral("LAB-09%1").arg(50 + i), code});
    }
    Run run = custom(QStringLiteral("LAB-0902"), [](frmMyCustom& w) {
        // The three requests of the order and the twelve added above.
        EXPECT_EQ(w.BatchRequests().size(), 15);
        setText(w, "txtAccNum", QStringLiteral("S26-0902"));
        // Values are written straight into the cells, as typing is not the subject here; every
        // field row gets a different one.
        for (int r = 1; r < grid(w).Rows(); ++r)
            grid(w).setTextMatrix(r, 2, QStringLiteral("v%1").arg(r));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The fifteen requests are split over two reports, each printed to its own file.
    EXPECT_EQ(printedFiles().size(), 2);
    const QString text = printedText();
    // The first exam and the last added one are both looked for, so a report that stopped early
    // would be noticed.
    for (const char* s : {"Amphetamines", "Extra field 1", "Extra field 12"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
}

TEST_F(CustomTest, ABatchLooksRight)
{
    custom(QStringLiteral("LAB-0902"), [](frmMyCustom& w) {
        const QImage picture = w.Picture();
        EXPECT_FALSE(picture.isNull());
        // Saving an image does not create missing folders, so the folder has to exist first.
        QDir().mkpath(QStringLiteral(QM_BUILD_DIR "/pictures"));
        // The picture is for a person to look at; the test itself only fails when the window draws
        // nothing.
        picture.save(QStringLiteral(QM_BUILD_DIR "/pictures/frmMyCustom-batch.png"));
    });
}

} // namespace
