// The immunohistochemistry windows, opened by name as the entry opens a window: the receptor
// scores from typed percentages and intensities, the C-erbB-2 score, saving, loading, the
// report, a refused save and the case-number check.
#include "PathologyFixture.h"

#include "forms/pathology/ImmunohistoForm.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"

namespace pathology::test {
namespace {

using qm::forms::ComboBox;
using qm::forms::vbCritical;

// Two requests for each window: the new ones are cleared with forget() before a test saves to
// them, the saved ones come with a stored result row that the loading tests read.
const QString kNewScores = QStringLiteral("LAB-2400");
const QString kSavedScores = QStringLiteral("LAB-2401");
const QString kNewCerb = QStringLiteral("LAB-2402");
const QString kSavedCerb = QStringLiteral("LAB-2403");

// Twelve fields in a fixed order: number, specimen, Result1 to Result9, pathologist. isnull turns
// a NULL into an empty field, so the expected strings can't tell NULL from an empty text.
// SampleNum has no such guard.
const char* const kSaved = "SELECT SampleNum || '|' || isnull(Specimen, '') || '|' || isnull(Result1, '') || '|' || "
                           "isnull(Result2, '') || '|' || isnull(Result3, '') || '|' || isnull(Result4, '') || '|' || "
                           "isnull(Result5, '') || '|' || isnull(Result6, '') || '|' || isnull(Result7, '') || '|' || "
                           "isnull(Result8, '') || '|' || isnull(Result9, '') || '|' || isnull(Pathologist, '') "
                           "FROM tbLabResultImmunohisto WHERE RequestNum = ?";

// A test opens a window with open(), fills it with retype(), closes it through saveBy() and reads
// the row with saved(). The helpers all work on the one current `window`, so a second open()
// replaces the window they act on.
class ImmunohistoTest : public PathologyTest {
protected:
    // The window for `request`; a box left empty by the load gets `caseNumber`, so that leaving
    // it asks nothing.
    Form& open(const QString& name, const QString& request, const QString& caseNumber = QStringLiteral("IH26-0099"))
    {
        // The previous window goes before the context is filled for the next request. A Form&
        // returned by an earlier open() must not be used after this.
        window.reset();
        RequestContext& c = ctx();
        c.strRequestNum = request;
        // The employee code comes back as VerifierID when a test verifies.
        c.strEmployeeCode = QStringLiteral("E1002");
        c.blnCanVerify = true;
        c.blnClerk = false;
        c.strServer = folder;
        c.strUser = QStringLiteral("labuser");
        c.strPassword = entry::test::kPassword;
        // An EXPECT, because an ASSERT can't be used in a function that returns a value. It reads
        // the request, so it comes after the context is filled and before the window is shown.
        EXPECT_TRUE(modMain::Get_PatientInformation(request));
        Form& w = showWindow(name);
        // A number loaded from a stored row is kept. Passing an empty caseNumber leaves the box
        // empty, which the case-number test relies on.
        if (text(w, "txtAccNum").isEmpty())
            setText(w, "txtAccNum", caseNumber);
        return w;
    }

    void forget(const QString& request)
    {
        // The table name is put into the text because a bound parameter can stand only for a
        // value; the request number is bound.
        for (const char* table : {"tbLabResultImmunohisto", "tbLabLogbook", "tbLabVerification", "tbLabResultSignatory",
                                  "tbLabResultHeader"})
            exec(QStringLiteral("DELETE FROM %1 WHERE RequestNum = ?").arg(QLatin1String(table)), {request});
        // Earlier prints are removed too, since tests look at printedFiles()[0] and count the
        // files.
        for (const QString& f : printedFiles())
            QDir(prints.path()).remove(f);
        previewTitle.clear();
    }

