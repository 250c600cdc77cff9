#pragma once
// Statement text as the windows send it, made ready for the embedded database: qualified names
// in the server's forms reach the objects of the one database file, and the server's isnull()
// becomes SQLite's ifnull(). Only names and keywords are touched, never string literals or comments.
#include <QString>

namespace qm::data {

// "X..obj", "X.dbo.obj" and "[X].[dbo].[obj]" become "obj" when X is one of the four databases
// (any case), "X.obj" for any other X; "dbo.obj" becomes "obj". With `keepCatalogs` (a server,
// whose databases are schemas) the four keep their part as "X.obj", LABORATORY as "main.obj".
QString mapSqlNames(const QString& sql, bool keepCatalogs = false);

// A name as a procedure call gives it: "Lab_X", "LABORATORY..Lab_X", "[Inventory].[dbo].[Y]".
struct QualifiedName {
    QString catalog; // as written without brackets; empty for a bare name
    QString object;
};
QualifiedName splitQualifiedName(const QString& name);

// "EXEC name ?, ?" or "EXECUTE name" (only "?" placeholders): true and the parts when the text
// is such a call; false for any other statement. Fails when the arguments are not placeholders.
bool parseExecCall(const QString& sql, QString* procedure, int* placeholders);

} // namespace qm::data

namespace qm::data {

// How many "?" placeholders the text holds outside literals and comments.
int countPlaceholders(const QString& sql);

// Where the comment, literal or quoted name ("x", [x]) that starts at `i` ends; `i` when none does.
qsizetype skipCommentOrQuoted(const QString& sql, qsizetype i);

} // namespace qm::data
