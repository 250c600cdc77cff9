// The computation dialog on the demo analyser results: both computations against hand-worked
// values, fetched and typed; the repeat mark; the layout for urine protein; the messages for
// empty, non-numeric and zero inputs; and a close without Compute, which computes nothing.
#include "NumericDialogsFixture.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Frame.h"
#include "platform/runtime/Runtime.h"

using namespace numericdialogs::test;
using qm::forms::CheckBox;
using qm::forms::Label;
using qm::forms::OptionButton;

namespace {

// Each test prepares the shared dialog through open, which registers a scripted action, blocks in
// ShowModal while that action plays the user, and returns the dialog for the checks on what it
// keeps. Inside the action a test checks what the user sees (captions, focus, boxes, messages);
// after it, Computed, dblResult and the cell text. The messages are read through newMessages,
// which hands over only those since its last call, so the order of these calls is part of each
// test.
class ComputeTest : public NumericDialogTest {
protected:
    // Opens the dialog as the numeric-results window does for a grid row, and runs `action` in it.
    frmCompute& open(int examID, const QString& sample, std::function<void(Form&)> action)
    {
        // The same object comes back for each call within a test, so the reference returned by one
        // opening still names the dialog of the next.
        frmCompute& dlg = SharedCompute();
        // The exam ID picks the layout and the formula: 1 takes a urine and a serum result, 255 a
        // urine result only.
        dlg.setintExamID(examID);
        dlg.Control<Label>(QStringLiteral("lblExam")).setCaption(QStringLiteral("  Creatinine Clearance"));
        dlg.Control<Label>(QStringLiteral("lblSpecimenID")).setCaption(sample);
        // The suffix tells the two samples of a specimen apart: S26-0109 gives S26-0109U for urine
        // and S26-0109S for serum, the keys that Enter looks up.
        dlg.Control<qm::forms::TextBox>(QStringLiteral("txtResult1")).setText(sample + QStringLiteral("U"));
        if (examID == 1)
            dlg.Control<qm::forms::TextBox>(QStringLiteral("txtResult2")).setText(sample + QStringLiteral("S"));
        // The action has to be registered first, because ShowModal does not return while the
        // dialog is open.
        expect(QStringLiteral("frmCompute"), std::move(action));
        dlg.ShowModal();
        return dlg;
    }
    // What the window writes into the row's SI result cell.
    static QString cell(const frmCompute& dlg)
    {
        // Two decimals, with a star in front when the result came from a repeated exam: 1.67
        // becomes "*1.67".
        QString s = qm::rt::Format(qm::rt::Variant(dlg.dblResult()), QStringLiteral("0.00"));
        return dlg.intRepeated() == 1 ? QStringLiteral("*") + s : s;
    }
    // The check box comes first, since the frame around the options is disabled until it is
    // ticked. The click toggles the box, so a second call in the same opening would untick it.
    static void manual(Form& f, const char* check, const char* option)
    {
        EXPECT_TRUE(clickIn(f, check));
        EXPECT_TRUE(clickIn(f, option));
    }
};

// S26-0109U has two stored runs and S26-0109S has one, so the count message and the repeat mark
// come from the urine fetch alone.
TEST_F(ComputeTest, CreatinineClearanceFromTheAnalyserWithRepeatedResults)
{
    frmCompute& dlg = open(1, QStringLiteral("S26-0109"), [&](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Vitros Computation"));
        EXPECT_EQ(f.Control<Label>(QStringLiteral("Label2")).Caption(), QStringLiteral("Specimen ID : Urine Creatinine"));
        EXPECT_FALSE(f.Control<CheckBox>(QStringLiteral("chkRepeat")).isVisible());
        typeAndEnter(f, "txtResult1");
        // With more than one run the user is told the count, and the fetch still goes through.
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("The particular exam has 2 results")});
        EXPECT_EQ(box(f, "txtResult1").Text(), QStringLiteral("8840.00")); // the latest run
        auto& repeat = f.Control<CheckBox>(QStringLiteral("chkRepeat"));
        EXPECT_TRUE(repeat.isVisible());
        EXPECT_EQ(repeat.Value(), qm::forms::vbChecked);
        // A successful fetch moves the focus to the next box, as does a valid typed value.
        EXPECT_EQ(focused(f), QStringLiteral("txtResult2"));
        typeAndEnter(f, "txtResult2");
        // A single run is fetched silently.
        EXPECT_TRUE(newMessages().isEmpty());
        EXPECT_EQ(box(f, "txtResult2").Text(), QStringLiteral("88.40"));
        EXPECT_EQ(focused(f), QStringLiteral("txtVolume"));
        // Unchecking "Repeated Exam" keeps the mark.
        EXPECT_TRUE(clickIn(f, "chkRepeat"));
        typeAndEnter(f, "txtVolume", QStringLiteral("1440"));
        EXPECT_TRUE(clickIn(f, "btnCompute"));
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Computed!")});
    });
    EXPECT_TRUE(dlg.Computed());
    // Volume over 1440 is 1, urine over serum is 8840 / 88.4 = 100, and 100 * 0.0167 gives 1.67.
    EXPECT_DOUBLE_EQ(dlg.dblResult(), ((1440.0 / 1440) * (8840.0 / 88.4)) * 0.0167);
    // The star is still there although the box was unticked before Compute.
    EXPECT_EQ(cell(dlg), QStringLiteral("*1.67"));

    // The next opening starts without the mark and without a result.
    open(1, QStringLiteral("S26-0109"), [&](Form& f) {
        EXPECT_FALSE(f.Control<CheckBox>(QStringLiteral("chkRepeat")).isVisible());
        // Reading through the reference from the first opening works because both openings use the
        // one shared dialog.
        EXPECT_EQ(dlg.intRepeated(), 0);
        EXPECT_EQ(dlg.dblResult(), 0.0);
        f.close();
    });
    EXPECT_FALSE(dlg.Computed());
}

