// The instrument picker on the demo instruments: what it lists, the three values a pick hands
// back (the identifier trimmed, the name and reagent code as stored), and what Close, a second
// opening and an empty instrument table leave.
#include "NumericDialogsFixture.h"

#include "platform/com/Registry.h"
#include "platform/forms/Units.h"

using namespace numericdialogs::test;

namespace {

// The grid keeps widths in whole pixels, so a width set in twips may read back slightly different.
// Sending the expected value through the same conversion makes the two comparable.
int shownWidth(int twips) { return qm::forms::pixelsToTwips(qm::forms::twipsToPixels(twips)); }

// The three values a pick hands back, compared as one, so that a mix of an old and a new pick
// cannot pass.
struct Pick {
    QString id, name, reagent;
    bool operator==(const Pick&) const = default;
};
// Lets a failed comparison print the values between bars, where leading and trailing blanks show:
// {INS09|VITROS 250 | RG001 }.
std::ostream& operator<<(std::ostream& os, const Pick& p)
{
    return os << "{" << p.id.toStdString() << "|" << p.name.toStdString() << "|" << p.reagent.toStdString() << "}";
}
Pick pickOf(const frmSearchInstrument& p) { return {p.InstrumentID(), p.InstrumentName(), p.ReagentCode()}; }

// Each test registers what the user does in the grid, runs the shared picker modally and reads the
// pick afterwards, when the dialog is hidden but still alive.
class InstrumentPickerTest : public NumericDialogTest {
protected:
    qm::forms::FlexGrid& grid(Form& f) { return f.Control<qm::forms::FlexGrid>(QStringLiteral("grdInstrument")); }
    void doubleClickRow(Form& f, int row)
    {
        auto& g = grid(f);
        // Model rows count the header, so row 2 is the second instrument. The rectangle is in
        // viewport coordinates, which is why the click goes to the viewport and not to the grid.
        const QRect cell = g.visualRect(g.model()->index(row, 1));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        ScriptedUser::settle();
    }
};

TEST_F(InstrumentPickerTest, ListsTheInstrumentsAndSelectTakesTheFirstRow)
{
    frmSearchInstrument& picker = SharedSearchInstrument();
    expect(QStringLiteral("frmSearchInstrument"), [&](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Search Instrument"));
        auto& g = grid(f);
        // One header row and the two demo instruments.
        ASSERT_EQ(g.Rows(), 3);
        QStringList header;
        // Column 0 is only the narrow margin, so the headings start at 1.
        for (int c = 1; c < g.Cols(); ++c)
            header << g.TextMatrix(0, c);
        EXPECT_EQ(header.join(QLatin1Char('|')),
                  QStringLiteral("InstrumentID|InstrumentName|Manufacturer|Model|SectionID|Active|ReagentCode"));
        EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("INS01"));
        EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("INS02"));
        EXPECT_EQ(g.ColWidth(0), shownWidth(100));
        EXPECT_EQ(g.ColWidth(1), shownWidth(2500));
        // The name column has no width, yet the pick below still carries the name.
        EXPECT_EQ(g.ColWidth(2), 0);
        // No row was clicked, so Select takes the first instrument.
        EXPECT_TRUE(clickIn(f, "cmdSelect"));
    });
    picker.ShowModal();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(pickOf(picker), (Pick{"INS01", "VITROS 250", "RG002"}));
}

// A double click picks and closes in one step. The later openings use the same object, which is
// how a leftover pick would show.
TEST_F(InstrumentPickerTest, DoubleClickPicksTheRowAndCloseAfterwardsReportsNoPick)
{
    frmSearchInstrument& picker = SharedSearchInstrument();
    expect(QStringLiteral("frmSearchInstrument"), [&](Form& f) { doubleClickRow(f, 2); });
    picker.ShowModal();
    EXPECT_EQ(pickOf(picker), (Pick{"INS02", "URISCAN 10", ""})); // no reagent code: empty

    // The next opening starts empty: Close hands back no pick, whatever was chosen before.
    expect(QStringLiteral("frmSearchInstrument"), [&](Form& f) { EXPECT_TRUE(clickIn(f, "cmdClose")); });
    picker.ShowModal();
    EXPECT_EQ(pickOf(picker), Pick{});

    // Closing the window itself must count the same as the Close button.
    expect(QStringLiteral("frmSearchInstrument"), [&](Form& f) { f.close(); });
    picker.ShowModal();
    EXPECT_EQ(pickOf(picker), Pick{});
}

TEST_F(InstrumentPickerTest, IdentifierIsTrimmedNameAndReagentAreNot)
{
    // Blanks around all three values show which of them the picker trims.
    exec(QStringLiteral("INSERT INTO tbLabInstrumentName (InstrumentID, InstrumentName, ReagentCode) VALUES (?, ?, ?)"),
         {QStringLiteral("  INS09 "), QStringLiteral("VITROS 250 "), QStringLiteral(" RG001 ")});
    exec(QStringLiteral("INSERT INTO tbLabInstrumentName (InstrumentID, InstrumentName) VALUES (?, ?)"),
         {QStringLiteral("   "), QStringLiteral("Unnamed")});
    frmSearchInstrument& picker = SharedSearchInstrument();
    // The row is found by the stored text, blanks included, because the grid shows the identifier
    // untrimmed; trimming happens only in what the pick returns.
    auto pickRow = [&](const QString& id) {
        expect(QStringLiteral("frmSearchInstrument"), [&](Form& f) {
            auto& g = grid(f);
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 1) == id)
                    g.setRow(r);
            EXPECT_TRUE(clickIn(f, "cmdSelect"));
        });
        picker.ShowModal();
    };
    pickRow(QStringLiteral("  INS09 "));
    EXPECT_EQ(pickOf(picker), (Pick{"INS09", "VITROS 250 ", " RG001 "}));
    // A blank identifier is no pick for the caller, even after Select.
    pickRow(QStringLiteral("   "));
    // The check trims by itself, so it holds whether the picker returns an empty text or the
    // blanks.
    EXPECT_TRUE(picker.InstrumentID().trimmed().isEmpty());
}

TEST_F(InstrumentPickerTest, EmptyTableListsNothingAndSelectPicksNothing)
{
    exec(QStringLiteral("DELETE FROM tbLabInstrumentName"));
    frmSearchInstrument& picker = SharedSearchInstrument();
    expect(QStringLiteral("frmSearchInstrument"), [&](Form& f) {
        auto& g = grid(f);
        // Without records the grid has one blank row under the header and one column beside the
        // margin, so Select has a row to stand on but nothing to return.
        EXPECT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.Cols(), 2);
        EXPECT_TRUE(clickIn(f, "cmdSelect"));
    });
    picker.ShowModal();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(pickOf(picker), Pick{});
    EXPECT_TRUE(user.messages().empty());
}

// Creation by name gives a separate object that the caller owns, while the Shared functions return
// one and the same object on repeated calls.
TEST_F(InstrumentPickerTest, BothDialogsAreCreatableByName)
{
    for (const char* name : {"frmSearchInstrument", "frmCompute"}) {
        std::unique_ptr<QObject> made = qm::com::CreateObject(QString::fromLatin1(name));
        auto* form = dynamic_cast<Form*>(made.get());
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->Name(), QString::fromLatin1(name));
    }
    EXPECT_EQ(&SharedSearchInstrument(), &SharedSearchInstrument());
    EXPECT_EQ(&SharedCompute(), &SharedCompute());
}

} // namespace
