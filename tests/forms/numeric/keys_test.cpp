// The result grid while the technologist works in it: what each keystroke writes, the
// conversion into the second unit set, Enter, the function keys and the focus.
#include "NumericFixture.h"

using namespace numeric::test;
using W = frmWithNormalValues;

namespace {

class KeysTest : public NumericTest {
protected:
    // LAB-0102 (four new rows of a lipid profile).
    W& lipid() { return open(QStringLiteral("LAB-0102")); }
    QString cell(int row, int col) { return grid(*window).TextMatrix(row, col); }
};

TEST_F(KeysTest, EachKeystrokeConvertsTheResultIntoTheSecondUnitSet)
{
    struct Case {
        const char* name;
        const char* factor;
        const char* typed;
        const char* result;      // column 3 after typing
        const char* converted;   // column 8 after typing
        const char* afterNextKey; // column 8 after the next key goes down in the cell
    };
    const Case cases[] = {
        {"factor 2", "2", "5", "5", "2.50", "2.50"},
        {"a letter after it empties the conversion", "2", "5a", "5A", "", ""},
        // 1E3 converts; 1E300 overflows and must not keep that conversion beside it.
        {"an overflowing conversion is empty", "1e-300", "1e300", "1E300", "", ""},
        {"the exam's factor", "0.0259", "5.2", "5.2", "200.77", "200.77"},
        // The key going down converts the cell as it was (empty); the change that follows
        // writes nothing when the text does not convert.
        {"factor 0", "0", "5", "5", "", ""},
        {"no factor", "", "5", "5", "", ""},
        {"a repeat mark", "2", "*5", "*5", "", ""},
        // A decimal comma is no number here (the runtime reads "5,5" as 55); a thousands comma is.
        {"a decimal comma", "0.0555", "5,5", "5,5", "", ""},
        {"a thousands comma", "2", "1,500", "1,500", "750.00", "750.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W& w = lipid();
        grid(w).setTextMatrix(1, W::colFactor, QLatin1String(c.factor));
        grid(w).setTextMatrix(1, W::colCResult, QStringLiteral("was"));
        typeInCell(w, 1, W::colSResult, QLatin1String(c.typed));
        EXPECT_EQ(cell(1, W::colSResult), QLatin1String(c.result));
        EXPECT_EQ(cell(1, W::colCResult), QLatin1String(c.converted));
        pressInGrid(w, Qt::Key_F3);
        EXPECT_EQ(cell(1, W::colCResult), QLatin1String(c.afterNextKey));
        EXPECT_EQ(cell(1, W::colSResult), QLatin1String(c.result));
        window.reset();
    }
}

TEST_F(KeysTest, EnterStoresTheEditorsTextAndMovesOn)
{
    W& w = lipid();
    typeInCell(w, 1, W::colSResult, QStringLiteral("4.8"));
    pressInGrid(w, Qt::Key_Return);
    EXPECT_EQ(cell(1, W::colSResult), "4.8");
    EXPECT_EQ(cell(1, W::colCResult), "185.33");
    EXPECT_EQ(grid(w).Row(), 2);
    EXPECT_EQ(grid(w).col(), W::colSResult);
    // Rows below keep what they had.
    EXPECT_EQ(cell(2, W::colSResult), "");
    EXPECT_EQ(grid(w).ForeColor(), 0x400000);
}

TEST_F(KeysTest, F3OpensTheNormalValueAndUnitOfEveryRow)
{
    W& w = lipid();
    typeInCell(w, 3, W::colSResult, QStringLiteral("1.3"));
    pressInGrid(w, Qt::Key_F3);
    typeInCell(w, 2, W::colSNValue, QStringLiteral("lt 1.7"));
    typeInCell(w, 2, W::colSUnit, QStringLiteral("mmol/L"));
    EXPECT_EQ(cell(2, W::colSNValue), "LT 1.7"); // upper-cased
    EXPECT_EQ(cell(2, W::colSUnit), "mmol/L");   // as typed
    EXPECT_EQ(cell(3, W::colSResult), "1.3");
    EXPECT_EQ(cell(2, W::colSResult), "");
}

TEST_F(KeysTest, F5MarksAndUnmarksARowForPrinting)
{
    W& w = lipid();
    typeInCell(w, 2, W::colSResult, QString());
    pressInGrid(w, Qt::Key_F5);
    EXPECT_EQ(cell(2, W::colExamName), "*  Triglycerides");
    EXPECT_EQ(cell(2, 15), "Y");
    pressInGrid(w, Qt::Key_F5, Qt::ShiftModifier); // Shift changes nothing
    EXPECT_EQ(cell(2, W::colExamName), "  Triglycerides");
    EXPECT_EQ(cell(2, 15), "");

    // A name that already holds a "*" loses it when unmarked.
    grid(w).setTextMatrix(4, W::colExamName, QStringLiteral("  LDL*Cholesterol"));
    typeInCell(w, 4, W::colSResult, QString());
    pressInGrid(w, Qt::Key_F5);
    EXPECT_EQ(cell(4, W::colExamName), "*  LDLCholesterol");
    pressInGrid(w, Qt::Key_F5);
    EXPECT_EQ(cell(4, W::colExamName), "  LDLCholesterol");
}

TEST_F(KeysTest, TheMarkedRowsMakeTheReportsSelectionLastFirst)
{
    W& w = lipid();
    EXPECT_EQ(w.Row_Selection(), "");
    for (int r : {2, 4}) {
        typeInCell(w, r, W::colSResult, QString());
        pressInGrid(w, Qt::Key_F5);
    }
    EXPECT_EQ(w.Row_Selection(), "*  LDL Cholesterol|*  Triglycerides|");
}

TEST_F(KeysTest, F4WithNothingPickedSaysTheCodeIsInvalidAndChangesNothing)
{
    W& w = lipid();
    typeInCell(w, 1, W::colSResult, QString());
    const QStringList before = rowOf(w, 1);
    ScriptedUser user;
    user.onModal(QStringLiteral("frmLabSearch"), [](Form& f) { f.Unload(); });
    pressInGrid(w, Qt::Key_F4);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].prompt, "Invalid Reagent Code!");
    EXPECT_EQ(user.messages()[0].title, "Invalid Code");
    EXPECT_EQ(rowOf(w, 1), before);
}

