#pragma once
// A connection string in the original data layer's form: "key=value" pairs split on ';', keys
// without regard to case or surrounding blanks ("Password =" is the key Password), values trimmed,
// "..." or '...' quoting for values holding ';' (a doubled quote inside stands for one).
// Keys the layer does not know are kept, so a string survives a round trip.
//
// The string carries the password: never put it, or toString(), into a message or a log.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace qm::data {

// A value as it stands after "key=" in a connection string: as it is, unless it holds ';', a quote
// or a leading or trailing blank; then in double quotes, or in single quotes when it holds a
// double quote, the enclosing quote doubled inside.
QString quoteConnectionValue(const QString& value);

class ConnectionString {
public:
    ConnectionString() = default;
    // Fails with errDatabase when a part is not of the form key=value or a quote is not closed.
    explicit ConnectionString(const QString& text);

    bool contains(const QString& key) const;
    QString value(const QString& key) const; // empty when missing; the last of repeated keys wins
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    QStringList keys() const; // in the order first given, as written

    // The well-known keys, with the aliases the original's drivers accepted.
    QString provider() const { return value(QStringLiteral("Provider")); }
    QString userId() const;         // User ID, UID, User
    QString password() const;       // Password, PWD
    QString dataSource() const;     // Data Source, Server, Address
    QString initialCatalog() const; // Initial Catalog, Database
    bool integratedSecurity() const; // Integrated Security=SSPI (or true/yes)

    // Rebuilt as text, values quoted where they need it.
    QString toString() const;

private:
    QString firstOf(std::initializer_list<const char*> keys) const;
    int indexOf(const QString& key) const;

    std::vector<std::pair<QString, QString>> m_pairs;
};

} // namespace qm::data
