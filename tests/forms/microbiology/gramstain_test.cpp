// The gram stain (and KOH) window on the demo database, opened through the entry class with a
// scripted user: the canned findings of the function keys and the F9 interpretation search, a
// first save with its reagent posted to the stock card, the re-opened result, a verifying
// re-save, the hidden texts and the send-out mark kept, the report's text, failing statements
// that leave nothing, bad input and a picture.
#include "forms/cutoff/CutOffFixture.h"

#include "forms/microbiology/frmGramStain.h"
#include "platform/family/ctlGrid.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlexGrid.h"
#include "support/LabSearch.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "support/Clock.h"

#include <QDateTime>
#include <array>
#include <QDir>
#include <QFile>

namespace {

using cutoff::test::CutOffTest;
using qm::forms::Form;
using qm::forms::ScriptedUser;
using qm::forms::TextBox;

// What = 'gramstain' (the result row), 'sendouts' (the send-out mark) or 'stockcard', besides
// the cut-off fixture's 'logbook' and 'verification'.
const char* const kGramStainFaults = R"(
CREATE TRIGGER trgFaultGramStain BEFORE INSERT ON tbLabResultGramStain
WHEN (SELECT What FROM tbTestFault) = 'gramstain' BEGIN SELECT raise_error('the gram stain was refused'); END;
CREATE TRIGGER trgFaultSendOuts BEFORE UPDATE ON tbLabMaster
WHEN (SELECT What FROM tbTestFault) = 'sendouts' BEGIN SELECT raise_error('the send-out mark was refused'); END;
CREATE TRIGGER Inventory..trgFaultGramStainStock BEFORE INSERT ON tbInvStockCard
WHEN (SELECT What FROM LABORATORY..tbTestFault) = 'stockcard' BEGIN SELECT raise_error('the stock card refused the line'); END;
)";

// The same two texts are stored as interpretations, picked in the search window and expected in
// the result box. The second begins with "Fungal", which one F9 test uses as its search text.
const char* const kYeast = "Budding yeast cells seen";
const char* const kHyphae = "Fungal hyphae seen";

// The helpers that only touch the window are static, so a test's lambda can call them without
// capturing the fixture. Those that read or change the database are members and are called from
// the test body, before or after the window's run.
class GramStainTest : public CutOffTest {
protected:
    void SetUp() override
    {
        // Both SQL texts go in when the database is built, so a test chooses a failing statement
        // merely by updating tbTestFault.What. Until a name matches, the triggers let each
        // statement pass.
        buildWithReports({QString::fromLatin1(cutoff::test::kFaultFixture), QString::fromLatin1(kGramStainFaults)});
        // This code has to come back as VerifierID in tbLabVerification after a verifying save.
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        // Verifying is allowed by default, so that tests can press cmdVerify or cmdPrint without
        // further set-up. The start-up rights test sets the property again for each of its cases.
        entry->setProperty("CanVerify", true);
    }

    // Takes one request through the window by way of the entry class: work fills or checks the
    // form, button names the one to press, and inside lets a test script the windows that open on
    // top. Tests that only look, or that must inspect the form after their own click, leave the
    // button empty.
    Run gram(const QString& request, const std::function<void(frmGramStain&)>& work, const QString& button = QString(),
             const std::function<void(ScriptedUser&)>& inside = {})
    {
        return roadOf<frmGramStain>(QStringLiteral("frmGramStain"), request, work, button, 0, inside);
    }

    // The index is zero-based and follows the column order in savedTexts: 0 is the specimen, 1 the
    // result, 10 the KOH text and 11 the remarks. A check on box k and one on saved text k
    // therefore concern the same value.
    static TextBox& result(Form& w, int k) { return w.Control<TextBox>(QStringLiteral("txtResult"), k); }
    static qm::forms::CheckBox& sendOuts(Form& w) { return w.Control<qm::forms::CheckBox>(QStringLiteral("chkSendOuts")); }
    static qm::forms::ComboBox& reagent(Form& w) { return w.Control<qm::forms::ComboBox>(QStringLiteral("cboReagent")); }
    static QString caption(Form& w) { return w.Control<qm::forms::Label>(QStringLiteral("Label16_21")).Caption(); }
    // The sample number typed: the window opens with the focus in its box, which lets no one
    // leave it empty.
    static void sample(Form& w, const QString& number = QStringLiteral("S26-0001"))
    {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(number);
    }

