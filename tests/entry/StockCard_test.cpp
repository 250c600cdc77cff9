// Unit conversion, the reagent stock-card posting and the lab-code search.
#include "EntryFixture.h"

#include "entry/StockCard.h"
#include "platform/com/Registry.h"
#include "platform/family/clslabexams.h"

#include <QVariantMap>

using namespace entry::test;

namespace {

// Stands in for the exam search component: the user's picks are queued as the item's properties.
class FakeLabExams : public QObject {
    Q_OBJECT
public:
    // Static because the component is made by a registered factory and the tests never hold the
    // instance. Both lists outlive a test, so SetUp clears them.
    static inline std::vector<QVariantMap> picks;
    static inline QStringList calls;

    // Each call uses up the first queued pick. With none queued the item comes back without
    // properties, which is how a search closed without a choice looks.
    Q_INVOKABLE QObject* showSearchForm(int SearchType, const QString& Key1 = QString(),
                                        const QString& Key2 = QString(), const QString& Key3 = QString())
    {
        // The three keys are filled in by one arg() call, so a percent sign inside a key is not
        // taken for a placeholder. An empty key leaves its place empty, as in "28|SE001|Rea|".
        calls << QStringLiteral("%1|%2|%3|%4").arg(SearchType).arg(Key1, Key2, Key3);
        // The fake owns the item and frees the previous one here, so a returned pointer is good
        // only until the next search on the same instance.
        m_item = std::make_unique<QObject>();
        if (!picks.empty()) {
            // The names are not declared on QObject, so setProperty makes them dynamic properties;
            // one that was never set reads back as an invalid value.
            for (auto it = picks.front().begin(); it != picks.front().end(); ++it)
                m_item->setProperty(it.key().toLatin1(), it.value());
            picks.erase(picks.begin());
        }
        return m_item.get();
    }

private:
    std::unique_ptr<QObject> m_item;
};

const QString kSearchProgId = QStringLiteral("Ulmastry.clslabexams");

class SearchTest : public EntryTest {
protected:
    void SetUp() override
    {
        qm::com::RegisterClass(kSearchProgId, [] { return std::make_unique<FakeLabExams>(); });
        FakeLabExams::picks.clear();
        FakeLabExams::calls.clear();
        build();
    }
    void TearDown() override
    {
        EntryTest::TearDown();
        // Puts the real component back, since the registration outlives this fixture and later
        // tests would otherwise get the fake.
        qm::com::RegisterClass(kSearchProgId, [] { return std::make_unique<qm::family::clslabexams>(); });
    }
};

class StockCardTest : public EntryTest {};

// The search type and the property whose presence on the item means that something was chosen.
const std::pair<int, const char*> kKeyProperties[] = {
    {1, "LabExam"}, {2, "Specimen"}, {3, "Company"}, {5, "ExamSpecimen"}, {7, "Description"},
    {8, "Reagent"}, {10, "Age"},     {27, "code"},   {28, "Interpretation"}};

// Builds an item with every key property but one. An empty `left` matches no key, so all nine are
// set.
QVariantMap allKeysExcept(const QString& left)
{
    QVariantMap m;
    for (const auto& [type, key] : kKeyProperties)
        if (left != key)
            m.insert(key, QStringLiteral("picked"));
    return m;
}

} // namespace

TEST(ComputeValue, MultipliesForMode8DividesOtherwise)
{
    // Mode 8 gives a times b; the other modes give b divided by a, so "2" and "5" give 10.00 or
    // 2.50, and "3" and "1" give 0.33. A zero in a gives an empty text in both modes, while a zero
    // in b is a valid 0.00. In "1e-200", "1e200" both inputs fit a double but the quotient, 1e400,
    // does not.
    const struct {
        const char* a;
        const char* b;
        int mode;
        const char* expected;
    } cases[] = {
        {"2", "5", 8, "10.00"}, {"2", "5", 1, "2.50"}, {"2", "5", 0, "2.50"},  {"3", "1", 1, "0.33"},
        {"0.5", "3", 8, "1.50"}, {"2", "-3", 8, "-6.00"}, {"88.4", "1", 1, "0.01"}, {"4", "0", 1, "0.00"},
        {"0", "5", 8, ""},      {"0", "5", 1, ""},      {"", "5", 8, ""},      {"x", "5", 8, ""},
        {"2", "", 8, ""},       {"2", "y", 1, ""},      {"", "", 1, ""},
        // Overflowing values have no conversion, and never fail.
        {"1e200", "1e200", 8, ""}, {"1e-200", "1e200", 1, ""}, {"2", "1e309", 8, ""},
        // A comma separates thousands or makes no number: "5,5" is no 55.
        {"2", "1,500", 8, "3000.00"}, {"1", "1,234,567.5", 8, "1234567.50"}, {"2", "5,5", 8, ""},
        {"2", "12,34", 1, ""}, {"2", "1,5000", 8, ""}, {"2", ",500", 8, ""}, {"2", "5,", 8, ""},
        {"0,5", "3", 8, ""},
    };
    for (const auto& c : cases)
        for (const char* exam : {"CH001", ""}) // the exam code takes no part
            EXPECT_EQ(modMain::Compute_Value(c.a, c.b, exam, static_cast<std::int16_t>(c.mode)), QString(c.expected))
                << c.a << " " << c.b << " mode " << c.mode;
}

