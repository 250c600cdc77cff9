/*
 * Checks how settings are read from and saved to one .ini file per application name, on real files
 * in a temporary folder. TempConfig has to exist before a path is asked for, since SettingsFile
 * then points into its folder; two tests move the folder on with QUENMOOR_CONFIG_DIR. Most cases
 * write a file byte for byte, go through GetSetting or SaveSetting, and look at the values or at
 * the file itself. Besides the values, the tests hold the code to noticing outside changes, to
 * private file permissions and to keeping the old file when a save fails.
 */
#include "support/Files.h"
#include "platform/settings/Settings.h"
#include "support/SmallDisk.h"
#include "support/TempConfig.h"
#include "platform/runtime/RuntimeError.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace qm::settings;


TEST(Settings, MissingFileSectionOrKeyGivesDefault)
{
    TempConfig cfg;
    EXPECT_EQ(GetSetting("App", "S", "K"), QString());
    EXPECT_EQ(GetSetting("App", "S", "K", "dflt"), QString("dflt"));
    // Now the file exists but lacks the section, and after that the section exists but lacks the
    // key; both must give the default just as a missing file does.
    writeFile(SettingsFile("App"), "[Other]\nK=1\n");
    EXPECT_EQ(GetSetting("App", "S", "K", "dflt"), QString("dflt"));
    EXPECT_EQ(GetSetting("App", "Other", "Missing", "d"), QString("d"));
}

TEST(Settings, ValuesAreReadAsWritten)
{
    TempConfig cfg;
    // A value runs from the first "=" to the line end with its blanks kept, so the password holds
    // a further "=", a ";" and a trailing space. The file mixes CR LF and LF on purpose.
    writeFile(SettingsFile("Halvek Current User"),
              "; comment\n[Connection]\r\nUser=   \r\nPassword=a=b;c,d \r\nServer=/srv/lab\n"
              "[connection2]\nUser=other\n");
    EXPECT_EQ(GetSetting("Halvek Current User", "Connection", "User"), QString("   "));
    // Section and key names match without regard to case, but as a whole: "connection2" is a
    // section of its own.
    EXPECT_EQ(GetSetting("Halvek Current User", "connection", "PASSWORD"), QString("a=b;c,d "));
    EXPECT_EQ(GetSetting("Halvek Current User", "Connection", "Server"), QString("/srv/lab"));
    EXPECT_EQ(GetSetting("Halvek Current User", "connection2", "User"), QString("other"));
}

TEST(Settings, NoLineEndIsPartOfAValue)
{
    // Files from editors that end lines with CR LF, lone CRs or CR CR LF, the last line feed left
    // out or not: saving another value must not change the others.
    const char* files[] = {
        "[Connection]\r\nUser=   \r\nServer=/srv/lab \r",
        "[Connection]\r\nUser=   \r\nServer=/srv/lab \r\r\n",
        "[Connection]\rUser=   \rServer=/srv/lab \r\r",
        "[Connection]\nUser=   \r\r\nServer=/srv/lab \n\r",
    };
    for (const char* content : files) {
        SCOPED_TRACE(content);
        TempConfig cfg;
        writeFile(SettingsFile("App"), content);
        EXPECT_EQ(GetSetting("App", "Connection", "Server"), QString("/srv/lab "));
        // UserName begins with the existing key User, so a save that matched only the start of a
        // key would overwrite the blanks kept there.
        SaveSetting("App", "Connection", "UserName", "lab");
        EXPECT_EQ(GetSetting("App", "Connection", "Server"), QString("/srv/lab "));
        EXPECT_EQ(GetSetting("App", "Connection", "User"), QString("   "));
        EXPECT_EQ(GetSetting("App", "Connection", "UserName"), QString("lab"));
    }
}

