// The exam-entry grid window as it opens: the grid's lines and place, the legend of canned
// results, the moments and texts of a new and of a saved request, the saving buttons; then the
// canned-result keys, the key filter, Tab and Enter on the last line, and the LOW / HIGH flags.
#include "NVExamsFixture.h"

#include "forms/numeric/frmNVExams.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"

using namespace nvexams::test;
using namespace qm::forms;
using qm::rt::Date;

namespace {

// Each test opens a sample request through the fixture's open(), drives the window with keys or
// typed values, and reads back cells, captions, colours and the focus. The fixture's window and
// grid() stand for the window opened last, so a reference taken from one open() is not used after
// the next. Grid row 0 is the heading and results start at row 1. In the cells, column 2 holds the
// result and column 4 the flag. Requests are picked for their layout: LAB-0002 and LAB-0603 have
// canned results, LAB-0604 is numeric with a single potassium line.
class NVExamsWindowTest : public WindowTest {
protected:
    // The cast is unchecked, so call this only while frmNVExams is the window that open() made
    // last.
    frmNVExams& nv() { return static_cast<frmNVExams&>(*window); }
    // Collects the legend as a user would see it. isVisibleTo() asks about the label relative to
    // the window, so a label hidden by the window's own code is left out even though its caption
    // can still be read. A key whose result label is hidden would come out as the key and a blank.
    QStringList legend()
    {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            if (window->Control("lbl", i).isVisibleTo(window.get()))
                out << window->Control<Label>("lbl", i).Caption() + " "
                           + (window->Control("lblResult", i).isVisibleTo(window.get())
                                  ? window->Control<Label>("lblResult", i).Caption() : QString());
        return out;
    }
    // Column 1 stands for the whole line. A cell without an item gives an invalid QColor, which
    // equals no real colour, so a comparison with the marking colour fails instead of crashing.
    QColor rowColour(int row) { return grid().item(row, 1) ? grid().item(row, 1)->background().color() : QColor(); }
};

} // namespace