    // A key pressed in a box as the user presses it: the box focused, the key through the routing.
    static void press(Form& w, int box, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Events are settled twice: first so that the focus change has taken effect before the key
        // is routed, then so that what the key set off is finished before the caller reads the
        // boxes.
        result(w, box).SetFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, qtKey, modifiers);
        ScriptedUser::settle();
    }

    // F9 through the box's key handler, as the key routing hands it over (the search window
    // that closed before leaves the offscreen desktop without an active window).
    static void pressF9(Form& w, int box)
    {
        // 120 is the virtual-key code of F9. It differs from Qt::Key_F9, because this call goes
        // straight to the box's handler and skips the translation that press() relies on.
        int KeyCode = 120;
        result(w, box).KeyDown(KeyCode, 0);
        ScriptedUser::settle();
    }

    // The saved row's twelve texts, in box order; empty when there is none.
    QStringList savedTexts(const QString& request)
    {
        // The columns are listed in box order because the loop below pairs field f with box f.
        // Moving a column here would shift every comparison made by index.
        auto rs = cn().Execute(QStringLiteral("SELECT Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen, "
                                              "AFB, Smear, KOH, Remarks FROM tbLabResultGramStain WHERE RequestNum = ?"),
                               {request});
        QStringList out;
        // Without a row the list stays empty, so a size check tells "not saved" from "saved with
        // twelve empty texts". Reading it with value(10) then gives an empty string instead of an
        // index failure.
        if (!rs->EOF_())
            for (int f = 0; f < frmGramStain::kBoxes; ++f)
                out << qm::rt::TextOf(rs->Fields(f));
        return out;
    }
    // The send-out mark as stored; "(none)" without a row in tbLabMaster.
    QString sendOutMark(const QString& request)
    {
        // Three states are kept apart: no row, a row with a null mark, and a stored text. A test
        // can thus tell a save that wrote "N" from one that found no row to update.
        auto rs = cn().Execute(QStringLiteral("SELECT SendOuts FROM tbLabMaster WHERE RequestNum = ?"), {request});
        if (rs->EOF_())
            return QStringLiteral("(none)");
        const qm::rt::Variant v = rs->Fields(0);
        return v.isNull() ? QStringLiteral("(null)") : qm::rt::TextOf(v);
    }
    // The request's stock-card lines as "item quantity amount", in item order.
    QStringList stockLines(const QString& request)
    {
        // Stock lines are found by the request number with an "L" in front, for example LLAB-2410.
        // The reagent and charge references close each line. Joining with || gives null as soon as
        // one part is null, so a missing reference spoils the whole line rather than going
        // unnoticed.
        return column(QStringLiteral("SELECT ItemCode || ' ' || CAST(Quantity AS TEXT) || ' ' || CAST(Amount AS TEXT) || ' ' || "
                                     "ReagentRef || ' ' || ChargeRef FROM Inventory..tbInvStockCard WHERE RefNo = ? "
                                     "ORDER BY ItemCode"),
                      {QStringLiteral("L") + request});
    }
    static bool showsNow(Form& w, const char* picker)
    {
        // Two minutes of tolerance cover the time between opening the window and the check. Date
        // pickers are tested in the same way as time pickers, so they too must hold the full
        // moment and not just midnight of the day.
        return qm::test::SecondsFromNow(w.Control<qm::forms::DTPicker>(QLatin1String(picker)).Value()) < 120;
    }
    void addInterpretations()
    {
        // Both rows belong to exam 242, so the F9 tests open a request of the KOH exam to find
        // them.
        exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabInterpretation (InterpretationID, LabExamID, Interpretation) "
                            "VALUES (2411, '242', ?), (2412, '242', ?)"),
             {QString::fromLatin1(kYeast), QString::fromLatin1(kHyphae)});
    }
};

// The window puts this pair before each text it appends. Results are compared exactly, so a bare
// line feed would fail.
const QString kCrLf = QStringLiteral("\r\n");

