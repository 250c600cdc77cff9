// A body fluid request's road: the layout its section chooses, the hidden reference values loaded
// by row and saved with the result, a save of every field (hidden rows too) with its logbook row,
// the re-open showing each as typed with the remarks and the specific-gravity reference both kept,
// a verifying re-save, the report's text, a failing statement leaving nothing, odd input, and the keys.
#include "MicroscopyFixture.h"

#include "forms/microscopy/frmBodyFluid.h"

using namespace microscopy::test;

namespace {

// Checks that a body fluid result survives the way from the window to the database, onto paper and
// back into a newly opened window. Each test opens a request through bodyFluid(), types or
// inspects inside the work function and may end with a button; afterwards it reads the saved row,
// the logbook, the header and the printed text. The helpers type() and savedColumns() are two ends
// of one mapping: type() puts a different text into every row, and savedColumns() reads the 29
// positions back, so a value stored in the wrong column shows up as a mismatch.
class BodyFluidTest : public MicroscopyTest {
protected:
    Run bodyFluid(const QString& request, const std::function<void(frmBodyFluid&)>& work, const QString& button = QString())
    {
        return roadOf<frmBodyFluid>(QStringLiteral("frmBodyFluid"), request, work, button);
    }
    // These accessors return the window's own controls, so the references are for use inside the
    // work function, while the window is open.
    static TextBox& result(Form& w, int row) { return w.Control<TextBox>(QStringLiteral("txtResult"), row); }
    static TextBox& reference(Form& w, int row) { return w.Control<TextBox>(QStringLiteral("txtNValue"), row); }
    static TextBox& remarks(Form& w) { return w.Control<TextBox>(QStringLiteral("txtRemarks")); }
    static DTPicker& picker(Form& w, const char* name) { return w.Control<DTPicker>(QLatin1String(name)); }

    // The row number makes each text unique: row 5 gets "r5 finding" and "ref 5". With equal
    // texts, two swapped rows would pass unnoticed.
    static QString typedResult(int row) { return QStringLiteral("r%1 finding").arg(row); }
    static QString typedReference(int row) { return QStringLiteral("ref %1").arg(row); }
    // The line break and the apostrophe are there on purpose, as both must come back unchanged
    // from the database.
    static inline const QString kRemarks = QStringLiteral("Fluid clotted on standing.\r\nRecheck the patient's LDH.");
    static void type(frmBodyFluid& w)
    {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2152"));
        // This method is typed but is not expected back: the re-opened window shows the method of
        // the request instead.
        w.Control<TextBox>(QStringLiteral("TxtMethod")).setText(QStringLiteral("Typed method"));
        for (int row = 0; row < frmBodyFluid::kRows; ++row) {
            result(w, row).setText(typedResult(row));
            reference(w, row).setText(typedReference(row));
        }
        remarks(w).setText(kRemarks);
        // The date pickers get midnight and the time pickers the full moment. The three times
        // differ (07:10, 07:25, 09:45), so a mix-up between submitted, LRA and finished would be
        // seen.
        picker(w, "dtSubmitted").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 5, 7, 10, 0));
        picker(w, "dtLRADate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtLRATime").setValue(Date::fromParts(2027, 1, 5, 7, 25, 0));
        picker(w, "dtFinishedDate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtFinishedTime").setValue(Date::fromParts(2027, 1, 5, 9, 45, 0));
    }
    // Result1 to Result29 of the saved row, by position.
    QStringList savedColumns(const QString& request)
    {
        // Positions count from 1, because savedRow puts each number straight into the column name.
        QList<int> all;
        for (int n = 1; n <= 29; ++n)
            all << n;
        return savedRow(request, all);
    }
};