TEST_F(NVExamsWindowTest, OpensWithTheRequestsLinesInTheGridAndTheLegendOfItsKeys)
{
    Form& w = open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0002"));
    EXPECT_EQ(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    EXPECT_TRUE(w.KeyPreview());
    // Three lines and the heading make 4 rows, while LastStatement() counts the lines from 0 and
    // so ends at 2.
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(nv().LastStatement(), 2);
    // QRect compares to the exact pixel, so the expected place goes through the same twips
    // conversion, side by side, and the test does not depend on the screen's resolution.
    EXPECT_EQ(grid().geometry(), QRect(twipsToPixels(150), twipsToPixels(1350), twipsToPixels(9855), twipsToPixels(4715)));
    EXPECT_TRUE(grid().font().bold());
    EXPECT_TRUE(w.Control("frmComCodes").isVisibleTo(&w));
    EXPECT_EQ(legend(), QStringList({"F1 NEGATIVE", "F2 POSITIVE"}));
    EXPECT_FALSE(w.Control("pbarSave").isVisibleTo(&w));
    EXPECT_FALSE(w.Control("dtLRADate").isVisibleTo(&w));

    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0603")); // exam 39
    EXPECT_EQ(legend(), QStringList({"F1 NEGATIVE", "F2 NONE SEEN", "F3 POSITIVE"}));
    // Read straight from the label because legend() leaves it out as hidden. The trailing blank
    // belongs to the caption, and F4 enters it unchanged in the function-key test.
    EXPECT_EQ(window->Control<Label>("lblResult", 3).Caption(), "NEGATIVE ");

    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0601")); // two requests on one charge
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(nv().LastStatement(), 1);
}

TEST_F(NVExamsWindowTest, ANewRequestShowsTheServersMomentAndASavedOneWhatWasSaved)
{
    // Taken before the window opens. A moment without its seconds can be most of a minute away
    // from this one, as 10:15:50 against 10:15:00 is 50 seconds, and opening takes time too; the
    // 120 seconds below cover both.
    const Date before = modMain::Get_ServerDate();
    Form& w = open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"));
    // The date pickers are held to the same check as the time pickers, so each of the six must
    // carry the full moment, not just the part it is named for.
    for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate", "dtFinishedTime"}) {
        SCOPED_TRACE(p);
        const QDateTime shown = w.Control<DTPicker>(QLatin1String(p)).Value().toQDateTime();
        EXPECT_EQ(shown.time().second(), 0); // to the minute
        EXPECT_LE(std::abs(shown.secsTo(before.toQDateTime())), 120);
    }
    EXPECT_EQ(w.Control<RichTextBox>("txtRemarks").Text(), "");

    // The saved request is written by hand, with a different time for each moment (9:10, 9:20,
    // 11:30 and 11:45), so a picker filled from the wrong column shows up.
    exec(QStringLiteral("INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, "
                        "Remarks, AccessionNum, Method, DateFinished) VALUES ('LAB-0604', '2026-12-26 09:20:00', "
                        "'2026-12-26 09:10:00', '2026-12-26 11:45:00', 0, 'Hemolysed sample.', 'S26-0604', "
                        "'Flame photometry', '2026-12-26 11:30:00')"));
    exec(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, "
                        "LogbookTime, AccessionNum, EntryDate) VALUES ('LAB-0604', '', 'E1001', '2026-12-26 09:10:00', "
                        "'2026-12-26 09:20:00', 'S26-0604', '2026-12-26 11:45:00')"));
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"));
    EXPECT_EQ(window->Control<TextBox>("txtAccNum").Text(), "S26-0604");
    EXPECT_EQ(window->Control<DTPicker>("dtSubmittedTime").Value(), Date::fromParts(2026, 12, 26, 9, 10, 0));
    EXPECT_EQ(window->Control<DTPicker>("dtLRATime").Value(), Date::fromParts(2026, 12, 26, 9, 20, 0));
    EXPECT_EQ(window->Control<DTPicker>("dtFinishedTime").Value(), Date::fromParts(2026, 12, 26, 11, 30, 0));
    // The saved method and remarks show, so that a re-save keeps them.
    EXPECT_EQ(window->Control<TextBox>("TxtMethod").Text(), "Flame photometry");
    EXPECT_EQ(window->Control<RichTextBox>("txtRemarks").Text(), "Hemolysed sample.");

    // A moment saved as Null keeps nothing from opening: its pickers take the server's.
    // The embedded schema refuses such rows; a server's older data holds them.
    exec(QStringLiteral("ALTER TABLE tbLabResultHeader RENAME TO tbOldHeader"));
    exec(QStringLiteral("CREATE TABLE tbLabResultHeader (RequestNum TEXT COLLATE CI PRIMARY KEY, lratime DATETIME, "
                        "samplesubmitted DATETIME, ResultDate DATETIME, EntryMode INTEGER NOT NULL DEFAULT 0, "
                        "Remarks TEXT COLLATE CI, AccessionNum TEXT COLLATE CI, Method TEXT COLLATE CI, "
                        "DateFinished DATETIME, InstrumentID TEXT COLLATE CI)"));
    // SELECT * copies by position, so the table created above must list its columns in the old
    // table's order.
    exec(QStringLiteral("INSERT INTO tbLabResultHeader SELECT * FROM tbOldHeader"));
    // The submitted moment stays filled, which shows that one Null does not send the other pickers
    // to the server's time.
    exec(QStringLiteral("UPDATE tbLabResultHeader SET lratime = NULL, DateFinished = NULL WHERE RequestNum = 'LAB-0604'"));
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"));
    ASSERT_TRUE(window->IsLoaded());
    EXPECT_EQ(window->Control<DTPicker>("dtSubmittedTime").Value(), Date::fromParts(2026, 12, 26, 9, 10, 0));
    // The comparison still uses the moment from the start of the test, so the 120 seconds have to
    // cover everything run since then.
    for (const char* p : {"dtLRATime", "dtFinishedTime"})
        EXPECT_LE(std::abs(window->Control<DTPicker>(QLatin1String(p)).Value().toQDateTime().secsTo(before.toQDateTime())), 120)
            << p;
}

TEST_F(NVExamsWindowTest, AHostThatMayNotVerifyGetsOnlyTheSaveButton)
{
    // canVerify is what the host passes to open(); verify is what both the Verify and the Print
    // button must then show. Save has to be enabled in either case.
    struct Case {
        bool canVerify;
        bool verify;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.canVerify);
        Form& w = open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"), c.canVerify);
        EXPECT_TRUE(w.Control<CommandButton>("cmdSave").isEnabled());
        EXPECT_EQ(w.Control<CommandButton>("cmdVerify").isEnabled(), c.verify);
        EXPECT_EQ(w.Control<CommandButton>("cmdPrint").isEnabled(), c.verify);
    }
}

