// The rights check and the button, frame and key helpers every result window uses.
#include "EntryFixture.h"
#include "TestWindow.h"

#include "entry/FormHelpers.h"
#include "platform/forms/Control.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"

#include <QEvent>

using namespace entry::test;
using namespace qm::forms;

namespace {

// Checks how the entry's helpers turn the request context and the rights setting into the Enabled
// of four controls on a small test window. A case writes the context, puts the controls into a
// known starting state, calls the helper and reads back one digit per control, in the order of
// this list. The order tests watch the same controls through an event filter instead. The two
// tests at the end cover the key filter and text selection and need no database.
const QStringList kControls = {"cmdSave", "fraMedTech", "cmdVerify", "cmdPrint"};

// Records the order in which the four controls change their Enabled.
class EnabledOrder : public QObject {
public:
    explicit EnabledOrder(Form& f)
    {
        for (const QString& name : kControls)
            f.Control<QWidget>(name).installEventFilter(this);
    }
    QStringList changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends EnabledChange only when the state really changes, so setting a control to the
        // value it already has leaves no entry here. Tests must therefore start from the opposite
        // state.
        if (event->type() == QEvent::EnabledChange)
            changes << watched->objectName();
        // False passes the event on to the control; true would swallow it.
        return false;
    }
};

class RightsTest : public EntryTest {
protected:
    void SetUp() override
    {
        // Two edge cases of a signature: LAB-0002 has a technologist code of three blanks,
        // LAB-0003 a verifier but no technologist.
        build({QStringLiteral(
            "INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID) VALUES "
            "('LAB-0002', '   ', NULL), ('LAB-0003', NULL, 'E1002');")});
        window.EnsureLoaded();
    }

    // Save, sign-off frame, Verify, Print: each control's own Enabled.
    QString state()
    {
        // Reads each control's own setting, not the effective one, which would also be off under a
        // disabled parent. "0111" means that cmdSave alone is off.
        QString s;
        for (const QString& name : kControls)
            s += ControlBase::of(&window.Control<QWidget>(name))->Enabled() ? '1' : '0';
        return s;
    }
    void setAll(bool on)
    {
        for (const QString& name : kControls)
            window.Control<QWidget>(name).setEnabled(on);
    }

    TestResultWindow window{QStringLiteral("frmTestRights")};
};

} // namespace

TEST_F(RightsTest, CheckRightsTable)
{
    const struct Case {
        const char* request;
        const char* employee;
        bool canVerify;
        bool clerk;
        // A comma-separated list. An empty string is saved as an empty setting, nullptr saves
        // nothing, and an empty employee code matches neither these nor the empty entries of ",".
        const char* fullRights; // the setting; nullptr: not configured
        // The denials add up: for "0000" the signature takes Save, canVerify false takes Verify
        // and Print, and the clerk flag takes the frame.
        const char* expected;   // save, frame, verify, print
    } cases[] = {
        // Nobody has signed: everything, whoever the employee is.
        {"LAB-0004", "E1003", true, false, nullptr, "1111"},
        {"LAB-0002", "E1003", true, false, nullptr, "1111"}, // a code of blanks is nobody
        {"LAB-0003", "E1003", true, false, nullptr, "1111"}, // only a verifier recorded
        // Signed: no plain save over it.
        {"LAB-0001", "E1003", true, false, nullptr, "0111"},
        {" LAB-0001 ", "E1003", true, false, nullptr, "0111"},
        // What the host denies stays denied.
        {"LAB-0004", "E1003", false, false, nullptr, "1100"},
        {"LAB-0004", "E1003", true, true, nullptr, "1011"},
        {"LAB-0001", "E1003", false, true, nullptr, "0000"},
        // Full-rights employees, compared after trimming; never built in.
        {"LAB-0001", " 7654321 ", true, false, "7654321, 9", "1111"},
        {"LAB-0001", "9", true, false, " 7654321 ,9 ", "1111"},
        {"LAB-0001", "9", false, false, "7654321,9", "1100"},
        {"LAB-0001", "9", true, true, "7654321,9", "1011"},
        {"LAB-0001", "765432", true, false, "7654321,9", "0111"},
        {"LAB-0001", "", true, false, "", "0111"},
        {"LAB-0001", "", true, false, nullptr, "0111"},
        {"LAB-0001", "", true, false, ",", "0111"},
    };
    for (const Case& c : cases) {
        // One per case, so that a list saved by one case does not reach the next.
        TempConfig rightsConfig;
        // The connection is open already; only the rights setting lives in this folder.
        if (c.fullRights)
            qm::settings::SaveSetting(modMain::kRightsApplication, modMain::kRightsSection,
                                      modMain::kFullRightsKey, c.fullRights);
        ctx().strRequestNum = c.request;
        ctx().strEmployeeCode = c.employee;
        ctx().blnCanVerify = c.canVerify;
        ctx().blnClerk = c.clerk;
        // Starts all off when some control is expected on, and all on for "0000", so a
        // Check_Rights that did nothing would fail every case.
        setAll(!QString(c.expected).contains('1'));
        modMain::Check_Rights(window);
        EXPECT_EQ(state(), QString(c.expected))
            << c.request << " / '" << c.employee << "' canVerify " << c.canVerify << " clerk " << c.clerk
            << " rights " << (c.fullRights ? c.fullRights : "(none)");
    }
}

