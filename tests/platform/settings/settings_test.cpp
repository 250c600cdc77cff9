#include "support/Files.h"
#include "platform/settings/Settings.h"
#include "support/TempConfig.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qm::settings;


TEST(Settings, MissingFileSectionOrKeyGivesDefault)
{
    TempConfig cfg;
    EXPECT_EQ(GetSetting("App", "S", "K"), QString());
    EXPECT_EQ(GetSetting("App", "S", "K", "dflt"), QString("dflt"));
    writeFile(SettingsFile("App"), "[Other]\nK=1\n");
    EXPECT_EQ(GetSetting("App", "S", "K", "dflt"), QString("dflt"));
    EXPECT_EQ(GetSetting("App", "Other", "Missing", "d"), QString("d"));
}

TEST(Settings, ValuesAreReadAsWritten)
{
    TempConfig cfg;
    writeFile(SettingsFile("Halvek Current User"),
              "; comment\n[Connection]\r\nUser=   \r\nPassword=a=b;c,d \r\nServer=/srv/lab\n"
              "[connection2]\nUser=other\n");
    EXPECT_EQ(GetSetting("Halvek Current User", "Connection", "User"), QString("   "));
    EXPECT_EQ(GetSetting("Halvek Current User", "connection", "PASSWORD"), QString("a=b;c,d "));
    EXPECT_EQ(GetSetting("Halvek Current User", "Connection", "Server"), QString("/srv/lab"));
    EXPECT_EQ(GetSetting("Halvek Current User", "connection2", "User"), QString("other"));
}

TEST(Settings, SaveReplacesOrAddsAndKeepsOthers)
{
    TempConfig cfg;
    SaveSetting("App", "Connection", "User", "sa");
    SaveSetting("App", "Connection", "Server", "/db");
    SaveSetting("App", "Report", "Folder", "/r");
    SaveSetting("App", "connection", "user", "lab");
    EXPECT_EQ(GetSetting("App", "Connection", "User"), QString("lab"));
    EXPECT_EQ(GetSetting("App", "Connection", "Server"), QString("/db"));
    EXPECT_EQ(GetSetting("App", "Report", "Folder"), QString("/r"));
    EXPECT_ANY_THROW(SaveSetting("App", "S", "K", "two\nlines"));
}

TEST(Settings, FolderFollowsEnvironment)
{
    TempConfig cfg;
    EXPECT_EQ(SettingsFolder(), cfg.path());
    EXPECT_EQ(SettingsFile("Halvek Current User"), cfg.path() + "/Halvek Current User.ini");
}
