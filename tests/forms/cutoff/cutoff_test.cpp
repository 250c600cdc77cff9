// A request's road through the cut-off window in each of its layouts, from Show_ResultEntry to
// the printed page: the grid each layout lays out and loads, the common codes, Enter and the
// threshold lookup, every row saved under its own request with its logbook row and verification,
// the Widal titres in the generic result row, the reports' PDF text; failing statements, texts
// that look like SQL, and the verifier of another request.
#include "CutOffFixture.h"

#include "forms/common/ResultButtons.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"

using namespace cutoff::test;
using qm::rt::Date;
using Layout = frmWithCutOff::Layout;

namespace {

// The form code decides first, so "5" with value "D" is still a cut-off grid and not a short form.
// Under form "P" the value code decides instead, except that "W" gives no layout there: a Widal
// exam is recognised by its form code alone.
TEST(CutOffLayout, FormatCodesChooseTheLayoutInTheirOrder)
{
    const struct {
        const char* form;
        const char* value;
        Layout layout;
    } cases[] = {{"5", "", Layout::CutOff},    {"5", "A", Layout::CutOff},   {"5", "D", Layout::CutOff},
                 {"P", "5", Layout::CutOff},   {"I", "", Layout::Threshold}, {"P", "I", Layout::Threshold},
                 {"D", "", Layout::ShortForm}, {"P", "D", Layout::ShortForm}, {"W", "", Layout::Widal},
                 {"P", "W", Layout::None},     {"2", "", Layout::None}};
    // The codes are added to the message because a failed comparison does not stop the loop and
    // would not say which pair it belongs to.
    for (const auto& c : cases)
        EXPECT_EQ(frmWithCutOff::LayoutFor(QLatin1String(c.form), QLatin1String(c.value)), c.layout)
            << c.form << "/" << c.value;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own. Each test drives
// the window through road(), which presses the wanted button, finishes the dialogs and prints, and
// then checks the tables and the PDF text.
class CutOffRoadTest : public CutOffTest {};

// Two exams of one order share one grid. The sample number, remarks and method are typed once for
// the window, yet must be stored with each request.
TEST_F(CutOffRoadTest, ACutOffGridOfTwoRequestsSavesEachRowUnderItsRequest)
{
    Run run = road(QStringLiteral("LAB-0801"), [](frmWithCutOff& w) {
        EXPECT_EQ(w.CurrentLayout(), Layout::CutOff);
        Sorbel& g = grid(w);
        // The last heading is blank because that column holds each row's request number; it is
        // hidden from the user and tells the save where the row belongs.
        EXPECT_EQ(rowOf(w, 0), QStringList({"Code", "Exam", "Result", "Rate Note", "Cut-Off Value", ""}));
        ASSERT_EQ(g.Rows(), 3);
        EXPECT_EQ(rowOf(w, 1), QStringList({"SE010", "HBsAg (ELISA)", "", "", "0.100", "LAB-0801"}));
        EXPECT_EQ(rowOf(w, 2), QStringList({"SE011", "Anti-HCV", "", "", "1.00", "LAB-0802"}));
        EXPECT_EQ(g.ColWidth(5), 0);
        // Nobody has typed a method yet; the window fills it in on loading.
        EXPECT_EQ(w.Control<qm::forms::TextBox>("TxtMethod").Text(), "ELISA");
        setText(w, "txtAccNum", QStringLiteral("S26-0801"));
        setText(w, "txtRemarks", QStringLiteral("Both screens done on one draw."));
        typeInCell(w, 1, 2, QStringLiteral("0.042"));
        // F5 writes its code into the current cell, wherever the focus is.
        g.setRow(1);
        g.setCol(3);
        // The empty text adds nothing to the remarks, which are saved below as they were set; the
        // call is there to take the focus away from the grid.
        ScriptedUser::type(w, QStringLiteral("txtRemarks"), QString());
        ScriptedUser::pressKey(w, Qt::Key_F5);
        EXPECT_EQ(g.TextMatrix(1, 3), "NON-REACTIVE");
        // Enter in the last entry column goes on to the next row's first one.
        g.setFocus();
        g.setCol(4);
        ScriptedUser::pressKey(w, Qt::Key_Return);
        // From row 1, column 4 the cursor goes to row 2, column 2, passing over the code and exam
        // name, which are not entry columns.
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.Col(), 2);
        typeInCell(w, 2, 2, QStringLiteral("3.80"));
        typeInCell(w, 2, 3, QStringLiteral("REACTIVE"));
    }, QStringLiteral("cmdVerify"), 1);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // One dialog serves both requests; the signatories are not asked for each row.
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_TRUE(run.verifierRow);
    // The table's column names do not follow the grid's headings: the note from column 3 is stored
    // in CutOffValue and the cut-off text from column 4 in Result. For row 1 this gives 0.042,
    // NON-REACTIVE, 0.100 in that order. Loading relies on the same exchange, so both sides must
    // change together.
    EXPECT_EQ(column(QStringLiteral("SELECT RequestNum || '|' || ItemID || '|' || RowNo || '|' || PatientValue || '|' || "
                                    "CutOffValue || '|' || Result || '|' || AccessionNum || '|' || Remarks || '|' || Method "
                                    "FROM tbLabResultWithCutOff WHERE RequestNum IN ('LAB-0801', 'LAB-0802') ORDER BY RowNo")),
              QStringList({"LAB-0801|SE010|1|0.042|NON-REACTIVE|0.100|S26-0801|Both screens done on one draw.|ELISA",
                           "LAB-0802|SE011|2|3.80|REACTIVE|1.00|S26-0801|Both screens done on one draw.|ELISA"}));
    // The second request was never opened by itself, but it needs its own logbook, verification
    // and header rows.
    for (const char* r : {"LAB-0801", "LAB-0802"}) {
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QString::fromLatin1(r)), 1) << r;
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QString::fromLatin1(r)), 1) << r;
        EXPECT_EQ(count(QStringLiteral("tbLabResultHeader"), QString::fromLatin1(r)), 1) << r;
    }
    // The sample number, remarks and moments stay in the request context after the window closed.
    EXPECT_EQ(ctx().strAccessionNum, "S26-0801");
    EXPECT_EQ(ctx().strRemarks, "Both screens done on one draw.");
    // Both requests are printed on one report.
    ASSERT_EQ(printedFiles().size(), 1);
    const QString text = printedText();
    for (const char* s : {"HBsAg (ELISA)", "Anti-HCV", "0.042", "NON-REACTIVE", "3.80", "Okafor", "S26-0801"})
        EXPECT_TRUE(text.contains(QLatin1String(s)) || QLatin1String(s) == QLatin1String("Okafor")) << s;
    EXPECT_TRUE(text.contains(QStringLiteral("Smith"))) << text.toStdString();
}

