// A save whose commit fails on the disk tells the truth: saved after all, not saved, or not known
// (the disk cannot be read to find out). The faults come from a VFS shim under the connection.
#include "TemplateFixture.h"
#include "support/FaultVfs.h"

#include "platform/runtime/Runtime.h"

using namespace forms_common::test;
using namespace qm::forms;

namespace {

class CommitTest : public TemplateTest {
protected:
    void SetUp() override
    {
        faultvfs::install(); // before the component opens its connection
        TemplateTest::SetUp();
    }
    void TearDown() override
    {
        TemplateTest::TearDown();
        faultvfs::uninstall();
    }
};

TEST_F(CommitTest, AFailedCommitIsReportedAsItEnded)
{
    const struct {
        const char* what;
        faultvfs::Plan plan;
        bool saved;
        const char* message; // how the message starts; none when saved
    } cases[] = {
        {"the error came after the commit took effect", {.journalDeleteFailsAfterRemoving = true}, true, nullptr},
        {"the commit did not take effect", {.journalDeleteFails = true}, false, "Data was not saved! Error: ["},
        {"the disk died at the end of the commit", {.journalDeleteFails = true, .diskDiesAtFirstFault = true}, false,
         "It is not known whether the data was saved! Reopen the request to check. Error: ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM tbTestResult"));
        exec(QStringLiteral("DELETE FROM tbLabLogbook WHERE RequestNum = 'LAB-0008'"));
        const int printsBefore = printedFiles();
        TestResultForm& w = open();
        ScriptedUser user;
        if (c.saved)
            signNext(user);
        faultvfs::reset(c.plan);
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSave")));
        faultvfs::reset({}); // the disk works again

        EXPECT_EQ(count(QStringLiteral("tbTestResult"), QStringLiteral("LAB-0008")), c.saved ? 1 : 0);
        EXPECT_EQ(count(QStringLiteral("tbLabLogbook"), QStringLiteral("LAB-0008")), c.saved ? 1 : 0);
        EXPECT_FALSE(modMain::cnLab().InTransaction());
        const auto messages = user.messages();
        if (c.saved) {
            EXPECT_TRUE(messages.empty()) << messages[0].prompt.toStdString();
            EXPECT_EQ(dialog->showings.size(), 1u);
            EXPECT_EQ(printedFiles(), printsBefore + 1);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].prompt.startsWith(QLatin1String(c.message))) << messages[0].prompt.toStdString();
            EXPECT_EQ(messages[0].title, "Save_Entries of Result Entry Class");
            EXPECT_TRUE(user.modals().empty());
            EXPECT_TRUE(w.IsLoaded());
            EXPECT_EQ(w.ui.txtAccNum->Text(), "S26-0808");
            EXPECT_EQ(printedFiles(), printsBefore);
        }
        dialog->showings.clear();
        window.reset();
    }
}

} // namespace
