// The exam search component on the demo database: its window driven by a scripted user, what the
// returned item carries for each search type the windows use, and typed text that only ever
// travels as a bound value.
#include "platform/data/DataFixture.h"

#include "platform/com/Registry.h"
#include "platform/family/clslabexams.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Conversions.h"

using namespace qm;
using qm::family::clslabexams;
using qm::forms::Form;
using qm::forms::ScriptedUser;

namespace {

// One way a user goes through the search window.
struct Way {
    const char* name;
    // Runs inside the modal handler while the window is open, and ends by closing it so that
    // showSearchForm can return its item.
    std::function<void(Form&)> act;
};

// Each windowed test follows the same order: script the user with onModal, call showSearchForm,
// check that the script had no failures, then read the returned item. The script has to be in
// place first, because the window is opened and closed within that one call.
class LabSearchTest : public data::test::DataTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since it provides the connection that the next line moves
        // out of cn. After that the tests go through shared and must not use cn.
        DataTest::SetUp();
        shared = std::shared_ptr<data::Connection>(std::move(cn));
        exams.setConnection(shared);
    }

    // A property that does not exist also reads as an empty text here, so a test that expects
    // empty values has to check isValid() separately.
    static QString prop(QObject* item, const char* name) { return item->property(name).toString(); }
    static forms::FlexGrid& grid(Form& f) { return f.Control<forms::FlexGrid>(QStringLiteral("grdResults")); }
    // The grid's rows (below the heading) as the texts of one column.
    static QStringList column(Form& f, int col)
    {
        // Row 0 is the heading and Rows() counts it, so the data runs from 1 to Rows() - 1; a list
        // without matches gives an empty result.
        QStringList out;
        for (int r = 1; r < grid(f).Rows(); ++r)
            out << grid(f).TextMatrix(r, col);
        return out;
    }
    static QString failures(const ScriptedUser& u) { return u.failures().join('\n'); }

    // Held by the component and by the test alike, so a test can query the tables itself after a
    // search.
    std::shared_ptr<data::Connection> shared;
    clslabexams exams;
};

} // namespace