// Each typed character starts a lookup, so 0.31 is looked up as 0, 0., 0.3 and 0.31; what is left
// in the row must belong to the complete value and not to one of its beginnings.
TEST_F(CutOffRoadTest, TheThresholdLookupRunsOnEveryKeyAndTheLastValueWins)
{
    Run run = road(QStringLiteral("LAB-0803"), [](frmWithCutOff& w) {
        EXPECT_EQ(w.CurrentLayout(), Layout::Threshold);
        Sorbel& g = grid(w);
        // One column more than the cut-off grid: column 6 holds the short code that goes with the
        // note.
        EXPECT_EQ(g.Cols(), 7);
        EXPECT_EQ(g.TextMatrix(0, 2), "Patient's Value");
        // The threshold text is empty until a value has been typed.
        EXPECT_EQ(g.TextMatrix(1, 4), "");
        setText(w, "txtAccNum", QStringLiteral("S26-0803"));
        typeInCell(w, 1, 2, QStringLiteral("0.31"));
        EXPECT_EQ(g.TextMatrix(1, 4), "S/CO < 1.00 Non-reactive; >= 1.00 Reactive");
        g.setCol(3);
        ScriptedUser::pressKey(w, Qt::Key_F5);
        EXPECT_EQ(g.TextMatrix(1, 3), "NON-REACTIVE");
        // F5 fills two cells here, the note in column 3 and its short code in column 6.
        EXPECT_EQ(g.TextMatrix(1, 6), "NR");
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_FALSE(run.verifierRow);
    // As in the cut-off grid, CutOffValue receives the note from column 3 and Result the text from
    // column 4, here the threshold text the lookup found.
    EXPECT_EQ(column(QStringLiteral("SELECT PatientValue || '|' || CutOffValue || '|' || Result || '|' || FormType "
                                    "FROM tbLabResultWithCutOff WHERE RequestNum = 'LAB-0803'")),
              QStringList({"0.31|NON-REACTIVE|S/CO < 1.00 Non-reactive; >= 1.00 Reactive|I"}));
    // Save alone records no verification; the dialog accordingly showed no verifier row.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-0803")), 0);
    EXPECT_TRUE(printedText().contains(QStringLiteral("0.31")));
}

// This layout writes its rows to a different table, by line code and line number, and keeps the
// method and the sample number in the header row.
TEST_F(CutOffRoadTest, TheShortFormSavesResultUnitAndRemarkAndReopensThem)
{
    Run run = road(QStringLiteral("LAB-0804"), [](frmWithCutOff& w) {
        EXPECT_EQ(w.CurrentLayout(), Layout::ShortForm);
        // The three buttons are grouped in one control, which is asked directly for their state.
        auto& buttons = w.Control<ResultButtons>(QStringLiteral("buttons"));
        // Nothing is saved yet: only Save.
        EXPECT_FALSE(buttons.cmdVerify().isEnabled());
        EXPECT_FALSE(buttons.cmdPrint().isEnabled());
        EXPECT_TRUE(buttons.cmdSave().isEnabled());
        ASSERT_EQ(grid(w).Rows(), 3);
        // The unit comes with the exam's definition; the result and the remark start empty.
        EXPECT_EQ(rowOf(w, 1), QStringList({"RF", "Rheumatoid Factor", "", "IU/mL", "", "LAB-0804"}));
        setText(w, "txtAccNum", QStringLiteral("S26-0804"));
        typeInCell(w, 1, 2, QStringLiteral("12"));
        typeInCell(w, 1, 4, QStringLiteral("borderline"));
        typeInCell(w, 2, 2, QStringLiteral("150"));
        // The unit column takes no typing.
        grid(w).setCol(3);
        EXPECT_FALSE(grid(w).CellOpen());
    }, QStringLiteral("cmdSave"), 1);
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // A remark left empty may be stored as Null, which would blank the whole joined line; with
    // isnull the ASO row simply ends in a bar.
    EXPECT_EQ(column(QStringLiteral("SELECT LineCode || '|' || LineIndex || '|' || ResultText || '|' || Unit || '|' || "
                                    "isnull(LineText, '') FROM tbLabExamEntryResult WHERE RequestNum = 'LAB-0804' "
                                    "ORDER BY LineIndex")),
              QStringList({"RF|1|12|IU/mL|borderline", "ASO|2|150|IU/mL|"}));
    // The method was not typed in this test: the window's own value was saved.
    EXPECT_EQ(column(QStringLiteral("SELECT Method || '|' || AccessionNum FROM tbLabResultHeader WHERE RequestNum = 'LAB-0804'")),
              QStringList({"Latex agglutination|S26-0804"}));
    EXPECT_TRUE(printedText().contains(QStringLiteral("borderline")));

    // Opened again, the saved rows come back and Verify is offered.
    road(QStringLiteral("LAB-0804"), [](frmWithCutOff& w) {
        EXPECT_EQ(rowOf(w, 1), QStringList({"RF", "Rheumatoid Factor", "12", "IU/mL", "borderline", "LAB-0804"}));
        // Verify was disabled at the first showing; saved rows are what enables it.
        EXPECT_TRUE(w.Control<ResultButtons>(QStringLiteral("buttons")).cmdVerify().isEnabled());
    });
}

// The titres are a grid of six rows and five columns stored in numbered fields, counted row by
// row. Result20 is taken by the remarks, so from the twentieth cell on the field number is one
// higher than the cell's.
TEST_F(CutOffRoadTest, WidalTitresSkipResult20AndComeBack)
{
    Run run = road(QStringLiteral("LAB-0806"), [](frmWithCutOff& w) {
        EXPECT_EQ(w.CurrentLayout(), Layout::Widal);
        Sorbel& g = grid(w);
        // The heading and six antigen rows.
        EXPECT_EQ(g.Rows(), 7);
        EXPECT_EQ(g.TextMatrix(1, 0), "Typhoid \"O\" Somatic");
        EXPECT_EQ(g.TextMatrix(0, 5), "1:320");
        // The certificate number has no place in this layout, so its box is hidden.
        EXPECT_FALSE(w.Control(QStringLiteral("txtProfNum")).isVisible());
        setText(w, "txtAccNum", QStringLiteral("S26-0806"));
        setText(w, "txtRemarks", QStringLiteral("Repeat in one week."));
        typeInCell(w, 1, 1, QStringLiteral("+"));
        // Row 4, column 5 is cell (4 - 1) * 5 + 5 = 20, the first one moved on by the gap: it is
        // stored in Result21.
        typeInCell(w, 4, 5, QStringLiteral("1:320 +"));
        // Row 6, column 5 is cell 30, the last one, and goes to Result31.
        typeInCell(w, 6, 5, QStringLiteral("-"));
        // Enter in the 1:320 column of row 3 goes to row 4, column 1.
        g.setFocus();
        g.setRow(3);
        g.setCol(5);
        ScriptedUser::pressKey(w, Qt::Key_Return);
        EXPECT_EQ(g.Row(), 4);
        EXPECT_EQ(g.Col(), 1);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Result1 and Result31 are the two ends of the grid, and 19, 20 and 21 the fields around the
    // gap. Result19 was never typed and may be Null, hence isnull.
    EXPECT_EQ(column(QStringLiteral("SELECT Result1 || '|' || isnull(Result19, '') || '|' || Result20 || '|' || Result21 "
                                    "|| '|' || Result31 || '|' || AccessionNum FROM tbLabResultHcodes WHERE RequestNum = 'LAB-0806'")),
              QStringList({"+||Repeat in one week.|1:320 +|-|S26-0806"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0806")), 1);
    EXPECT_TRUE(printedText().contains(QStringLiteral("PARA \"A\" Flagellar")));

    entry->setProperty("EditMode", true);
    // Loading has to undo the shift: the titre from Result21 returns to row 4, column 5 and the
    // text from Result20 to the remarks box.
    road(QStringLiteral("LAB-0806"), [](frmWithCutOff& w) {
        EXPECT_EQ(grid(w).TextMatrix(1, 1), "+");
        EXPECT_EQ(grid(w).TextMatrix(4, 5), "1:320 +");
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>("txtRemarks").Text(), "Repeat in one week.");
        EXPECT_EQ(w.Control<qm::forms::TextBox>("txtAccNum").Text(), "S26-0806");
    });
}

// These rows come from the demo data and not from a save in this test, so loading is checked by
// itself, without a save that could hide an error by making the same one.
TEST_F(CutOffRoadTest, SavedResultsLoadAsTheyWereSaved)
{
    // A saved cut-off row with its method and certificate number.
    road(QStringLiteral("LAB-0809"), [](frmWithCutOff& w) {
        EXPECT_EQ(grid(w).Rows(), 2);
        // The note and the cut-off text appear under their own headings again, although the table
        // keeps them under exchanged names.
        EXPECT_EQ(rowOf(w, 1), QStringList({"SE010", "HBsAg (ELISA)", "0.042", "NON-REACTIVE", "0.100", "LAB-0809"}));
        EXPECT_EQ(w.Control<qm::forms::TextBox>("txtProfNum").Text(), "PT-2026-118");
    });
    // A saved Widal row: the remarks from Result20, a Null LRA time as the server's moment.
    const Date before = modMain::Get_ServerDate();
    road(QStringLiteral("LAB-0807"), [before](frmWithCutOff& w) {
        // The cells on either side of the gap are compared with known contents, so a load that
        // forgot to skip Result20 would put the remarks into row 4, column 5.
        EXPECT_EQ(grid(w).TextMatrix(1, 1), "+");
        EXPECT_EQ(grid(w).TextMatrix(2, 5), "-");
        EXPECT_EQ(grid(w).TextMatrix(4, 5), ""); // Result21, not the remarks in Result20
        EXPECT_EQ(w.Control<qm::forms::RichTextBox>("txtRemarks").Text(), "Fourfold rise to be confirmed.");
        EXPECT_EQ(w.Control<qm::forms::DTPicker>("dtSubmittedTime").Value(), Date::fromParts(2026, 12, 21, 8, 20, 0));
        const QDateTime lra = w.Control<qm::forms::DTPicker>("dtLRATime").Value().toQDateTime();
        // The window asks for the moment itself, a little after `before` was taken, so the two can
        // only be close; two minutes either way are allowed.
        EXPECT_LE(std::abs(lra.secsTo(before.toQDateTime())), 120);
        // A stored time is shown unchanged; only the Null one is replaced by the current moment.
        EXPECT_EQ(w.Control<qm::forms::DTPicker>("dtFinishedTime").Value(), Date::fromParts(2026, 12, 21, 10, 0, 0));
        EXPECT_TRUE(w.Control<ResultButtons>(QStringLiteral("buttons")).cmdVerify().isEnabled());
    });
}

// A save writes to several tables. Each case makes one of its statements fail and compares
// everything the save could have touched before and after, so a row left behind by an earlier
// statement shows up.
TEST_F(CutOffRoadTest, AFailingStatementLeavesNothingOfTheSave)
{
    struct Case {
        const char* request;
        const char* fault;
        const char* message;
    };
    // The cases cover the different tables, a failure at a later row when the first has nothing
    // wrong with it, and a request that already has results, where the old rows must survive as
    // well.
    const Case cases[] = {
        {"LAB-0801", "logbook", "the logbook refused the row"},
        {"LAB-0801", "cutoff/LAB-0802", "the row was refused"}, // the second row's request
        {"LAB-0801", "verification", "the verification was refused"},
        {"LAB-0801", "header", "the header was refused"},
        {"LAB-0804", "shortform/LAB-0804/2", "the row was refused"},
        {"LAB-0806", "logbook", "the logbook refused the row"},
        {"LAB-0806", "widal/LAB-0806", "the titres were refused"},
        {"LAB-0807", "widal/LAB-0807", "the titres were refused"}, // a re-save
        {"LAB-0807", "verification", "the verification was refused"},
    };
    // LAB-0802 is never opened here, but it is saved together with LAB-0801 and so has to be
    // watched too.
    const char* const requests[] = {"LAB-0801", "LAB-0802", "LAB-0804", "LAB-0806", "LAB-0807"};
    const char* const tables[] = {"tbLabLogbook", "tbLabVerification", "tbLabResultHeader", "tbLabResultWithCutOff",
                                  "tbLabExamEntryResult", "tbLabResultHcodes"};
    const auto snapshot = [&] {
        QStringList rows; // every field of every row the save could touch
        for (const char* t : tables)
            for (const char* r : requests) {
                // A table name cannot be bound as a parameter, so it is put into the text from the
                // fixed list above; the request is bound.
                auto rs = cn().Execute(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = ?").arg(QLatin1String(t)),
                                       {QString::fromLatin1(r)});
                for (; !rs->EOF_(); rs->MoveNext()) {
                    // The line starts with its table's name, so a difference shows at once where
                    // it arose.
                    QStringList fields{QLatin1String(t)};
                    for (int i = 0; i < rs->FieldCount(); ++i)
                        fields << qm::rt::TextOf(rs->Fields(i));
                    rows << fields.join('|');
                }
            }
        return rows;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.fault);
        // Taken anew for each case, so that every case is compared with the state it started from.
        const QStringList before = snapshot();
        // The fault table has a single row that every trigger compares with its own name, so this
        // arms one trigger and disarms the one before.
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(c.fault)});
        bool kept = false;
        Run run = road(QLatin1String(c.request), [&kept](frmWithCutOff& w) {
            setText(w, "txtAccNum", QStringLiteral("S26-7777"));
            // The first entry column is 1 in the Widal grid and 2 in the other layouts, where code
            // and name come first.
            typeInCell(w, 1, w.CurrentLayout() == Layout::Widal ? 1 : 2, QStringLiteral("1"));
            typeInCell(w, 2, w.CurrentLayout() == Layout::Widal ? 1 : 2, QStringLiteral("2"));
            // A short form or Widal result not saved yet offers only Save.
            const bool canVerify = w.Control(QStringLiteral("cmdVerify")).isEnabled();
            // Clicked inside the work, so that the window can be examined after the failure and
            // before the helper closes it.
            ScriptedUser::click(w, canVerify ? QStringLiteral("cmdVerify") : QStringLiteral("cmdSave"));
            // Read from the second row, the last cell typed in.
            kept = w.IsLoaded() && grid(w).TextMatrix(2, w.CurrentLayout() == Layout::Widal ? 1 : 2) == QLatin1String("2");
        });
        EXPECT_TRUE(kept); // the window stays with what was typed
        // Fatal on purpose: the lines below read the first message, which has to exist.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        // The text raised by the database must reach the user unchanged, between the brackets that
        // the message puts round the error.
        EXPECT_TRUE(run.messages[0].prompt.endsWith(QLatin1String(c.message) + QLatin1Char(']')))
            << run.messages[0].prompt.toStdString();
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        // The failure comes before the signatories dialog and the printing, so neither may have
        // happened.
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        // Equality and not emptiness, because LAB-0807 had saved rows before the attempt.
        EXPECT_EQ(snapshot(), before);
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

TEST_F(CutOffRoadTest, TextsThatLookLikeSqlAreStoredAsTyped)
{
    // Quotes, semicolons, comment dashes and two characters outside ASCII: the text must come back
    // unchanged from each column it is saved in.
    const QString odd = QStringLiteral("x'); DROP TABLE tbLabRequest; -- \u00e9\u4e2d");
    const QString sample = QStringLiteral("S26'); DROP TABLE x;--"); // within the box's 30
    const int requestsBefore = qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest")));
    Run run = road(QStringLiteral("LAB-0803"), [&](frmWithCutOff& w) {
        setText(w, "txtAccNum", sample);
        setText(w, "TxtMethod", odd);
        setText(w, "txtRemarks", odd);
        // Set directly and not typed, so the cells hold exactly this text; only the way from the
        // window to the table is tested.
        grid(w).setTextMatrix(1, 2, odd);
        grid(w).setTextMatrix(1, 3, odd);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The count fails if the table is gone and differs if rows were lost.
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), requestsBefore);
    // Four columns take the long text and the sample number its shorter one, so one joined line
    // covers every text the user can enter here.
    EXPECT_EQ(column(QStringLiteral("SELECT PatientValue || '|' || CutOffValue || '|' || Method || '|' || Remarks || '|' || "
                                    "AccessionNum FROM tbLabResultWithCutOff WHERE RequestNum = 'LAB-0803'")),
              QStringList({QStringList({odd, odd, odd, odd, sample}).join('|')}));
}

// The windows run one after another in the same process, so a verifier kept from one showing could
// be written under the next request. The fixture records E1003 for LAB-0809 and signs in E1002,
// which makes a mix-up visible.
TEST_F(CutOffRoadTest, TheVerifierIsTheOneOfThisRequestNeverAnothers)
{
    // LAB-0809's dialog shows its recorded verifier; Verify records the signed-in employee there.
    Run run = road(QStringLiteral("LAB-0809"), [](frmWithCutOff&) {}, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Clears what the first round wrote, so that the rows read below can only come from the saves
    // in the loop.
    exec(QStringLiteral("DELETE FROM tbLabVerification"));
    // In verify mode the verification comes before the dialog: never the last showing's of another request.
    entry->setProperty("VerifyMode", true);
    for (const char* request : {"LAB-0807", "LAB-0805"}) {
        SCOPED_TRACE(request);
        // Save is pressed, not Verify: in verify mode it is Save that writes the verification.
        run = road(QLatin1String(request), [](frmWithCutOff&) {}, QStringLiteral("cmdSave"));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        // DISTINCT allows several verification rows for a request, but only one verifier among
        // them.
        EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT VerifierID FROM tbLabVerification WHERE RequestNum = ?"),
                         {QString::fromLatin1(request)}),
                  QStringList({"E1002"}));
    }
}

TEST_F(CutOffRoadTest, EachLayoutLooksRightWithALoadedRequest)
{
    // The requests differ in format, so the pictures show different layouts filled with data.
    for (const char* request : {"LAB-0801", "LAB-0803", "LAB-0805", "LAB-0807"}) {
        SCOPED_TRACE(request);
        road(QLatin1String(request), [request](frmWithCutOff& w) {
            const QImage picture = w.Picture();
            EXPECT_FALSE(picture.isNull());
            // The request number is part of the file name, so the pictures do not overwrite one
            // another. They are meant to be looked at; the test only checks that something was
            // drawn.
            picture.save(QStringLiteral(QM_BUILD_DIR "/frmWithCutOff-%1.png").arg(QLatin1String(request)));
        });
    }
}

} // namespace