TEST_F(RightsTest, ControlsAreSetInTheirOrder)
{
    EnabledOrder order(window);
    ctx().strRequestNum = "LAB-0004";
    ctx().blnCanVerify = true;
    // With the controls on already, enabling them would send no events and the recorded order
    // would be empty.
    setAll(false);
    order.changes.clear();
    modMain::Check_Rights(window);
    EXPECT_EQ(order.changes, QStringList({"cmdSave", "fraMedTech", "cmdVerify", "cmdPrint"}));

    order.changes.clear();
    modMain::Enable_Buttons(window, false);
    EXPECT_EQ(order.changes, QStringList({"cmdPrint", "cmdVerify", "cmdSave"}));
    // Enable_Buttons leaves the frame as it was, hence the single 1.
    EXPECT_EQ(state(), "0100");

    order.changes.clear();
    modMain::Set_Buttons(window, true, true, true);
    EXPECT_EQ(order.changes, QStringList({"cmdPrint", "cmdVerify", "cmdSave"}));
    modMain::Set_Buttons(window, true, false, true);
    // The middle argument is Verify; the frame's digit stays 1 because Set_Buttons does not touch
    // it.
    EXPECT_EQ(state(), "1101");
    modMain::Set_Buttons(window, false, true, false);
    EXPECT_EQ(state(), "0110");
}

TEST_F(RightsTest, MedTechFrameLockedForAClerk)
{
    ctx().blnClerk = true;
    modMain::Lock_MedTechFrame(window);
    EXPECT_EQ(state().at(1), '0');
    ctx().blnClerk = false;
    modMain::Lock_MedTechFrame(window);
    EXPECT_EQ(state().at(1), '1');
}

TEST_F(RightsTest, AWindowWithoutTheNamedControlsFails)
{
    Form bare;
    bare.setObjectName("frmBare");
    ctx().strRequestNum = "LAB-0001";
    // A missing control raises an error in each of the four helpers instead of being passed over.
    EXPECT_EQ(errorNumberOf([&] { modMain::Check_Rights(bare); }), qm::rt::errNoSuchMember);
    EXPECT_EQ(errorNumberOf([&] { modMain::Lock_MedTechFrame(bare); }), qm::rt::errNoSuchMember);
    EXPECT_EQ(errorNumberOf([&] { modMain::Enable_Buttons(bare, true); }), qm::rt::errNoSuchMember);
    EXPECT_EQ(errorNumberOf([&] { modMain::Set_Buttons(bare, true, true, true); }), qm::rt::errNoSuchMember);
}

TEST(FormHelpers, ValidKeyTable)
{
    // A key comes back as typed when the list holds it in either case, so 'a' against "ABC" gives
    // 'a' and not 'A'; otherwise the result is 0. Backspace (8) depends on the flag, not on the
    // list.
    const struct {
        int key;
        const char* valid;
        bool backspace;
        int expected;
    } cases[] = {
        {'5', "1234567890.", true, '5'}, {'0', "1234567890.", true, '0'}, {'.', "1234567890.", true, '.'},
        {8, "1234567890.", true, 8},     {8, "1234567890.", false, 0},    {'a', "1234567890.", true, 0},
        {13, "1234567890.", true, 0},    {' ', "1234567890.", true, 0},   {',', "1234567890.", true, 0},
        {'a', "ABC", false, 'a'},        {'A', "ABC", false, 'A'},        {'c', "abc", false, 'c'},
        {'d', "ABC", false, 0},          {'-', "+-", false, '-'},         {'5', "", true, 0},
        {0, "ABC", true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modMain::Valid_Key(c.key, c.valid, c.backspace), c.expected)
            << c.key << " in '" << c.valid << "' backspace " << c.backspace;
}

TEST(FormHelpers, SelectTextSelectsTheFocusedTextBox)
{
    ScriptedUser user;
    TestResultWindow window("frmTestSelect");
    int selStart = -1;
    int selLength = -1;
    user.onModal("frmTestSelect", [&](Form& f) {
        auto& box = f.Control<TextBox>("txtMedTech");
        box.setText("Maria L. Santos");
        box.SetFocus();
        // Starts at 3 with nothing selected, so both values must change: to 0 and to 15, the
        // length of the whole name.
        box.setSelStart(3);
        box.setSelLength(0);
        modMain::Select_Text();
        // Read while the window is still open, because Unload ends it before ShowModal returns.
        selStart = box.SelStart();
        selLength = box.SelLength();
        f.Unload();
    });
    window.ShowModal();
    EXPECT_EQ(selStart, 0);
    EXPECT_EQ(selLength, 15);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    // No window: nothing to do.
    modMain::Select_Text();
}