// The section must be HEMATOLOGY in capitals, apart from blanks around it, to give the reduced
// layout; "Hematology" and an empty section keep the full one.
TEST_F(BodyFluidTest, TheSectionChoosesTheLayout)
{
    // The order of the cases matters. The first LAB-2153 case needs the section as the demo data
    // has it, and the later ones overwrite that section without putting it back.
    const struct {
        const char* request;
        const char* section;
        bool hematology;
        bool retyped = false; // the section of LAB-2153's exam set to `section` first
    } cases[] = {
        {"LAB-2150", "Clinical Microscopy", false}, {"LAB-2152", "HEMATOLOGY", true},
        {"LAB-2153", " HEMATOLOGY ", true},         {"LAB-2154", "Hematology", false},
        {"LAB-2155", "", false},
        // Only blanks are trimmed: a tab or a line end leaves another section.
        {"LAB-2153", "HEMATOLOGY\t", false, true}, {"LAB-2153", "HEMATOLOGY\r\n", false, true},
        {"LAB-2153", "\tHEMATOLOGY", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        if (c.retyped)
            exec(QStringLiteral("UPDATE BUILD_FILE..tbcoLabSection SET LabSection = ? WHERE SectionID = 'BFB'"),
                 {QString::fromLatin1(c.section)});
        // Confirms that the request really leads to the section named in the case before the
        // window is judged by it. The left join keeps the row even when the exam has no matching
        // section.
        EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT s.LabSection FROM tbLabRequest r "
                                                       "JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
                                                       "LEFT JOIN BUILD_FILE..tbcoLabSection s ON s.SectionID = e.SectionID "
                                                       "WHERE r.RequestNum = ?"),
                                        {QString::fromLatin1(c.request)})),
                  QLatin1String(c.section));
        Run run = bodyFluid(QLatin1String(c.request), [&c](frmBodyFluid& w) {
            // isVisibleTo asks whether the control would show within the window, so the answer
            // does not depend on the window itself being on screen.
            for (const char* label : {"Label3", "Label5", "Label11_0", "Label15_0", "Label9_1", "Label11_1", "Label13_1"})
                EXPECT_EQ(w.Control(QLatin1String(label)).isVisibleTo(&w), !c.hematology) << label;
            // Five rows disappear in the hematology layout; the nine in the next loop must stay in
            // both.
            for (int row : {4, 5, 11, 12, 13})
                EXPECT_EQ(result(w, row).isVisibleTo(&w), !c.hematology) << row;
            for (int row : {0, 1, 2, 3, 6, 7, 8, 9, 10})
                EXPECT_TRUE(result(w, row).isVisibleTo(&w)) << row;
            // In pixels: Top 420 and 1170, 765 high; else Top 1020 and 1620, 615 high.
            const QRect before = result(w, 2).geometry(), after = result(w, 3).geometry();
            // The layout is given in twips, 15 to the pixel: 420 / 15 = 28 and 1170 / 15 = 78 for
            // hematology, 1020 / 15 = 68 and 1620 / 15 = 108 otherwise. The heights follow the
            // same rule, 765 / 15 = 51 and 615 / 15 = 41.
            EXPECT_EQ(before.top(), c.hematology ? 28 : 68);
            EXPECT_EQ(after.top(), c.hematology ? 78 : 108);
            EXPECT_EQ(before.height(), c.hematology ? 51 : 41);
            EXPECT_EQ(after.height(), c.hematology ? 51 : 41);
            // The captions have to move and grow with their boxes: Label7 is held against the box
            // of row 2, Label9 against that of row 3.
            EXPECT_EQ(w.Control(QStringLiteral("Label7"), 0).geometry().top(), before.top());
            EXPECT_EQ(w.Control(QStringLiteral("Label9"), 0).geometry().height(), after.height());
            EXPECT_EQ(result(w, 0).geometry().top(), 28); // never moved
        });
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