// Values are kept between reads; whatever changes the file on disk, the next read sees it.
TEST(Settings, EveryChangeOfTheFileIsSeen)
{
    // Truncating and writing keeps the same file on disk, so only its times and, for a longer
    // text, its size can show the change. A failed ASSERT leaves just this lambda, not the test.
    const auto inPlace = [](const QByteArray& text) {
        QFile f(SettingsFile("App"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        f.write(text);
    };
    const auto replaced = [](const QByteArray& text) {
        writeFile(SettingsFile("App") + ".new", text);
        // rename() puts a different file under the old name in one step. QFile::rename is no
        // substitute, as it refuses to overwrite an existing file.
        ASSERT_EQ(::rename(QFile::encodeName(SettingsFile("App") + ".new").constData(),
                           QFile::encodeName(SettingsFile("App")).constData()), 0);
    };
    // "/b" is as long as the "/a" written first, so a check of the file size alone would miss that
    // change.
    struct Case {
        const char* what;
        std::function<void()> change;
        QString seen;
    } cases[] = {
        {"written in place, same size", [&] { inPlace("[C]\nServer=/b\n"); }, "/b"},
        {"written in place, longer", [&] { inPlace("[C]\nServer=/longer\n"); }, "/longer"},
        {"replaced", [&] { replaced("[C]\nServer=/c\n"); }, "/c"},
        {"removed", [] { QFile::remove(SettingsFile("App")); }, "none"},
        {"saved", [] { SaveSetting("App", "C", "Server", "/d"); }, "/d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempConfig cfg;
        writeFile(SettingsFile("App"), "[C]\nServer=/a\n");
        // This read fills the kept values; without it the change below would have nothing stale to
        // expose.
        EXPECT_EQ(GetSetting("App", "C", "Server", "none"), QString("/a"));
        // The same once the file is old enough for its times to tell every later write.
        QThread::msleep(150);
        EXPECT_EQ(GetSetting("App", "C", "Server", "none"), QString("/a"));
        c.change();
        // For the removed file the default must come back, not the value kept from the earlier
        // reads.
        EXPECT_EQ(GetSetting("App", "C", "Server", "none"), c.seen);
    }
}

TEST(Settings, SaveReplacesOrAddsAndKeepsOthers)
{
    TempConfig cfg;
    SaveSetting("App", "Connection", "User", "sa");
    SaveSetting("App", "Connection", "Server", "/db");
    SaveSetting("App", "Report", "Folder", "/r");
    // Names that differ only in case replace the stored value instead of adding a second entry.
    SaveSetting("App", "connection", "user", "lab");
    EXPECT_EQ(GetSetting("App", "Connection", "User"), QString("lab"));
    EXPECT_EQ(GetSetting("App", "Connection", "Server"), QString("/db"));
    EXPECT_EQ(GetSetting("App", "Report", "Folder"), QString("/r"));
    // A value takes one line of the file, so a line break in it could not be read back and must be
    // refused.
    EXPECT_ANY_THROW(SaveSetting("App", "S", "K", "two\nlines"));
}

TEST(Settings, FolderFollowsEnvironment)
{
    TempConfig cfg;
    EXPECT_EQ(SettingsFolder(), cfg.path());
    EXPECT_EQ(SettingsFile("Halvek Current User"), cfg.path() + "/Halvek Current User.ini");
}

// The connection settings hold the password: what SaveSetting makes is the owner's alone.
TEST(Settings, SavedFilesAndTheirFolderAreTheOwnersAlone)
{
  // With 022 a plainly created folder gets 0755 and a file 0644; with 0 they get 0777 and 0666.
  // Testing both shows that the modes are set by the save and not left to the umask.
  for (const mode_t mask : {mode_t(022), mode_t(0)}) {
    SCOPED_TRACE(mask);
    const ScopedUmask umask(mask);
    TempConfig cfg;
    // Neither level exists yet, so the save has to create both, and each must be private.
    const QString folder = cfg.path() + QStringLiteral("/nested/quenmoor");
    qputenv("QUENMOOR_CONFIG_DIR", folder.toUtf8());
    SaveSetting("Halvek Current User", "Connection", "Password", "s3cret");
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(cfg.path() + QStringLiteral("/nested")), 0700);
    EXPECT_EQ(modeOf(SettingsFile("Halvek Current User")), 0600);

    // A file that was readable by others is not once it has been written again.
    writeFile(SettingsFile("Quenmoor"), "[Reports]\nFolder=/r\n");
    // This is mode 0644. The save must narrow it to 0600 and still carry over the Folder value.
    QFile::setPermissions(SettingsFile("Quenmoor"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    SaveSetting("Quenmoor", "Reports", "PrintToFile", "/p");
    EXPECT_EQ(modeOf(SettingsFile("Quenmoor")), 0600);
    EXPECT_EQ(GetSetting("Quenmoor", "Reports", "Folder"), QString("/r"));
  }
}

// On a full disk a save fails with the system's reason and the old file stays whole: the
// connection settings must never lose Server, User and Password to a cut file.
TEST(Settings, ASaveOnAFullDiskFailsAndKeepsTheOldFile)
{
    SmallDisk disk;
    const QString folder = disk.path() + QStringLiteral("/config");
    TempConfig cfg;
    qputenv("QUENMOOR_CONFIG_DIR", folder.toUtf8());
    SaveSetting("Halvek Current User", "Connection", "Server", "db");
    SaveSetting("Halvek Current User", "Connection", "User", "lab");
    // The raw bytes are kept for comparison, since reading single values back could miss a partly
    // damaged file.
    QFile before(SettingsFile("Halvek Current User"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    disk.fill();
    try {
        // The disk is full by now, and the long value makes the new content far larger than the
        // old file.
        SaveSetting("Halvek Current User", "Connection", "Password", QString(4096, QLatin1Char('p')));
        ADD_FAILURE() << "the save reported success";
    } catch (const qm::rt::RuntimeError& e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Cannot write the settings file"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(disk.reason()))
            << e.description().toStdString();
    }
    // Room is needed again for the last save, which shows that a failed one does not block later
    // ones.
    disk.empty();
    QFile after(SettingsFile("Halvek Current User"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    // The failed save must not leave a partly written helper file beside the settings.
    EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("Halvek Current User.ini")});
    SaveSetting("Halvek Current User", "Connection", "Password", "s3cret");
    EXPECT_EQ(GetSetting("Halvek Current User", "Connection", "Server"), QString("db"));
    EXPECT_EQ(GetSetting("Halvek Current User", "Connection", "Password"), QString("s3cret"));
}
