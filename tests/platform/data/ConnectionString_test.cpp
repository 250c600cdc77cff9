// The connection string as the settings build it and as the report engine's log-on reads it.
#include "platform/data/ConnectionString.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

using qm::data::ConnectionString;

namespace {

// A connection string, the key asked for and the value it must give.
struct Case {
    const char* text;
    const char* key;
    const char* expected;
};

// Keys are asked for in another case than the text has, as in "PROVIDER" for "Provider", so lookup
// must ignore case.
TEST(ConnectionStringTest, ReadsKeysAndValuesAsTheDriverDid)
{
    // In "Password =pw" the blank belongs to neither side, which leaves key "Password" and value
    // "pw". Inside quotes a doubled quote stands for one, so 'it''s' gives it's, and blanks there
    // are kept.
    const Case cases[] = {
        // The settings' own form, with the blank before "=" of Password.
        {"Provider=SQLOLEDB.8;User ID=lab;Password =pw;Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=/srv/db",
         "Password", "pw"},
        {"Provider=SQLOLEDB.8;User ID=lab;Password =pw;Initial Catalog=LABORATORY;Data Source=/srv/db", "Data Source", "/srv/db"},
        {"Provider=SQLOLEDB.8;User ID=lab;Password =pw;Initial Catalog=LABORATORY;Data Source=/srv/db", "initial catalog", "LABORATORY"},
        {"Provider=SQLOLEDB.8;User ID=lab;Password =pw", "PROVIDER", "SQLOLEDB.8"},
        // Blanks around keys and values go; blanks inside stay.
        {"  User ID  =  lab tech  ;Password=x", "user id", "lab tech"},
        // Quoted values may hold ';' and '=' and doubled quotes.
        {"Password=\"a;b=c\";Data Source=x", "Password", "a;b=c"},
        {"Password='it''s';Data Source=x", "Password", "it's"},
        {"Password=\"say \"\"hi\"\"\"", "Password", "say \"hi\""},
        {"Password=' padded '", "Password", " padded "},
        // Empty values, empty parts, a trailing ';' and the last of a repeated key.
        {"Initial Catalog=;Data Source=srv", "Initial Catalog", ""},
        {";;Data Source=srv;;", "Data Source", "srv"},
        {"Data Source=one;data source=two", "Data Source", "two"},
        // Unknown keys are kept.
        {"Application Name=Result Entry;Data Source=x", "application name", "Result Entry"},
    };
    for (const Case& c : cases) {
        const ConnectionString cs(QString::fromUtf8(c.text));
        EXPECT_EQ(cs.value(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected)) << c.text << " / " << c.key;
    }
}

// The short names must reach the same accessors as the long ones: UID the user, PWD the password,
// Server the data source and Database the catalog.
TEST(ConnectionStringTest, KnowsTheAliasesAndIntegratedSecurity)
{
    const ConnectionString a(QStringLiteral("UID=lab;PWD=pw;Server=host1;Database=LAB"));
    EXPECT_EQ(a.userId(), QStringLiteral("lab"));
    EXPECT_EQ(a.password(), QStringLiteral("pw"));
    EXPECT_EQ(a.dataSource(), QStringLiteral("host1"));
    EXPECT_EQ(a.initialCatalog(), QStringLiteral("LAB"));
    EXPECT_FALSE(a.integratedSecurity());

    const ConnectionString b(QStringLiteral(
        "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=;Data Source="));
    EXPECT_TRUE(b.integratedSecurity());
    // A key with nothing after "=" is present with an empty value, which contains() can tell from
    // a key that is absent.
    EXPECT_TRUE(b.contains(QStringLiteral("data source")));
    EXPECT_EQ(b.dataSource(), QString());
    EXPECT_EQ(b.initialCatalog(), QString());
}

TEST(ConnectionStringTest, RoundTripsThroughText)
{
    ConnectionString cs(QStringLiteral("Provider=SQLOLEDB.8;User ID=lab"));
    // The value holds a semicolon and both kinds of quote, so it survives the trip only if it is
    // quoted and its inner quote doubled.
    cs.setValue(QStringLiteral("password"), QStringLiteral("a;'b\""));
    cs.setValue(QStringLiteral("Data Source"), QStringLiteral(" /path with blanks "));
    const ConnectionString again(cs.toString());
    // Keys keep their order and the spelling they were set with, so "password" stays in lower case
    // although lookups ignore it.
    EXPECT_EQ(again.keys(), (QStringList{"Provider", "User ID", "password", "Data Source"}));
    EXPECT_EQ(again.password(), QStringLiteral("a;'b\""));
    EXPECT_EQ(again.dataSource(), QStringLiteral(" /path with blanks "));
    // Removal ignores case too. The text is parsed again to show that the key is gone from what is
    // written out.
    cs.remove(QStringLiteral("PASSWORD"));
    EXPECT_FALSE(ConnectionString(cs.toString()).contains(QStringLiteral("Password")));
}

// A value stays bare unless it holds a semicolon or a quote, or has a blank at either end. Double
// quotes are then used, or single ones when the value has a double quote in it. With both kinds,
// the single quotes inside are doubled: it's "both" becomes 'it''s "both"'.
TEST(ConnectionStringTest, QuotesValuesAsTheProviderReadsThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"in side", "in side"},
        {"a;b", "\"a;b\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"o'hara", "\"o'hara\""},
        {"say \"hi\"", "'say \"hi\"'"},
        {"it's \"both\"", "'it''s \"both\"'"},
        {"'", "\"'\""},
    };
    for (const auto& [value, quoted] : cases) {
        EXPECT_EQ(qm::data::quoteConnectionValue(QString::fromUtf8(value)), QString::fromUtf8(quoted)) << value;
        // Reads the quoted form back. The Data Source after it shows that the value ended at its
        // closing quote and swallowed nothing of the next part.
        const ConnectionString cs(QStringLiteral("Password =") + QString::fromUtf8(quoted) + QStringLiteral(";Data Source=x"));
        EXPECT_EQ(cs.password(), QString::fromUtf8(value)) << quoted;
        EXPECT_EQ(cs.dataSource(), QStringLiteral("x")) << quoted;
    }
}

TEST(ConnectionStringTest, MalformedTextFailsWithoutShowingIt)
{
    // The four faults are a quote never closed, a part without "=", a value without a key, and
    // text after a closing quote.
    for (const char* text : {"Password=\"secretvalue;Data Source=x", "Data Source=x;secretvalue", "=secretvalue",
                             "Password='secretvalue' trailing"}) {
        try {
            ConnectionString cs{QString::fromUtf8(text)};
            ADD_FAILURE() << "accepted: " << text;
        } catch (const qm::rt::RuntimeError& e) {
            // The text may carry a password, so the error gives its number and a description that
            // does not repeat the input.
            EXPECT_EQ(e.number(), qm::rt::errDatabase);
            EXPECT_FALSE(e.description().contains(QStringLiteral("secretvalue"))) << qPrintable(e.description());
        }
    }
}

} // namespace
