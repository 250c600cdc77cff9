// The cytology window: the result lines kept as tick, "|" and text (a text holding "|" reads back
// as typed), the pathology sign-off without the medical technologist's and verifier's rows, the
// page keys on the last page, its report and a failing statement.
#include "PathologyFixture.h"

#include "forms/pathology/frmCytology.h"

using namespace pathology::test;

namespace {

// Tests the two line functions alone, without a window or database. Anything before the first bar
// that is not a tick counts as 0, and everything after it is text.
TEST(CytologyLine, SplitAtTheFirstBarOnly)
{
    // "1|a|b||c" gives 1 and "a|b||c", with the later bars kept. A line without a bar is text as a
    // whole, with tick 0, so "no bar" is not lost.
    const struct {
        const char* stored;
        int value;
        const char* text;
    } cases[] = {{"1|Pleural fluid", 1, "Pleural fluid"}, {"0|", 0, ""},          {"|left lobe", 0, "left lobe"},
                 {"x|site", 0, "site"},                    {"1|a|b||c", 1, "a|b||c"}, {"no bar", 0, "no bar"},
                 {"", 0, ""}};
    for (const auto& c : cases) {
        const auto [value, text] = frmCytology::Unpack_ResultLine(QString::fromUtf8(c.stored));
        EXPECT_EQ(value, c.value) << c.stored;
        EXPECT_EQ(text.toStdString(), c.text) << c.stored;
    }
    // Packing puts one bar before the typed text, so a text made of bars alone also survives: "|"
    // is stored as "1||" and read back as "|".
    for (const QString& typed : {QStringLiteral(""), QStringLiteral("a|b"), QStringLiteral("|"), QString(3000, QLatin1Char('|'))})
        EXPECT_EQ(frmCytology::Unpack_ResultLine(frmCytology::Pack_ResultLine(1, typed)), std::make_pair(1, typed));
}

// Needs nothing beyond the pathology fixture; the separate name groups the window tests apart from
// the line tests above.
class CytologyTest : public PathologyTest {};

// Saves one line with a tick and no text, one with text and no tick and one left alone, then opens
// the request again to see the same three.
TEST_F(CytologyTest, ResultLinesSaveAndReadBackAsTyped)
{
    Run run = road(QStringLiteral("LAB-2303"), QStringLiteral("frmCytology"), [](Form& w) {
        EXPECT_TRUE(w.Control(QStringLiteral("Frame8_1")).isVisibleTo(&w));
        EXPECT_TRUE(w.Control(QStringLiteral("fraResultDate")).isVisibleTo(&w));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(check(w, "chkResult", i), 0);
            EXPECT_TRUE(text(w, "txtResult", i).isEmpty());
        }
        setText(w, "txtHistopathNum", QStringLiteral("CY26-0050"));
        tick(w, "chkResult", 1, 0);
        // The typed bars are the point of this text: stored as "0|Ascitic fluid | 200 mL |
        // turbid", it can be read back only by splitting at the first one.
        setText(w, "txtResult", QStringLiteral("Ascitic fluid | 200 mL | turbid"), 1);
        setText(w, "rtfGross", QStringLiteral("Many neutrophils."));
        setText(w, "rtfDiagnosis", QStringLiteral("Negative for malignancy"));
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    // Checked together with the two flags below, which would also be false if the dialog had not
    // appeared at all.
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_FALSE(run.medTechRow);
    EXPECT_FALSE(run.verifierRow);
    // The fields are joined with "#" because the result lines contain bars themselves. The line
    // that was not touched is stored as "0|", not as an empty text.
    EXPECT_EQ(row(QStringLiteral("SELECT CytologyNum || '#' || Result1 || '#' || Result2 || '#' || Result3 || '#' || "
                                 "GrossDescription FROM tbLabResultPathology WHERE RequestNum = ?"),
                  QStringLiteral("LAB-2303"))
                  .toStdString(),
              "CY26-0050#1|#0|Ascitic fluid | 200 mL | turbid#0|#Many neutrophils.");
    EXPECT_EQ(row(QStringLiteral("SELECT WindowValue1 FROM tbLabLogbook WHERE RequestNum = ?"), QStringLiteral("LAB-2303")), "D002");
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), QStringLiteral("LAB-2303")), 1);
    const QString printed = printedText();
    EXPECT_TRUE(printed.contains(QLatin1String("CY26-0050"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QLatin1String("Negative for malignancy")));

    // No button is named, so this second visit only reads. An empty text next to a tick of 1 shows
    // that the two halves are kept apart.
    Run again = road(QStringLiteral("LAB-2303"), QStringLiteral("frmCytology"), [](Form& w) {
        EXPECT_EQ(check(w, "chkResult", 0), 1);
        EXPECT_EQ(text(w, "txtResult", 0), "");
        EXPECT_EQ(check(w, "chkResult", 1), 0);
        EXPECT_EQ(text(w, "txtResult", 1).toStdString(), "Ascitic fluid | 200 mL | turbid");
        EXPECT_EQ(text(w, "rtfGross"), "Many neutrophils.");
    });
    EXPECT_TRUE(again.failures.isEmpty());
}

