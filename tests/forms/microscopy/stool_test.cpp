// A stool examination request's road: the seven pick lists bound to the fecalysis lists, the
// helminth table with its starting names, the hidden finished moment, the save of its 36 values
// with the logbook row in one transaction, the saved row read back, the report's text, a failing
// statement that leaves nothing and a connection that saves again, and the boxes' own filters.
#include "MicroscopyFixture.h"

#include "forms/microscopy/frmStool.h"
#include "platform/forms/SSTab.h"

#include <QDir>
#include <QFile>

using namespace microscopy::test;

namespace {

class StoolTest : public MicroscopyTest {
protected:
    // Work runs on the open window before the button is clicked. Tests that must look at the
    // window after a click leave the button empty and click within the work.
    Run stool(const QString& request, const std::function<void(frmStool&)>& work, const QString& button = QString())
    {
        return roadOf<frmStool>(QStringLiteral("frmStool"), request, work, button);
    }
    static TextBox& result(Form& w, int k) { return w.Control<TextBox>(QStringLiteral("txtResult"), k); }
    // A plain TextBox on this form, although the stone and urine forms have a RichTextBox under
    // the same name; the type given to Control has to match the form.
    static TextBox& comments(Form& w) { return w.Control<TextBox>(QStringLiteral("rtfComments")); }
    static DTPicker& picker(Form& w, const char* name) { return w.Control<DTPicker>(QLatin1String(name)); }
    // A column name cannot be bound as a parameter, so it is put into the statement's text: pass
    // only fixed column names here. The request number is bound.
    QString savedText(const QString& request, const char* column)
    {
        return qm::rt::TextOf(scalar(QStringLiteral("SELECT %1 FROM tbLabResultHcodes WHERE RequestNum = ?")
                                         .arg(QLatin1String(column)), {request}));
    }
    // Columns 1 to 7 belong to the pick lists and 8 to 28 to the result boxes. Comments and report
    // date and time, 29 to 31, are left out and checked on their own.
    static QList<int> allResults()
    {
        QList<int> out;
        for (int n = 1; n <= 28; ++n)
            out << n;
        return out;
    }
};

// One name for each of the six helminth rows; the last two rows start without one.
const QStringList kStartingNames{"Ascaris", "T.Trichiura", "Hookworm", "Pinworm", "", ""};

TEST_F(StoolTest, ANewRequestOpensWithTheStartingNamesAndTheClock)
{
    Run run = stool(QStringLiteral("LAB-2000"), [](frmStool& w) {
        EXPECT_FALSE(enabled(w, "cmdPrint"));
        EXPECT_FALSE(enabled(w, "cmdVerify"));
        EXPECT_TRUE(enabled(w, "cmdSave"));
        // Each table row takes three boxes starting at 3 + 3r: row 0 is 3, 4, 5 and row 5 is 18,
        // 19, 20. The first box holds the name, and the other two start empty.
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(result(w, 3 + 3 * r).Text(), kStartingNames[r]) << r;
            EXPECT_EQ(result(w, 4 + 3 * r).Text(), QString()) << r;
            EXPECT_EQ(result(w, 5 + 3 * r).Text(), QString()) << r;
        }
        // Boxes 0 to 2 stand before the table and have no starting text.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(result(w, k).Text(), QString()) << k;
        for (int i = 0; i < frmStool::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), QString()) << i;
        // The order matters as well as the entries, because the save test picks by position.
        EXPECT_EQ(entries(list(w, 1)), QStringList({"Formed", "Soft", "Watery", "Mucoid"}));
        EXPECT_EQ(entries(list(w, 6)), QStringList({"No cysts seen", "E. histolytica cysts"}));
        // The finished pickers are in this list although they are hidden: their value is still set
        // and later saved.
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtReportDate", "dtReportTime", "dtFinishedDate",
                              "dtFinishedTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        // The clock is taken without its seconds, so a moment read back from the database can be
        // compared exactly.
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value().toQDateTime().time().second(), 0);
        // isHidden reads the control's own flag, so a control that is merely on a tab not in front
        // would not pass as hidden.
        for (const char* hidden : {"dtFinishedDate", "dtFinishedTime", "Label3"})
            EXPECT_TRUE(w.Control(QLatin1String(hidden)).isHidden()) << hidden;
        EXPECT_EQ(w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).Tab(), 0);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(StoolTest, AFirstSaveWritesTheLogbookRowAndEveryValueAndPrints)
{
    QDateTime opened;
    Run run = stool(QStringLiteral("LAB-2000"), [&opened](frmStool& w) {
        // Kept outside the lambda because the window closes with the save, and the stored finished
        // moment is compared with it afterwards.
        opened = picker(w, "dtFinishedTime").Value().toQDateTime();
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2000"));
        list(w, 0).setSelectedText(QStringLiteral("Brown"));
        // Positions count from zero, so 2 is Watery in Formed, Soft, Watery, Mucoid.
        list(w, 1).setListIndex(2);
        result(w, 0).setText(QStringLiteral("Giardia trophozoites"));
        // The indexes cover different parts of the table: 4 is beside Ascaris in row 0, 15 = 3 + 3
        // * 4 is the empty name of row 4, and 20 is the last box of row 5, whose name stays blank.
        result(w, 4).setText(QStringLiteral("Many ova"));
        result(w, 15).setText(QStringLiteral("Taenia"));
        result(w, 20).setText(QStringLiteral("Rare"));
        comments(w).setText(QStringLiteral("Repeat in a week."));
        // The submitted day and time come from two pickers but are stored as one moment, 1/5/2027
        // 07:15, in samplesubmitted.
        picker(w, "dtSubmitted").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtSubmittedTime").setValue(Date::fromParts(2027, 1, 5, 7, 15, 0));
        picker(w, "dtReportDate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        // Seconds are given here because the report time is stored as text with them, "09:03:04
        // AM".
        picker(w, "dtReportTime").setValue(Date::fromParts(2027, 1, 5, 9, 3, 4));
    }, QStringLiteral("cmdSave")); // Verify and Print stay off until a first save
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    // Seven list values and then boxes 0 to 2; the loop adds six rows of three, which makes the 28
    // values of allResults().
    QStringList expected{"Brown", "Watery", "", "", "", "", "", "Giardia trophozoites", "", ""};
    for (int r = 0; r < 6; ++r)
        expected << kStartingNames[r] << "" << "";
    // The list counts from zero and the columns from one, so box 4 is Result12 at position 11, box
    // 15 is Result23 at 22 and box 20 is Result28 at 27.
    expected[11] = "Many ova"; // txtResult(k) is Result(8 + k)
    expected[22] = "Taenia";
    expected[27] = "Rare";
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2000"), allResults()), expected);
    // Result29 takes the comments, Result30 the report date and Result31 the report time, the last
    // two as text.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2000"), {29, 30, 31}),
              QStringList({"Repeat in a week.", "1/5/2027", "09:03:04 AM"}));
    EXPECT_EQ(savedText(QStringLiteral("LAB-2000"), "AccessionNum"), "S26-2000");
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2000")), 1);
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT samplesubmitted FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2000'"))),
              Date::fromParts(2027, 1, 5, 7, 15, 0));
    // The finished moment is the one the window opened with, to the minute.
    const QDateTime finished =
        qm::rt::CDate(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2000'"))).toQDateTime();
    EXPECT_EQ(finished, opened);
    // The window records no verification of its own.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2000")), 0);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // "Hookworm" was never typed, so finding it shows that an untouched starting name is saved and
    // printed like an entered one.
    for (const char* text : {"LAB-2000", "S26-2000", "Watery", "Giardia trophozoites", "Many ova", "Taenia", "Hookworm",
                             "Repeat in a week.", "PHYSICAL EXAMINATION", "Concentration"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
}

TEST_F(StoolTest, ASavedRowShowsEveryColumnAndSavesBackUnchanged)
{
    // Read before the window opens, so it serves twice: as what the controls must show and as what
    // the save must leave in place.
    QStringList before = savedRow(QStringLiteral("LAB-2001"), allResults());
    Run run = stool(QStringLiteral("LAB-2001"), [&before](frmStool& w) {
        EXPECT_TRUE(enabled(w, "cmdPrint"));
        for (int i = 0; i < frmStool::kLists; ++i)
            EXPECT_EQ(list(w, i).SelectedText(), before[i]) << i;
        // The boxes follow the seven list values, so box 15 is compared with before[22], which is
        // Result23.
        for (int k = 0; k < frmStool::kBoxes; ++k)
            EXPECT_EQ(result(w, k).Text(), before[7 + k]) << k;
        // Fixed texts back up the loop, which would also pass if the stored row and the boxes were
        // both empty.
        EXPECT_EQ(result(w, 20).Text(), "Rare");
        EXPECT_EQ(result(w, 15).Text(), "Strongyloides");
        // The last row was saved with a finding in box 20 but no name, and its name must stay
        // blank on loading.
        EXPECT_EQ(result(w, 18).Text(), QString());
        EXPECT_EQ(comments(w).Text(), "Ova of Ascaris and larvae of Strongyloides seen.");
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), "S26-2001");
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 26, 8, 10, 0));
        // A saved request shows its stored finished moment and not the clock. The check on lratime
        // after the save confirms that saving again does not move it.
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2026, 12, 26, 9, 40, 0));
        EXPECT_EQ(picker(w, "dtReportTime").Value(), Date::fromParts(2026, 12, 26, 9, 45, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2001"), allResults()), before);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2001")), 1);
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = 'LAB-2001'"))),
              Date::fromParts(2026, 12, 26, 9, 40, 0));
    EXPECT_EQ(savedText(QStringLiteral("LAB-2001"), "Result29"), "Ova of Ascaris and larvae of Strongyloides seen.");
}

