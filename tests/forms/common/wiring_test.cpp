// A window that sets an event the template already wired: kept and called, or the window does
// not start.
#include "TemplateFixture.h"

#include "platform/forms/TextBox.h"
#include "platform/runtime/RuntimeError.h"

using namespace forms_common::test;

namespace {

class RewiringForm : public TestResultForm {
public:
    explicit RewiringForm(bool chain) : m_chain(chain) {}
    int ownCalls = 0;

protected:
    void SetupUi() override
    {
        TestResultForm::SetupUi();
        auto& box = *ui.txtAccNum;
        if (m_chain)
            box.Validate = [this, check = box.Validate](bool& Cancel) {
                ++ownCalls;
                check(Cancel);
            };
        else
            box.Validate = [this](bool&) { ++ownCalls; };
    }

private:
    bool m_chain;
};

class WiringTest : public TemplateTest {};

TEST_F(WiringTest, AReplacedTemplateHandlerStopsTheWindowAtStartUpNamingIt)
{
    RewiringForm w(false);
    try {
        w.EnsureLoaded();
        FAIL() << "the window started";
    } catch (const qm::rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), qm::rt::errInvalidCall);
        EXPECT_TRUE(e.description().contains(QStringLiteral("txtAccNum.Validate"))) << e.description().toStdString();
    }
}

TEST_F(WiringTest, AChainedHandlerRunsBesideTheTemplatesCheck)
{
    RewiringForm w(true);
    ASSERT_NO_THROW(w.EnsureLoaded());
    w.ui.txtAccNum->setText(QString());
    ScriptedUser user;
    bool cancel = false;
    w.ui.txtAccNum->Validate(cancel);
    EXPECT_EQ(w.ownCalls, 1);
    // The template's check still refuses an empty sample number.
    EXPECT_TRUE(cancel);
}

} // namespace
