// The demo list in-process: the window each request opens, and the employee and modes chosen
// above it reaching the component.
#include "DemoDatabase.h"
#include "DemoLauncher.h"
#include "ResultEntry.h"

#include "entry/modMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "support/Files.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qm;

TEST(DemoLauncherTest, StartsAsTheDemoEmployeeAndOpensWithTheModesChosen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The demo's settings become the process's; the test's own come back at the end.
    const bool hadConfig = qEnvironmentVariableIsSet("QUENMOOR_CONFIG_DIR");
    const QByteArray oldConfig = qgetenv("QUENMOOR_CONFIG_DIR");
    const host::DemoPaths paths = host::BuildDemo(dir.path());
    host::HostProperties props;
    props.employeeCode = QString::fromLatin1(host::kDemoEmployeeCode);
    props.employeeName = QString::fromLatin1(host::kDemoEmployeeName);
    props.canVerify = true;
    {
        host::ResultEntry entry(props);
        host::DemoLauncher launcher(host::ListDemoRequests(), paths.database, entry);
        auto* table = launcher.findChild<QTableWidget*>(QStringLiteral("tblRequests"));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("Window"));
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("LAB-0001"));
        EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("frmWithNormalValues"));
        EXPECT_EQ(table->item(3, 4)->text(), QStringLiteral("frmUrinalysis"));
        EXPECT_EQ(launcher.findChild<QLineEdit*>(QStringLiteral("txtEmployeeCode"))->text(), QStringLiteral("E1001"));
        EXPECT_TRUE(launcher.findChild<QCheckBox*>(QStringLiteral("chkCanVerify"))->isChecked());
        EXPECT_FALSE(launcher.findChild<QCheckBox*>(QStringLiteral("chkVerifyMode"))->isChecked());

        // Verify mode ticked, another employee typed: the window opens with them.
        launcher.findChild<QCheckBox*>(QStringLiteral("chkVerifyMode"))->setChecked(true);
        launcher.findChild<QLineEdit*>(QStringLiteral("txtEmployeeCode"))->setText(QStringLiteral("E1002"));
        forms::ScriptedUser user;
        bool verifyMode = false, canVerify = false;
        QString employee;
        user.onModal(QStringLiteral("frmWithNormalValues"), [&](forms::Form& f) {
            verifyMode = modMain::ctx().blnVerifyMode;
            canVerify = modMain::ctx().blnCanVerify;
            employee = modMain::ctx().strEmployeeCode;
            f.Unload();
        });
        table->selectRow(0);
        launcher.OpenSelected();
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_EQ(user.modals().size(), 1u);
        EXPECT_TRUE(verifyMode);
        EXPECT_TRUE(canVerify);
        EXPECT_EQ(employee, QStringLiteral("E1002"));
        EXPECT_FALSE(entry.Failed());

        // A request of a window no format code opens opens in the window the demo names.
        int cerb = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QLatin1String("LAB-2402"))
                cerb = r;
        ASSERT_GE(cerb, 0);
        EXPECT_EQ(table->item(cerb, 4)->text(), QStringLiteral("frmCerb"));
        user.onModal(QStringLiteral("frmCerb"), [&](forms::Form& f) { f.Unload(); });
        table->selectRow(cerb);
        launcher.OpenSelected();
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_EQ(user.modals().size(), 2u);
        EXPECT_FALSE(entry.Failed());
    }
    if (hadConfig)
        qputenv("QUENMOOR_CONFIG_DIR", oldConfig);
    else
        qunsetenv("QUENMOOR_CONFIG_DIR");
}

// The demo's folders hold the patients' data and the password: the owner's alone, whatever the
// umask, like the prints made there.
TEST(DemoLauncherTest, EveryFolderTheDemoMakesIsTheOwnersAlone)
{
    const bool hadConfig = qEnvironmentVariableIsSet("QUENMOOR_CONFIG_DIR");
    const QByteArray oldConfig = qgetenv("QUENMOOR_CONFIG_DIR");
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ScopedUmask umask(mask);
        const QString demo = dir.filePath(QStringLiteral("data/demo"));
        const host::DemoPaths paths = host::BuildDemo(demo);
        for (const QString& folder : {dir.filePath(QStringLiteral("data")), demo, paths.database, paths.config, paths.prints})
            EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
    }
    if (hadConfig)
        qputenv("QUENMOOR_CONFIG_DIR", oldConfig);
    else
        qunsetenv("QUENMOOR_CONFIG_DIR");
}
