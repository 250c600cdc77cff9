// The connection string a setting or the host supplies: one that parses, rebuilt and parsed again,
// gives the same keys and values; any value set survives the rebuild.
#include "FuzzSupport.h"
#include "platform/data/ConnectionString.h"

using qm::data::ConnectionString;
using namespace qm::fuzz;

namespace {

void checkSame(const ConnectionString& a, const ConnectionString& b, const QString& text)
{
    check(a.keys() == b.keys(), "keys changed by a rebuild", text);
    for (const QString& key : a.keys())
        check(a.value(key) == b.value(key), "value changed by a rebuild", key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = textOf(data, size);
    ConnectionString cs;
    if (ownErrorsOnly([&] { cs = ConnectionString(text); })) {
        ConnectionString again;
        const QString rebuilt = cs.toString();
        check(ownErrorsOnly([&] { again = ConnectionString(rebuilt); }), "a rebuilt string does not parse", rebuilt);
        checkSame(cs, again, text);
        (void)cs.userId(), (void)cs.dataSource(), (void)cs.initialCatalog(), (void)cs.integratedSecurity();
    }

    // Any text as a value, the way a password typed in the settings window is stored.
    ConnectionString withValue(QStringLiteral("Provider=SQLOLEDB.8;Data Source=srv"));
    withValue.setValue(QStringLiteral("Password"), text);
    ConnectionString reread;
    const QString rebuilt = withValue.toString();
    check(ownErrorsOnly([&] { reread = ConnectionString(rebuilt); }), "a string with a set value does not parse", text);
    check(reread.password() == text, "a set value is not read back", text);
    checkSame(withValue, reread, text);
    return 0;
}