// The window has two pages, numbered 0 and 1. F8 in the history box turns to page 1, while Tab and
// F8 in the findings box, already on the last page, must leave it there.
TEST_F(CytologyTest, ASavedReportLoadsAndTheFindingsBoxNeverAsksForAThirdPage)
{
    Run run = road(QStringLiteral("LAB-2304"), QStringLiteral("frmCytology"), [](Form& w) {
        EXPECT_EQ(text(w, "txtHistopathNum"), "CY26-0042");
        EXPECT_EQ(check(w, "chkResult", 0), 1);
        EXPECT_EQ(text(w, "txtResult", 0).toStdString(), "Pleural fluid, straw-coloured");
        EXPECT_EQ(check(w, "chkConforme"), 0);
        EXPECT_FALSE(w.Control(QStringLiteral("txtPathologist")).isVisibleTo(&w));
        focus(w, "rtfHistory");
        ScriptedUser::pressKey(w, Qt::Key_F8);
        EXPECT_EQ(page(w, "TabMain"), 1);
        for (int key : {int(Qt::Key_Tab), int(Qt::Key_F8)}) {
            // The focus is set again for each key, because the key before it may have moved it to
            // another control.
            focus(w, "rtfGross");
            ScriptedUser::pressKey(w, key);
            ScriptedUser::settle();
            EXPECT_EQ(page(w, "TabMain"), 1) << key;
        }
        // Kept to the end, since it walks through the pages and returns to the first.
        pictures(w, "TabMain", QStringLiteral("frmCytology"));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

// Makes the insert of the report row fail during a save and checks that nothing of that save is
// left behind.
TEST_F(CytologyTest, AFailingStatementWritesNothing)
{
    fault("pathology");
    Run run = road(QStringLiteral("LAB-2303"), QStringLiteral("frmCytology"),
                   [](Form& w) { setText(w, "txtHistopathNum", QStringLiteral("CY26-0051")); }, QStringLiteral("cmdSave"));
    // Exactly one message is expected, and it must carry the text of the database error, so the
    // user learns why the save failed.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].prompt.contains(QLatin1String("the report was refused")));
    EXPECT_TRUE(run.stayedOpen);
    // The request had no logbook row before, so a count of 0 shows that the failed save left none,
    // whichever of the two statements runs first.
    EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-2303")), 0);
    EXPECT_TRUE(printedFiles().isEmpty());
}

// Compares the button in three windows, each with its own request. The tool tip is part of the
// check: cytology has none, the other two share one.
TEST_F(CytologyTest, TheSaveButtonsCaptionAndToolTip)
{
    const struct {
        const char* request;
        const char* window;
        const char* caption;
        const char* tip;
    } cases[] = {
        {"LAB-2304", "frmCytology", "&Save and Print", ""},
        {"LAB-2305", "frmPapsmear", "&Save", "For Clerk"},
        {"LAB-2308", "frmWithInterpretation", "&Save", "For Clerk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Only the Pap smear window has a chooser before it, so only that case queues an answer
        // for one; the others pass an empty function, which road skips.
        const bool chooser = QLatin1String(c.window) == QLatin1String("frmPapsmear");
        Run run = road(QLatin1String(c.request), QLatin1String(c.window), [&c](Form& w) {
            const auto& save = w.Control<QAbstractButton>(QStringLiteral("cmdSave"));
            EXPECT_EQ(save.text(), QLatin1String(c.caption));
            EXPECT_EQ(save.toolTip(), QLatin1String(c.tip));
        }, QString(), 0, false, chooser ? choose(0) : std::function<void(ScriptedUser&)>{});
        // An EXPECT and not an ASSERT, so a window that fails does not keep the remaining ones
        // from being checked.
        EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

} // namespace
