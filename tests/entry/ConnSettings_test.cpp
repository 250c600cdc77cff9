/*
 * Stores connection settings and checks what ConnSettings makes of them, either as single values
 * or as one complete connection string. Each test creates its TempConfig before it writes or reads
 * a setting, then writes through setConn and reads through connStr, whose first argument selects
 * the value wanted. The string tests compare the exact text, so the order of the parts, the blanks
 * and the quoting all count. The last test goes the whole way round: it parses the built string
 * and opens a database with it.
 */
#include "entry/ConnSettings.h"
#include "platform/data/Connection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"
#include "support/TempConfig.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using qm::settings::SaveSetting;

namespace {
// Writes under the application and section constants of ConnSettings itself, so the tests cannot
// drift from the place the class reads.
void setConn(const QString& key, const QString& value)
{
    SaveSetting(ConnSettings::kApplication, ConnSettings::kSection, key, value);
}
} // namespace

TEST(ConnSettings, SingleValuesAsStored)
{
    TempConfig cfg;
    // The blanks around the user name must come back untrimmed, and single values come back
    // without the quoting that the full string applies.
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
    // Every row shares the server /srv. The expected text includes the blank before the equals
    // sign in "Password =". In the sixth row the password a'b"c; holds a double quote, so it is
    // wrapped in single quotes and its own single quote doubled: 'a''b"c;'. An apostrophe alone,
    // as in o'hara, is also enough to bring on quoting, and an empty catalog keeps its part with
    // nothing after the equals sign.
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
        // Blanks at either end, ';' and quotes would be lost or end the part: the value is quoted,
        // in single quotes when it holds a double quote, the enclosing quote doubled.
        {"  ", "", "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=\"  \";Password =;Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=/srv"},
        {"sa", "pa;ss", "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=sa;Password =\"pa;ss\";Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=/srv"},
        {"o'hara", "say \"hi\"", "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=\"o'hara\";Password ='say \"hi\"';Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=/srv"},
        {"sa", "a'b\"c;", "LAB;DB",
         "Provider=SQLOLEDB.8;User ID=sa;Password ='a''b\"c;';Persist Security Info=False;"
         "Initial Catalog=\"LAB;DB\";Data Source=/srv"},
        {"sa", "x", "",
         "Provider=SQLOLEDB.8;User ID=sa;Password =x;Persist Security Info=False;"
         "Initial Catalog=;Data Source=/srv"},
    };
    for (const Case& c : cases) {
        // A fresh configuration for each row, so no value carries over from the row before.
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
    // A user that was never stored counts as empty, so it selects integrated security just as a
    // stored empty text does. The missing server leaves an empty Data Source.
    EXPECT_EQ(ConnSettings().connStr(regString, "LABORATORY"),
              QString("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                      "Initial Catalog=LABORATORY;Data Source="));
}

TEST(ConnSettings, AServerThatMustUseTlsSaysSoAtTheEnd)
{
    TempConfig cfg;
    setConn("User", "labuser");
    setConn("Password", "pw");
    // The colon before the port needs no quoting, so host and port appear unchanged.
    setConn("Server", "labdb:5432");
    // The Encrypt part appears only because this is stored; the strings in the other tests end at
    // Data Source.
    setConn("Encrypt", "yes");
    EXPECT_EQ(ConnSettings().connStr(regString, "LABORATORY"),
              QString("Provider=SQLOLEDB.8;User ID=labuser;Password =pw;Persist Security Info=False;"
                      "Initial Catalog=LABORATORY;Data Source=labdb:5432;Encrypt=yes"));
}

TEST(ConnSettings, ChangesTakeEffectAtOnce)
{
    TempConfig cfg;
    // Created before either write and used for both reads, so the test fails if the object keeps a
    // copy of the settings.
    ConnSettings cs;
    setConn("Server", "/one");
    EXPECT_EQ(cs.connStr(regServer), QString("/one"));
    setConn("Server", "/two");
    EXPECT_EQ(cs.connStr(regServer), QString("/two"));
}

TEST(ConnSettings, OutOfRangeIsSubscriptError)
{
    TempConfig cfg;
    // Both 0 and 6 must be refused, so the selector does not count from zero.
    for (int bad : {0, 6, -1}) {
        try {
            ConnSettings().connStr(bad);
            // Reached only when nothing was thrown. FAIL returns from the test without throwing,
            // so the handler below cannot swallow it.
            FAIL() << "no error for " << bad;
        } catch (const qm::rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), qm::rt::errSubscript);
        }
    }
}

// The built string is read back by the data layer with every value as stored, and it connects.
TEST(ConnSettings, ValuesWithSemicolonsAndQuotesConnectAndReadBack)
{
    QTemporaryDir dir;
    // The folder name carries a semicolon, blanks and apostrophes, so the Data Source part is put
    // to the same test as the password.
    const QString folder = dir.filePath(QStringLiteral("my;lab 'db'"));
    // Built once and before the loop, because every pass opens the same database; only the
    // password changes.
    qm::data::BuildDatabaseFolder(folder, qm::data::defaultDatabaseSourceDir(), false);
    // Covers a separator, each kind of quote, both together, blanks at the ends, and a plain value
    // as the control.
    const char* passwords[] = {"se;cret", "\"quoted\"", "it's;\"both\"", " blanks ", "'", "plain"};
    for (const char* password : passwords) {
        TempConfig cfg;
        setConn("User", " lab user");
        setConn("Password", password);
        setConn("Server", folder);
        const QString text = ConnSettings().connStr(regString, "LABORATORY");
        // Parsing shows which value was damaged if quoting and unquoting disagree, which a failed
        // Open alone would not tell.
        const qm::data::ConnectionString parsed(text);
        EXPECT_EQ(parsed.userId(), QString(" lab user")) << password;
        EXPECT_EQ(parsed.password(), QString::fromUtf8(password));
        EXPECT_EQ(parsed.initialCatalog(), QString("LABORATORY")) << password;
        EXPECT_EQ(parsed.dataSource(), folder) << password;
        qm::data::Connection cn;
        // Opens with the built text itself, not with the parsed parts, so the data layer has to
        // read the string unaided.
        EXPECT_NO_THROW(cn.Open(text)) << password;
    }
}