// The same numbers as in the fetched case, but typed, so the result is equal and carries no star.
TEST_F(ComputeTest, CreatinineClearanceTyped)
{
    frmCompute& dlg = open(1, QStringLiteral("S26-0200"), [&](Form& f) {
        manual(f, "ChkManual", "OptManual1");
        // In manual mode the caption drops its "Specimen ID : " prefix, as the box now holds a
        // value.
        EXPECT_EQ(f.Control<Label>(QStringLiteral("Label2")).Caption(), QStringLiteral("Urine Creatinine"));
        // typeAndEnter adds to what the box holds. Without this the prefilled ID would stay and
        // the text would be "S26-0200U8840".
        box(f, "txtResult1").setText(QString());
        typeAndEnter(f, "txtResult1", QStringLiteral("8840"));
        manual(f, "chkManual2", "OptManual2");
        EXPECT_EQ(f.Control<Label>(QStringLiteral("Label3")).Caption(), QStringLiteral("Serum Creatinine"));
        box(f, "txtResult2").setText(QString());
        typeAndEnter(f, "txtResult2", QStringLiteral("88.4"));
        typeAndEnter(f, "txtVolume", QStringLiteral("1440"));
        EXPECT_TRUE(clickIn(f, "btnCompute"));
    });
    // Read once after the close, this covers the whole run: neither typed result nor the volume
    // raised a message of its own.
    EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Computed!")});
    EXPECT_EQ(cell(dlg), QStringLiteral("1.67"));
}

// Exam 255 works with urine and volume alone, so the serum controls must be neither seen nor
// reachable.
TEST_F(ComputeTest, UrineProteinHidesTheSerumPart)
{
    frmCompute& dlg = open(255, QStringLiteral("S26-0110"), [&](Form& f) {
        EXPECT_EQ(f.Control<Label>(QStringLiteral("Label2")).Caption(), QStringLiteral("Urine Protein"));
        for (const char* hidden : {"Label3", "txtResult2", "FrManual2", "chkManual2"})
            EXPECT_FALSE(f.Control(QString::fromLatin1(hidden)).isVisible()) << hidden;
        // The tab order is compared by name: the result box leads to the volume box, and the
        // hidden serum box takes no part.
        QStringList order;
        for (QWidget* w : f.TabOrder())
            order << w->objectName();
        EXPECT_LT(order.indexOf(QStringLiteral("txtResult1")), order.indexOf(QStringLiteral("txtVolume")));
        EXPECT_FALSE(order.contains(QStringLiteral("txtResult2")));
        typeAndEnter(f, "txtResult1"); // one run only: no count message
        EXPECT_TRUE(newMessages().isEmpty());
        EXPECT_EQ(box(f, "txtResult1").Text(), QStringLiteral("0.15"));
        // Enter skips the hidden serum box and goes straight to the volume.
        EXPECT_EQ(focused(f), QStringLiteral("txtVolume"));
        typeAndEnter(f, "txtVolume", QStringLiteral("1200"));
        EXPECT_TRUE(clickIn(f, "btnCompute"));
    });
    // No division and no factor here: 1200 * 0.15 = 180.
    EXPECT_DOUBLE_EQ(dlg.dblResult(), 1200 * 0.15);
    EXPECT_EQ(cell(dlg), QStringLiteral("180.00"));
}

