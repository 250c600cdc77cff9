// An AFB smear request's road: the legend and rows its specimen code gives, a first save with its
// logbook row and stock card, the re-open and a re-save that records who saved it again, the
// verification before or after the save, the report after the dialog even when it was cancelled,
// failing statements that leave nothing, typed input that is stored as typed, and pictures.
#include "AfbFixture.h"

#include "platform/forms/Units.h"

#include <QDir>

using namespace afb::test;

namespace {

// The kit's two items, once, under the request's charge reference.
const QStringList kPosted{"IT-ZN-01 5 MRG048 CHG-26-2450", "IT-ZN-02 3 MRG048 CHG-26-2450"};

// One flag is enough for both legends, because exactly one of them is shown and the two extra rows
// follow the oil-immersion one.
struct LegendCase {
    const char* request;
    const char* specimen; // the Specimen box of the new request
    bool oilImmersion;    // frLegendEta and the rows Specimen Number and Visual Appearance
};

TEST_F(AfbTest, TheSpecimenCodePicksTheLegendAndTheRows)
{
    // The specimen code is compared as text. "3" picks the oil-immersion legend, but "03" and " 3"
    // do not, though all three are the same number.
    const LegendCase cases[] = {
        {"LAB-2450", "Sputum", true},                  // "3"
        {"LAB-2451", "Sputum, early morning", true},   // "0"
        {"LAB-2452", "Bronchoalveolar lavage", true},  // "21"
        {"LAB-2453", "Pleural fluid", false},          // "4"
        {"LAB-2456", "", false},                       // none
        {"T-AFB-03", "Sputum, second", false},         // "03"
        {"T-AFB-3B", "Sputum, third", false},          // " 3"
    };
    for (const LegendCase& c : cases) {
        SCOPED_TRACE(c.request);
        // No button is named, so these runs only open the window and look at it.
        Run run = afb(QString::fromLatin1(c.request), [&c](frmAfb& w) {
            EXPECT_EQ(shown(w, "frLegendEta"), c.oilImmersion);
            EXPECT_EQ(shown(w, "frLegend"), !c.oilImmersion);
            // The labels count one behind the boxes: Label3_0 belongs to txtResult_1, because box
            // 0 holds the specimen and is not among the hidden rows.
            for (const char* row : {"Label3_0", "txtResult_1", "Label3_1", "txtResult_2"})
                EXPECT_EQ(shown(w, row), c.oilImmersion) << row;
            EXPECT_EQ(result(w, 0).Text(), QLatin1String(c.specimen));
            // Starts at 1, because box 0 is filled from the request's specimen even before a first
            // save.
            for (int k = 1; k < frmAfb::kBoxes; ++k)
                EXPECT_EQ(result(w, k).Text(), QString()) << k;
            EXPECT_EQ(box(w, "TxtMethod").Text(), QString());
            EXPECT_EQ(box(w, "txtAccNum").Text(), QString());
            // A new request has no stored times, so each picker must show the present, with two
            // minutes allowed for a slow run.
            for (const char* p : {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate",
                                  "dtFinishedTime", "dtReportDate", "dtReportTime"})
                EXPECT_TRUE(showsNow(w, p)) << p;
            // No rights check: all three saving buttons are there.
            for (const char* b : {"cmdSave", "cmdVerify", "cmdPrint"})
                EXPECT_TRUE(w.Control(QLatin1String(b)).isEnabled()) << b;
            // shown() looks only at whether a control is hidden, not where it lies, so one placed
            // outside the window's rectangle still counts as shown.
            EXPECT_TRUE(shown(w, "cboReagent"));
            EXPECT_TRUE(reagent(w).isEnabled());
        });
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        EXPECT_TRUE(run.messages.empty());
    }
}

TEST_F(AfbTest, TheWindowHasNoTitleBarAndKeepsTheReagentListOutOfView)
{
    Run run = afb(QStringLiteral("LAB-2450"), [](frmAfb& w) {
        EXPECT_EQ(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        EXPECT_EQ(w.windowTitle(), "AFB Smear");
        // There are 1440 twips to the inch, so 5580 make 372 pixels at 96 dots per inch.
        EXPECT_EQ(w.height(), qm::forms::twipsToPixels(5580));
        const QWidget& frame = w.Control(QStringLiteral("frmReagent"));
        // The frame is kept out of sight by its position: its rectangle must not touch the
        // window's own.
        EXPECT_FALSE(w.rect().intersects(frame.geometry())) << frame.geometry().top();
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

// Three runs on one request, each building on what the one before left in the database: a first
// save, a changed re-save through Verify, and a re-save without changes.
TEST_F(AfbTest, SaveReopenResaveAndVerify)
{
    const QString request = QStringLiteral("LAB-2450");
    Run first = afb(request, [](frmAfb& w) {
        fill(w, QStringLiteral("+n (4 AFB seen)"));
        // Typed for this save only: it reaches the result header and the report, but the re-opened
        // window shows the exam's own method again.
        box(w, "TxtMethod").setText(QStringLiteral("Ziehl-Neelsen, hot"));
        box(w, "rtfComments").setText(QStringLiteral("First of three.\r\nRepeat tomorrow."));
        // Date and time have separate pickers. The date picker gets midnight and the time picker
        // the full moment, so 09:15 can only come from the latter.
        picker(w, "dtLRADate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtLRATime").setValue(Date::fromParts(2027, 1, 5, 9, 15, 0));
        picker(w, "dtFinishedDate").setValue(Date::fromParts(2027, 1, 5, 0, 0, 0));
        picker(w, "dtFinishedTime").setValue(Date::fromParts(2027, 1, 5, 10, 20, 0));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(first.failures.isEmpty()) << first.failures.join('\n').toStdString();
    // The text after << is evaluated only when the assertion fails, so messages[0] is never read
    // from an empty list.
    ASSERT_TRUE(first.messages.empty()) << first.messages[0].prompt.toStdString();
    EXPECT_EQ(first.dialogs, 1);
    EXPECT_FALSE(first.stayedOpen);
    // The columns count one ahead of the boxes: box 0 goes to Result1 and box 3 to Result4, while
    // the remarks go to Result20.
    EXPECT_EQ(saved(request, {"Result1", "Result2", "Result3", "Result4", "Result20", "AccessionNum"}),
              QStringList({"Sputum", "1", "Salivary", "+n (4 AFB seen)", "First of three.\r\nRepeat tomorrow.", "S26-2450"}));
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT lratime FROM tbLabResultHcodes WHERE RequestNum = ?"), {request})),
              Date::fromParts(2027, 1, 5, 9, 15, 0));
    // The logbook row takes its time from the same picker as the result row, so the two must
    // agree.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = ?"), {request})),
              Date::fromParts(2027, 1, 5, 9, 15, 0));
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT Method FROM tbLabResultHeader WHERE RequestNum = ?"), {request})),
              "Ziehl-Neelsen, hot");
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabResultLastEdit"), request), 0); // a first save
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), request), 0);
    EXPECT_EQ(stockCard(request), kPosted);
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QStringLiteral("LabPrint_Afb"))) << printedFiles()[0].toStdString();
    const QString printed = printedText();
    for (const char* text : {"AFB Result", "LAB-2450", "S26-2450", "Sputum", "Salivary", "+n (4 AFB seen)",
                             "Ziehl-Neelsen, hot", "Repeat tomorrow.", "12 Harbour Road, Quenmoor"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;

    // Re-opened: what was saved, the exam's method, the posted reagent locked.
    QDir(prints.path()).removeRecursively();
    // removeRecursively deletes the folder too, so it has to be made again before the next print.
    // Emptying it keeps the first report out of what printedText() reads after the second run.
    QDir().mkpath(prints.path());
    Run second = afb(request, [](frmAfb& w) {
        EXPECT_EQ(box(w, "txtAccNum").Text(), "S26-2450");
        EXPECT_EQ(result(w, 0).Text(), "Sputum");
        EXPECT_EQ(result(w, 3).Text(), "+n (4 AFB seen)");
        EXPECT_EQ(box(w, "rtfComments").Text(), "First of three.\r\nRepeat tomorrow.");
        EXPECT_EQ(box(w, "TxtMethod").Text(), "Ziehl-Neelsen");
        EXPECT_EQ(picker(w, "dtLRATime").Value(), Date::fromParts(2027, 1, 5, 9, 15, 0));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2027, 1, 5, 10, 20, 0));
        EXPECT_EQ(reagent(w).Text(), "Ziehl-Neelsen staining reagents");
        // Once a reagent has been posted the choice is locked; the stock card further down still
        // has just the two lines of the first save.
        EXPECT_FALSE(reagent(w).isEnabled());
        result(w, 3).setText(QStringLiteral("1+"));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(second.failures.isEmpty()) << second.failures.join('\n').toStdString();
    ASSERT_TRUE(second.messages.empty()) << second.messages[0].prompt.toStdString();
    EXPECT_EQ(saved(request, {"Result4"}), QStringList({"1+"}));
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), request), 1);
    // E1002 is the employee the fixture signs in. The first save left no such row, so this one
    // comes from the re-save.
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT EmployeeCode FROM tbLabResultLastEdit WHERE RequestNum = ?"), {request})),
              "E1002");
    // Outside verify mode the Verify button verifies after the save.
    EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT VerifierID FROM tbLabVerification WHERE RequestNum = ?"), {request})),
              "E1002");
    EXPECT_EQ(stockCard(request), kPosted); // posted once
    EXPECT_TRUE(printedText().contains(QLatin1String("1+")));

    Run third = afb(request, [](frmAfb&) {}, QStringLiteral("cmdSave"));
    EXPECT_TRUE(third.messages.empty());
    // Two although the request was saved three times: the first save is not an edit, and the third
    // counts even with nothing changed.
    EXPECT_EQ(qm::rt::CInt(scalar(QStringLiteral("SELECT EditCount FROM tbLabResultLastEdit WHERE RequestNum = ?"), {request})), 2);
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), request), 1); // Save verifies nothing outside verify mode
}