    // Clicks a saving button with the scripted user signing (or cancelling) and printing.
    void saveBy(const QString& button, bool cancel = false)
    {
        // The scripted user has to exist and know its answers before the click, because the
        // dialogs open while the click is being handled.
        ScriptedUser user;
        signAndPrint(user, 0, cancel);
        // The asserts leave only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(ScriptedUser::click(*window, button));
        ScriptedUser::settle();
        ASSERT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_TRUE(user.messages().empty()) << user.messages()[0].prompt.toStdString();
        // No scripted answer may be left over: each dialog that was prepared for must really have
        // come up.
        EXPECT_EQ(user.pendingModals(), 0);
        // A successful save closes the window, whereas a refused one keeps it visible, as tested
        // further down.
        EXPECT_FALSE(window->isVisible());
    }

    // Types into a box of the window as the user would, after emptying it.
    void retype(const char* box, const QString& typed)
    {
        // type() appends, so the old text goes first. Emptying is itself a change the window
        // reacts to, and the typing then passes through each shorter text: "100" is seen as "1"
        // and "10" on the way.
        window->Control<qm::forms::TextBox>(QLatin1String(box)).setText(QString());
        ASSERT_TRUE(ScriptedUser::type(*window, QLatin1String(box), typed)) << box;
    }
    QString box(const char* name) { return text(*window, name); }
    // An empty caption and "0" mean different things: no total at all, or a total of nothing.
    QString total(const char* label) { return window->Control<qm::forms::Label>(QLatin1String(label)).Caption(); }
    QStringList list(const char* combo)
    {
        auto& c = window->Control<ComboBox>(QLatin1String(combo));
        QStringList out;
        for (int i = 0; i < c.count(); ++i)
            out << c.itemText(i);
        return out;
    }
    std::string saved(const QString& request) { return row(QString::fromLatin1(kSaved), request).toStdString(); }
    // Runs of blanks and line breaks become one blank, so a table row can be matched as one phrase
    // whatever its spacing.
    QString printedLine() const { return printedText().simplified(); }
};

TEST_F(ImmunohistoTest, TheReceptorScoresFollowTheTypedPercentagesAndIntensities)
{
    // The extent is the score made from the percentage, the word names the intensity, and the
    // total is extent plus intensity. An intensity that is empty, 0 or no number has no word and
    // adds nothing.
    struct Case {
        const char* percentage;
        const char* intensity;
        const char* extent;
        const char* word;
        const char* total;
    };
    // The percentages sit on the edges of the bands: below 1 scores 1, 1 to 10 scores 2, above 10
    // to 33 scores 3, above 33 to 66 scores 4, above 66 to 100 scores 5. So 34 with intensity 3
    // gives 4 + 3 = 7.
    const Case cases[] = {
        {"0", "1", "1", "WEAK", "2"},      {"0.5", "2", "1", "MODERATE", "3"}, {"1", "3", "2", "STRONG", "5"},
        {"10", "", "2", "", "2"},          {"11", "0", "3", "", "3"},          {"33", "x", "3", "", "3"},
        {"34", "3", "4", "STRONG", "7"},   {"66", "1", "4", "WEAK", "5"},      {"67", "2", "5", "MODERATE", "7"},
        {"100", "3", "5", "STRONG", "8"},
        // Between two bands: the upper one, never the score of the keystroke before.
        {"10.5", "1", "3", "WEAK", "4"},   {"33.9", "", "4", "", "4"},         {"66.01", "2", "5", "MODERATE", "7"},
    };
    open(QStringLiteral("frmERAPRA"), kNewScores);
    // Both receptors run through the same cases in one window, each case starting from what the
    // last one left. Inside this loop `row` is a box name and hides the fixture's row() helper.
    for (const auto& [row, score, intensity, word, sum] :
         {std::tuple{"txtResult_0", "txtEstro_0", "txtEstro_1", "txtResult_2", "lblEstrogen"},
          std::tuple{"txtResult_1", "txtPro_0", "txtPro_1", "txtResult_3", "lblProgesterone"}}) {
        for (const Case& c : cases) {
            // The score must follow the last key: 33.9 scores 3 after "33" and has to end at 4.
            retype(row, QLatin1String(c.percentage));
            retype(intensity, QLatin1String(c.intensity));
            EXPECT_EQ(box(score), QLatin1String(c.extent)) << row << " " << c.percentage;
            EXPECT_EQ(box(word), QLatin1String(c.word)) << row << " " << c.intensity;
            EXPECT_EQ(total(sum), QLatin1String(c.total)) << row << " " << c.percentage << " " << c.intensity;
        }
    }
}

TEST_F(ImmunohistoTest, APercentageAboveAHundredLeavesNoScoreAndEmptyingClearsTheRow)
{
    open(QStringLiteral("frmERAPRA"), kNewScores);
    retype("txtResult_0", QStringLiteral("45"));
    retype("txtEstro_1", QStringLiteral("3"));
    EXPECT_EQ(total("lblEstrogen"), "7");
    // "450": no band; the emptied score empties its percentage as well.
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtResult_0"), QStringLiteral("0")));
    EXPECT_EQ(box("txtEstro_0"), QString());
    EXPECT_EQ(box("txtResult_0"), QString());
    // Only the extent is gone; the intensity 3 still counts, so the total falls from 4 + 3 to 3.
    EXPECT_EQ(total("lblEstrogen"), "3");

    // An emptied extent score empties the percentage in both rows.
    retype("txtResult_1", QStringLiteral("20"));
    EXPECT_EQ(box("txtPro_0"), "3");
    window->Control<qm::forms::TextBox>(QStringLiteral("txtPro_0")).setText(QString());
    EXPECT_EQ(box("txtResult_1"), QString());
    // "0" and not an empty caption, although neither a percentage nor an intensity is left in the
    // row.
    EXPECT_EQ(total("lblProgesterone"), "0");

    // A score typed by hand stays until a txtResult box changes again.
    retype("txtResult_1", QStringLiteral("45"));
    // 45 scores 4, so the 3 can only be the one set by hand. The change further down is made in
    // txtResult_4, which holds no percentage, and still brings the 4 back.
    window->Control<qm::forms::TextBox>(QStringLiteral("txtPro_0")).setText(QStringLiteral("3"));
    EXPECT_EQ(box("txtResult_1"), "45");
    retype("txtResult_4", QStringLiteral("S26-1"));
    EXPECT_EQ(box("txtPro_0"), "4");
}

TEST_F(ImmunohistoTest, ThePercentageBoxesTakeOnlyDigitsAndThePoint)
{
    open(QStringLiteral("frmERAPRA"), kNewScores);
    // The letter, the minus and the percent sign are dropped one by one as they arrive, and the
    // digits and the point stay in their order.
    retype("txtResult_0", QStringLiteral("4a-5.%5"));
    EXPECT_EQ(box("txtResult_0"), "45.5");
    window->Control(QStringLiteral("txtResult_0")).setFocus();
    // Editing keys must pass the same filter. Removing the last digit leaves "45.", a half-typed
    // number the box has to accept.
    ScriptedUser::pressKey(*window, Qt::Key_End);
    ScriptedUser::pressKey(*window, Qt::Key_Backspace);
    EXPECT_EQ(box("txtResult_0"), "45.");
    // The other boxes take any text, the apostrophe as a back-quote.
    retype("txtResult_5", QStringLiteral("Breast-1 o'clock"));
    EXPECT_EQ(box("txtResult_5"), "Breast-1 o`clock");
}

TEST_F(ImmunohistoTest, NoStainingIsSavedThroughThePercentageAndShownAgain)
{
    forget(kNewScores);
    open(QStringLiteral("frmERAPRA"), kNewScores);
    retype("txtAccNum", QStringLiteral("IH26-0040"));
    // A score of 0 is entered in the score box and writes NO STAINING into the percentage. It
    // can't be reached through the percentage, where 0 scores 1.
    for (const char* score : {"txtEstro_0", "txtPro_0"})
        retype(score, QStringLiteral("0"));
    EXPECT_EQ(box("txtResult_0"), "NO STAINING");
    EXPECT_EQ(box("txtResult_1"), "NO STAINING");
    // The text written into the percentage must not come back and clear or rescore the 0 that
    // caused it.
    EXPECT_EQ(box("txtEstro_0"), "0");
    EXPECT_EQ(total("lblEstrogen"), "0");
    saveBy(QStringLiteral("cmdSave"));
    // Only Result3 and Result4, the two percentages, are filled. The extent score is not among the
    // saved fields, so loading has to make the 0 again from the words NO STAINING.
    EXPECT_EQ(saved(kNewScores), "IH26-0040||||NO STAINING|NO STAINING||||||");

    open(QStringLiteral("frmERAPRA"), kNewScores);
    for (const char* score : {"txtEstro_0", "txtPro_0"})
        EXPECT_EQ(box(score), "0") << score;
    EXPECT_EQ(box("txtResult_0"), "NO STAINING");
    EXPECT_EQ(box("txtResult_1"), "NO STAINING");
}

TEST_F(ImmunohistoTest, ReceptorScoresAreSavedReadBackReSavedVerifiedAndPrinted)
{
    forget(kNewScores);
    open(QStringLiteral("frmERAPRA"), kNewScores);
    // The anatomic pathologists: two blanks before the last name, a lone point for a missing
    // middle name.
    EXPECT_EQ(list("cboPathologist").size(), 3);
    // A middle name that is missing keeps its point in one entry, while another entry has no point
    // at all; PathologistEntries below shows which input gives which.
    for (const char* p : {"Paolo R.  Mendoza, M.D.", "Ken .  Nakamura, M.D.", "Rafael  Castillo, M.D."})
        EXPECT_TRUE(list("cboPathologist").contains(QLatin1String(p))) << p;
    EXPECT_EQ(list("cboEstrogen"), (QStringList{"NEGATIVE", "POSITIVE"}));
    // A new window shows no total, not a zero.
    EXPECT_EQ(total("lblEstrogen"), QString());

    retype("txtAccNum", QStringLiteral("  IH26-0041"));
    // The specimen goes untrimmed: its leading blank stays.
    window->Control<qm::forms::RichTextBox>(QStringLiteral("rtfSpecimen")).setText(QStringLiteral(" Breast, left"));
    window->Control<ComboBox>(QStringLiteral("cboEstrogen")).setText(QStringLiteral("NEGATIVE"));
    window->Control<ComboBox>(QStringLiteral("cboProgesterone")).setText(QStringLiteral("POSITIVE"));
    retype("txtResult_0", QStringLiteral("45"));
    retype("txtEstro_1", QStringLiteral("3"));
    retype("txtResult_1", QStringLiteral("80"));
    retype("txtPro_1", QStringLiteral("2"));
    retype("txtResult_4", QStringLiteral(" S26-1300 A "));
    retype("txtResult_5", QStringLiteral("Breast"));
    retype("txtResult_6", QStringLiteral("Endometrium"));
    // The box takes a name that is not in its list; the blanks around it are cut on saving.
    window->Control<ComboBox>(QStringLiteral("cboPathologist")).setText(QStringLiteral("  Dr. Typed By Hand "));
    saveBy(QStringLiteral("cmdSave"));
    // The total 7 with NEGATIVE is saved as chosen.
    EXPECT_EQ(saved(kNewScores), "IH26-0041| Breast, left|NEGATIVE|POSITIVE|45|80|3|2|S26-1300 A|Breast|Endometrium|"
                                 "Dr. Typed By Hand");
    // The logbook takes the case number as typed, the result row trimmed.
    EXPECT_EQ(row(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?"), kNewScores).toStdString(),
              "  IH26-0041");
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kNewScores), 0);
    EXPECT_EQ(previewTitle, "Histopath Result");
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_ERAPRA")));
    const QString printed = printedLine();
    // Each table line reads percentage, extent, word, intensity, total: 45 scores 4 and with 3
    // makes 7, 80 scores 5 and with 2 makes 7.
    for (const char* p : {"IH26-0041", "ESTROGEN: NEGATIVE", "PROGESTERONE: POSITIVE", "Estrogen ID5 45 4 STRONG 3 7",
                          "Progesterone 2C5 80 5 MODERATE 2 7", "S26-1300 A", "Dr. Typed By Hand"})
        EXPECT_TRUE(printed.contains(QLatin1String(p))) << p << "\n" << printed.toStdString();