TEST_F(GramStainTest, ANewRequestOpensEmptyWithTheClockAndTheExamsReagent)
{
    Run run = gram(QStringLiteral("LAB-2410"), [](frmGramStain& w) {
        EXPECT_EQ(caption(w), "GRAM STAIN RESULT");
        EXPECT_EQ(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        EXPECT_EQ(w.windowTitle(), "Gram Stain");
        for (int k = 0; k < frmGramStain::kBoxes; ++k)
            EXPECT_EQ(result(w, k).Text(), QString()) << k;
        // These nine and the three shown boxes, 0, 1 and 10, make up the twelve. isVisibleTo asks
        // whether the box itself is hidden within the window, whatever the state of the window on
        // the screen.
        for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 11})
            EXPECT_FALSE(result(w, k).isVisibleTo(&w)) << k;
        EXPECT_EQ(sendOuts(w).Value(), 0);
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), QString());
        for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate",
                              "dtFinishedTime", "dtReportDate", "dtReportTime"})
            EXPECT_TRUE(showsNow(w, p)) << p;
        // No rights check of its own: all three buttons stand ready.
        for (const char* b : {"cmdSave", "cmdVerify", "cmdPrint"})
            EXPECT_TRUE(w.Control(QLatin1String(b)).isEnabled()) << b;
        EXPECT_TRUE(reagent(w).isVisibleTo(&w));
        // The count is asserted first because the next line reads entry 0.
        ASSERT_EQ(reagent(w).ListCount(), 1);
        EXPECT_EQ(reagent(w).List(0), "Gram stain reagent set");
        EXPECT_TRUE(reagent(w).isEnabled());
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// No rights check of its own, also on a request with a recorded medical technologist: a clerk
// loses the sign-off frame, a host that may not verify the two verifying buttons.
TEST_F(GramStainTest, TheStartUpRightsComeFromTheHostAlone)
{
    exec(QStringLiteral("INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate) "
                         "VALUES ('LAB-2411', 'E1001', '', '', '2026-12-22 11:35:00')"));
    // In Qt, isEnabled() is also false for a child of a disabled parent. That is why the clerk's
    // case expects the verify and print buttons to be off although the host may verify, while the
    // save button, outside the frame, stays on.
    const struct {
        bool clerk;
        bool canVerify;
        bool frame, save, verify, print;
    } cases[] = {{false, true, true, true, true, true},
                 {true, true, false, true, false, false}, // inside the locked frame
                 {false, false, true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "clerk " << c.clerk << ", may verify " << c.canVerify);
        // Both properties are set in each pass, so no right carries over from the case before.
        entry->setProperty("Clerk", c.clerk);
        entry->setProperty("CanVerify", c.canVerify);
        Run run = gram(QStringLiteral("LAB-2411"), [&](frmGramStain& w) {
            EXPECT_EQ(w.Control(QStringLiteral("fraMedTech")).isEnabled(), c.frame);
            EXPECT_EQ(w.Control(QStringLiteral("cmdSave")).isEnabled(), c.save);
            EXPECT_EQ(w.Control(QStringLiteral("cmdVerify")).isEnabled(), c.verify);
            EXPECT_EQ(w.Control(QStringLiteral("cmdPrint")).isEnabled(), c.print);
        });
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

TEST_F(GramStainTest, OnlyTheExamCode242IsTheKohWindow)
{
    // The near misses show that the code is compared as exact text: "0242" would pass as a number
    // and "242 " would pass after trimming, yet both must give the gram stain caption.
    const struct {
        const char* code;
        const char* caption;
    } cases[] = {{"242", "KOH RESULT"}, {"0242", "GRAM STAIN RESULT"}, {"242 ", "GRAM STAIN RESULT"},
                 {"MB240", "GRAM STAIN RESULT"}, {"", "GRAM STAIN RESULT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The context is filled directly and the window shown without gram(), so that one request
        // can be tried with each exam code.
        ctx().strRequestNum = QStringLiteral("LAB-2412");
        ctx().strExamCode = QLatin1String(c.code);
        Form& w = showWindow(QStringLiteral("frmGramStain"));
        EXPECT_EQ(caption(w), QLatin1String(c.caption));
    }
    // The KOH exam consumes no reagent: the list stays out of sight.
    EXPECT_FALSE(window->Control(QStringLiteral("cboReagent")).isVisibleTo(window.get()));
}

TEST_F(GramStainTest, EachFunctionKeyAppendsItsLegendToTheResultWhereverTheFocusIs)
{
    // The order counts, since each legend is added to the text left by the keys before it. With
    // Shift, F1 gives its negative finding whether or not Ctrl is held too; without Shift it gives
    // another text. F9 is absent because it searches instead of inserting.
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    } keys[] = {{Qt::Key_F1, Qt::ShiftModifier, "NO GRAM NEGATIVE DIPLOCOCCI SEEN."},
                {Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier, "NO GRAM NEGATIVE DIPLOCOCCI SEEN."},
                {Qt::Key_F1, Qt::NoModifier, "GRAM NEGATIVE INTRACELLULAR DIPLOCOCCI"},
                {Qt::Key_F2, Qt::NoModifier, "GRAM NEGATIVE EXTRACELLULAR DIPLOCOCCI"},
                {Qt::Key_F3, Qt::NoModifier, "EPITHELIAL CELLS"},
                {Qt::Key_F4, Qt::NoModifier, "PUS CELLS"},
                {Qt::Key_F5, Qt::ShiftModifier, "GRAM NEGATIVE RODS"},
                {Qt::Key_F6, Qt::NoModifier, "GRAM POSITIVE COCCI IN PAIRS"},
                {Qt::Key_F7, Qt::NoModifier, "PRESENCE OF YEAST CELLS"},
                {Qt::Key_F8, Qt::NoModifier, "PRESENCE OF HYPHAE AND YEAST CELLS"},
                {Qt::Key_F10, Qt::NoModifier, "PUS CELLS = MORE THAN 25/lpf"},
                {Qt::Key_F11, Qt::NoModifier, "EPITHELIAL CELLS = MORE THAN 10/lpf"},
                {Qt::Key_F12, Qt::NoModifier, "PUS CELLS = LESS THAN 25/lpf"}};
    Run run = gram(QStringLiteral("LAB-2410"), [&](frmGramStain& w) {
        sample(w);
        result(w, 0).setText(QStringLiteral("Urethral swab"));
        // Starts empty, so the first key already leaves a line break in front: after one key the
        // box holds "\r\nNO GRAM NEGATIVE DIPLOCOCCI SEEN.".
        QString expected;
        // Counts the keys to rotate the focus: the remainders 0, 1, 2 select boxes 0, 1 and 10.
        // Thirteen keys go round four times and end on box 0, so the legends are pressed from
        // boxes other than the one that receives them.
        int box = 0;
        for (const auto& k : keys) {
            SCOPED_TRACE(k.text);
            // Whichever of the three shown boxes has the focus.
            const int focused = std::array{0, 1, 10}[size_t(box++ % 3)];
            press(w, focused, k.key, k.mods);
            expected += kCrLf + QLatin1String(k.text);
            EXPECT_EQ(result(w, 1).Text(), expected);
        }
        // Boxes 0 and 10 had the focus for many of the keys and must still hold what they held
        // before.
        EXPECT_EQ(result(w, 0).Text(), "Urethral swab");
        EXPECT_EQ(result(w, 10).Text(), QString());
        // Enter in a result box does nothing: no line, no move.
        press(w, 10, Qt::Key_Return);
        EXPECT_EQ(result(w, 10).Text(), QString());
        // The focus may rest on the box or on a widget inside it, and either counts as not having
        // moved.
        EXPECT_EQ(QApplication::focusWidget() == &result(w, 10) || result(w, 10).isAncestorOf(QApplication::focusWidget()),
                  true);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(GramStainTest, F9SearchesTheInterpretationsOfTheExamAndNeverInsertsItsLegend)
{
    addInterpretations();
    QStringList searched;
    Run run = gram(QStringLiteral("LAB-2412"), [](frmGramStain& w) {
        sample(w);
        // The first key-down of the window finds the box empty: the pick becomes its text.
        pressF9(w, 1);
        EXPECT_EQ(result(w, 1).Text(), QLatin1String(kYeast));
        // From now on the search text stays the empty one: a pick is added after a line break.
        pressF9(w, 1);
        EXPECT_EQ(result(w, 1).Text(), QString::fromLatin1(kYeast) + kCrLf + kHyphae);
        // Closed without a pick: the box is left as it was.
        pressF9(w, 10);
        EXPECT_EQ(result(w, 10).Text(), QString());
        EXPECT_FALSE(result(w, 1).Text().contains(QStringLiteral("LESS THAN 10/lpf")));
    }, QString(), [&searched](ScriptedUser& user) {
        // One scripted answer for each F9 press, in the same order: pick the first text, pick the
        // second, then close without a pick. Each also records the search text the window was
        // opened with.
        forms_support::test::PickInSearch(user, searched, kYeast);
        forms_support::test::PickInSearch(user, searched, kHyphae);
        forms_support::test::PickInSearch(user, searched, nullptr);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The second press came when box 1 already held the first pick, yet it searched with an empty
    // text. The text is taken at the first key-down and is not read again from the box.
    EXPECT_EQ(searched, QStringList({"", "", ""}));
}

TEST_F(GramStainTest, F9AsTheFirstKeySearchesWithTheBoxsTextAndThePickReplacesIt)
{
    addInterpretations();
    QStringList searched;
    Run run = gram(QStringLiteral("LAB-2412"), [](frmGramStain& w) {
        sample(w);
        // Setting the text is not a key-down, so the F9 below is still the first one of the window
        // and takes "Fungal" as the search text.
        result(w, 10).setText(QStringLiteral("Fungal"));
        pressF9(w, 10);
        EXPECT_EQ(result(w, 10).Text(), QLatin1String(kHyphae));
        // The stored search text is used again, and a pick replaces what the box held.
        result(w, 1).setText(QStringLiteral("typed"));
        pressF9(w, 1);
        EXPECT_EQ(result(w, 1).Text(), QLatin1String(kHyphae));
    }, QString(), [&searched](ScriptedUser& user) {
        forms_support::test::PickInSearch(user, searched, kHyphae);
        forms_support::test::PickInSearch(user, searched, kHyphae);
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // "typed" never reaches the search: the second press, made in another box, uses the text kept
    // from the first. Here the kept text is not empty and the pick replaces the box's content,
    // whereas the previous test, with an empty one, saw the second pick appended.
    EXPECT_EQ(searched, QStringList({"Fungal", "Fungal"}));
}

// Save, print, re-open, re-save with verification: the stock card is posted once.
TEST_F(GramStainTest, AFirstSaveAReopenAndAVerifyingResave)
{
    const QString request = QStringLiteral("LAB-2410");
    Run run = gram(request, [](frmGramStain& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2410"));
        // The blanks around this text, and those at the end of box 10, are there to show the
        // trimming in the saved row.
        result(w, 0).setText(QStringLiteral("  Urethral swab  "));
        press(w, 1, Qt::Key_F1);
        press(w, 1, Qt::Key_F10);
        result(w, 10).setText(QStringLiteral("Culture to follow.  "));
        sendOuts(w).setValue(1);
        // The text is set before the click, so that whatever answers the click finds the chosen
        // reagent.
        reagent(w).setText(QStringLiteral("Gram stain reagent set"));
        reagent(w).Click();
        // These two pickers supply the logbook's time: 27 December 2026 at 11:40 is expected in
        // LogbookTime below, and not the clock the window opened with.
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtFinishedDate")).setValue(qm::rt::Date::fromParts(2026, 12, 27, 0, 0, 0));
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtFinishedTime")).setValue(qm::rt::Date::fromParts(2026, 12, 27, 11, 40, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The streamed part is evaluated only when the assertion fails, so messages[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(run.dialogs, 1);
    // Two keys in an empty box: F1 adds a break and its legend, then F10 adds another break and
    // its own. The reopened window must show this same text.
    const QString finding = kCrLf + "GRAM NEGATIVE INTRACELLULAR DIPLOCOCCI" + kCrLf + "PUS CELLS = MORE THAN 25/lpf";
    // Blanks trimmed, the leading line break of the first finding kept.
    EXPECT_EQ(savedTexts(request), QStringList({"Urethral swab", finding, "", "", "", "", "", "", "", "",
                                                "Culture to follow.", ""}));
    EXPECT_EQ(sendOutMark(request), "Y");
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), 1);
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?"), {request})),
              "S26-2410");
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = ?"), {request})),
              qm::rt::Date::fromParts(2026, 12, 27, 11, 40, 0));
    // A plain save writes no verification row; that comes only with the second run, through
    // cmdVerify.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), request), 0);
    // Kept for comparison after the second save, where an equal list shows that nothing was posted
    // twice or changed.
    const QStringList posted = stockLines(request);
    ASSERT_EQ(posted.size(), 2);
    // Only the start and the end of each line are checked, which leaves the number format of the
    // quantity and the amount between them open.
    EXPECT_TRUE(posted[0].startsWith(QStringLiteral("IT-GRM-01 2"))) << posted[0].toStdString();
    EXPECT_TRUE(posted[0].endsWith(QStringLiteral(" MRG240 CHG-26-2410"))) << posted[0].toStdString();
    EXPECT_TRUE(posted[1].startsWith(QStringLiteral("IT-GRM-02 2"))) << posted[1].toStdString();
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    for (const char* text : {"GRAM STAIN", "12 Harbour Road, Quenmoor", "LAB-2410", "S26-2410", "Urethral swab",
                             "GRAM NEGATIVE INTRACELLULAR DIPLOCOCCI", "PUS CELLS = MORE THAN 25/lpf",
                             "Culture to follow.", "Gram Stain Result", "Smith"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    run = gram(request, [&](frmGramStain& w) {
        EXPECT_EQ(result(w, 0).Text(), "Urethral swab");
        EXPECT_EQ(result(w, 1).Text(), finding);
        EXPECT_EQ(result(w, 10).Text(), "Culture to follow.");
        EXPECT_EQ(sendOuts(w).Value(), 1);
        // The header is not shown: an empty sample number, the clock in the pickers.
        EXPECT_EQ(w.Control<TextBox>(QStringLiteral("txtAccNum")).Text(), QString());
        EXPECT_TRUE(showsNow(w, "dtFinishedTime"));
        EXPECT_EQ(reagent(w).Text(), "Gram stain reagent set");
        // Once stock has been posted for the request, the chosen reagent is shown but can no
        // longer be changed. A saved result without stock lines keeps the list open, as the test
        // of the hidden texts shows.
        EXPECT_FALSE(reagent(w).isEnabled());
        auto& grid = w.Control<qm::family::ctlGrid>(QStringLiteral("grdReagent"));
        // Row 0 is the heading, so two reagent items make three rows. In the rows below it, column
        // 1 holds the item code and column 2 the description.
        ASSERT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.Get_CellText(1, 1), "IT-GRM-01");
        EXPECT_EQ(grid.Get_CellText(2, 2), "Safranin O, 250 mL");
        // The number has to be typed again although the logbook already has it, because the
        // reopened window starts with the box empty.
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2410"));
        result(w, 10).setText(QStringLiteral("Culture sent."));
        sendOuts(w).setValue(0);
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_EQ(savedTexts(request).value(10), "Culture sent.");
    EXPECT_EQ(sendOutMark(request), "N");
    // Still one row: the second save updates the logbook entry instead of adding another.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), 1);
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {request})),
              "E1002");
    EXPECT_EQ(stockLines(request), posted);
    EXPECT_EQ(printedFiles().size(), 2);
}

TEST_F(GramStainTest, TheHiddenTextsOfASavedResultAreWrittenBackAsTheyWere)
{
    const QString request = QStringLiteral("LAB-2411");
    // Read before the window opens, so the expected texts are the stored ones and the test does
    // not repeat them all.
    const QStringList stored = savedTexts(request);
    ASSERT_EQ(stored.size(), frmGramStain::kBoxes);
    Run run = gram(request, [&](frmGramStain& w) {
        for (int k = 0; k < frmGramStain::kBoxes; ++k)
            EXPECT_EQ(result(w, k).Text(), stored[k]) << k;
        // One hidden text is named outright, so the comparison cannot pass on a row whose hidden
        // boxes are all empty.
        EXPECT_EQ(result(w, 11).Text(), "Smear repeated once.");
        EXPECT_EQ(sendOuts(w).Value(), 1);
        // Nothing was posted for it: the list is the exam's, and may still be chosen.
        EXPECT_TRUE(reagent(w).isEnabled());
        EXPECT_EQ(reagent(w).Text(), QString());
        sample(w, QStringLiteral("S26-2411"));
        result(w, 10).setText(QStringLiteral("Culture grew N. gonorrhoeae."));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // Only box 10 is edited, so the other eleven texts must come back as stored, the nine that the
    // user cannot see among them. A save that took only the shown boxes would blank those.
    QStringList expected = stored;
    expected[10] = QStringLiteral("Culture grew N. gonorrhoeae.");
    EXPECT_EQ(savedTexts(request), expected);
    EXPECT_EQ(sendOutMark(request), "Y");
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), 1);
    // No reagent was chosen in this run, so the save posts nothing to the stock card.
    EXPECT_TRUE(stockLines(request).isEmpty());
}

// The mark is read whether or not a result was saved; only an exact "Y" ticks the box, and a
// save writes the tick back (a request without a row in tbLabMaster gets none).
TEST_F(GramStainTest, TheSendOutMarkAsOpenedAndAsSavedUntouched)
{
    // LAB-2413 holds a lower-case "y": it opens unticked, and saving it untouched therefore turns
    // the mark into "N".
    const struct {
        const char* request;
        int ticked;
        const char* saved;
    } cases[] = {{"LAB-2410", 0, "N"}, {"LAB-2411", 1, "Y"}, {"LAB-2412", 0, "N"},
                 {"LAB-2413", 0, "N"}, {"LAB-2414", 1, "Y"}, {"LAB-2415", 0, "(none)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // Neither 0 nor 1, so a run in which the lambda was never called fails the comparison.
        int ticked = -1;
        Run run = gram(QLatin1String(c.request), [&](frmGramStain& w) {
            ticked = sendOuts(w).Value();
            w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-X"));
        }, QStringLiteral("cmdSave"));
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        EXPECT_TRUE(run.messages.empty());
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(sendOutMark(QLatin1String(c.request)), QLatin1String(c.saved));
    }
    EXPECT_EQ(count(QStringLiteral("tbLabMaster"), QStringLiteral("LAB-2415")), 0);
}

TEST_F(GramStainTest, TheHostsVerifyModeVerifiesBeforeTheSaveOnlyWhereALogbookRowExists)
{
    entry->setProperty("VerifyMode", true);
    // The first request has a logbook row before the save, the second has none. The verification
    // comes first and finds nothing to verify for LAB-2415, and the save then creates its logbook
    // row. That leaves one verification for LAB-2411, and for LAB-2415 a logbook row without one.
    for (const char* request : {"LAB-2411", "LAB-2415"}) {
        Run run = gram(QLatin1String(request), [](frmGramStain& w) { sample(w); }, QStringLiteral("cmdSave"));
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2411")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2415")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2415")), 1);
}

TEST_F(GramStainTest, AFailingStatementLeavesNothingKeepsTheWindowAndTheNextSaveSucceeds)
{
    const QString request = QStringLiteral("LAB-2410");
    // Shared by the five failing attempts and the final good one, so the last save differs from
    // the others only in that no fault is set.
    const auto fill = [](frmGramStain& w) {
        w.Control<TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-2410"));
        result(w, 1).setText(QStringLiteral("PUS CELLS"));
        sendOuts(w).setValue(1);
        reagent(w).setText(QStringLiteral("Gram stain reagent set"));
        reagent(w).Click();
    };
    // Each name stops the save at a different statement. cmdVerify is used because a plain save
    // would not reach the verification, and a reagent is chosen so that the stock card is reached.
    for (const char* fault : {"logbook", "gramstain", "sendouts", "verification", "stockcard"}) {
        SCOPED_TRACE(fault);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(fault)});
        bool kept = false;
        Run run = gram(request, [&](frmGramStain& w) {
            fill(w);
            // Clicked inside the work, with no button passed to gram(), so that the form can still
            // be examined after the refused save. The user's text and tick must remain for another
            // attempt.
            ScriptedUser::click(w, QStringLiteral("cmdVerify"));
            kept = w.IsLoaded() && result(w, 1).Text() == QLatin1String("PUS CELLS") && sendOuts(w).Value() == 1;
        });
        EXPECT_TRUE(kept);
        EXPECT_EQ(run.dialogs, 0);
        ASSERT_EQ(run.messages.size(), 1u);
        // Only the beginning is compared, as the rest depends on which statement was refused.
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        EXPECT_TRUE(printedFiles().isEmpty());
        // Checked for every fault, so whatever was written before the refused statement must be
        // undone as well. The tick was set, so a "Y" in the mark below would betray an update left
        // behind.
        for (const char* table : {"tbLabLogbook", "tbLabResultGramStain", "tbLabVerification"})
            EXPECT_EQ(count(QLatin1String(table), request), 0) << table;
        EXPECT_EQ(sendOutMark(request), "N");
        EXPECT_TRUE(stockLines(request).isEmpty());
    }
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    // The same entries on the same request now go through, which shows that the failed attempts
    // left nothing that blocks a later save. Two stock lines also show that no earlier posting
    // remained.
    Run run = gram(request, fill, QStringLiteral("cmdVerify"));
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(savedTexts(request).value(1), "PUS CELLS");
    EXPECT_EQ(sendOutMark(request), "Y");
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), request), 1);
    EXPECT_EQ(stockLines(request).size(), 2);
}

TEST_F(GramStainTest, BadInputIsRefusedOrStoredAsTyped)
{
    const QString request = QStringLiteral("LAB-2412");
    // The quote would end a text literal if the value were pasted into the SQL, and the rest would
    // empty tbLabMaster. The saved text and the row count at the end of the test show that it was
    // handled as data.
    const QString hostile = QStringLiteral("x'); DELETE FROM tbLabMaster; --");
    Run run = gram(request, [&](frmGramStain& w) {
        // Enter in an empty sample number: the message, the focus kept.
        TextBox& number = w.Control<TextBox>(QStringLiteral("txtAccNum"));
        number.SetFocus();
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(QApplication::focusWidget(), &number);
        sample(w, QStringLiteral("S26-2412"));
        // A typed apostrophe becomes a back-quote.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtResult"), QStringLiteral("O'Neil"), 0));
        EXPECT_EQ(result(w, 0).Text(), "O`Neil");
        // A text put in whole keeps its apostrophe and reaches the database as it is.
        result(w, 1).setText(hostile);
        result(w, 10).setText(QString(4000, QLatin1Char('k')));
    }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The one message comes from Enter in the empty sample number; the save itself, made after a
    // number was filled in, adds none.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
    const QStringList saved = savedTexts(request);
    ASSERT_EQ(saved.size(), frmGramStain::kBoxes);
    EXPECT_EQ(saved[0], "O`Neil");
    EXPECT_EQ(saved[1], hostile);
    EXPECT_EQ(saved[10].size(), 4000);
    // Five rows are the demo requests LAB-2410 to LAB-2414; LAB-2415 has none.
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM tbLabMaster"))), 5);
}

TEST_F(GramStainTest, AKohResultPrintsOnTheGramStainReport)
{
    // Both are filled by the handlers of the windows that open during printing, and are checked
    // once the run is over.
    QString title;
    int dialogs = 0;
    Run run = gram(QStringLiteral("LAB-2413"), [](frmGramStain& w) {
        sample(w, QStringLiteral("S26-2413"));
        EXPECT_EQ(caption(w), "KOH RESULT");
        EXPECT_EQ(result(w, 1).Text(), "PRESENCE OF HYPHAE AND YEAST CELLS");
        EXPECT_EQ(sendOuts(w).Value(), 0); // "y" is not "Y"
    }, QStringLiteral("cmdPrint"), [&](ScriptedUser& user) {
        // Cancelled: the report follows all the same.
        user.onModal(QStringLiteral("frmMedTech"), [&dialogs](Form& f) {
            ++dialogs;
            ScriptedUser::click(f, QStringLiteral("FlatBttn1"));
        });
        // The viewer's title is read while it is open, then its own print button is pressed; that
        // one click accounts for the single printed file expected below.
        user.onModal(QStringLiteral("frmReportViewer"), [&title](Form& f) {
            title = f.windowTitle();
            f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
        });
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(title, "GRAM STAIN");
    ASSERT_EQ(printedFiles().size(), 1);
    const QString printed = printedText();
    // The report keeps the gram stain title, while "KOH Mount Result" in its text names the exam.
    // The finding and the specimen are those stored with the request.
    for (const char* text : {"GRAM STAIN", "KOH Mount Result", "Skin scraping, left foot", "PRESENCE OF HYPHAE AND YEAST CELLS",
                             "S26-2413", "Lindqvist"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
    // cmdPrint verifies the result too, even though the dialog before the report was cancelled.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2413")), 1);
}

TEST_F(GramStainTest, PicturesOfTheGramStainAndTheKohWindow)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    // mkpath creates missing parent folders as well and succeeds when the folder is already there.
    QDir().mkpath(out);
    const auto picture = [&](Form& f, const QString& name) {
        ScriptedUser::settle();
        const QImage image = f.Picture();
        // A failed ASSERT here leaves only this lambda, not the test, so the second window is
        // still opened and photographed.
        ASSERT_FALSE(image.isNull());
        // The image is measured in device pixels and the form in logical ones: a form of 400 by
        // 300 at a ratio of 2 must give 800 by 600.
        EXPECT_EQ(image.size(), f.size() * image.devicePixelRatio());
        EXPECT_TRUE(image.save(out + QLatin1Char('/') + name + QStringLiteral(".png")));
    };
    Run run = gram(QStringLiteral("LAB-2411"), [&](frmGramStain& w) { picture(w, QStringLiteral("frmGramStain")); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    run = gram(QStringLiteral("LAB-2413"), [&](frmGramStain& w) { picture(w, QStringLiteral("frmGramStain_KOH")); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    for (const char* name : {"frmGramStain", "frmGramStain_KOH"})
        EXPECT_TRUE(QFile::exists(out + "/" + name + ".png")) << name;
}

} // namespace