TEST_F(StockCardTest, APostingOfTheCurrentRequest)
{
    RequestContext& c = ctx();
    c.strRequestNum = "123";
    c.strRefNum = "CHG-26-7001";
    c.strEmployeeCode = "E1001";
    c.strLocationID = "LAB-MAIN";
    // Only the reagent, the item and the numbers are passed; the request, charge reference,
    // employee and location come from the context filled in above.
    modMain::Add_StockCard(StockCardPosting::ForCurrentRequest("MRG-7", "ITEM-9", 1.5, 0));

    auto rs = cn().Execute("SELECT * FROM Inventory..tbInvStockCard");
    ASSERT_EQ(rs->RecordCount(), 1);
    const auto text = [&](const char* f) { return qm::rt::TextOf(rs->Fields(QString(f))); };
    const auto number = [&](const char* f) { return qm::rt::CDbl(rs->Fields(QString(f))); };
    EXPECT_EQ(text("Code1"), "CS");
    EXPECT_EQ(text("ReagentRef"), "MRG-7");
    // The request number is stored behind an "L", so "123" becomes "L123"; a lookup by RefNo has
    // to add the same letter.
    EXPECT_EQ(text("RefNo"), "L123");
    EXPECT_EQ(text("ItemCode"), "ITEM-9");
    EXPECT_EQ(qm::rt::CDate(rs->Fields("PostDate")), qm::rt::Date::today());
    EXPECT_EQ(text("Code6"), "CS");
    EXPECT_EQ(text("ChargeRef"), "CHG-26-7001");
    EXPECT_EQ(number("Quantity"), 1.5); // not rounded
    EXPECT_EQ(number("Number9"), 0);
    EXPECT_EQ(number("Amount"), 0);
    EXPECT_EQ(text("PostedBy"), "E1001");
    EXPECT_EQ(text("Code12"), "PRN");
    EXPECT_EQ(text("Code14"), "D");
    // The employee fills both PostedBy columns, as the location fills both StockLocation columns.
    EXPECT_EQ(text("PostedBy2"), "E1001");
    EXPECT_EQ(text("StockLocation"), "LAB-MAIN");
    EXPECT_EQ(text("StockLocation2"), "LAB-MAIN");
    EXPECT_EQ(text("Code18"), "OPD");
    EXPECT_EQ(text("Code21"), "I");
    EXPECT_EQ(number("Int22"), 0);
    EXPECT_EQ(number("Int23"), 1);
    EXPECT_EQ(number("Int25"), 0);
    EXPECT_EQ(number("Int29"), 1);
    EXPECT_EQ(number("Int30"), 0);
    for (const char* empty : {"Text13", "Text19", "Text20", "Text24", "Text26", "Text27", "Text28", "Text31", "Text32", "Text33"})
        EXPECT_EQ(text(empty), "") << empty;

    // The exam's own reagent setting: no chosen reagent, so no "M" reference.
    modMain::Add_StockCard(StockCardPosting::ForCurrentRequest("", "RG-GLU-500", 1, 0));
    // Picked by item code, because the first posting is still in the table.
    EXPECT_EQ(qm::rt::TextOf(scalar("SELECT ReagentRef FROM Inventory..tbInvStockCard WHERE ItemCode = 'RG-GLU-500'")), "");
}