    open(QStringLiteral("frmERAPRA"), kNewScores);
    EXPECT_EQ(box("txtAccNum"), "IH26-0041");
    // Extent, word and total are worked out anew from the loaded 45 and 3, as the row holds only
    // the percentage and the intensity.
    EXPECT_EQ(box("txtEstro_0"), "4");
    EXPECT_EQ(box("txtResult_2"), "STRONG");
    EXPECT_EQ(total("lblEstrogen"), "7");
    EXPECT_EQ(box("txtPro_0"), "5");
    EXPECT_EQ(total("lblProgesterone"), "7");
    EXPECT_EQ(window->Control<ComboBox>(QStringLiteral("cboPathologist")).Text(), "Dr. Typed By Hand");
    retype("txtEstro_1", QStringLiteral("1"));
    saveBy(QStringLiteral("cmdVerify"), true); // printed also after a cancelled dialog
    // The second save goes over the first one's logbook row, and verifying adds the row that
    // cmdSave had not written.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kNewScores), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {kNewScores}),
              QStringList{QStringLiteral("E1002")});
    // Of the four receptor values only the estrogen intensity has changed, from 3 to 1.
    EXPECT_NE(saved(kNewScores).find("|45|80|1|2|"), std::string::npos);
    EXPECT_EQ(previewTitle, "Histopath Result");
}