TEST_F(AfbTest, ASavedRequestOpensWithItsResultAndTheExamsMethod)
{
    Run run = afb(QStringLiteral("LAB-2454"), [](frmAfb& w) {
        EXPECT_EQ(box(w, "txtAccNum").Text(), "S26-2454");
        EXPECT_EQ(QStringList({result(w, 0).Text(), result(w, 1).Text(), result(w, 2).Text(), result(w, 3).Text()}),
                  QStringList({"Sputum", "2", "Mucopurulent", "1+"}));
        EXPECT_EQ(box(w, "rtfComments").Text(), "Second of three specimens.");
        EXPECT_EQ(box(w, "TxtMethod").Text(), "Ziehl-Neelsen"); // not the saved "Kinyoun cold stain"
        // The time pickers carry the saved date as well as the time, so the whole moment is
        // compared.
        EXPECT_EQ(picker(w, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 22, 7, 45, 0));
        EXPECT_EQ(picker(w, "dtLRATime").Value(), Date::fromParts(2026, 12, 22, 8, 0, 0));
        EXPECT_EQ(picker(w, "dtFinishedTime").Value(), Date::fromParts(2026, 12, 22, 11, 0, 0));
        EXPECT_EQ(picker(w, "dtReportTime").Value(), Date::fromParts(2026, 12, 22, 11, 10, 0));
        EXPECT_EQ(reagent(w).Text(), QString()); // none posted
        // A saved result does not lock the reagent by itself; without a posting it can still be
        // chosen.
        EXPECT_TRUE(reagent(w).isEnabled());
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(AfbTest, HiddenRowsTravelBackUnchangedAndANewRequestSendsThemEmpty)
{
    Run saved2455 = afb(QStringLiteral("LAB-2455"), [](frmAfb& w) {
        EXPECT_FALSE(shown(w, "txtResult_1"));
        // The hidden box is loaded like the visible ones. The save writes the hidden boxes too, so
        // leaving them unfilled on opening would blank the stored values.
        EXPECT_EQ(result(w, 1).Text(), "1");
        result(w, 3).setText(QStringLiteral("1"));
    }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(saved2455.messages.empty());
    // Only Result4 was edited; Result2 and Result3 belong to the hidden rows and come back as they
    // were.
    EXPECT_EQ(saved(QStringLiteral("LAB-2455"), {"Result2", "Result3", "Result4"}), QStringList({"1", "Blood-tinged", "1"}));
    EXPECT_EQ(count(QStringLiteral("tbLabResultLastEdit"), QStringLiteral("LAB-2455")), 1);

    // Here the hidden boxes have nothing to load, so Result2 and Result3 read back empty while the
    // specimen name is stored as usual.
    Run new2453 = afb(QStringLiteral("LAB-2453"), [](frmAfb& w) {
        box(w, "txtAccNum").setText(QStringLiteral("S26-2453"));
        result(w, 3).setText(QStringLiteral("0"));
    }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(new2453.messages.empty());
    EXPECT_EQ(saved(QStringLiteral("LAB-2453"), {"Result1", "Result2", "Result3", "Result4"}),
              QStringList({"Pleural fluid", "", "", "0"}));
}

struct VerifyCase {
    const char* request;
    bool verifyMode;
    const char* button;
    int verifications; // rows after the save
};

TEST_F(AfbTest, TheVerificationComesBeforeTheSaveInVerifyModeAndAfterItFromTheVerifyButton)
{
    // A verification needs the request's logbook row, so the outcome depends on whether it runs
    // before or after the save that writes this row. In verify mode it runs before, and a first
    // save therefore ends without one: LAB-2450 and LAB-2451 give 0 whichever button is used.
    const VerifyCase cases[] = {
        {"LAB-2454", true, "cmdSave", 1},   // before: the request had its logbook row
        {"LAB-2450", true, "cmdSave", 0},   // before: no logbook row yet, and none after
        {"LAB-2451", true, "cmdVerify", 0}, // the one before ran, so none after
        {"LAB-2452", false, "cmdPrint", 1}, // after: the logbook row exists by then
        {"LAB-2453", false, "cmdSave", 0},
    };
    for (const VerifyCase& c : cases) {
        SCOPED_TRACE(c.request);
        // Set for each case, because the entry object is shared and would keep the mode of the
        // case before.
        entry->setProperty("VerifyMode", c.verifyMode);
        Run run = afb(QString::fromLatin1(c.request), [](frmAfb& w) { box(w, "txtAccNum").setText(QStringLiteral("S26")); },
                      QLatin1String(c.button));
        EXPECT_TRUE(run.messages.empty());
        // The signatories dialog comes once per save, whichever of the three buttons started it.
        EXPECT_EQ(run.dialogs, 1);
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QLatin1String(c.request)), c.verifications);
    }
}

TEST_F(AfbTest, TheReportFollowsAlsoWhenTheDialogIsCancelled)
{
    // Scripted by hand, because afb() has no argument for a cancelled dialog. The handlers have to
    // be in place before Show_ResultEntry, which runs the windows.
    ScriptedUser user;
    user.onModal(QStringLiteral("frmAfb"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdSave")); });
    signAndPrint(user, 0, true);
    entry->Show_ResultEntry(QStringLiteral("LAB-2454"), 0);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_TRUE(user.messages().empty());
    // No handler is left waiting, so every window the script expected did open.
    EXPECT_EQ(user.pendingModals(), 0);
    EXPECT_EQ(previewTitle, "AFB Result");
    EXPECT_EQ(printedFiles().size(), 1);
}

TEST_F(AfbTest, AFailingStatementLeavesNothingAndKeepsTheWindowOpen)
{
    struct Fault {
        const char* what;
        const char* request;
    };
    // The faults strike different statements of the save. The edit record is written only on a
    // re-save, so that fault needs LAB-2454, which already has a result.
    for (const Fault& f : {Fault{"logbook", "LAB-2450"}, Fault{"widal/LAB-2450", "LAB-2450"}, Fault{"lastedit", "LAB-2454"}}) {
        SCOPED_TRACE(f.what);
        exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(f.what)});
        bool kept = false;
        // The click is made inside the work function, without naming a button, so that the window
        // can be examined after the failed save. `kept` starts false, so it also fails if this
        // function never runs.
        Run run = afb(QString::fromLatin1(f.request), [&kept](frmAfb& w) {
            fill(w, QStringLiteral("3+"));
            ScriptedUser::click(w, QStringLiteral("cmdSave"));
            kept = w.IsLoaded() && result(w, 3).Text() == QLatin1String("3+");
        });
        EXPECT_TRUE(kept);
        // Stops the test here if there is no message, because the next lines read the first one.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: [")));
        EXPECT_EQ(run.messages[0].title, "Save_Entries of Result Entry Class");
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_TRUE(printedFiles().isEmpty());
        // fill() chose a reagent, so a posting was due; it must be missing along with the rest of
        // the save.
        EXPECT_TRUE(stockCard(QString::fromLatin1(f.request)).isEmpty());
        EXPECT_EQ(count(QStringLiteral("tbLabResultLastEdit"), QString::fromLatin1(f.request)), 0);
    }
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2450")), 0);
    EXPECT_EQ(count(QStringLiteral("tbLabResultHcodes"), QStringLiteral("LAB-2450")), 0);
    // The window held "3+" when the save failed, but the stored result is still the old one.
    EXPECT_EQ(saved(QStringLiteral("LAB-2454"), {"Result4"}), QStringList({"1+"}));

    // The next save is again a first one.
    exec(QStringLiteral("UPDATE tbTestFault SET What = ''"));
    // Had a failed attempt left a logbook or result row behind, this save could count as an edit.
    // One logbook row, no edit record and a single posting show that it starts afresh.
    Run run = afb(QStringLiteral("LAB-2450"), [](frmAfb& w) { fill(w, QStringLiteral("3+")); }, QStringLiteral("cmdSave"));
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2450")), 1);
    EXPECT_EQ(count(QStringLiteral("tbLabResultLastEdit"), QStringLiteral("LAB-2450")), 0);
    EXPECT_EQ(stockCard(QStringLiteral("LAB-2450")), kPosted);
}

TEST_F(AfbTest, AnEmptySampleNumberIsRefusedOnEnterAndTypedTextIsStoredAsTyped)
{
    // Leading blanks, an apostrophe, a piece of SQL and an accented letter: each would show if the
    // text were trimmed, re-encoded or pasted into a statement.
    const QString odd = QStringLiteral("  x'); DROP TABLE tbLabRequest; -- \u00e9");
    Run run = afb(QStringLiteral("LAB-2450"), [&odd](frmAfb& w) {
        auto& acc = box(w, "txtAccNum");
        // Blanks alone count as an empty sample number.
        acc.setText(QStringLiteral("   "));
        acc.setFocus();
        // Lets the focus change take effect first, since the key press goes to whichever control
        // has the focus.
        ScriptedUser::settle();
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_TRUE(hasFocus(w, "txtAccNum"));
        // A filled one goes on to the submitted date, and the Tab after it to the time.
        ScriptedUser::type(w, QStringLiteral("txtAccNum"), QStringLiteral("S26-2450"));
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_TRUE(hasFocus(w, "dtSubmittedTime"));
        // An apostrophe typed into any box becomes a back-quote.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtResult"), QStringLiteral("it's"), 2));
        EXPECT_EQ(result(w, 2).Text(), "it`s");
        // setText does not pass through the keyboard handling, so this apostrophe stays as it is,
        // unlike the one typed above, which became a back-quote.
        result(w, 3).setText(odd);
    }, QStringLiteral("cmdSave"));
    // The one message comes from Enter on the blank box; neither the filled box nor the save adds
    // another.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].prompt, "You have to fill-in the SAMPLE NUMBER first.");
    EXPECT_EQ(run.messages[0].title, "Incomplete Data");
    EXPECT_EQ(saved(QStringLiteral("LAB-2450"), {"Result3", "Result4"}), QStringList({"it`s", odd}));
    // The request row is still there, so the SQL inside the result was stored as text and not run.
    EXPECT_EQ(count(QStringLiteral("tbLabRequest"), QStringLiteral("LAB-2450")), 1);
}

TEST_F(AfbTest, EnterMovesOnInTheTabOrderPastTheHiddenRows)
{
    struct EnterCase {
        const char* request;
        int from;
    };
    // LAB-2450 shows the extra rows, so the step to the remarks starts from box 2. LAB-2453 hides
    // boxes 1 and 2, so Enter in box 0 must jump over both to the same place.
    for (const EnterCase& c : {EnterCase{"LAB-2450", 2}, EnterCase{"LAB-2453", 0}}) {
        SCOPED_TRACE(c.request);
        Run run = afb(QString::fromLatin1(c.request), [&c](frmAfb& w) {
            box(w, "txtAccNum").setText(QStringLiteral("S26"));
            result(w, c.from).setFocus();
            ScriptedUser::settle();
            ScriptedUser::pressKey(w, Qt::Key_Return);
            ScriptedUser::settle();
            EXPECT_TRUE(hasFocus(w, "rtfComments")); // the AFB RESULT box comes after the buttons
            // In the remarks Enter starts a new line.
            ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("rtfComments"), QStringLiteral("a")));
            ScriptedUser::pressKey(w, Qt::Key_Return);
            ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("rtfComments"), QStringLiteral("b")));
            EXPECT_TRUE(hasFocus(w, "rtfComments"));
            // One line break between "a" and "b"; counting only the line feed gives 1 for either
            // style of line ending.
            EXPECT_EQ(box(w, "rtfComments").Text().count(QLatin1Char('\n')), 1);
        });
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

TEST_F(AfbTest, Pictures)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    // QImage::save does not create folders, so a missing one would make every picture fail.
    QDir().mkpath(out);
    // LAB-2455 is a request with hidden rows, so the pictures are not all of the same kind of
    // request. They are meant to be looked at: the test itself only checks that each could be
    // drawn and written.
    for (const char* request : {"LAB-2454", "LAB-2455"}) {
        Run run = afb(QString::fromLatin1(request), [&out, request](frmAfb& w) {
            ScriptedUser::settle();
            const QImage image = w.Picture();
            // A failed ASSERT leaves only this function, so the picture is not saved but the run
            // still finishes and the next request gets its turn.
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(out + QStringLiteral("/frmAfb-") + QLatin1String(request) + QStringLiteral(".png")));
        });
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

} // namespace

namespace {

TEST_F(AfbTest, AClerkCanOnlySaveAndExit)
{
    // Set on the entry object before the window opens, like the fixture's other rights.
    entry->setProperty("Clerk", true);
    Run run = afb(QStringLiteral("LAB-2454"), [](frmAfb& w) {
        EXPECT_FALSE(w.Control(QStringLiteral("fraMedTech")).isEnabled());
        // The fixture sets CanVerify, so it is the clerk flag that takes Verify away here. In
        // Check_Rights that flag denies only the frame, so the two rules must not be mixed up.
        EXPECT_FALSE(w.Control(QStringLiteral("cmdVerify")).isEnabled());
        EXPECT_TRUE(w.Control(QStringLiteral("cmdSave")).isEnabled());
        EXPECT_TRUE(w.Control(QStringLiteral("cmdExam")).isEnabled());
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

} // namespace
