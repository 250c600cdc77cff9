#include "entry/ConnSettings.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

using qm::settings::SaveSetting;

namespace {
void setConn(const QString& key, const QString& value)
{
    SaveSetting(ConnSettings::kApplication, ConnSettings::kSection, key, value);
}
} // namespace

TEST(ConnSettings, SingleValuesAsStored)
{
    TempConfig cfg;
    setConn("User", " lab ");
    setConn("Password", "p@ss word");
    setConn("Server", "/data/lab");
    setConn("Database", "OTHERDB");
    ConnSettings cs;
    EXPECT_EQ(cs.connStr(regUser), QString(" lab "));
    EXPECT_EQ(cs.connStr(regPassword), QString("p@ss word"));
    EXPECT_EQ(cs.connStr(regServer), QString("/data/lab"));
    // The stored database name, whatever catalog the component connects to.
    EXPECT_EQ(cs.connStr(regLabDB, "LABORATORY"), QString("OTHERDB"));
}

TEST(ConnSettings, ConnectionStrings)
{
    struct Case {
        const char* user;
        const char* password;
        const char* db;
        const char* expected;
    } cases[] = {
        {"sa", "secret", "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=sa;Password =secret;Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=/srv"},
        // Only the exact empty text selects integrated security; the password is then unused.
        {"", "secret", "LABORATORY",
         "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=/srv"},
        {"  ", "", "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=  ;Password =;Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=/srv"},
        {"sa", "x", "",
         "Provider=SQLOLEDB.8;User ID=sa;Password =x;Persist Security Info=False;"
         "Initial Catalog=;Data Source=/srv"},
    };
    for (const Case& c : cases) {
        TempConfig cfg;
        setConn("User", c.user);
        setConn("Password", c.password);
        setConn("Server", "/srv");
        EXPECT_EQ(ConnSettings().connStr(regString, c.db), QString(c.expected)) << c.user << "|" << c.db;
    }
}

TEST(ConnSettings, MissingSettingsAreEmpty)
{
    TempConfig cfg;
    EXPECT_EQ(ConnSettings().connStr(regString, "LABORATORY"),
              QString("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                      "Initial Catalog=LABORATORY;Data Source="));
}

TEST(ConnSettings, AServerThatMustUseTlsSaysSoAtTheEnd)
{
    TempConfig cfg;
    setConn("User", "labuser");
    setConn("Password", "pw");
    setConn("Server", "labdb:5432");
    setConn("Encrypt", "yes");
    EXPECT_EQ(ConnSettings().connStr(regString, "LABORATORY"),
              QString("Provider=SQLOLEDB.8;User ID=labuser;Password =pw;Persist Security Info=False;"
                      "Initial Catalog=LABORATORY;Data Source=labdb:5432;Encrypt=yes"));
}

TEST(ConnSettings, ChangesTakeEffectAtOnce)
{
    TempConfig cfg;
    ConnSettings cs;
    setConn("Server", "/one");
    EXPECT_EQ(cs.connStr(regServer), QString("/one"));
    setConn("Server", "/two");
    EXPECT_EQ(cs.connStr(regServer), QString("/two"));
}

TEST(ConnSettings, OutOfRangeIsSubscriptError)
{
    TempConfig cfg;
    for (int bad : {0, 6, -1}) {
        try {
            ConnSettings().connStr(bad);
            FAIL() << "no error for " << bad;
        } catch (const qm::rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), qm::rt::errSubscript);
        }
    }
}