// Nothing is saved for LAB-2150 yet, so what the window shows comes from the reference table, the
// clock and its own defaults.
TEST_F(BodyFluidTest, ANewRequestShowsTheLoadedReferenceValuesHiddenAndOffersOnlySave)
{
    Run run = bodyFluid(QStringLiteral("LAB-2150"), [](frmBodyFluid& w) {
        // One entry for each row, in row order. The first two rows have no reference value and
        // must show an empty box, without shifting the values that follow.
        const char* const loaded[] = {"", "", "Clear, colourless", "Clear, colourless", "7.28 - 7.32", "1.006 - 1.008",
                                      "0 - 5 /uL", "0 /uL", "0 - 5 /uL", "60 - 70 %", "1 - 3 %", "15 - 45 mg/dL",
                                      "40 - 70 mg/dL", "< 40 U/L"};
        for (int row = 0; row < frmBodyFluid::kRows; ++row) {
            EXPECT_EQ(reference(w, row).Text(), QLatin1String(loaded[row])) << row;
            EXPECT_FALSE(reference(w, row).isVisibleTo(&w)) << row;
            EXPECT_EQ(result(w, row).Text(), QString()) << row;
        }
        EXPECT_EQ(remarks(w).Text(), QString());
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), QString());
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtReportDate", "dtReportTime",
                              "dtFinishedDate", "dtFinishedTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        for (const char* hidden : {"dtLRADate", "dtLRATime", "lblLabels_32", "lblReference_0", "lblReference_1"})
            EXPECT_FALSE(w.Control(QLatin1String(hidden)).isVisibleTo(&w)) << hidden;
        // There is no saved result to verify or print yet, so only saving is open; the re-opened
        // request further down has both buttons enabled.
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
        EXPECT_EQ(w.Control(QStringLiteral("fraMedTech")).property("Caption").toString(), "For MT");
        // The limit applies to typing, and the test with odd texts relies on it when it types a
        // longer number.
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).MaxLength(), 15);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(BodyFluidTest, EveryFieldComesBackAsTypedTheHiddenOnesAndTheReferenceValuesToo)
{
    // The hematology layout: the rows it hides are typed and saved like the others.
    Run first = bodyFluid(QStringLiteral("LAB-2152"), [](frmBodyFluid& w) { type(w); }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(first.failures.isEmpty()) << first.failures.join('\n').toStdString();
    ASSERT_TRUE(first.messages.empty()) << first.messages[0].prompt.toStdString();
    EXPECT_EQ(first.dialogs, 1);
    EXPECT_FALSE(first.verifierRow);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2152")), 1);
    // The logbook takes the finished moment, 09:45, not the submitted or LRA time typed beside it.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = 'LAB-2152'"))),
              Date::fromParts(2027, 1, 5, 9, 45, 0));
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = 'LAB-2152'"))),
              "S26-2152");
    // The saved order is not the row order throughout. Results 0 to 13 fill columns 1 to 14 and
    // references 0 to 4 fill 15 to 19; the remarks take column 20, where reference 5 would have
    // come, so references 6 to 13 follow in 21 to 28 and reference 5 goes to the end, in 29.
    QStringList expected;
    for (int row = 0; row < frmBodyFluid::kRows; ++row)
        expected << typedResult(row);
    for (int row = 0; row < 5; ++row)
        expected << typedReference(row);
    expected << kRemarks;
    for (int row = 6; row < frmBodyFluid::kRows; ++row)
        expected << typedReference(row);
    expected << typedReference(5);
    EXPECT_EQ(savedColumns(QStringLiteral("LAB-2152")), expected);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // Rows 5 and 13 are hidden in this layout, yet their results and references must be in the
    // printed text.
    for (const char* text : {"LAB-2152", "BODY FLUID ANALYSIS", "S26-2152", "Specific Gravity", "r5 finding", "ref 5",
                             "r13 finding", "ref 13", "Fluid clotted on standing."})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    // The reference values read back are the saved ones, not what the table holds now.
    exec(QStringLiteral("UPDATE tbLabBodyFluidValue SET ResultValue = 'changed since'"));
    // Opens the same request a second time, now with the reference table changed, so each box must
    // be filled from the saved row alone.
    Run again = bodyFluid(QStringLiteral("LAB-2152"), [](frmBodyFluid& w) {
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2152");
        for (int row = 0; row < frmBodyFluid::kRows; ++row) {
            EXPECT_EQ(result(w, row).Text(), typedResult(row)) << row;
            EXPECT_EQ(reference(w, row).Text(), typedReference(row)) << row;
        }
        EXPECT_EQ(remarks(w).Text(), kRemarks);
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2027, 1, 5, 7, 10, 0));
        EXPECT_EQ(picker(w, "dtLRATime").Value(), Date::fromParts(2027, 1, 5, 7, 25, 0));
        // The date picker was given midnight but comes back with 09:45, because both finished
        // pickers are filled from one stored moment.
        EXPECT_EQ(picker(w, "dtFinishedDate").Value(), Date::fromParts(2027, 1, 5, 9, 45, 0));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2027, 1, 5, 9, 45, 0));
        // Not saved: the report moment is the save's, the method the request's.
        EXPECT_TRUE(showsNow(w, "dtReportTime"));
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Chamber count");
        EXPECT_TRUE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdPrint"));
    }, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(again.failures.isEmpty()) << again.failures.join('\n').toStdString();
    // Saved again as it was shown: a later save, with the request's method.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2152")), 1);
    // cmdPrint saves once more before it prints. The same expected list shows that this second
    // save kept the old reference values too, although the table says "changed since" by now.
    EXPECT_EQ(savedColumns(QStringLiteral("LAB-2152")), expected);
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT Method FROM tbLabResultHeader WHERE RequestNum = 'LAB-2152'"))),
              "Chamber count");
}

