// The bacteriology report window opened by its name: start-up, ticking, the antibiotic and culture
// pickers, the organism families, a report typed, saved, re-saved and opened again, a save with
// no antibiotic list, the three reports, a refused save, odd saved values and a picture.
#include "BacteriologyFixture.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"

#include <QFile>
#include <QRegularExpression>

using namespace bacteriology::test;
using qm::forms::vbCritical;
using qm::forms::vbNo;
using qm::forms::vbYes;

namespace {

// Drives the report window as a user would and then checks what it left behind. Each test hands
// road() a request and a lambda that works in the open window; road() presses the closing button
// and returns a Run, after which the tests look at the saved rows, the logbook, the verifications
// and the printed PDF text. An ASSERT inside the lambda leaves only the lambda, so the button is
// still pressed and run.failures is checked afterwards. Tests that save and open again rely on the
// database lasting through both calls of road().
const QString kNew = QStringLiteral("LAB-2511");
const QString kNoLists = QStringLiteral("LAB-2512");
// Carries saved rows, one of them keyed 1A01, which the test of odd values rewrites before each
// opening.
const QString kPreliminary = QStringLiteral("LAB-2502");
const QString kGrowth = QStringLiteral("LAB-2503");
const QString kNoGrowth = QStringLiteral("LAB-2510");

// The left list of group A for the first family. It is compared both when a new request opens and
// when a saved one is read back, so the two ways of filling grid 1 must agree.
const QStringList kEntericsA1{"Ampicillin", "Gentamicin", "Cefuroxime"};

// Turns each run of white space, line breaks included, into one space and trims the ends, so a
// phrase that wraps in the printed page still matches. The case is kept, so expected texts must be
// written as they print.
QString lowerText(const QString& s) { return s.simplified(); }

TEST_F(BacteriologyTest, ANewRequestOpensOnTheEntericsListsLaidOutWithThePickersHidden)
{
    const Run run = road(kNew, [&](frmMicrobiology& w) {
        EXPECT_TRUE(option(w, 0).Value());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(option(w, i).isEnabled()) << i;
        // The headings are repeated on each of the four group tabs, as one label per side and tab,
        // so a family change has eight captions to set.
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(heading(w, 1, tab), QStringLiteral("Enterobacteriaceae"));
            EXPECT_EQ(heading(w, 2, tab), QStringLiteral("Pseudomonas aeruginosa and Acinetobacter spp."));
        }
        EXPECT_EQ(cells(w.GroupGrid(1), 2), kEntericsA1);
        // Grids are numbered in pairs, two to a tab: 1 and 2 for group A, 3 and 4 for B, 5 and 6
        // for C, 7 and 8 for U. Grid 4 is therefore the second list of group B.
        EXPECT_EQ(cells(w.GroupGrid(4), 2), (QStringList{"Amikacin", "Cefepime", "Imipenem", "Meropenem"}));
        // A grid without a list still has its heading row, so an empty grid counts 1 row, not 0.
        EXPECT_EQ(w.GroupGrid(6).Rows(), 1) << "type 2 has no group C list";
        // Only the name in column 2 and the tick columns 6 to 8 have a width. The key, code, grid
        // number and group letter stay in hidden columns, where other tests read them through
        // TextMatrix.
        const int widths[] = {0, 0, 3670, 0, 0, 0, 300, 300, 300};
        for (int n = 1; n <= 8; ++n)
            for (int c = 0; c < 9; ++c) {
                const int got = w.GroupGrid(n).ColWidth(c);
                // The tolerance is absolute: the name column may lie between 3655 and 3685, and a
                // hidden one may be up to 15 wide.
                EXPECT_NEAR(got, widths[c], 15) << "grid " << n << " column " << c;
            }
        EXPECT_FALSE(w.Control(QStringLiteral("pctAntibiotics")).isVisible());
        EXPECT_FALSE(w.Control(QStringLiteral("pctOthers")).isVisible());
        EXPECT_FALSE(w.Control(QStringLiteral("cmdAdd")).isEnabled());
        EXPECT_EQ(w.Control<qm::forms::DTPicker>(QStringLiteral("dtReportDate")).Value().datePart(), QDate::currentDate());
        EXPECT_EQ(w.Control<qm::forms::DTPicker>(QStringLiteral("dtFinishedDate")).Value().datePart(), QDate::currentDate());
        for (const char* name : {"chkSpecimen", "chkTest", "chkSFinal", "chkTFinal"})
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(box(w, name, i).Value(), 0) << name << i;
        // The picker lists show their second column only, in alternating colours from row 1.
        auto& list = w.Control<FlexGrid>(QStringLiteral("grdOthers"));
        EXPECT_EQ(list.ColWidth(0), 0);
        EXPECT_EQ(cells(list, 1).first(), QStringLiteral("Catheter tip"));
        // A colour is one number with blue in the high byte, then green, then red: 128 * 65536 +
        // 192 * 256 + 255 is red 255, green 192, blue 128. Odd rows take this one and even rows
        // the paler one.
        const long colours[] = {128L * 65536 + 192 * 256 + 255, 192L * 65536 + 224 * 256 + 255};
        for (int r = 1; r <= 2; ++r) {
            // The cell properties speak of the current cell, so row and column must be set before
            // the colour is read.
            list.setRow(r);
            list.setCol(1);
            EXPECT_EQ(list.CellBackColor(), colours[r - 1]) << r;
        }
        EXPECT_EQ(cells(w.Control<FlexGrid>(QStringLiteral("grdAntibiotics")), 1).first(), QStringLiteral("Amikacin"));
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAdd")).Rows(), 1);
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(BacteriologyTest, AClickTicksOneOfTheThreeCellsOfARowAndASecondClickClearsIt)
{
    const Run run = road(kNew, [&](frmMicrobiology& w) {
        FlexGrid& g = w.GroupGrid(1);
        const auto row = [&g](int r) { return g.TextMatrix(r, 6) + "|" + g.TextMatrix(r, 7) + "|" + g.TextMatrix(r, 8); };
        const struct {
            int col;
            const char* after;
        } clicks[] = {
            {6, "S||"}, {8, "||R"}, {8, "||"}, {7, "|I|"}, {2, "|I|"}, {7, "||"},
        };
        for (const auto& c : clicks) {
            clickCell(w, 1, 2, c.col);
            // The letters in the table only mark the place of the tick: "||R" becomes two bars
            // followed by the tick character before it is compared.
            EXPECT_EQ(row(2), QString::fromLatin1(c.after).replace(QRegularExpression("[SIR]"), kTick)) << c.col;
        }
        EXPECT_EQ(row(1), QStringLiteral("||")) << "other rows keep theirs";
        // The last step left the row clear, so this click sets the S tick whose look is checked
        // next; on a ticked cell it would clear it.
        clickCell(w, 1, 2, 6);
        g.setRow(2);
        g.setCol(6);
        EXPECT_EQ(g.CellFontName(), QStringLiteral("WINGDINGS"));
        EXPECT_EQ(g.CellFontSize(), 12);
        EXPECT_EQ(g.CellForeColor(), 255);
        // The cell stores character 0x00FC, which is a tick only in the Wingdings font. shownText
        // turns it into U+2714 for drawing, while the stored text, which is also what gets saved,
        // stays as it is.
        EXPECT_EQ(FlexGrid::shownText(g.Text(), g.CellFontName()), QString(QChar(0x2714))) << "drawn as a check mark";
        // The tick font's name is passed here too, yet an antibiotic's name comes through
        // unchanged: the font name alone does not alter ordinary text.
        EXPECT_EQ(FlexGrid::shownText(g.TextMatrix(2, 2), g.CellFontName()), g.TextMatrix(2, 2));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(BacteriologyTest, TheAddButtonsFillTheirOwnGridAndTheCultureListFillsItsBox)
{
    const Run run = road(kNew, [&](frmMicrobiology& w) {
        // Grid number by button: 3 and 4 are swapped on tab B, likewise on C and U.
        const struct {
            int grid;
            const char* typed;
            const char* code;
            const char* group;
        } picks[] = {{3, "LIN", "LZD", "B"}, {4, "lEv", "LVX", "B"}, {5, "cHl", "CHL", "C"}, {8, "van", "VAN", "U"}};
        QStringList added;
        for (const auto& p : picks) {
            // Rows() counts the heading, so the old count is also the index of the row about to be
            // added: with a heading and three antibiotics it is 4, and the new row is row 4.
            const int before = w.GroupGrid(p.grid).Rows();
            pickAntibiotic(w, p.grid, QString::fromLatin1(p.typed));
            EXPECT_EQ(w.TargetGrid(), p.grid);
            const FlexGrid& g = w.GroupGrid(p.grid);
            // Asserted, because the checks after it read the row at index `before`, which exists
            // only if the pick arrived.
            ASSERT_EQ(g.Rows(), before + 1) << p.grid;
            // Hand-added keys start with 00 and listed keys with their type digit, so 00LZD cannot
            // be mistaken for a key such as 3B01. The fault trigger and the LIKE '00%' query
            // further down rest on this form.
            const QString key = QStringLiteral("00") + QLatin1String(p.code);
            EXPECT_EQ(g.TextMatrix(before, 0), key);
            EXPECT_EQ(g.TextMatrix(before, 3), QString::number(p.grid));
            EXPECT_EQ(g.TextMatrix(before, 4), QLatin1String(p.group));
            // One empty joined text stands for three empty cells: a hand-added antibiotic starts
            // without a tick.
            EXPECT_EQ(g.TextMatrix(before, 6) + g.TextMatrix(before, 7) + g.TextMatrix(before, 8), QString());
            EXPECT_FALSE(w.Control(QStringLiteral("pctAntibiotics")).isVisible());
            added << key + "|" + QLatin1String(p.code) + "|" + g.TextMatrix(before, 2) + "|" + QString::number(p.grid) + "|" +
                         QLatin1String(p.group);
        }
        const FlexGrid& add = w.Control<FlexGrid>(QStringLiteral("grdAdd"));
        QStringList rows;
        for (int r = 1; r < add.Rows(); ++r)
            rows << QStringList{add.TextMatrix(r, 0), add.TextMatrix(r, 1), add.TextMatrix(r, 2), add.TextMatrix(r, 3),
                                add.TextMatrix(r, 4)}.join('|');
        // The picks went into four different grids, yet grdAdd lists them together in the order
        // they were made. Its five columns are the ones later read back from the table of added
        // antibiotics.
        EXPECT_EQ(rows, added);
        EXPECT_EQ(add.Cols(), 5);

        // Select right after opening takes row 1; the close picture adds nothing; blanks search nothing.
        showGridTab(w, 1);
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("Command1")));
        auto& antibiotics = w.Control<FlexGrid>(QStringLiteral("grdAntibiotics"));
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAntibiotics"), QStringLiteral("CeF")));
        EXPECT_EQ(antibiotics.TextMatrix(antibiotics.Row(), 1), QStringLiteral("Cefepime"));
        EXPECT_EQ(antibiotics.TopRow(), antibiotics.Row()) << "the match is scrolled to the top";
        w.Control<qm::forms::Label>(QStringLiteral("Image4")).Click();
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("Command1")));
        // The previous search ended on Cefepime and was closed without a choice. Row 1 here shows
        // that opening the picker again starts afresh as well as that blanks do not search.
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAntibiotics"), QStringLiteral("   ")));
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAntibiotics")).Row(), 1);
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAntibiotics"), QStringLiteral("zz")));
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAntibiotics")).Row(), 1) << "no match keeps the row";
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSelectAnti")));
        // The text "zz" matched nothing and row 1 stayed current, so Select takes Amikacin: the
        // choice follows the current row, not the typed text.
        EXPECT_EQ(cells(w.GroupGrid(1), 2).last(), QStringLiteral("Amikacin"));
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("Command1")));
        w.Control<qm::forms::Label>(QStringLiteral("Image4")).Click();
        EXPECT_FALSE(w.Control(QStringLiteral("pctAntibiotics")).isVisible());
        // A heading, the three listed antibiotics and Amikacin make 5. The two openings closed
        // with the picture left no row behind.
        EXPECT_EQ(w.GroupGrid(1).Rows(), 5);

        // The culture list: "..." opens it, a double click fills txtOthers, "..." again closes it.
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(2);
        settle();
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdOthers")));
        EXPECT_TRUE(w.Control(QStringLiteral("pctOthers")).isVisible());
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtSearch"), QStringLiteral("EYE")));
        // The Add button follows the search box: it is off at start-up, on once something is
        // typed, and off again after the next opening has emptied the box.
        EXPECT_TRUE(w.Control(QStringLiteral("cmdAdd")).isEnabled());
        auto& list = w.Control<FlexGrid>(QStringLiteral("grdOthers"));
        EXPECT_EQ(list.TextMatrix(list.Row(), 1), QStringLiteral("Eye swab"));
        // Calls the grid's double-click event directly; it copies the current row's description,
        // the one the search stopped at, and closes the list.
        list.DblClick();
        EXPECT_EQ(text(w, "txtOthers"), QStringLiteral("Eye swab"));
        EXPECT_FALSE(w.Control(QStringLiteral("pctOthers")).isVisible());
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdOthers")));
        EXPECT_FALSE(w.Control(QStringLiteral("cmdAdd")).isEnabled()) << "opening empties the search";
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdOthers")));
        EXPECT_FALSE(w.Control(QStringLiteral("pctOthers")).isVisible());
        // Closing the list with the button takes nothing over, so the description chosen before
        // stays in the box.
        EXPECT_EQ(text(w, "txtOthers"), QStringLiteral("Eye swab"));
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(BacteriologyTest, AReportTypedTickedAndSavedComesBackAndSavesAgainTheSame)
{
    Run run = road(kNew, [&](frmMicrobiology& w) {
        // Ticked boxes are saved as their indexes written one after the other, which is why 0, 3
        // and 5 are expected as "035" below.
        for (int i : {0, 3, 5})
            box(w, "chkSpecimen", i).setValue(1);
        box(w, "chkTest", 0).setValue(1);
        box(w, "chkTFinal", 6).setValue(1);
        // Boxes 1 and 10 become "110". Indexes are written in rising order, so a 0 can stand alone
        // only at the front, and a closing "10" after the 1 has to be box 10.
        for (int i : {1, 10})
            box(w, "Check1", i).setValue(1);
        // The blanks around the site and the isolate are dropped on saving, while the one before
        // the sample number below is kept. Both outcomes are checked after the save.
        setText(w, "txtSite", QStringLiteral("  left arm  "));
        setText(w, "txtReport", QStringLiteral("Gram-positive cocci in clusters."));
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtIsolate"), QStringLiteral(" it's E. coli "))) << "no apostrophe filter";
        setText(w, "txtTOther", QStringLiteral("Latex agglutination"));
        setText(w, "txtFinalReport", QStringLiteral("Heavy growth of Escherichia coli."));
        setText(w, "txtOthers", QStringLiteral("Ear swab"));
        setText(w, "txtAccNum", QStringLiteral(" MB26-2511"));
        pickAntibiotic(w, 3, QStringLiteral("lin"));
        // The new antibiotic is the last row. It is ticked S in grid 3, and the first row of grid
        // 1 is ticked R, so both a hand-added and a listed row carry a result into the save.
        const int added = w.GroupGrid(3).Rows() - 1;
        clickCell(w, 3, added, 6);
        clickCell(w, 1, 1, 8);
    }, QStringLiteral("cmdVerify"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_TRUE(run.messages.empty()) << run.messages[0].prompt.toStdString();
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(run.dialogs, 1);

    // Kept for the end of the test, where the second save must give exactly this list again.
    const QStringList ticks = savedTicks(kNew);
    // Rows without a tick are stored as well, 1A02 below being one: 18 from the lists and one
    // added by hand. The saved rows can therefore rebuild the grids when the request is opened
    // again.
    EXPECT_EQ(ticks.size(), 19) << "every row of the Enterics lists and the added one";
    EXPECT_TRUE(ticks.contains(QStringLiteral("00LZD|") + kTick + "||"));
    EXPECT_TRUE(ticks.contains(QStringLiteral("1A01|||") + kTick));
    EXPECT_TRUE(ticks.contains(QStringLiteral("1A02|||")));
    // The report's own fields are repeated on each saved row. savedField reads distinct values, so
    // a list with one entry also proves that no row disagrees. FormType is the option's index, 0
    // here, although the keys of that family's left lists start with 1.
    const struct {
        const char* field;
        const char* value;
    } fields[] = {{"Culture", "110"}, {"PreSpecimen", "035"}, {"PreTest", "0"}, {"FinalSpecimen", ""}, {"FinalTest", "6"},
                  {"FormType", "0"}, {"PreSite", "left arm"}, {"Isolate", "it's E. coli"}, {"FinalOther2", "Latex agglutination"},
                  {"Others", "Ear swab"}, {"FinalReport", "Heavy growth of Escherichia coli."}};
    for (const auto& f : fields)
        EXPECT_EQ(savedField(kNew, f.field), QStringList{QString::fromUtf8(f.value)}) << f.field;
    EXPECT_EQ(addedRows(kNew), QStringList{"00LZD|LZD|Linezolid|3|B"});
    EXPECT_EQ(column(QStringLiteral("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?"), {kNew}),
              QStringList{" MB26-2511"}) << "the sample number as typed";
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kNew), 1);
    EXPECT_EQ(previewTitle, QStringLiteral("Microbiology"));
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedFiles()[0].startsWith(QStringLiteral("LabPrint_Microbiology")));
    const QString printed = lowerText(printedText());
    for (const char* part : {"FINAL REPORT WITH GROWTH", "Throat Swab", "Others", "Ear swab", "it's E. coli", "Linezolid", "Ampicillin"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << "\n" << printed.toStdString();
    // Gentamicin is row 1A02, saved without a tick, so it is in the table but must not be on
    // paper.
    EXPECT_FALSE(printed.contains(QStringLiteral("Gentamicin"))) << "only antibiotics with a result print";

    // Opened again: the family is locked, the boxes and the saved rows come back, grdAdd is empty.
    run = road(kNew, [&](frmMicrobiology& w) {
        EXPECT_TRUE(option(w, 0).Value());
        // The saved ticks belong to the lists of this family. The other two options are disabled,
        // because a switch would reload the grids and lose the ticks.
        EXPECT_TRUE(option(w, 0).isEnabled());
        EXPECT_FALSE(option(w, 1).isEnabled());
        EXPECT_FALSE(option(w, 2).isEnabled());
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(box(w, "chkSpecimen", i).Value(), i == 0 || i == 3 || i == 5 ? 1 : 0) << i;
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(box(w, "Check1", i).Value(), i == 1 || i == 10 ? 1 : 0) << i;
        EXPECT_EQ(box(w, "chkTFinal", 6).Value(), 1);
        EXPECT_EQ(text(w, "txtIsolate"), QStringLiteral("it's E. coli"));
        EXPECT_EQ(text(w, "txtSite"), QStringLiteral("left arm"));
        EXPECT_EQ(text(w, "txtOthers"), QStringLiteral("Ear swab"));
        EXPECT_EQ(cells(w.GroupGrid(3), 0).last(), QStringLiteral("00LZD"));
        EXPECT_EQ(cells(w.GroupGrid(3), 6).last(), kTick);
        EXPECT_EQ(cells(w.GroupGrid(1), 8).first(), kTick);
        EXPECT_EQ(cells(w.GroupGrid(1), 2), kEntericsA1);
        // The saved report fills the grid with more columns than the nine of a plain list, and the
        // extra ones must not show.
        for (int c = 9; c < w.GroupGrid(1).Cols(); ++c)
            EXPECT_EQ(w.GroupGrid(1).ColWidth(c), 0) << c;
        // The tick font belongs to the cell, so loading a saved tick has to set it again; without
        // it the stored character would appear as a letter.
        w.GroupGrid(1).setRow(1);
        w.GroupGrid(1).setCol(8);
        EXPECT_EQ(w.GroupGrid(1).CellFontName(), QStringLiteral("WINGDINGS"));
        // Linezolid is back in grid 3, but grdAdd holds only what was picked since the window
        // opened.
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAdd")).Rows(), 1);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(savedTicks(kNew), ticks) << "a re-save stores the same rows";
    // Nothing was picked this time and grdAdd was empty, yet the added antibiotic must survive the
    // save: it has to be kept from the loaded row.
    EXPECT_EQ(addedRows(kNew), QStringList{"00LZD|LZD|Linezolid|3|B"});
    EXPECT_EQ(savedField(kNew, "Culture"), QStringList{"110"});
}

TEST_F(BacteriologyTest, AnAntibioticIsAddedByHandOnceSoItsTicksAreKept)
{
    Run run = road(kNew, [&](frmMicrobiology& w) {
        pickAntibiotic(w, 3, QStringLiteral("lin"));
        const int rows = w.GroupGrid(3).Rows();
        // The tick is given before the refused picks, so the saved tick at the end shows that a
        // refusal leaves the existing row alone.
        clickCell(w, 3, rows - 1, 6);
        // Again into the same grid, and into the other grid of the group: refused, nothing added.
        for (int grid : {3, 4}) {
            SCOPED_TRACE(grid);
            // This user lives for one round of the loop and takes the message shown in it. That is
            // why each round counts exactly one and run.messages is empty after the window has
            // closed.
            ScriptedUser user;
            const int before = w.GroupGrid(grid).Rows();
            pickAntibiotic(w, grid, QStringLiteral("lin"));
            ASSERT_EQ(user.messages().size(), 1u);
            EXPECT_EQ(user.messages()[0].prompt, "Linezolid is already in the list.");
            EXPECT_EQ(w.GroupGrid(grid).Rows(), before);
            // A refusal closes the picker too, just as a successful pick does.
            EXPECT_FALSE(w.Control(QStringLiteral("pctAntibiotics")).isVisible());
        }
        // The heading and one Linezolid row: the refused picks did not reach the list of additions
        // either.
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAdd")).Rows(), 2);
        clickCell(w, 4, 1, 8);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(savedTicks(kNew).contains(QStringLiteral("00LZD|") + kTick + "||"));
    EXPECT_EQ(addedRows(kNew), QStringList{"00LZD|LZD|Linezolid|3|B"});

    // Opened again, the row has its tick, and the saved row refuses a second add as well.
    run = road(kNew, [&](frmMicrobiology& w) {
        EXPECT_EQ(cells(w.GroupGrid(3), 0).last(), QStringLiteral("00LZD"));
        EXPECT_EQ(cells(w.GroupGrid(3), 6).last(), kTick);
        ScriptedUser user;
        // The saved row stands in grid 3 and the pick goes to grid 4. grdAdd is empty after
        // loading, so the refusal has to come from looking through the group's grids.
        pickAntibiotic(w, 4, QStringLiteral("lin"));
        EXPECT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAdd")).Rows(), 1);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_TRUE(savedTicks(kNew).contains(QStringLiteral("00LZD|") + kTick + "||"));
    EXPECT_EQ(addedRows(kNew), QStringList{"00LZD|LZD|Linezolid|3|B"});
}

TEST_F(BacteriologyTest, AFamilySwitchReloadsTheGridsAndForgetsTheAntibioticsAddedToTheOldOnes)
{
    const Run run = road(kNew, [&](frmMicrobiology& w) {
        // One hand-added row and one tick are put in place first, so the switch has both kinds of
        // work to throw away.
        pickAntibiotic(w, 4, QStringLiteral("lin"));
        clickCell(w, 1, 1, 6);
        ASSERT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAdd")).Rows(), 2);
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("Option1"), 1));
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(heading(w, 1, tab), QStringLiteral("Staphylococcus spp."));
            EXPECT_EQ(heading(w, 2, tab), QStringLiteral("Enterococcus spp."));
        }
        // The second family takes its left lists from type 3 and its right ones from type 4, hence
        // the 4B keys expected in grid 4.
        EXPECT_EQ(cells(w.GroupGrid(1), 2), (QStringList{"Oxacillin", "Penicillin", "Erythromycin", "Clindamycin"}));
        EXPECT_EQ(cells(w.GroupGrid(1), 6), (QStringList{"", "", "", ""})) << "ticks given before are gone";
        EXPECT_EQ(cells(w.GroupGrid(4), 0), (QStringList{"4B01", "4B02"}));
        // If the addition stayed here, the save would store Linezolid for a grid that no longer
        // shows it; the table checks after the save look for just that.
        EXPECT_EQ(w.Control<FlexGrid>(QStringLiteral("grdAdd")).Rows(), 1);
        // Filling a grid again must also lay it out again, with the key column hidden and the name
        // column visible.
        EXPECT_EQ(w.GroupGrid(2).ColWidth(0), 0);
        EXPECT_GT(w.GroupGrid(2).ColWidth(2), 0);
        // Row 1 of grid 2 is now 4A01, and column 7 is I. The last check finds this tick under the
        // new family's key.
        clickCell(w, 2, 1, 7);
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(savedField(kNew, "FormType"), QStringList{"1"});
    EXPECT_TRUE(addedRows(kNew).isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT RowKey FROM tbLABResultMicrobiology WHERE RequestNum = ? AND RowKey LIKE '00%'"), {kNew}),
              QStringList{});
    EXPECT_TRUE(savedTicks(kNew).contains(QStringLiteral("4A01||") + kTick + "|"));
}

TEST_F(BacteriologyTest, WithoutAnyAntibioticListTheReportIsStillStoredReadBackAndPrinted)
{
    // With the panel table emptied no family has a list, so each of the eight grids opens with its
    // heading only.
    exec(QStringLiteral("DELETE FROM tbLab_MicroPanel"));
    Run run = road(kNoLists, [&](frmMicrobiology& w) {
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(w.GroupGrid(n).Rows(), 1) << n;
        box(w, "chkSFinal", 1).setValue(1);
        setText(w, "txtFinalSite", QStringLiteral("Clean catch"));
        setText(w, "txtFinalReport", QStringLiteral("No growth after 72 hours of incubation."));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The report's fields are stored on the antibiotic rows. With no antibiotic to carry them, one
    // row with an empty key is written, so that the text is not lost.
    EXPECT_EQ(count(QStringLiteral("tbLABResultMicrobiology"), kNoLists), 1);
    EXPECT_EQ(savedField(kNoLists, "RowKey"), QStringList{""});
    EXPECT_EQ(savedField(kNoLists, "FinalSpecimen"), QStringList{"1"});
    ASSERT_EQ(printedFiles().size(), 1);
    // No tick and a final text give the final report without growth, the second of the three
    // forms.
    EXPECT_TRUE(printedFiles()[0].startsWith(QStringLiteral("LabPrint_FinalMicro")));
    const QString printed = lowerText(printedText());
    EXPECT_TRUE(printed.contains(QStringLiteral("No growth after 72 hours of incubation."))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Urine")));

    run = road(kNoLists, [&](frmMicrobiology& w) {
        EXPECT_EQ(text(w, "txtFinalSite"), QStringLiteral("Clean catch"));
        EXPECT_EQ(text(w, "txtFinalReport"), QStringLiteral("No growth after 72 hours of incubation."));
        EXPECT_EQ(box(w, "chkSFinal", 1).Value(), 1);
        // A saved report alone does not lock the family; it takes a tick, and this one has none.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(option(w, i).isEnabled()) << "no tick locks no family";
        // The row with the empty key serves the report's fields only and must not turn up as a
        // blank line in a grid.
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(w.GroupGrid(n).Rows(), 1) << n;
    });
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
}

TEST_F(BacteriologyTest, TheReportFollowsTheSavedResultTicksFirstThenTheFinalText)
{
    // Each request leads to one form: ticks give the growth report, a final text without ticks the
    // final one, and a request with neither the preliminary one. The file name tells which form
    // was printed.
    const struct {
        QString request;
        const char* file;
        QStringList texts;
        QStringList absent;
    } cases[] = {
        {kPreliminary, "LabPrint_PreMicro", {"PRELIMINARY REPORT", "Sputum", "Direct Smear", "Left lower lobe",
                                             "Gram-negative rods seen on direct smear."}, {"WITH GROWTH"}},
        {kNoGrowth, "LabPrint_FinalMicro", {"FINAL REPORT", "Urine", "Sensitivity", "Midstream",
                                            "No growth after 48 hours of incubation."}, {"PRELIMINARY", "WITH GROWTH"}},
        {kGrowth, "LabPrint_Microbiology", {"FINAL REPORT WITH GROWTH", "Wound Discharge", "Staphylococcus aureus",
                                            "Staphylococcus/Enterococcus", "Oxacillin", "Penicillin", "Vancomycin", "Linezolid"},
         {"Erythromycin"}},
    };
    for (const auto& c : cases) {
        // The count of printed files must be exactly 1 for each case, so the previous case's file
        // is removed; the title is cleared so that it can only come from this case's preview.
        for (const QString& f : printedFiles())
            QDir(prints.path()).remove(f);
        previewTitle.clear();
        const Run run = road(c.request, [](frmMicrobiology&) {}, QStringLiteral("cmdPrint"));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        ASSERT_EQ(printedFiles().size(), 1) << c.file;
        EXPECT_TRUE(printedFiles()[0].startsWith(QLatin1String(c.file))) << printedFiles()[0].toStdString();
        EXPECT_EQ(previewTitle, QStringLiteral("Microbiology"));
        const QString printed = lowerText(printedText());
        for (const QString& t : c.texts)
            EXPECT_TRUE(printed.contains(t)) << c.file << ": " << t.toStdString() << "\n" << printed.toStdString();
        // The absent texts are needed because "FINAL REPORT" is also the start of "FINAL REPORT
        // WITH GROWTH": finding the short title alone would not tell the two forms apart.
        for (const QString& t : c.absent)
            EXPECT_FALSE(printed.contains(t)) << c.file << ": " << t.toStdString();
    }
}

TEST_F(BacteriologyTest, ARefusedStatementRollsTheWholeSaveBackAndKeepsTheWindowOpen)
{
    // The trigger compares this text with the key being inserted. Amikacin picked by hand gets the
    // key 00AMK, so the save breaks at that row and nowhere else.
    exec(QStringLiteral("UPDATE tbTestFault SET What = '00AMK'"));
    // Read before the window opens, to be compared with the table after the failed save.
    const QStringList before = savedTicks(kGrowth);
    const Run run = road(kGrowth, [&](frmMicrobiology& w) {
        pickAntibiotic(w, 3, QStringLiteral("ami"));
        setText(w, "txtIsolate", QStringLiteral("changed"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].prompt.startsWith(QStringLiteral("Data was not saved! Error: ["))) << run.messages[0].prompt.toStdString();
    EXPECT_TRUE(run.messages[0].prompt.contains(QStringLiteral("the antibiotic was refused")));
    EXPECT_EQ(run.messages[0].icon, vbCritical);
    EXPECT_TRUE(run.stayedOpen);
    // The signatories dialog comes only after a successful save, so neither it nor a printed file
    // may appear here.
    EXPECT_EQ(run.dialogs, 0);
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_EQ(savedTicks(kGrowth), before) << "the delete of the old rows was rolled back too";
    // The isolate was changed in the window, so the old text in the table shows that the report
    // fields were not stored in part.
    EXPECT_EQ(savedField(kGrowth, "Isolate"), QStringList{"Staphylococcus aureus"});
}

TEST_F(BacteriologyTest, OddSavedValuesAreReadAsTheLoaderReadsThem)
{
    // An unreadable or empty form type counts as 0, and "1.4" as 1. Type 2 without a tick is not
    // applied, so option 0 stays selected and the others stay open. Type 7 names no option: option
    // 0 stays selected and nothing is locked, even with a tick. Specimen "9" has no box and ticks
    // none. In the cultures "10" is box 10, "01" is boxes 0 and 1, and "0310" is boxes 0, 3 and
    // 10.
    const struct {
        const char* formType;
        const char* preSpecimen;
        const char* culture;
        bool ticked;
        int selected;          // the option selected after loading
        bool othersEnabled;    // the two other options
        const char* leftHeading;
        std::vector<int> specimens;
        std::vector<int> cultures;
    } cases[] = {
        {"x", "9", "10", true, 0, false, "Enterobacteriaceae", {}, {10}},
        {"", "05", "01", true, 0, false, "Enterobacteriaceae", {0, 5}, {0, 1}},
        {"1.4", "6", "0310", true, 1, false, "Staphylococcus spp.", {6}, {0, 3, 10}},
        {"2", "", "", false, 0, true, "Enterobacteriaceae", {}, {}},
        {"7", "3", "2", true, 0, true, "Enterobacteriaceae", {3}, {2}},
    };
    for (const auto& c : cases) {
        // The three fields are written to all rows of the request, as a save does it, but the tick
        // goes to 1A01 only. The other tick columns are emptied, so `ticked` alone decides whether
        // the report has a result.
        exec(QStringLiteral("UPDATE tbLABResultMicrobiology SET FormType = ?, PreSpecimen = ?, Culture = ?, "
                            "ResultS = CASE WHEN RowKey = '1A01' THEN ? ELSE '' END, ResultI = '', ResultR = '' "
                            "WHERE RequestNum = ?"),
             {QString::fromLatin1(c.formType), QString::fromLatin1(c.preSpecimen), QString::fromLatin1(c.culture),
              c.ticked ? kTick : QString(), kPreliminary});
        // No button is named, so the window is left through Exit and the odd values are not saved
        // over; the next case sets its own.
        const Run run = road(kPreliminary, [&](frmMicrobiology& w) {
            EXPECT_TRUE(option(w, c.selected).Value()) << c.formType;
            for (int i = 0; i < 3; ++i)
                if (i != c.selected)
                    EXPECT_EQ(option(w, i).isEnabled(), c.othersEnabled) << c.formType << " option " << i;
            EXPECT_EQ(heading(w, 1, 0), QLatin1String(c.leftHeading)) << c.formType;
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(box(w, "chkSpecimen", i).Value(),
                          std::count(c.specimens.begin(), c.specimens.end(), i) ? 1 : 0) << c.preSpecimen << " " << i;
            for (int i = 0; i < 11; ++i)
                EXPECT_EQ(box(w, "Check1", i).Value(), std::count(c.cultures.begin(), c.cultures.end(), i) ? 1 : 0)
                    << c.culture << " " << i;
        });
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    }
}

TEST_F(BacteriologyTest, TheCultureListsAddButtonRefusesAKnownDescriptionAndAsksBeforeAdding)
{
    const auto rows = [this] {
        return column(QStringLiteral("SELECT Description FROM tbLab_BuildCulture ORDER BY Description"));
    };
    // Read once for the three cases. That works because only the last one adds a row, and the
    // order matters: had "Bile" been added earlier, the later cases would be refused as known.
    const QStringList before = rows();
    const struct {
        const char* typed;
        int answer;           // 0: no question expected
        const char* message;
        bool added;
    } cases[] = {
        {"ear swab", 0, "Description already exist.", false},
        {"Bile", vbNo, "Do you really want to add this description", false},
        {"  Bile ", vbYes, "Do you really want to add this description", true},
    };
    for (const auto& c : cases) {
        const Run run = road(kNew, [&](frmMicrobiology& w) {
            w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(2);
            settle();
            ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdOthers")));
            ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtSearch"), QString::fromLatin1(c.typed)));
            ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdAdd")));
            auto& list = w.Control<FlexGrid>(QStringLiteral("grdOthers"));
            if (c.added) {
                // After an addition the list stands on the new description, ready to be selected.
                EXPECT_EQ(list.TextMatrix(list.Row(), 1), QStringLiteral("Bile"));
                list.setCol(1);
                list.setRow(2);
                EXPECT_EQ(list.CellBackColor(), 192L * 65536 + 224 * 256 + 255) << "recoloured from row 1";
            }
        }, QString(), [&](ScriptedUser& user) {
            // An answer is prepared only where a question is expected. The question itself counts
            // as a message, so each case ends with exactly one.
            if (c.answer)
                user.answerNext(c.answer);
        });
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        ASSERT_EQ(run.messages.size(), 1u) << c.typed;
        EXPECT_EQ(run.messages[0].prompt, QLatin1String(c.message));
        EXPECT_EQ(run.messages[0].title, QStringLiteral("Message"));
        QStringList expected = before;
        if (c.added) {
            expected << QStringLiteral("Bile");
            // The query returns the descriptions in order, so the new one has to be sorted into
            // its place before the lists are compared.
            expected.sort(Qt::CaseInsensitive);
        }
        EXPECT_EQ(rows(), expected) << c.typed;
    }
}

TEST_F(BacteriologyTest, APictureOfTheWindowWithItsGridsAndPickers)
{
    // The build directory is a macro holding a string literal and joins the folder name at compile
    // time. mkpath also succeeds when the folder is already there.
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    const Run run = road(kGrowth, [&](frmMicrobiology& w) {
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(2);
        settle();
        QImage picture = w.Picture();
        ASSERT_FALSE(picture.isNull());
        // The picture is measured in device pixels and the window in logical ones, so the size is
        // multiplied by the screen's scale: at a ratio of 2 a window 800 wide gives 1600.
        EXPECT_EQ(picture.size(), w.size() * picture.devicePixelRatio());
        EXPECT_TRUE(picture.save(out + "/frmMicrobiology_Growth.png"));
        // Both pickers are opened together so that one picture shows them over the grids.
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("Command1")));
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdOthers")));
        settle();
        picture = w.Picture();
        EXPECT_TRUE(picture.save(out + "/frmMicrobiology_Pickers.png"));
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(0);
        // The pickers are still open from the second picture and are hidden so that they do not
        // cover the preliminary tab.
        w.Control(QStringLiteral("pctAntibiotics")).hide();
        w.Control(QStringLiteral("pctOthers")).hide();
        settle();
        EXPECT_TRUE(w.Picture().save(out + "/frmMicrobiology_Preliminary.png"));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_EQ(printedFiles().size(), 1);
    savePrintedPages(QStringLiteral("LabPrint_Microbiology"));
    for (const char* name : {"frmMicrobiology_Growth", "frmMicrobiology_Pickers", "frmMicrobiology_Preliminary"})
        EXPECT_TRUE(QFile::exists(out + "/" + name + ".png")) << name;
}

} // namespace

namespace {

TEST_F(BacteriologyTest, VerificationIsRecordedBeforeTheRowsInVerifyModeAndAfterThemByAVerifyButton)
{
    // Outside verify mode cmdSave records nothing, while cmdVerify records after the save has
    // written the logbook row, so it gives 1 even for a new request. In verify mode the record
    // comes first: the new request has no logbook row yet and gives 0, the saved one has a row and
    // gives 1.
    const struct {
        const char* button;
        bool verifyMode;
        QString request;
        int verifications;
    } cases[] = {
        {"cmdSave", false, kPreliminary, 0},
        {"cmdVerify", false, kNew, 1},
        {"cmdPrint", true, kNew, 0},  // a first save in verify mode finds no logbook row to verify
        {"cmdSave", true, kPreliminary, 1},
    };
    for (const auto& c : cases) {
        // Both tables are cleared for each case, because kNew is used twice: the logbook row
        // written by the second case would otherwise be there for the third to verify.
        exec(QStringLiteral("DELETE FROM tbLabVerification"));
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum = ?"), {kNew});
        // The entry object outlives the window, so the mode is set in each case, also when it is
        // false.
        entry->setProperty("VerifyMode", c.verifyMode);
        const Run run = road(c.request, [](frmMicrobiology&) {}, QLatin1String(c.button));
        ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
        EXPECT_EQ(run.dialogs, 1) << c.button;
        EXPECT_EQ(count(QStringLiteral("tbLabVerification"), c.request), c.verifications) << c.button << " " << c.verifyMode;
        // One logbook row is expected in the third case too, so cmdPrint saves the request before
        // it prints.
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), c.request), 1);
    }
}

TEST_F(BacteriologyTest, AClerkCannotReachTheSignOffFrameButSavesAndPrints)
{
    // Set on the entry object before the window opens, since the window takes its rights while it
    // starts up.
    entry->setProperty("Clerk", true);
    const Run run = road(kNew, [](frmMicrobiology& w) {
        EXPECT_FALSE(w.Control(QStringLiteral("fraMedTech")).isEnabled());
        EXPECT_TRUE(w.Control(QStringLiteral("cmdSave")).isEnabled());
        // The date is set through the control and not by a click, and it is a fixed day so that
        // the logbook check below has a known value to find.
        w.Control<qm::forms::DTPicker>(QStringLiteral("dtFinishedDate")).setValue(qm::rt::Date::fromQDate(QDate(2026, 12, 26)));
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_EQ(printedFiles().size(), 1);
    // A clerk's save goes through to the dialog and the print, but it must not count as a
    // verification.
    EXPECT_EQ(count(QStringLiteral("tbLabVerification"), kNew), 0);
    // The logbook row's second moment is the finished one.
    EXPECT_EQ(qm::rt::CDate(scalar(QStringLiteral("SELECT LogbookTime FROM tbLabLogbook WHERE RequestNum = ?"), {kNew}))
                  .datePart(),
              QDate(2026, 12, 26));
}

} // namespace
