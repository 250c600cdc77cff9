/*
 * Scans statement text from left to right to rewrite names, take procedure calls apart and count
 * placeholders, without parsing the SQL as a whole. SqliteBackend first asks parseExecCall whether
 * a statement is a procedure call, whose name splitQualifiedName then takes apart; other text goes
 * through mapSqlNames, and countPlaceholders runs on the mapped result. Nothing is carried over
 * from one call to the next, and databaseNames() decides which catalogs count as the program's
 * own. Unclosed comments, literals and quoted names run to the end of the text, so the scans still
 * finish.
 */
#include "platform/data/SqlText.h"

#include "platform/data/SqliteBackend.h"

#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace qm::data {

namespace {

// With # and @ as word starts, a name such as #work or @Name is read as one part, prefix included.
bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('@'); }
bool isWordChar(QChar c) { return isWordStart(c) || c.isDigit() || c == QLatin1Char('$'); }
bool isPartStart(QChar c) { return isWordStart(c) || c == QLatin1Char('[') || c == QLatin1Char('"'); }

// Length of one name part at `i` (a word, [bracketed] or "quoted"); 0 when none starts there.
qsizetype partLength(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    if (i >= n)
        return 0;
    const QChar c = s.at(i);
    if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
        // A doubled closing character belongs to the name: [a]]b] is one part of length 6, because
        // the scan jumps over the pair and stops at the last bracket.
        const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
        qsizetype j = i + 1;
        while (j < n) {
            if (s.at(j) == close) {
                if (j + 1 < n && s.at(j + 1) == close) { j += 2; continue; }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if (!isWordStart(c))
        return 0;
    qsizetype j = i + 1;
    while (j < n && isWordChar(s.at(j)))
        ++j;
    return j - i;
}

// Takes off one outer pair and leaves doubled closing characters inside as they are. The size
// check keeps a lone quote, which both starts and ends with itself, from being cut.
QString unquoted(const QString& part)
{
    if (part.size() >= 2 && ((part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']')))
                             || (part.startsWith(QLatin1Char('"')) && part.endsWith(QLatin1Char('"')))))
        return part.mid(1, part.size() - 2);
    return part;
}

bool isDbo(const QString& part) { return unquoted(part).compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0; }

// The four databases live in one file under their objects' own names, so their part is dropped;
// any other catalog stays and fails as a database that does not exist.
bool isOwnCatalog(const QString& part)
{
    return databaseNames().contains(unquoted(part), Qt::CaseInsensitive);
}

} // namespace

// Copies the text piece by piece and changes only chains of name parts. The branches for comments,
// literals and numbers come before the name branch, so that words inside them are not taken for
// names.
QString mapSqlNames(const QString& sql, bool keepCatalogs)
{
    QString out;
    out.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // Comments and string literals are copied untouched.
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // The line break is not part of the copied piece; the next round copies it as an
            // ordinary character.
            qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            out += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            out += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('\'')) { j += 2; continue; }
                    ++j;
                    break;
                }
                ++j;
            }
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c.isDigit()) { // a number such as 1.5e3 is not a name
            qsizetype j = i;
            // 1.5e-3 is copied as "1.5e", "-" and "3", which leaves the text unchanged.
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('.')))
                ++j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (!isPartStart(c)) {
            out += c;
            ++i;
            continue;
        }

        // A chain of name parts joined by dots; a part may be empty ("X..obj").
        std::vector<QString> parts;
        qsizetype j = i;
        parts.push_back(sql.mid(j, partLength(sql, j)));
        j += parts.back().size();
        while (j < n && sql.at(j) == QLatin1Char('.')) {
            const qsizetype next = j + 1;
            // For "LABORATORY..Lab_X" this adds the empty part and moves to the second dot, from
            // where the next round reads Lab_X. The parts are then LABORATORY, an empty one and
            // Lab_X.
            if (next < n && sql.at(next) == QLatin1Char('.') && partLength(sql, next + 1) > 0) {
                parts.emplace_back(); // the empty schema part of "X..obj"
                j = next;
                continue;
            }
            const qsizetype len = partLength(sql, next);
            if (len == 0)
                break; // "t.*" and the like: the dot is copied as it is
            parts.push_back(sql.mid(next, len));
            j = next + len;
        }

        QStringList mapped;
        // Three or more parts with an empty or dbo middle are a catalog form. A chain like
        // LABORATORY.Orders, with two parts and no dbo, falls through to the last branch and is
        // kept as written.
        if (parts.size() >= 3 && (parts[1].isEmpty() || isDbo(parts[1]))) {
            if (!isOwnCatalog(parts[0]))
                mapped << parts[0];
            else if (keepCatalogs)
                mapped << (unquoted(parts[0]).compare(databaseNames().first(), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("main")
                               : unquoted(parts[0]));
            // Copying from the third part on keeps a trailing column: LABORATORY.dbo.T.c becomes
            // T.c.
            for (size_t k = 2; k < parts.size(); ++k)
                mapped << parts[k];
        } else if (parts.size() >= 2 && isDbo(parts[0]) && !parts[1].isEmpty()) {
            for (size_t k = 1; k < parts.size(); ++k)
                mapped << parts[k];
        } else {
            for (const QString& p : parts)
                mapped << p;
        }

        // The server's isnull(a, b) is SQLite's ifnull(a, b); SQLite reads "isnull" as an operator.
        if (mapped.size() == 1 && mapped[0].compare(QLatin1String("isnull"), Qt::CaseInsensitive) == 0) {
            // Looks past blanks for the parenthesis without moving j, so the blanks are still
            // copied. Without a parenthesis the word stays, since it may be the operator;
            // dbo.isnull( is covered too, because its prefix is already gone.
            qsizetype k = j;
            while (k < n && sql.at(k).isSpace())
                ++k;
            if (k < n && sql.at(k) == QLatin1Char('('))
                mapped[0] = QStringLiteral("ifnull");
        }
        out += mapped.join(QLatin1Char('.'));
        i = j;
    }
    return out;
}