TEST_F(NVExamsWindowTest, FunctionKeysPutTheirCannedResultIntoTheCurrentLineAndMoveOn)
{
    struct Case {
        const char* request;
        Qt::Key key;
        const char* entered; // nullptr: the key enters nothing
    };
    // LAB-0002 has two legend entries, so F3 must leave the cell empty there. LAB-0603 shows
    // three, yet F4 still enters something.
    const Case cases[] = {
        {"LAB-0002", Qt::Key_F1, "NEGATIVE"},
        {"LAB-0002", Qt::Key_F2, "POSITIVE"},
        {"LAB-0002", Qt::Key_F3, nullptr},
        {"LAB-0603", Qt::Key_F1, "NEGATIVE"},
        {"LAB-0603", Qt::Key_F2, "NONE SEEN"},
        {"LAB-0603", Qt::Key_F3, "POSITIVE"},
        {"LAB-0603", Qt::Key_F4, "NEGATIVE "}, // the caption of the legend's hidden fourth label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + std::to_string(c.key - Qt::Key_F1 + 1));
        open(QStringLiteral("frmNVExams"), QLatin1String(c.request));
        auto& g = grid();
        const int lastRow = g.Rows() - 1;
        g.setFocus();
        g.setRow(lastRow); // the current line gets it, never the first one over its result
        g.setCol(2);
        // The key arrives while the cell is being edited, so the canned result has to reach the
        // cell past an open editor.
        g.BeginEdit();
        ScriptedUser::settle();
        key(c.key);
        EXPECT_EQ(g.Get_CellValue(lastRow, 2), c.entered ? QLatin1String(c.entered) : QLatin1String(""));
        // With a single line, row 1 is the last row itself and rightly filled, so the check is
        // skipped.
        if (lastRow > 1)
            EXPECT_EQ(g.Get_CellValue(1, 2), "");
        if (c.entered) // the Tab sent after it: from the last line to Save
            EXPECT_EQ(QApplication::focusWidget(), &window->Control("cmdSave"));
    }
}

TEST_F(NVExamsWindowTest, TheNumericLayoutsTakeOnlyDigitsAndTheTextLayoutsUpperCase)
{
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604")); // FormType 9
    // The letters and the minus sign are dropped, and 1, the point, 5, < and > stay in the order
    // typed. The comparison signs have to pass because results such as <5 are valid entries.
    enter(grid(), 1, QStringLiteral("a1x.5<>-"));
    EXPECT_EQ(grid().Get_CellValue(1, 2), "1.5<>");
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0605")); // FormType P: filtered whatever its ValueType
    enter(grid(), 1, QStringLiteral("pos72"));
    EXPECT_EQ(grid().Get_CellValue(1, 2), "72");
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0002")); // FormType 2
    enter(grid(), 1, QStringLiteral("reactive 1:80"));
    EXPECT_EQ(grid().Get_CellValue(1, 2), "REACTIVE 1:80");
}

TEST_F(NVExamsWindowTest, TabAndEnterOnTheLastLineGoToSaveWhenItCanTakeTheFocus)
{
    Form& w = open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0002"));
    auto& g = grid();
    // LAB-0002 has its lines in rows 1 to 3, so row 3 is the last.
    enter(g, 3, QString());
    g.BeginEdit();
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &w.Control("cmdSave"));

    enter(g, 2, QString());
    g.BeginEdit();
    key(Qt::Key_Tab); // not the last line: on to the next
    EXPECT_EQ(g.Row(), 3);
    // No BeginEdit() comes between the two Tabs: the move to row 3 must by itself leave the grid
    // ready to pass the focus on.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w.Control("cmdSave"));

    w.Control<CommandButton>("cmdSave").setEnabled(false);
    enter(g, 3, QString());
    g.BeginEdit();
    key(Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), &w.Control("cmdSave"));
    // isAncestorOf() does not count the widget itself, so the grid and an editor inside it are
    // asked for separately.
    EXPECT_TRUE(g.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &g);
}

TEST_F(NVExamsWindowTest, ANumberOutsideTheLimitsIsFlaggedAndItsLineMarked)
{
    struct Case {
        const char* value;
        const char* flag;
        bool marked; // the line's colour after the value (each case starts on a fresh window)
    };
    // Potassium: 3.5 to 5.1.
    const Case cases[] = {
        {"3.5", "", false}, {"5.1", "", false}, {"3.49", "LOW", true}, {"5.11", "HIGH", true},
        {"<5", "", false},  {">10", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"));
        enter(grid(), 1, QLatin1String(c.value));
        EXPECT_EQ(grid().Get_CellValue(1, 4), QLatin1String(c.flag));
        // Comparing two truth values checks both directions: a flagged line must have the marking
        // colour and an unflagged one must not.
        EXPECT_EQ(rowColour(1) == colorFromLong(0xC0FFFF), c.marked);
    }
    // A value set right clears the flag; the line stays marked.
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0604"));
    // 6 is above 5.1 and flags the line; 4 lies within the limits and clears the flag but not the
    // colour. That leftover colour is why the cases above each open a new window.
    enter(grid(), 1, QStringLiteral("6"));
    EXPECT_EQ(grid().Get_CellValue(1, 4), "HIGH");
    enter(grid(), 1, QStringLiteral("4"));
    EXPECT_EQ(grid().Get_CellValue(1, 4), "");
    EXPECT_EQ(rowColour(1), colorFromLong(0xC0FFFF));
    // And a text marks it unflagged again.
    enter(grid(), 1, QStringLiteral("<1"));
    EXPECT_EQ(rowColour(1), colorFromLong(0xFFFFFF));

    // Text layouts are never flagged.
    open(QStringLiteral("frmNVExams"), QStringLiteral("LAB-0002"));
    enter(grid(), 1, QStringLiteral("99"));
    EXPECT_EQ(grid().Get_CellValue(1, 4), "");
}
