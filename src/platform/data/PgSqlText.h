#pragma once
// Statement text made ready for the PostgreSQL server. The names are mapped as for the embedded
// database (each of the four databases is a schema of one server database), [bracketed] names
// lose their brackets, isnull()/ifnull() become coalesce(), the embedded schema's column types
// become the server's (TEXT COLLATE CI is citext), and the placeholders, "?" of a statement and
// "@Name" of a procedure, become $1, $2 ... Only names, keywords and placeholders are touched,
// never string literals or comments.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace qm::data {

struct PgStatement {
    QByteArray text;
    // What $1, $2 ... stand for: the number of a "?" value in the whole script, or, in a
    // procedure body, the name of the declared parameter (then `ordinals` is empty).
    std::vector<int> ordinals;
    QStringList names;
    bool onlyReads = false; // a SELECT (or WITH ... SELECT)
    bool planned = false;   // a statement the server plans (SELECT, INSERT, UPDATE, DELETE, VALUES)
};

// One entry a statement; blank statements are left out.
std::vector<PgStatement> mapPgScript(const QString& sql);

// "LABORATORY" -> "laboratory": the schema that holds one of the four databases.
QString pgSchemaOf(const QString& database);

// Each name written with capitals in `sql`, by its lower-case form: the server folds unquoted
// names, and result columns get back the spelling the statements and the schema use. Names after
// AS come first; with `everyWord`, names written in lower case count too.
void collectSpellings(const QString& sql, QHash<QString, QString>* spellings, bool everyWord = false);

} // namespace qm::data
