// The medical-technologist picker and the doctor search on the demo database: what each lists
// for a search text (apostrophes, % and _ are letters), the choice it hands back, and what a
// showing without a choice leaves.
#include "DialogFixture.h"

#include "platform/forms/Units.h"

using namespace dialogs::test;

namespace {

// A width in twips as the grid hands it back: whole pixels.
int shownWidth(int twips) { return qm::forms::pixelsToTwips(qm::forms::twipsToPixels(twips)); }

class PickerTest : public DialogTest {};

TEST_F(PickerTest, MedTechListingFollowsTheSearchTextLiterally)
{
    struct Case {
        const char* search;
        QStringList ids;
    };
    const Case cases[] = {
        {"", {"E1002", "E1006", "E1005", "E1004", "E1003", "E1001"}}, // active ones only, by last name
        {"o'b", {"E1004"}},
        {"%", {}},
        {"_g", {}},
        {"Dela C", {"E1006"}},
        {"Santos' OR '1'='1", {}},
    };
    frmListMedTech& picker = SharedListMedTech();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        picker.setSearchText(QString::fromUtf8(c.search));
        expect(QStringLiteral("frmListMedTech"), [&](Form& f) {
            auto& grid = f.Control<qm::forms::FlexGrid>(QStringLiteral("grdDispWindow"));
            QStringList header;
            for (int col = 0; col < grid.Cols(); ++col)
                header << grid.TextMatrix(0, col);
            EXPECT_EQ(header.join(QLatin1Char('|')), QStringLiteral(" |EmployeeID|LastName|FirstName|MiddleName|License#"));
            EXPECT_EQ(grid.ColWidth(2), shownWidth(2200));
            EXPECT_EQ(column(f, "grdDispWindow", 1), c.ids);
            EXPECT_TRUE(clickIn(f, QStringLiteral("cmdSearch")));
        });
        picker.ShowModal();
        EXPECT_FALSE(picker.Chosen());
    }
}

TEST_F(PickerTest, MedTechChoiceIsKeptUntilTheNextChoice)
{
    frmListMedTech& picker = SharedListMedTech();
    picker.setSearchText(QStringLiteral("Bak"));
    expect(QStringLiteral("frmListMedTech"), [](Form& f) { chooseRow(f, "grdDispWindow", 1); });
    picker.ShowModal();
    EXPECT_TRUE(picker.Chosen());
    EXPECT_EQ(picker.MedTech(), QStringLiteral("Bakker, Joris ")); // no middle name: ends in a blank
    EXPECT_EQ(picker.MedTechID(), QStringLiteral("E1002"));
    EXPECT_EQ(picker.MedTechLicense(), QStringLiteral("RMT-0039915"));

    // A new search in the window, then Cancel: the earlier choice stays.
    picker.setSearchText(QString());
    expect(QStringLiteral("frmListMedTech"), [](Form& f) {
        setText(f, "txtSearchStr", QStringLiteral("Osei"));
        enterIn(f, "txtSearchStr");
        EXPECT_EQ(column(f, "grdDispWindow", 2), QStringList{QStringLiteral("Osei")});
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdSearch")));
    });
    picker.ShowModal();
    EXPECT_FALSE(picker.Chosen());
    EXPECT_EQ(picker.MedTechID(), QStringLiteral("E1002"));
    EXPECT_EQ(picker.SearchText(), QString());

    // Choosing with nothing listed chooses nothing; the window stays for another search.
    picker.setSearchText(QStringLiteral("Nobody"));
    expect(QStringLiteral("frmListMedTech"), [](Form& f) {
        enterIn(f, "grdDispWindow");
        EXPECT_TRUE(f.isVisible());
        f.close();
    });
    picker.ShowModal();
    EXPECT_FALSE(picker.Chosen());
    EXPECT_EQ(picker.MedTech(), QStringLiteral("Bakker, Joris "));
}

TEST_F(PickerTest, DoctorSearchByKindAndName)
{
    struct Case {
        bool pathologists;
        const char* search;
        QStringList codes;
    };
    const Case cases[] = {
        {true, "", {"D006", "D002", "D003", "D005"}},
        {false, "", {"D004", "D006", "D007", "D002", "D003", "D005", "D001"}},
        {true, "o'n", {"D005"}},
        {false, "Adeyemi", {"D004"}},
        {true, "Adeyemi", {}}, // a resident is no pathologist
    };
    frmSearchPatho& search = SharedSearchPatho();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        search.setIsPathologist(c.pathologists);
        search.setSearchText(QString::fromUtf8(c.search));
        expect(QStringLiteral("frmSearchPatho"), [&](Form& f) {
            EXPECT_EQ(column(f, "grdResults", 0), c.codes);
            if (!c.codes.isEmpty())
                EXPECT_EQ(f.Control<qm::forms::FlexGrid>(QStringLiteral("grdResults")).ColWidth(0), shownWidth(1000));
            f.close();
        });
        search.ShowModal();
        EXPECT_FALSE(search.Chosen());
    }
}

TEST_F(PickerTest, DoctorChoiceAndASearchThatFindsNobody)
{
    frmSearchPatho& search = SharedSearchPatho();
    search.setIsPathologist(true);
    search.setSearchText(QStringLiteral("O'Neill"));
    expect(QStringLiteral("frmSearchPatho"), [](Form& f) {
        // A later search that finds nobody leaves the rows on view.
        for (const char* typed : {"%", "Zz' --"}) {
            setText(f, "txtSearch", QString::fromUtf8(typed));
            enterIn(f, "txtSearch");
            EXPECT_EQ(column(f, "grdResults", 0), QStringList{QStringLiteral("D005")});
        }
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdSelect")));
    });
    search.ShowModal();
    EXPECT_TRUE(search.Chosen());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("D005"));
    EXPECT_EQ(search.ResultText(), QStringLiteral("PF: O'Neill, Fiona Claire"));

    // Closing the window chooses nothing and keeps the earlier choice.
    search.setSearchText(QStringLiteral("Cast"));
    expect(QStringLiteral("frmSearchPatho"), [](Form& f) { f.close(); });
    search.ShowModal();
    EXPECT_FALSE(search.Chosen());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("D005"));
    EXPECT_TRUE(search.IsPathologist());
}

} // namespace
