/*
 * Parses a connection string into an ordered list of key and value pairs, answers lookups on it
 * and writes it back as text. The parser adds its pairs through setValue, which overwrites an
 * existing key, so the list holds one pair per key and a repeated key keeps its first place with
 * its last value. Lookups by alias go through firstOf, and toString quotes values so that the
 * parser reads them back unchanged.
 */
#include "platform/data/ConnectionString.h"

#include "platform/runtime/RuntimeError.h"

namespace qm::data {

namespace {

[[noreturn]] void malformed(const QString& why)
{
    // The text of the string is left out on purpose: it holds the password.
    rt::raise(rt::errDatabase, QStringLiteral("The connection string cannot be read: %1.").arg(why));
}

} // namespace

ConnectionString::ConnectionString(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Key: up to '='; a part without one is only allowed when it is blank.
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
        // The next ';' comes before the next '=', or no '=' is left, so this part has none. Blank
        // parts are skipped: 'A=1;;B=2;' gives two pairs.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            const QString part = text.mid(i, semi < 0 ? n - i : semi - i);
            if (!part.trimmed().isEmpty())
                malformed(QStringLiteral("a part has no '='"));
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        if (key.isEmpty())
            malformed(QStringLiteral("a part has no key"));
        i = eq + 1;
        while (i < n && text.at(i).isSpace())
            ++i;

        QString value;
        // Only a quote at the start of the value opens quoting; later in an unquoted value it is
        // an ordinary character, so a=b"c gives b"c. A quoted value keeps its outer blanks and any
        // ';'.
        if (i < n && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
            const QChar quote = text.at(i++);
            bool closed = false;
            while (i < n) {
                if (text.at(i) == quote) {
                    // A doubled quote stands for one, so "x""y" reads as x"y, with the index
                    // moving past both; a single one ends the value.
                    if (i + 1 < n && text.at(i + 1) == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text.at(i++);
            }
            if (!closed)
                malformed(QStringLiteral("a quoted value is not closed"));
            while (i < n && text.at(i).isSpace())
                ++i;
            if (i < n && text.at(i) != QLatin1Char(';'))
                malformed(QStringLiteral("text follows a quoted value"));
        } else {
            const qsizetype end = text.indexOf(QLatin1Char(';'), i);
            value = text.mid(i, (end < 0 ? n : end) - i).trimmed();
            i = end < 0 ? n : end;
        }
        setValue(key, value);
        // Both branches above leave i on the ';' that ends the pair or at the end of the text.
        if (i < n && text.at(i) == QLatin1Char(';'))
            ++i;
    }
}

int ConnectionString::indexOf(const QString& key) const
{
    const QString k = key.trimmed();
    for (size_t i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i].first.compare(k, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool ConnectionString::contains(const QString& key) const { return indexOf(key) >= 0; }

QString ConnectionString::value(const QString& key) const
{
    const int i = indexOf(key);
    return i < 0 ? QString() : m_pairs[static_cast<size_t>(i)].second;
}

void ConnectionString::setValue(const QString& key, const QString& value)
{
    const int i = indexOf(key);
    if (i < 0)
        m_pairs.emplace_back(key.trimmed(), value);
    else
        m_pairs[static_cast<size_t>(i)].second = value;
}

// One erase is enough, as setValue keeps each key once; a missing key changes nothing.
void ConnectionString::remove(const QString& key)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_pairs.erase(m_pairs.begin() + i);
}

QStringList ConnectionString::keys() const
{
    QStringList out;
    for (const auto& [k, v] : m_pairs)
        out << k;
    return out;
}

// The order of the aliases decides, not the order in the string: 'UID=a;User ID=b' gives b for the
// user. A key present with an empty value still ends the search.
QString ConnectionString::firstOf(std::initializer_list<const char*> keys) const
{
    for (const char* k : keys) {
        const int i = indexOf(QString::fromLatin1(k));
        if (i >= 0)
            return m_pairs[static_cast<size_t>(i)].second;
    }
    return {};
}

QString ConnectionString::userId() const { return firstOf({"User ID", "UID", "User"}); }
QString ConnectionString::password() const { return firstOf({"Password", "PWD"}); }
QString ConnectionString::dataSource() const { return firstOf({"Data Source", "Server", "Address"}); }
QString ConnectionString::initialCatalog() const { return firstOf({"Initial Catalog", "Database"}); }

bool ConnectionString::integratedSecurity() const
{
    const QString v = value(QStringLiteral("Integrated Security"));
    return v.compare(QLatin1String("SSPI"), Qt::CaseInsensitive) == 0
        || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

QString quoteConnectionValue(const QString& value)
{
    const bool needsQuotes = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\'')) || value != value.trimmed();
    if (!needsQuotes)
        return value;
    // A value holding both kinds, such as a"b'c, goes into single quotes with its single quote
    // doubled: 'a"b''c'. Only the enclosing kind needs doubling, since the parser looks for no
    // other inside.
    const QChar q = value.contains(QLatin1Char('"')) ? QLatin1Char('\'') : QLatin1Char('"');
    return q + QString(value).replace(q, QString(2, q)) + q;
}

QString ConnectionString::toString() const
{
    QStringList parts;
    for (const auto& [k, v] : m_pairs)
        parts << k + QLatin1Char('=') + quoteConnectionValue(v);
    return parts.join(QLatin1Char(';'));
}

} // namespace qm::data