// The three ways differ only in the last step, so each must return the same four properties of
// CH002.
TEST_F(LabSearchTest, TheFilterNarrowsTheListAndEveryWayOfPickingReturnsTheRow)
{
    const Way ways[] = {
        {"OK button", [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdOK")); }},
        {"Enter in the filter box", [](Form& f) { ScriptedUser::pressKey(f, Qt::Key_Return); }},
        {"Enter in the grid",
         [](Form& f) {
             // The key press names no control, so the focus is moved to the grid first; without
             // this the case would repeat the one before it.
             grid(f).setFocus();
             ScriptedUser::pressKey(f, Qt::Key_Return);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new user for each way keeps the failures of one pass out of the next.
        ScriptedUser user;
        user.onModal(QStringLiteral("frmLabSearch"), [&](Form& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Search Exam"));
            EXPECT_GE(grid(f).Rows() - 1, 10); // every exam before anything is typed
            ScriptedUser::type(f, QStringLiteral("txtSearch"), QStringLiteral("crea"));
            EXPECT_EQ(column(f, 1), QStringList({"Creatinine"}));
            way.act(f);
        });
        QObject* item = exams.showSearchForm(1);
        // Checked before the properties: if the script went wrong, its messages explain the wrong
        // values that follow.
        EXPECT_TRUE(failures(user).isEmpty()) << failures(user).toStdString();
        EXPECT_EQ(prop(item, "LabExam"), QStringLiteral("CH002"));
        EXPECT_EQ(prop(item, "ExamName"), QStringLiteral("Creatinine"));
        EXPECT_EQ(prop(item, "FormType"), QStringLiteral("P"));
        EXPECT_EQ(prop(item, "ValueType"), QStringLiteral("1"));
    }
}

// The last way first tries OK on an empty list, which must leave the window open, and only then
// cancels.
TEST_F(LabSearchTest, NothingPickedGivesAnItemWithEveryPropertyEmpty)
{
    const Way ways[] = {
        {"Cancel", [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdCancel")); }},
        {"Esc", [](Form& f) { ScriptedUser::pressKey(f, Qt::Key_Escape); }},
        {"close box", [](Form& f) { f.close(); }},
        {"OK with no row listed",
         [](Form& f) {
             ScriptedUser::type(f, QStringLiteral("txtSearch"), QStringLiteral("no such reagent"));
             // One row means that only the heading is left.
             EXPECT_EQ(grid(f).Rows(), 1);
             ScriptedUser::click(f, QStringLiteral("cmdOK"));
             EXPECT_TRUE(f.isVisible()); // nothing to pick: the window stays
             ScriptedUser::click(f, QStringLiteral("cmdCancel"));
         }},
    };
    const char* properties[] = {"code", "Reagent", "sNValue", "sMin", "sMax", "sUnit", "CNValue",
                                "CMin", "CMax", "CUnit", "Factor", "FormType"};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ScriptedUser user;
        user.onModal(QStringLiteral("frmLabSearch"), [&](Form& f) {
            EXPECT_EQ(grid(f).Rows() - 1, 2); // the exam's two reagents
            way.act(f);
        });
        QObject* item = exams.showSearchForm(9, {}, QStringLiteral("CH001"), QStringLiteral("LAB-0001"));
        EXPECT_TRUE(failures(user).isEmpty()) << failures(user).toStdString();
        for (const char* p : properties) {
            // Tells a property that is present but empty from one that is missing, which prop()
            // would report the same way.
            EXPECT_TRUE(item->property(p).isValid()) << p;
            EXPECT_EQ(prop(item, p), QString()) << p;
        }
    }
}

TEST_F(LabSearchTest, ReagentNormalValuesOfTheExam)
{
    ScriptedUser user;
    user.onModal(QStringLiteral("frmLabSearch"), [](Form& f) {
        EXPECT_EQ(column(f, 0), QStringList({"RG001", "RG002"})); // CH003's reagent is not listed
        // Row 2 is the second reagent, as row 0 is the heading. Choosing a row other than the
        // first shows that the item follows the selection: RG002 and not RG001.
        grid(f).setRow(2);
        ScriptedUser::click(f, QStringLiteral("cmdOK"));
    });
    QObject* item = exams.showSearchForm(9, {}, QStringLiteral("CH001"), QStringLiteral("LAB-0001"));
    const std::pair<const char*, const char*> expected[] = {
        {"code", "RG002"}, {"sNValue", "4.1 - 5.9"}, {"sMin", "4.1"}, {"sMax", "5.9"}, {"sUnit", "mmol/L"},
        {"CNValue", "74 - 106"}, {"CMin", "74"}, {"CMax", "106"}, {"CUnit", "mg/dL"}, {"Factor", "0.0555"},
        {"FormType", "P"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(prop(item, name), QString::fromLatin1(value)) << name;
}

// The typed text goes in as the third argument and must appear unchanged in the filter box, with
// the list already narrowed by it when the window opens.
TEST_F(LabSearchTest, TypedQuotesAndWildcardsAreMatchedAsText)
{
    struct Case {
        const char* exam;
        const char* typed;
        QStringList listed;
    };
    // HP001 has three interpretations. If % or _ worked as wildcards they would list all three; as
    // plain text, % finds the one row that contains it and _ finds none.
    const Case cases[] = {
        {"SE001", "", {"Non-reactive", "Reactive", "Reactive; confirm with the patient's second sample"}},
        {"SE001", "patient's", {"Reactive; confirm with the patient's second sample"}},
        {"SE001", "'; DROP TABLE tbCoLabInterpretation; --", {}},
        {"HP001", "100%", {"Malignant cells in 100% of the fields examined"}},
        {"HP001", "%", {"Malignant cells in 100% of the fields examined"}},
        {"HP001", "_", {}},
        {"HP001", "CHRONIC", {"Chronic inflammation"}}, // case does not matter
        {"MB001", "reactive", {}},                     // another exam's interpretations stay out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedUser user;
        user.onModal(QStringLiteral("frmLabSearch"), [&](Form& f) {
            EXPECT_EQ(f.Control<forms::TextBox>(QStringLiteral("txtSearch")).Text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(column(f, 1), c.listed);
            ScriptedUser::click(f, QStringLiteral("cmdOK"));
            // With an empty list OK leaves the window open, so Cancel has to close it or the
            // search would not return.
            if (c.listed.isEmpty() && f.isVisible())
                ScriptedUser::click(f, QStringLiteral("cmdCancel"));
        });
        QObject* item = exams.showSearchForm(28, QString::fromLatin1(c.exam), QString::fromUtf8(c.typed));
        EXPECT_TRUE(failures(user).isEmpty()) << failures(user).toStdString();
        // value(0) gives an empty text for an empty list, so this one check covers both the first
        // listed row and the search without a match.
        EXPECT_EQ(prop(item, "Interpretation"), c.listed.value(0));
        EXPECT_EQ(prop(item, "LabExam"), c.listed.isEmpty() ? QString() : QString::fromLatin1(c.exam));
    }
    // The table still has its seven rows after the DROP TABLE text was typed: three for SE001,
    // three for HP001 and one for another exam.
    EXPECT_EQ(shared->Execute(QStringLiteral("SELECT count(*) FROM BUILD_FILE..tbCoLabInterpretation"))->Fields(0).asLong(), 7);
}

TEST_F(LabSearchTest, DoctorByExactCodeWithoutWindowElseFromTheList)
{
    {
        ScriptedUser user; // any window would be a failure: none is scripted
        // The blanks around the code and its lower case do not stop the match: " d002 " finds
        // D002.
        QObject* item = exams.showSearchForm(6, QStringLiteral(" d002 "), QStringLiteral("A"));
        EXPECT_TRUE(user.shown().empty());
        EXPECT_EQ(prop(item, "DoctorID"), QStringLiteral("D002"));
        EXPECT_EQ(prop(item, "Doctor"), QStringLiteral("Paolo R. Mendoza, MD, FPSP"));
    }
    {
        ScriptedUser user;
        user.onModal(QStringLiteral("frmLabSearch"), [](Form& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Search Doctor"));
            EXPECT_EQ(column(f, 0), QStringList({"D003"})); // the typed code became the filter
            ScriptedUser::click(f, QStringLiteral("cmdOK"));
        });
        // "naka" is no doctor's code, so the window opens with it as the filter and leaves one
        // doctor to pick.
        QObject* item = exams.showSearchForm(6, QStringLiteral("naka"), QStringLiteral("A"));
        EXPECT_TRUE(failures(user).isEmpty()) << failures(user).toStdString();
        EXPECT_EQ(prop(item, "DoctorID"), QStringLiteral("D003"));
        EXPECT_EQ(prop(item, "Doctor"), QStringLiteral("Ken Nakamura, MD")); // no middle name, no stray point
    }
    {
        ScriptedUser user;
        user.onModal(QStringLiteral("frmLabSearch"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdCancel")); });
        // After Cancel the unknown code is not handed back as a DoctorID; both properties stay
        // empty.
        QObject* item = exams.showSearchForm(6, QStringLiteral("D999"), QStringLiteral("A"));
        EXPECT_EQ(prop(item, "DoctorID"), QString());
        EXPECT_EQ(prop(item, "Doctor"), QString());
    }
}

TEST_F(LabSearchTest, EachSearchTypeListsItsRowsAndSetsItsKeyProperty)
{
    struct Case {
        int type;
        const char* key1;
        const char* key2;
        // A negative number means that the expected count is read from the table when the test
        // runs.
        int rows;
        const char* keyProperty;
        // Null means that the expected value is read from the exam table, as its first row by
        // ExamName.
        const char* picked; // the key property of the first row
    };
    const Case cases[] = {
        {1, "", "", -1, "LabExam", nullptr}, // every exam of the demo set-up, the first by name
        {2, "", "", -1, "Specimen", "Blood"}, // every specimen of the demo set-up
        {3, "", "", 3, "Company", "Harbour Health Cooperative"},
        {5, "urin", "", 2, "ExamSpecimen", "MB001/S03"}, // urinalysis, and a culture of urine
        {7, "specimen", "", 2, "Description", "Specimen hemolyzed"},
        {8, "kit", "", 3, "Reagent", "Cholesterol CHOD-PAP kit"},
        {10, "CH002", "", 3, "Age", "Newborn"},
        {27, "", "", 3, "code", "IND"},
        {28, "HP001", "", 3, "Interpretation", "Benign tissue, no atypia seen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ScriptedUser user;
        // Stays at -1 if the window never opens, which no expected count can equal, so the check
        // below fails.
        int rows = -1;
        user.onModal(QStringLiteral("frmLabSearch"), [&](Form& f) {
            rows = grid(f).Rows() - 1;
            ScriptedUser::click(f, QStringLiteral("cmdOK"));
        });
        QObject* item = exams.showSearchForm(c.type, QString::fromLatin1(c.key1), QString::fromLatin1(c.key2));
        EXPECT_TRUE(failures(user).isEmpty()) << failures(user).toStdString();
        // The exams and specimens grow with each window's demo requests: those whole lists are
        // counted from their tables.
        const QString table = c.type == 2 ? QStringLiteral("tbcoLabSpecimen") : QStringLiteral("tbcoLabExam");
        const int expectedRows = c.rows >= 0 ? c.rows
                                             : qm::rt::CInt(shared->Execute(QStringLiteral(
                                                   "SELECT count(*) FROM BUILD_FILE..%1").arg(table))->Fields(0));
        // The query has to sort as the window does, by ExamName, because OK without a chosen row
        // returns the first one.
        const QString picked = c.picked ? QString::fromLatin1(c.picked)
                                        : qm::rt::TextOf(shared->Execute(QStringLiteral(
                                              "SELECT code FROM BUILD_FILE..tbcoLabExam ORDER BY ExamName"))->Fields(0));
        EXPECT_EQ(rows, expectedRows);
        EXPECT_EQ(prop(item, c.keyProperty), picked);
    }
}

TEST_F(LabSearchTest, CreatedByNameAndCalledLateBound)
{
    std::unique_ptr<QObject> component = com::CreateObject(QStringLiteral("ulmastry.CLSLABEXAMS"));
    // The cast gives typed access for setConnection and the direct calls below; component remains
    // the owner, so typed is valid only as long as it lives.
    auto* typed = qobject_cast<clslabexams*>(component.get());
    ASSERT_NE(typed, nullptr);
    typed->setConnection(shared);
    ScriptedUser user;
    QObject* item = nullptr;
    // The method is looked up at run time by its name and argument types, so a changed signature
    // shows up here as false and not as a compile error. The direct connection runs the call at
    // once, so item is set when it returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(component.get(), "showSearchForm", Qt::DirectConnection,
                                          Q_RETURN_ARG(QObject*, item), Q_ARG(int, 6), Q_ARG(QString, "D001"),
                                          Q_ARG(QString, "A"), Q_ARG(QString, QString())));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(prop(item, "Doctor"), QStringLiteral("Helena M. Varga, MD"));

    // Type 4 is not a search the component offers, and it answers with an error instead of an
    // empty item.
    EXPECT_EQ(data::test::errorOf([&] { typed->showSearchForm(4); }).number(), rt::errInvalidCall);
    // A component that was never given a connection reports the missing object on its first
    // search.
    clslabexams unconnected;
    EXPECT_EQ(data::test::errorOf([&] { unconnected.showSearchForm(1); }).number(), rt::errObjectNotSet);
    // Covers all three calls: D001 is an exact code and needs no window, and both errors come
    // before one is opened.
    EXPECT_TRUE(user.shown().empty());
}