TEST_F(KeysTest, F10DoesNothingUnlessTheLastRowIsAComputedExam)
{
    W& w = lipid();
    typeInCell(w, 1, W::colSResult, QStringLiteral("5"));
    ScriptedUser user;
    pressInGrid(w, Qt::Key_F10);
    EXPECT_TRUE(user.modals().empty());
    EXPECT_TRUE(user.messages().empty());
    EXPECT_EQ(cell(1, W::colSResult), "5");
}

TEST_F(KeysTest, TheGridTakesTheFocusOnTheResultColumn)
{
    W& w = lipid();
    w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0900"));
    grid(w).setcol(W::colExamName);
    ScriptedUser user;
    // Leaving the sample number by a click goes where the user clicked: the method.
    ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QString()));
    ScriptedUser::settle();
    EXPECT_EQ(QApplication::focusWidget(), &w.Control(QStringLiteral("TxtMethod")));
    ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("TxtMethod"), QStringLiteral("Enzymatic")));
    ScriptedUser::pressKey(w, Qt::Key_Return);
    ScriptedUser::settle();
    EXPECT_EQ(grid(w).col(), W::colSResult);
    EXPECT_TRUE(grid(w).isAncestorOf(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    EXPECT_TRUE(user.messages().empty());
}

TEST_F(KeysTest, AnApostropheArrivesAsABackQuote)
{
    W& w = lipid();
    typeInCell(w, 1, W::colSResult, QStringLiteral("5'1"));
    EXPECT_EQ(cell(1, W::colSResult), "5`1");
}

} // namespace