TEST_F(ImmunohistoTest, ASavedResultLoadsItsScoresAndMoments)
{
    open(QStringLiteral("frmERAPRA"), kSavedScores);
    EXPECT_EQ(box("txtAccNum"), "IH26-0031");
    EXPECT_EQ(box("txtEstro_0"), "4");
    EXPECT_EQ(box("txtResult_2"), "STRONG");
    EXPECT_EQ(total("lblEstrogen"), "7");
    // The stored progesterone has no staining, so its total is 0 and shown, unlike the empty
    // totals at the end of this test.
    EXPECT_EQ(box("txtPro_0"), "0");
    EXPECT_EQ(box("txtResult_1"), "NO STAINING");
    EXPECT_EQ(total("lblProgesterone"), "0");
    using qm::rt::Date;
    // Three different moments, so a picker filled from another one's column would be noticed.
    EXPECT_EQ(window->Control<qm::forms::DTPicker>(QStringLiteral("dtLRATime")).Value(), Date::fromParts(2026, 12, 21, 15, 10, 0));
    EXPECT_EQ(window->Control<qm::forms::DTPicker>(QStringLiteral("dtFinishedDate")).Value(), Date::fromParts(2026, 12, 21, 15, 0, 0));
    EXPECT_EQ(window->Control<qm::forms::DTPicker>(QStringLiteral("dtReportTime")).Value(), Date::fromParts(2026, 12, 21, 16, 0, 0));
    // Nothing in the percentages and intensities: no total at all.
    exec(QStringLiteral("UPDATE tbLabResultImmunohisto SET Result3 = NULL, Result4 = '', Result5 = NULL, Result6 = NULL "
                        "WHERE RequestNum = ?"),
         {kSavedScores});
    // The row is read when a window loads, so the change shows only in a newly opened one. One of
    // the four columns is an empty text and the others are NULL; both count as nothing.
    open(QStringLiteral("frmERAPRA"), kSavedScores);
    EXPECT_EQ(total("lblEstrogen"), QString());
    EXPECT_EQ(total("lblProgesterone"), QString());
}

