// The layouts that nothing opens yet (frmCLRF, frmHIV), the empty clsQuery and the pick-list
// stand-in: created by their names, with the controls a later opener will rely on.
#include "DialogFixture.h"

#include "platform/com/Registry.h"
#include "platform/family/combo2002.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"

using namespace dialogs::test;
using qm::family::combo2002;

namespace {

// Shared helpers for the tests below. The forms are made through the same by-name creation that a
// later opener would use, so a layout whose name is not registered fails here.
class UnopenedTest : public DialogTest {
protected:
    // CreateObject hands over ownership as a QObject, while the tests need a Form. The cast only
    // looks at the same object, so the first pointer is released before the second one takes over;
    // without the release both would delete it.
    std::unique_ptr<Form> create(const QString& name)
    {
        std::unique_ptr<QObject> object = qm::com::CreateObject(name);
        auto* form = qobject_cast<Form*>(object.get());
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_NE(form, nullptr);
        (void)object.release();
        return std::unique_ptr<Form>(form);
    }
    // Counts the members of a control array by probing indexes from 0 until one is absent. Indexes
    // 0 to 53 give 54, but a gap at 10 would give 10, so an expected count also proves that the
    // numbering has no holes.
    static int countOf(Form& f, const QString& name)
    {
        int n = 0;
        while (f.HasControl(name, n))
            ++n;
        return n;
    }
};

TEST_F(UnopenedTest, ClrfLayoutAndItsVerifyMark)
{
    std::unique_ptr<Form> f = create(QStringLiteral("frmCLRF"));
    EXPECT_EQ(countOf(*f, QStringLiteral("txtSResult")), 54);
    EXPECT_EQ(countOf(*f, QStringLiteral("lblSResult")), 54);
    EXPECT_EQ(countOf(*f, QStringLiteral("xCbo")), 32);
    // Index 31 is spot-checked for its caption, which is literally the text of a control-like
    // name.
    EXPECT_EQ(f->Control<qm::forms::Label>(QStringLiteral("lblCResult"), 31).Caption(), QStringLiteral("lblResultName"));
    // The pointer form of dynamic_cast yields null on a wrong class, so this checks that the array
    // holds real pick-lists and not some placeholder control.
    EXPECT_NE(dynamic_cast<combo2002*>(&f->Control(QStringLiteral("xCbo"), 17)), nullptr);

    auto& tabs = f->Control<qm::forms::SSTab>(QStringLiteral("fmeResultTextboxfmeResultTextbox"));
    // Stops the test on a wrong count, since the page and caption checks below index the tabs from
    // 0 to 4.
    ASSERT_EQ(tabs.Tabs(), 5);
    // Each frame is paired with the zero-based tab page that must hold it. Pages 3 and 4 have no
    // entry here; only their captions are checked.
    const std::vector<std::pair<const char*, int>> placed = {
        {"fmeResultTextbox_0", 0}, {"fmeResultTextbox_1", 0}, {"frmResultCombo_1", 0}, {"fmeResultTextbox_2", 1},
        {"fmeResultTextbox_3", 1}, {"frmResultCombo_2", 1},   {"frmResultCombo_3", 1}, {"fmeResultTextbox_4", 2},
        {"fmeResultTextbox_5", 2}};
    // isAncestorOf accepts any depth of nesting, so a frame may sit inside another container on
    // its page.
    for (const auto& [name, tab] : placed)
        EXPECT_TRUE(tabs.Page(tab)->isAncestorOf(&f->Control(QString::fromLatin1(name)))) << name;
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(tabs.TabCaption(t), QStringLiteral("Tab %1").arg(t));
    // This frame belongs to the form outside the tab control, unlike its numbered siblings above.
    EXPECT_FALSE(tabs.isAncestorOf(&f->Control(QStringLiteral("frmResultCombo_0"))));
    EXPECT_EQ(f->Control(QStringLiteral("cmdSave")).toolTip(), QStringLiteral("For Clerk"));
    EXPECT_TRUE(f->HasControl(QStringLiteral("fraMedTech")));
    EXPECT_TRUE(f->HasControl(QStringLiteral("cmdExam"), 1));

    // Verify and Print mark the signatories dialog; the window takes the mark back as it closes,
    // since it shows no dialog.
    for (const char* button : {"cmdVerify", "cmdPrint"}) {
        SCOPED_TRACE(button);
        // The handler is registered before ShowModal, which does not return until the window
        // closes. The mark is read inside the handler, while the window is still open, and Unload
        // then ends the modal loop.
        expect(QStringLiteral("frmCLRF"), [button](Form& w) {
            EXPECT_TRUE(clickIn(w, QString::fromLatin1(button)));
            EXPECT_TRUE(SharedMedTech().property("Verify").toBool());
            w.Unload();
        });
        // The same form object is shown once for each button, so it has to survive its own Unload
        // and start the second round with the mark cleared.
        f->ShowModal();
        EXPECT_FALSE(SharedMedTech().property("Verify").toBool());
    }
}

TEST_F(UnopenedTest, HivLayout)
{
    std::unique_ptr<Form> f = create(QStringLiteral("frmHIV"));
    // Captions are compared exactly, including the leading blanks and the double space in the
    // first one. The indexes follow no order on purpose of the check: each is looked up directly.
    const std::vector<std::pair<int, QString>> labels = {
        {7, "NON -  REACTIVE"}, {6, "REACTIVE"}, {5, "F1"}, {2, "F2"}, {9, " Lot No."}, {8, " Cut-off Value"},
        {4, " Patient's Value"}, {3, " SCREENING KIT USED"}, {0, " Expiry Date"}};
    for (const auto& [index, caption] : labels)
        EXPECT_EQ(f->Control<qm::forms::Label>(QStringLiteral("Label3"), index).Caption(), caption);
    for (const char* name : {"txtSpecimen", "txtOccupation", "txtNationality", "rtfComments", "txtKitUsed",
                             "dtCollection", "chkSendOuts", "txtAccNum", "dtSubmitted", "dtSubmittedTime",
                             "dtFinishedDate", "dtFinishedTime", "dtReportDate", "dtReportTime", "dtLRADate",
                             "dtLRATime", "cmdPrint", "cmdVerify", "cmdSave", "fraMedTech"})
        EXPECT_TRUE(f->HasControl(QString::fromLatin1(name))) << name;
    // The form is never shown here, so isVisible would be false for every control. isVisibleTo
    // asks whether the control would appear once the form does, which singles out those hidden by
    // the layout itself.
    EXPECT_FALSE(f->Control(QStringLiteral("TxtMethod")).isVisibleTo(f.get()));
    EXPECT_FALSE(f->Control(QStringLiteral("lblLabels"), 4).isVisibleTo(f.get()));
    EXPECT_EQ(f->Control<qm::forms::Label>(QStringLiteral("lblLabels"), 30).Caption(), QStringLiteral("Sample Number"));
}

TEST_F(UnopenedTest, QueryClassIsCreatableByItsProgId)
{
    std::unique_ptr<QObject> q = qm::com::CreateObject(QStringLiteral("Quenmoor.clsQuery"));
    ASSERT_NE(q, nullptr);
    // The class name comes from the meta-object, so it identifies the created type and not merely
    // that something was returned.
    EXPECT_STREQ(q->metaObject()->className(), "clsQuery");
}

TEST_F(UnopenedTest, PickListKeepsItsTextAndWhatItWasToLoad)
{
    combo2002 list;
    list.AddItem(QStringLiteral("Negative"));
    list.AddItem(QStringLiteral("Positive"));
    // Adding items selects none of them; the text stays empty until an index or a text is set.
    EXPECT_EQ(list.SelectedText(), QString());
    // Indexes start at 0, so 1 picks the second item, "Positive".
    list.setListIndex(1);
    EXPECT_EQ(list.SelectedText(), QStringLiteral("Positive"));
    // A text that matches no item is kept as it is and is not added to the list: the count at the
    // end is still 2.
    list.setSelectedText(QStringLiteral("Trace"));
    EXPECT_EQ(list.Text(), QStringLiteral("Trace"));
    list.setSelectedText(QString());
    EXPECT_EQ(list.SelectedText(), QString());

    // Called by name, which works only while Load_List stays visible to the meta-object system
    // with three QString parameters. A renamed method or changed parameter type still compiles and
    // makes invokeMethod return false.
    ASSERT_TRUE(QMetaObject::invokeMethod(&list, "Load_List", Q_ARG(QString, "Lab_Load_UrinalysisValues"),
                                          Q_ARG(QString, "0"), Q_ARG(QString, "6")));
    list.Load_List2(QStringLiteral("Lab_Load_UrinalysisValues"), QStringLiteral("1"), QStringLiteral("6"));
    EXPECT_FALSE(list.HasConnection());
    EXPECT_EQ(list.ProcedureName(), QStringLiteral("Lab_Load_UrinalysisValues"));
    EXPECT_EQ(list.ListNumber(), QStringLiteral("6"));
    EXPECT_EQ(list.ListCount(), 2); // without a connection nothing is loaded
}

} // namespace