TEST_F(ComputeTest, ManualBoxesSwitchLabelsAndOptions)
{
    // Both captions belong to Label2, with the manual box ticked and unticked.
    struct Case {
        int examID;
        const char* checked;
        const char* unchecked;
    };
    const Case cases[] = {
        {255, "Urine Protein", "Specimen ID : Urine Protein"},
        {1, "Urine Creatinine", "Specimen ID : Urine Creatinine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.examID);
        open(c.examID, QStringLiteral("S26-0110"), [&](Form& f) {
            auto& frame = f.Control<qm::forms::Frame>(QStringLiteral("FrManual1"));
            auto& prev = f.Control<OptionButton>(QStringLiteral("OptPrev1"));
            auto& typed = f.Control<OptionButton>(QStringLiteral("OptManual1"));
            EXPECT_FALSE(frame.isEnabled());
            EXPECT_TRUE(clickIn(f, "ChkManual"));
            EXPECT_TRUE(frame.isEnabled());
            // Ticking the box preselects "Previous Result", so an ID is still what the result box
            // expects until the other option is clicked.
            EXPECT_TRUE(prev.Value());
            EXPECT_EQ(f.Control<Label>(QStringLiteral("Label2")).Caption(), QString::fromLatin1(c.checked));
            // The second click unticks the box, which must clear both options and bring the
            // prefixed caption back.
            EXPECT_TRUE(clickIn(f, "ChkManual"));
            EXPECT_FALSE(frame.isEnabled());
            EXPECT_FALSE(prev.Value());
            EXPECT_FALSE(typed.Value());
            EXPECT_EQ(f.Control<Label>(QStringLiteral("Label2")).Caption(), QString::fromLatin1(c.unchecked));
            // Each pass ends with a close, because the next one opens the same dialog again.
            f.close();
        });
    }
}

// One opening walks through the ways a result box treats Enter. The steps build on each other:
// each finds the mode, text and focus that the step before left.
TEST_F(ComputeTest, EnterInAResultBox)
{
    open(1, QStringLiteral("S26-0300"), [&](Form& f) {
        // Fetch for a specimen the analyser does not know: the box keeps the ID.
        typeAndEnter(f, "txtResult1");
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("No result from machine!")});
        EXPECT_EQ(box(f, "txtResult1").Text(), QStringLiteral("S26-0300U"));

        // An empty box is refused before any lookup, with a message different from that for an
        // unknown ID, and keeps the focus.
        box(f, "txtResult1").setText(QString());
        typeAndEnter(f, "txtResult1");
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Input a value!")});
        EXPECT_EQ(focused(f), QStringLiteral("txtResult1"));

        // "Manual Result": a number is accepted and Enter moves on; anything else is refused.
        manual(f, "ChkManual", "OptManual1");
        // The box is still empty from the step before, so exactly "7,5x" is judged. The refused
        // text stays for the user to correct.
        typeAndEnter(f, "txtResult1", QStringLiteral("7,5x"));
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Invalid Value!")});
        EXPECT_EQ(box(f, "txtResult1").Text(), QStringLiteral("7,5x"));
        EXPECT_EQ(focused(f), QStringLiteral("txtResult1"));
        box(f, "txtResult1").setText(QString());
        typeAndEnter(f, "txtResult1", QStringLiteral("7.5"));
        EXPECT_TRUE(newMessages().isEmpty());
        EXPECT_EQ(focused(f), QStringLiteral("txtResult2"));

        // "Previous Result": an earlier specimen's ID is fetched.
        EXPECT_TRUE(clickIn(f, "OptPrev1"));
        box(f, "txtResult1").setText(QString());
        // A serum ID is accepted in the urine box, since the lookup goes by the text alone. It has
        // one run, so no count message appears.
        typeAndEnter(f, "txtResult1", QStringLiteral("S26-0109S"));
        EXPECT_TRUE(newMessages().isEmpty());
        EXPECT_EQ(box(f, "txtResult1").Text(), QStringLiteral("88.40"));
        f.close();
    });
}