TEST_F(ImmunohistoTest, TheCerbScoreIsSavedAsPickedOrTypedAndTheUnusedColumnsEmptied)
{
    forget(kNewCerb);
    open(QStringLiteral("frmCerb"), kNewCerb);
    EXPECT_EQ(list("cboCerb"), (QStringList{"0 (Negative)", "1+ (Negative)", "2+ (Weak positive)", "3+ (Positive)"}));
    EXPECT_EQ(list("cboCerbResult"), (QStringList{"NEGATIVE", "POSITIVE"}));
    retype("txtAccNum", QStringLiteral("IH26-0050"));
    // The index counts from 0, so 2 picks "2+ (Weak positive)", the third entry.
    window->Control<ComboBox>(QStringLiteral("cboCerb")).setListIndex(2);
    window->Control<ComboBox>(QStringLiteral("cboCerbResult")).setText(QStringLiteral("NEGATIVE"));
    retype("txtResult_1", QStringLiteral("S26-1400 B"));
    retype("txtResult_2", QStringLiteral("Control 7"));
    window->Control<ComboBox>(QStringLiteral("cboPathologist")).setListIndex(0);
    // Read before the save closes the window, and taken from the box so that the test doesn't
    // depend on the order of the pathologists.
    const QString pathologist = window->Control<ComboBox>(QStringLiteral("cboPathologist")).Text();
    saveBy(QStringLiteral("cmdPrint"));
    // This window uses the shared columns its own way: Result1 takes the result, Result2 the
    // score, Result7 and Result8 the boxes txtResult_1 and txtResult_2. Result3 to Result6 and
    // Result9 stay empty.
    EXPECT_EQ(saved(kNewCerb), "IH26-0050||NEGATIVE|2+ (Weak positive)|||||S26-1400 B|Control 7||" + pathologist.toStdString());
    // cmdPrint adds a verification here too.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kNewCerb), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String("LabPrint_Cerb")));
    const QString printed = printedLine();
    for (const char* p : {"C-erb: NEGATIVE", "C-erb score: 2+ (Weak positive)", "S26-1400 B", "Control 7"})
        EXPECT_TRUE(printed.contains(QLatin1String(p))) << p << "\n" << printed.toStdString();

    // A stored result: shown, then saved over with a typed score; the unused columns go empty.
    exec(QStringLiteral("UPDATE tbLabResultImmunohisto SET Result3 = 'x', Result6 = 'y', Result9 = 'z' WHERE RequestNum = ?"),
         {kSavedCerb});
    open(QStringLiteral("frmCerb"), kSavedCerb);
    EXPECT_EQ(window->Control<ComboBox>(QStringLiteral("cboCerb")).Text(), "3+ (Positive)");
    EXPECT_EQ(window->Control<ComboBox>(QStringLiteral("cboCerbResult")).Text(), "POSITIVE");
    EXPECT_EQ(box("txtResult_1"), "S26-1201 B2");
    // The stored name has no point, unlike the list entry "Ken .  Nakamura, M.D.", so the box must
    // show the stored text and not look for a match in the list.
    EXPECT_EQ(window->Control<ComboBox>(QStringLiteral("cboPathologist")).Text(), "Ken  Nakamura, M.D.");
    // Saved as "2+" once its blanks are cut; it isn't completed to the list entry that begins the
    // same way.
    window->Control<ComboBox>(QStringLiteral("cboCerb")).setText(QStringLiteral("  2+ "));
    saveBy(QStringLiteral("cmdSave"));
    // The x, y and z planted above are gone, while the specimen, which the test never touched, is
    // written back as it was.
    EXPECT_EQ(saved(kSavedCerb), "IH26-0035|Breast, right, mastectomy|POSITIVE|2+|||||S26-1201 B2|HER-2 control block||"
                                 "Ken  Nakamura, M.D.");
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), kSavedCerb), 1);
    open(QStringLiteral("frmCerb"), kSavedCerb);
    EXPECT_EQ(window->Control<ComboBox>(QStringLiteral("cboCerb")).Text(), "2+");
}