// Nothing is typed here, so any difference between the columns before and after can only come from
// loading the result or sending it back.
TEST_F(BodyFluidTest, VerifyingASavedRequestResendsItUnchangedAsALaterSave)
{
    // Has to be read before the window opens, since the verifying save rewrites this row.
    const QStringList before = savedColumns(QStringLiteral("LAB-2151"));
    Run run = bodyFluid(QStringLiteral("LAB-2151"), [](frmBodyFluid& w) {
        EXPECT_EQ(result(w, 13).Text(), "210 U/L");
        EXPECT_EQ(reference(w, 0).Text(), QString()); // saved as Null
        EXPECT_EQ(reference(w, 4).Text(), "7.60 - 7.64");
        EXPECT_EQ(reference(w, 5).Text(), "1.010 - 1.015");
        EXPECT_EQ(reference(w, 13).Text(), "< 200 U/L");
        EXPECT_EQ(remarks(w).Text(), "Exudate pattern; patient's second tap.");
        // With no LRA moment stored, the picker falls back to the present time, and the save then
        // writes that time; this is why lratime is no longer NULL below.
        EXPECT_TRUE(showsNow(w, "dtLRADate")); // no LRA moment saved
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 23, 8, 5, 0));
        EXPECT_EQ(picker(w, "dtReportTime").Value(), Date::fromParts(2026, 12, 23, 10, 20, 0));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2026, 12, 23, 10, 15, 0));
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("TxtMethod")).Text(), "Manual chamber count");
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    // cmdVerify is what adds the verifier's row; the plain save in the test above left it out.
    EXPECT_TRUE(run.verifierRow);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2151")), 1);
    EXPECT_EQ(savedColumns(QStringLiteral("LAB-2151")), before);
    EXPECT_FALSE(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2151'")).isNull());
    const QString printed = printedText();
    for (const char* text : {"LAB-2151", "1.010 - 1.015", "Exudate pattern; patient's second tap.", "210 U/L"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
}

// A different statement of the save is refused in each pass: the logbook row, the generic result
// row or the header. Whichever it is, all three tables must stay empty, so the statements have to
// stand or fall together.
TEST_F(BodyFluidTest, AFailingStatementLeavesNothingOfTheSave)
{
    for (const char* fault : {"logbook", "widal/LAB-2150", "header"}) {
        SCOPED_TRACE(fault);
        // Each pass overwrites the fault of the one before. All passes use the same request, which
        // works only because a failed save leaves nothing behind.
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        // The state of the window is noted inside the work and judged afterwards, as the window is
        // open only during the work.
        bool kept = false;
        Run run = bodyFluid(QStringLiteral("LAB-2150"), [&kept](frmBodyFluid& w) {
            type(w);
            // Clicked here and not handed over as the final button, so the boxes can still be read
            // after the failure.
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && result(w, 4).Text() == typedResult(4) && remarks(w).Text() == kRemarks &&
                   enabled(w, "cmdSave");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        // The print dialog comes after a successful save, so a failed one must not reach it.
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes", "tbLabResultHeader"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-2150")), 0) << table;
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
}

TEST_F(BodyFluidTest, OddTextsAreStoredAsTypedAndAnEmptySampleNumberIsRefused)
{
    // The text would end a quoted value and drop the request table if it were pasted into a
    // statement. The two characters at the end lie outside ASCII and show that the encoding holds
    // as well.
    const QString odd = QStringLiteral("x'); DROP TABLE tbLabRequest; -- \u00e9\u4e2d");
    Run run = bodyFluid(QStringLiteral("LAB-2150"), [&odd](frmBodyFluid& w) {
        auto& acc = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        // Blanks alone count as no sample number: Enter shows the message and the focus stays in
        // the box.
        acc.setText(QStringLiteral("   "));
        acc.setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &acc);
        // Emptied by code first, so that the typing starts with nothing and the limit of 15 cuts
        // only the new number.
        acc.setText(QString());
        ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-2150-LONGER-THAN-FIFTEEN"));
        // "S26-2150-LONGER" is exactly 15 characters long; the rest of the typed text is dropped.
        EXPECT_EQ(acc.Text(), "S26-2150-LONGER");
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        QWidget& submitted = w.Control(QStringLiteral("dtSubmittedTime"));
        // The focus may rest on an editor inside the picker, so a child of the control is accepted
        // as well as the control itself.
        EXPECT_TRUE(QApplication::focusWidget() == &submitted || submitted.isAncestorOf(QApplication::focusWidget()));
        // Enter in a result box moves on to the next one.
        result(w, 6).setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_TRUE(result(w, 7).isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &result(w, 7));
        result(w, 7).setText(odd);
        reference(w, 5).setText(odd);
        remarks(w).setText(odd);
    }, QStringLiteral("cmdSave"));
    // The single message belongs to the blank number; the shortened one was accepted without a
    // word.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
    // By the order of the saved columns, 8 is the result of row 7, 20 the remarks and 29 the
    // reference of row 5, the three boxes that were given the odd text.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2150"), {8, 20, 29}), QStringList({odd, odd, odd}));
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT AccessionNum FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2150'"))),
              "S26-2150-LONGER");
    // The count can only be read if the table still exists, so this shows that the DROP in the
    // text was not run.
    EXPECT_GT(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabRequest"))), 0);
}

// Two rules of the keyboard road: where Enter leads from the finished and report pickers, and that
// a submitted moment equal to the reported one keeps the user in its picker.
TEST_F(BodyFluidTest, EnterMovesOnInTheListedPickersAndTheSubmittedTimeMayNotBeTheReportedMoment)
{
    Run run = bodyFluid(QStringLiteral("LAB-2150"), [](frmBodyFluid& w) {
        const auto focused = [&w](const char* name) {
            QWidget& c = w.Control(QLatin1String(name));
            return QApplication::focusWidget() == &c || c.isAncestorOf(QApplication::focusWidget());
        };
        // Enter leads from the finished time to the report date, but in the two report pickers it
        // leaves the focus where it is.
        const struct {
            const char* picker;
            const char* then; // where Enter leaves the focus
        } keys[] = {{"dtFinishedTime", "dtReportDate"}, {"dtReportDate", "dtReportDate"}, {"dtReportTime", "dtReportTime"}};
        for (const auto& k : keys) {
            w.Control(QLatin1String(k.picker)).setFocus();
            ScriptedUser::settle();
            ScriptedUser::pressKey(w, Qt::Key_Return);
            ScriptedUser::settle();
            EXPECT_TRUE(focused(k.then)) << k.picker;
        }
        // The reported date and a time on day 0 add up to the reported moment.
        picker(w, "dtReportDate").setValue(Date::fromParts(2027, 1, 5));
        // Half a day is noon on day zero, so the report date plus this time gives 5 January 2027
        // 12:00, the very moment the next line sets as submitted.
        picker(w, "dtReportTime").setValue(Date{0.5});
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 5, 12, 0, 0));
        // The first call enters the submitted time and the second tries to go on to the method
        // box. Leaving has to fail, so the pair must not succeed, and the focus check that follows
        // shows where the user was held.
        EXPECT_FALSE(ScriptedUser::type(w, QStringLiteral("dtSubmittedTime"), QString()) &&
                     ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
        EXPECT_TRUE(focused("dtSubmittedTime"));
    });
    // One message only: the Enter keys in the loop above must not have raised any.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "Please input the sample submitted time.");
    EXPECT_EQ(run.messages[0].title, "Message");
}

} // namespace