// The volume is checked on two paths: Enter insists on a value, while leaving the box lets an
// empty one pass and rejects only text that is not a number.
TEST_F(ComputeTest, VolumeBox)
{
    open(255, QStringLiteral("S26-0110"), [&](Form& f) {
        typeAndEnter(f, "txtVolume");
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Input a value!")});
        EXPECT_EQ(focused(f), QStringLiteral("txtVolume"));

        // Typed without Enter, so that the click into another box is what triggers the check and
        // the rewriting to two decimals.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtVolume"), QStringLiteral("1500")));
        EXPECT_TRUE(clickIn(f, "txtResult1"));
        EXPECT_EQ(box(f, "txtVolume").Text(), QStringLiteral("1500.00"));

        box(f, "txtVolume").setText(QString());
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtVolume"), QStringLiteral("abc")));
        // The click reports failure because the volume box does not give up the focus.
        EXPECT_FALSE(clickIn(f, "txtResult1"));
        EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Invalid value!")});
        EXPECT_EQ(lastIcon(), qm::forms::vbExclamation);
        EXPECT_EQ(focused(f), QStringLiteral("txtVolume"));

        // Blanks only pass as empty.
        box(f, "txtVolume").setText(QStringLiteral("   "));
        EXPECT_TRUE(clickIn(f, "txtResult1"));
        EXPECT_TRUE(newMessages().isEmpty());
        f.close();
    });
}

// Compute checks the boxes itself, names the first bad one by moving the focus there, and stays
// open with no result.
TEST_F(ComputeTest, ComputeRefusesWhatCannotBeComputed)
{
    struct Case {
        int examID;
        const char *urine, *serum, *volume;
        const char* message;
        const char* focus;
    };
    // Serum is the divisor, so zero is refused in either spelling. An ID that was never fetched is
    // no number. Result boxes answer "Invalid Value!" and the volume box "Invalid value!", and the
    // case of the v matters to the comparison. For exam 255 the empty serum is ignored.
    const Case cases[] = {
        {1, "8840", "0", "1440", "Invalid Value!", "txtResult2"},
        {1, "8840", "0.00", "1440", "Invalid Value!", "txtResult2"},
        {1, "8840", "S26-0109S", "1440", "Invalid Value!", "txtResult2"},
        {1, "8840", "", "1440", "Invalid Value!", "txtResult2"},
        {1, "S26-0109U", "88.4", "1440", "Invalid Value!", "txtResult1"},
        {1, "8840", "88.4", "", "Invalid value!", "txtVolume"},
        {255, "", "", "1200", "Invalid Value!", "txtResult1"},
        {255, "0.15", "", "x", "Invalid value!", "txtVolume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.examID << " " << c.urine << " / " << c.serum << " / " << c.volume);
        frmCompute& dlg = open(c.examID, QStringLiteral("S26-0109"), [&](Form& f) {
            // setText bypasses Enter and its checks, which leaves Compute as the one to catch the
            // value.
            box(f, "txtResult1").setText(QString::fromLatin1(c.urine));
            box(f, "txtResult2").setText(QString::fromLatin1(c.serum));
            box(f, "txtVolume").setText(QString::fromLatin1(c.volume));
            EXPECT_TRUE(clickIn(f, "btnCompute"));
            EXPECT_EQ(newMessages(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(focused(f), QString::fromLatin1(c.focus));
            f.close();
        });
        EXPECT_FALSE(dlg.Computed());
        EXPECT_EQ(dlg.dblResult(), 0.0);
    }
}

// Zero in the numerator is a valid outcome: 1 * (0 / 88.4) * 0.0167 = 0. A refused computation
// also leaves dblResult at 0, so Computed is what tells the two apart.
TEST_F(ComputeTest, ZeroUrineOrVolumeComputesZero)
{
    frmCompute& dlg = open(1, QStringLiteral("S26-0109"), [&](Form& f) {
        box(f, "txtResult1").setText(QStringLiteral("0"));
        box(f, "txtResult2").setText(QStringLiteral("88.4"));
        box(f, "txtVolume").setText(QStringLiteral("1440"));
        EXPECT_TRUE(clickIn(f, "btnCompute"));
    });
    EXPECT_TRUE(dlg.Computed());
    EXPECT_EQ(cell(dlg), QStringLiteral("0.00"));
}

} // namespace