TEST_F(ImmunohistoTest, ARefusedSaveKeepsTheWindowOpenWithEverythingTyped)
{
    for (const char* name : {"frmERAPRA", "frmCerb"}) {
        const QString request = QLatin1String(name) == QLatin1String("frmCerb") ? kNewCerb : kNewScores;
        forget(request);
        for (const char* what : {"immunohisto", "logbook"}) {
            // Set before the window opens and kept for the whole round. The logbook fault matters
            // as much as the other: the result row must be missing then as well.
            fault(what);
            open(QLatin1String(name), request);
            retype("txtAccNum", QStringLiteral("IH26-0060"));
            // This user gets no answers for signing or printing, because a refused save must not
            // reach a dialog.
            ScriptedUser user;
            ASSERT_TRUE(ScriptedUser::click(*window, QStringLiteral("cmdVerify")));
            ScriptedUser::settle();
            EXPECT_TRUE(user.modals().empty()) << name << " " << what;
            ASSERT_EQ(user.messages().size(), 1u) << name << " " << what;
            EXPECT_TRUE(user.messages()[0].prompt.startsWith(QLatin1String("Data was not saved! Error: [")));
            EXPECT_EQ(user.messages()[0].title, "Save_Entries of Result Entry Class");
            EXPECT_EQ(user.messages()[0].icon, vbCritical);
            EXPECT_TRUE(window->isVisible()) << name;
            // What was typed is still there, so the user can try again without entering it anew.
            EXPECT_EQ(box("txtAccNum"), "IH26-0060");
            EXPECT_TRUE(printedFiles().isEmpty());
            for (const char* table : {"tbLabResultImmunohisto", "tbLabLogbook", "tbLabVerification"})
                EXPECT_EQ(count(QLatin1String(table), request), 0) << name << " " << what << " " << table;
        }
        fault("");
    }
}