TEST_F(StockCardTest, ValuesTravelInTheProceduresOrder)
{
    // Every value its own, so that any two swapped would show.
    StockCardPosting p;
    QStringList texts;
    // These fields stand in the same order as the first 24 columns of the SELECT below, which are
    // compared by position: v0 belongs to Code1 and v23 to Text33. A field added here needs its
    // column at the same place there.
    for (QString* field : {&p.Code1, &p.ReagentRef, &p.RefNo, &p.ItemCode, &p.Code6, &p.ChargeRef, &p.PostedBy,
                           &p.Code12, &p.Text13, &p.Code14, &p.PostedBy2, &p.StockLocation, &p.StockLocation2,
                           &p.Code18, &p.Text19, &p.Text20, &p.Code21, &p.Text24, &p.Text26, &p.Text27, &p.Text28,
                           &p.Text31, &p.Text32, &p.Text33}) {
        *field = QStringLiteral("v%1").arg(texts.size());
        texts << *field;
    }
    // The month comes first. A day of 27 cannot pass for a month, so reading the parts the other
    // way round would show.
    p.PostDate = "12/27/2026";
    p.Quantity = 1.5;
    p.Number9 = 2.25;
    p.Amount = 3.75;
    p.Int22 = 22;
    p.Int23 = 23;
    p.Int25 = 25;
    p.Int29 = 29;
    p.Int30 = 30;
    modMain::Add_StockCard(p);

    auto rs = cn().Execute(
        "SELECT Code1, ReagentRef, RefNo, ItemCode, Code6, ChargeRef, PostedBy, Code12, Text13, Code14, PostedBy2, "
        "StockLocation, StockLocation2, Code18, Text19, Text20, Code21, Text24, Text26, Text27, Text28, Text31, "
        "Text32, Text33, PostDate, Quantity, Number9, Amount, Int22, Int23, Int25, Int29, Int30 "
        "FROM Inventory..tbInvStockCard");
    ASSERT_EQ(rs->RecordCount(), 1);
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(qm::rt::TextOf(rs->Fields(i)), texts[i]) << rs->FieldName(i).toStdString();
    EXPECT_EQ(qm::rt::CDate(rs->Fields("PostDate")), qm::rt::Date::fromParts(2026, 12, 27));
    const std::pair<const char*, double> numbers[] = {{"Quantity", 1.5}, {"Number9", 2.25}, {"Amount", 3.75},
                                                      {"Int22", 22},     {"Int23", 23},     {"Int25", 25},
                                                      {"Int29", 29},     {"Int30", 30}};
    for (const auto& [field, value] : numbers)
        EXPECT_EQ(qm::rt::CDbl(rs->Fields(QString(field))), value) << field;
}

TEST_F(StockCardTest, APostingInsideARolledBackSaveLeavesNothing)
{
    ctx().strRequestNum = "LAB-0001";
    cn().BeginTrans();
    // The posting runs on the caller's connection and joins its open transaction. If it committed
    // by itself, the row would survive the rollback below.
    modMain::Add_StockCard(StockCardPosting::ForCurrentRequest("MRG-7", "ITEM-9", 2, 10));
    // The same connection sees its own uncommitted row, which proves that the posting did happen
    // before it was undone.
    EXPECT_EQ(qm::rt::CDbl(scalar("SELECT count(*) FROM Inventory..tbInvStockCard")), 1);
    cn().RollbackTrans();
    EXPECT_EQ(qm::rt::CDbl(scalar("SELECT count(*) FROM Inventory..tbInvStockCard")), 0);
}

TEST_F(SearchTest, EachSearchTypeIsFoundByItsKeyProperty)
{
    // Makes sure the fake is the component in use; with another one the queued picks would never
    // be read.
    ASSERT_TRUE(dynamic_cast<FakeLabExams*>(modMain::objLabExams()));
    for (const auto& [type, key] : kKeyProperties) {
        // One queued pick with a single property, the key itself, which is enough to count as
        // found.
        FakeLabExams::picks = {{{key, QStringLiteral("picked")}}};
        QObject* item = modMain::Search_LabCodes(type, "P1", "P2");
        ASSERT_TRUE(item) << type;
        EXPECT_EQ(item->property(key).toString(), "picked");
        EXPECT_TRUE(ctx().blnSearchFound) << type;

        // Everything but the key property: nothing was chosen.
        FakeLabExams::picks = {allKeysExcept(key)};
        // The other eight properties are all set, yet the result is null: only the key of the type
        // asked for decides.
        EXPECT_EQ(modMain::Search_LabCodes(type, "P1", "P2"), nullptr) << type;
        EXPECT_FALSE(ctx().blnSearchFound) << type;
    }
}

TEST_F(SearchTest, TypesWithoutAKeyPropertyAreNeverFound)
{
    // Gaps in the key table and numbers outside it. Even an item with all nine key properties
    // counts as no choice.
    for (int type : {6, 9, 0, 4, 11, 29}) {
        FakeLabExams::picks = {allKeysExcept("")};
        EXPECT_EQ(modMain::Search_LabCodes(type, "", ""), nullptr) << type;
        EXPECT_FALSE(ctx().blnSearchFound) << type;
    }
}

TEST_F(SearchTest, TheInterpretationSearchHandsOverItsValues)
{
    // For type 28 Interpretation decides whether something was found, and code only travels along;
    // for type 27 code itself is the key.
    FakeLabExams::picks = {{{"Interpretation", "Reactive"}, {"code", "INT-04"}}};
    QObject* item = modMain::Search_LabCodes(28, "SE001", "Rea");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("code").toString(), "INT-04");
    EXPECT_EQ(FakeLabExams::calls, QStringList({"28|SE001|Rea|"}));

    // The user closes the search without a choice.
    EXPECT_EQ(modMain::Search_LabCodes(28, "SE001", ""), nullptr);
    // The first search used up the only pick, so this one got a bare item. The flag, true until
    // then, has to be cleared by a search that finds nothing.
    EXPECT_FALSE(ctx().blnSearchFound);
}

#include "StockCard_test.moc"
