// A window on the generic-row base: what it saves lands in the column each field names, and a
// new window shows it back in the same field.
#include "TemplateFixture.h"

#include "forms/common/GenericRowForm.h"
#include "platform/com/Registry.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"

using namespace forms_common::test;

namespace {

// The number in each Element and Field is the N of the ResultN column that kFields reads back, so
// the two lists must agree. The two txtResult boxes are crossed, index 0 to Result2 and index 1 to
// Result1, so that swapping index and column would fail the test.
const GenericRow kTestRow{.procedure = QStringLiteral("Test_SaveRow"),
                          .values = row::Values({row::Opening(row::Finished), row::Element("txtResult", 0, 2),
                                                 row::Element("txtResult", 1, 1), row::Field("cboList", 7),
                                                 row::Field("txtLast", 3), row::Field("TxtMethod"),
                                                 row::Field("txtRemarks", 20)}),
                          .kept = modMain::edSubmitted | modMain::edFinished};

// Runs the generic row on the test layout with no further arguments: Save_Row gets an empty list,
// so what is saved comes from kTestRow.
class TestRowForm : public GenericRowForm {
public:
    TestRowForm() : GenericRowForm(QStringLiteral("frmTestRow"), TestResultForm::defaultTemplate(), kTestRow) {}
    bool Save_Entries() override { return Save_Row({}); }

    Ui::frmTestResult ui{};

protected:
    void SetupUi() override
    {
        ui.setupUi(this);
        Setup_Template();
        // A hidden field must still be saved and shown back, which the "hidden value" entry of
        // kFields checks.
        ui.txtLast->setVisible(false);
    }
    // Loading fills nothing here, so each test decides when Fill_Results runs.
    void Form_Load() override {}
};

class GenericRowTest : public TemplateTest {
protected:
    void TearDown() override
    {
        // The window has to go before the fixture is torn down; as a member it would otherwise
        // live until the test object's destructor.
        row.reset();
        TemplateTest::TearDown();
    }
    TestRowForm& openRow()
    {
        // The new window is built before the old one is destroyed, and references to the old one
        // are then dead.
        row = std::make_unique<TestRowForm>();
        row->Show();
        return *row;
    }
    std::unique_ptr<TestRowForm> row;
};

struct Field {
    const char* control;
    // -1 stands for a control that is not one of an indexed set.
    int index;
    int column;
    QString typed;
};
const Field kFields[] = {
    {"txtResult", 0, 2, QStringLiteral("first box")},  {"txtResult", 1, 1, QStringLiteral("second box")},
    {"cboList", -1, 7, QStringLiteral("picked")},      {"txtLast", -1, 3, QStringLiteral("hidden value")},
    {"txtRemarks", -1, 20, QStringLiteral("remarks")},
};

TEST_F(GenericRowTest, EachFieldIsSavedToItsColumnAndShownBackInIt)
{
    const QString request = ctx().strRequestNum;
    TestRowForm& w = openRow();
    // Setting the text by property name lets one loop serve all the control types.
    for (const Field& f : kFields)
        w.Control(QLatin1String(f.control), f.index).setProperty("Text", f.typed);
    w.ui.txtAccNum->setText(QStringLiteral("S26-0909"));
    w.ui.TxtMethod->setText(QStringLiteral("by hand"));
    ASSERT_TRUE(w.Save_Entries());
    for (const Field& f : kFields)
        EXPECT_EQ(qm::rt::TextOf(scalar(QStringLiteral("SELECT Result%1 FROM tbLabResultHcodes WHERE RequestNum = ?")
                                            .arg(f.column),
                                        {request})),
                  f.typed)
            << f.control << f.index;

    // Closes the first window before the second is built, so the text found below can't be its
    // own.
    row.reset();
    TestRowForm& again = openRow();
    qm::com::CallByName(&again, "Fill_Results");
    for (const Field& f : kFields)
        EXPECT_EQ(again.Control(QLatin1String(f.control), f.index).property("Text").toString(), f.typed)
            << f.control << f.index;
    EXPECT_EQ(again.ui.txtAccNum->Text(), "S26-0909");
    // Sent with the save, read back from nowhere.
    EXPECT_EQ(again.ui.TxtMethod->Text(), "");
}

TEST_F(GenericRowTest, WithoutASavedRowTheFieldsKeepWhatTheyHoldAndNothingCanBeVerified)
{
    TestRowForm& w = openRow();
    // Text that a fill would wipe if it cleared the boxes on finding no row.
    w.ui.txtResult_0->setText(QStringLiteral("kept"));
    qm::com::CallByName(&w, "Fill_Results");
    EXPECT_EQ(w.ui.txtResult_0->Text(), "kept");
    EXPECT_FALSE(w.Control(QStringLiteral("cmdVerify")).isEnabled());
    EXPECT_FALSE(w.Control(QStringLiteral("cmdPrint")).isEnabled());
}

} // namespace