TEST_F(ImmunohistoTest, TheCaseNumberIsAskedForOnLeavingTheBoxOnly)
{
    open(QStringLiteral("frmCerb"), kNewCerb, QString());
    {
        // Lives only for this block, where a message is expected. It has to exist before Return is
        // pressed, since the message opens during that key press.
        ScriptedUser user;
        window->Control(QStringLiteral("txtAccNum")).setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(*window, Qt::Key_Return);
        ScriptedUser::settle();
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].prompt, "You have to fill-in the CASE NO. first.");
        EXPECT_EQ(user.messages()[0].title, "Incomplete Data");
        // After the message the focus is back in the box, so the user can't move on without a
        // number.
        EXPECT_EQ(QApplication::focusWidget(), &window->Control(QStringLiteral("txtAccNum")));
    }
    ASSERT_TRUE(ScriptedUser::type(*window, QStringLiteral("txtAccNum"), QStringLiteral("IH26-7")));
    ScriptedUser::pressKey(*window, Qt::Key_Return);
    ScriptedUser::settle();
    // With a number in the box the same key moves on to the next field.
    EXPECT_EQ(QApplication::focusWidget(), &window->Control(QStringLiteral("dtSubmitted")));
}

TEST_F(ImmunohistoTest, PathologistEntries)
{
    using qm::rt::Variant;
    // Names are trimmed, and an empty middle name leaves no point, only the two blanks. A null one
    // is treated differently and gives "Ken .". Conforme_DisplayName keeps the point in both cases
    // and puts one blank before the last name.
    EXPECT_EQ(ImmunohistoForm::Pathologist_Entry(Variant(QString(" Ken ")), Variant(QString()), Variant(QString("Nakamura "))),
              "Ken  Nakamura, M.D.");
    EXPECT_EQ(ImmunohistoForm::Pathologist_Entry(Variant(QString("Paolo")), Variant(QString("Rafael")), Variant(QString("Mendoza"))),
              "Paolo R.  Mendoza, M.D.");
    EXPECT_EQ(ImmunohistoForm::Pathologist_Entry(Variant(QString("Ken")), Variant::null(), Variant(QString("Nakamura"))),
              "Ken .  Nakamura, M.D.");
}

TEST_F(ImmunohistoTest, Pictures)
{
    // Requests with stored results are used so that the pictures show filled windows; nothing is
    // compared here.
    open(QStringLiteral("frmERAPRA"), kSavedScores);
    savePicture(QStringLiteral("frmERAPRA"));
    open(QStringLiteral("frmCerb"), kSavedCerb);
    savePicture(QStringLiteral("frmCerb"));
}

} // namespace
} // namespace pathology::test