TEST_F(StoolTest, AFailingStatementLeavesNothingAndTheNextSaveSucceeds)
{
    // Each round stops the save at a different statement, and neither the logbook row nor the
    // result row may remain. The request is therefore still new when the second round starts.
    for (const char* fault : {"logbook", "widal/LAB-2000"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        bool kept = false;
        Run run = stool(QStringLiteral("LAB-2000"), [&kept](frmStool& w) {
            w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2000"));
            result(w, 4).setText(QStringLiteral("Few ova"));
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            // Read after the failed save: the window must stay open with the typed text, so the
            // user can try again.
            kept = w.IsLoaded() && result(w, 4).Text() == QLatin1String("Few ova");
        });
        EXPECT_TRUE(kept);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        // The title tells this message apart from others the window can show.
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        EXPECT_TRUE(printedFiles().isEmpty());
        for (const char* table : {"tbLabLogbook", "tbLabResultHcodes"})
            EXPECT_EQ(count(QLatin1String(table), QStringLiteral("LAB-2000")), 0) << table;
    }
    // The same connection, out of the failed transaction, saves the next time.
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    Run run = stool(QStringLiteral("LAB-2000"), [](frmStool& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2000"));
        result(w, 4).setText(QStringLiteral("Few ova"));
    }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(run.messages.empty());
    // One row, written by this save alone, since the two failed rounds left none behind.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2000")), 1);
    // Columns 11 and 12 are boxes 3 and 4: the starting name and the finding typed beside it.
    EXPECT_EQ(savedRow(QStringLiteral("LAB-2000"), {11, 12}), QStringList({"Ascaris", "Few ova"}));
}

TEST_F(StoolTest, TheBoxesTurnApostrophesIntoBackQuotesAndKeepTheirLengths)
{
    Run run = stool(QStringLiteral("LAB-2000"), [](frmStool& w) {
        // The sample number first, or leaving it would stop at its check.
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2000"));
        // The text is typed and not set, because the filter works on what the user enters.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtResult"), QStringLiteral("O'Brien's"), 0));
        EXPECT_EQ(result(w, 0).Text(), "O`Brien`s");
        // Box 7, beside the second helminth name, is on the second tab, which has to be in front
        // before the box can be typed into.
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(1);
        ScriptedUser::settle();
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtResult"), QStringLiteral("it's"), 7));
        EXPECT_EQ(result(w, 7).Text(), "it`s");
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("rtfComments"), QStringLiteral("don't")));
        EXPECT_EQ(comments(w).Text(), "don`t");
        // The findings boxes take 500 characters, the comments have no limit.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(result(w, k).MaxLength(), 500) << k;
        // A longer text set by code (a stored one) stays whole; typing is held to the length.
        result(w, 1).setText(QString(600, QLatin1Char('x')));
        // 600 characters are more than the 500 allowed for typing. Cutting them on load would
        // shorten a stored text at the next save.
        EXPECT_EQ(result(w, 1).Text().size(), 600);
        comments(w).setText(QString(3000, QLatin1Char('y')));
        EXPECT_EQ(comments(w).Text().size(), 3000);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(StoolTest, EnterInAResultBoxMovesOnAndInTheSampleNumberChecksIt)
{
    Run run = stool(QStringLiteral("LAB-2000"), [](frmStool& w) {
        auto& acc = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        // Filled first so that moving to the result box raises no message; the test expects
        // exactly one, from the emptied box further down.
        acc.setText(QStringLiteral("S26-2000"));
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtResult"), QStringLiteral("x"), 0));
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        QWidget* focus = QApplication::focusWidget();
        // Both the box and anything inside it are ruled out, so focus on an inner editor does not
        // count as having moved on.
        EXPECT_TRUE(focus != &result(w, 0) && !result(w, 0).isAncestorOf(focus));
        EXPECT_EQ(result(w, 0).Text(), "x"); // no line break
        acc.setText(QString());
        acc.setFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        // The check sends the user back: the focus is still in the empty sample number after its
        // message.
        EXPECT_EQ(QApplication::focusWidget(), &acc);
    });
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the ACCESSION NUMBER first.");
}

TEST_F(StoolTest, PicturesOfBothScreensWithASavedRequest)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    // QImage::save does not create folders, so the path has to exist before the first picture.
    QDir().mkpath(out);
    Run run = stool(QStringLiteral("LAB-2001"), [&out](frmStool& w) {
        for (int tab = 0; tab < 2; ++tab) {
            w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(tab);
            // Lets the newly chosen tab be laid out and painted before its picture is taken.
            ScriptedUser::settle();
            const QImage image = w.Picture();
            ASSERT_FALSE(image.isNull());
            // Tabs count from zero and the files from one: tab 0 becomes frmStool_1.png and tab 1
            // frmStool_2.png.
            EXPECT_TRUE(image.save(out + QStringLiteral("/frmStool_%1.png").arg(tab + 1)));
        }
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(out + "/frmStool_2.png"));
}

} // namespace