// Splits at dots outside brackets and quotes, then takes the last part as the object and the first
// as the catalog; a middle part is ignored. "[Inventory].[dbo].[Y]" gives Inventory and Y, "dbo.Y"
// gives an empty catalog and Y.
QualifiedName splitQualifiedName(const QString& name)
{
    QStringList parts;
    const QString s = name.trimmed();
    qsizetype i = 0;
    QString current;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('.')) {
            parts << current;
            current.clear();
            ++i;
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            const qsizetype len = partLength(s, i);
            // A dot inside the brackets stays in the name, because the whole quoted part is taken
            // in one step.
            current += unquoted(s.mid(i, len));
            i += len;
        } else {
            current += c;
            ++i;
        }
    }
    // Added even when empty, so that the list has a last part for any input; a blank name gives an
    // empty object, which procedureDatabase refuses.
    parts << current;
    QualifiedName q;
    q.object = parts.last().trimmed();
    if (parts.size() >= 3)
        q.catalog = parts.first().trimmed();
    else if (parts.size() == 2 && !isDbo(parts.first()))
        q.catalog = parts.first().trimmed();
    return q;
}

bool parseExecCall(const QString& sql, QString* procedure, int* placeholders)
{
    // A cheap test that spares other statements the regular expression. Text that merely begins
    // with these letters is still sorted out by the match below.
    if (!QStringView(sql).trimmed().startsWith(QLatin1String("exec"), Qt::CaseInsensitive))
        return false;
    // The name may hold blanks inside brackets, and one closing semicolon is left out of the
    // arguments. "EXEC [Lab X] ?, ?;" gives the name "[Lab X]", brackets included, and the
    // arguments "?, ?", which count as 2.
    static const QRegularExpression re(
        QStringLiteral("^\\s*EXEC(?:UTE)?\\s+((?:\\[[^\\]]*\\]|[^\\s\\[;,])+)\\s*(.*?)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return false;
    *procedure = m.captured(1);
    const QString args = m.captured(2).trimmed();
    *placeholders = 0;
    if (!args.isEmpty()) {
        // An empty item counts as wrong too, so "?," is refused just as "?, 5" is. Both outputs
        // have been written by the time this raises.
        for (const QString& a : args.split(QLatin1Char(','))) {
            if (a.trimmed() != QLatin1String("?"))
                rt::raise(rt::errDatabase,
                          QStringLiteral("The call of procedure '%1' may pass only ? placeholders as its values.")
                              .arg(*procedure));
            ++*placeholders;
        }
    }
    return true;
}

} // namespace qm::data

namespace qm::data {

// Callers compare the result with `i`: the same value means that an ordinary character stands
// there and that they must step over it themselves.
qsizetype skipCommentOrQuoted(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    if (i >= n)
        return i;
    const QChar c = sql.at(i);
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? n : end;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
        const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        qsizetype j = i + 1;
        while (j < n) {
            if (sql.at(j) == close) {
                // A doubled quote stays inside the text, but a closing bracket ends the name at
                // once, as SQLite reads it.
                if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) { j += 2; continue; }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    return i;
}

// For "a = ? AND b = '?' -- ?" the result is 1, since the literal and the comment are skipped
// whole. SqliteBackend compares the count with the number of values before it binds them.
int countPlaceholders(const QString& sql)
{
    int count = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        // Each round moves forward, either past the skipped piece or by one character, so the loop
        // ends.
        if (const qsizetype next = skipCommentOrQuoted(sql, i); next != i)
            i = next;
        else
            count += sql.at(i++) == QLatin1Char('?') ? 1 : 0;
    }
    return count;
}

} // namespace qm::data
