/*
 * Rewrites a script written for the embedded database into separate statements that PostgreSQL
 * accepts. mapPgScript has the names mapped first, then one Mapper scans the result once from left
 * to right, copying each piece, changed or not, into `text`. A semicolon that ends a statement,
 * and the end of the input, hand `text` to finish(), which adds it to `out` and resets the state
 * kept for one statement. The count of "?" and the list `out` run on over the whole script.
 * collectSpellings is a scan of its own, which the backend uses to give result columns their
 * capitals back.
 */
#include "platform/data/PgSqlText.h"

#include "platform/data/SqlText.h"

#include <QRegularExpression>

namespace qm::data {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#'); }
bool isWordChar(QChar c) { return isWordStart(c) || c.isDigit() || c == QLatin1Char('$'); }

// Narrower than isWordStart and isWordChar: a bracketed name holding "#", "$" or a blank has to
// stay quoted.
bool isPlainName(const QString& s)
{
    if (s.isEmpty() || !(s.at(0).isLetter() || s.at(0) == QLatin1Char('_')))
        return false;
    for (const QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

// Serves one script only: run() leaves `i` at the end of the text and moves `out` away.
class Mapper {
public:
    explicit Mapper(const QString& sql) : s(sql), n(sql.size()) {}

    std::vector<PgStatement> run()
    {
        while (i < n) {
            const QChar c = s.at(i);
            if (c == QLatin1Char('-') && peek(1) == QLatin1Char('-')) {
                // The line break itself is not skipped here; the next round copies it as a blank,
                // so the comment still ends before the code that follows.
                const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
                skipTo(end < 0 ? n : end, true);
            } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('*')) {
                const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
                skipTo(end < 0 ? n : end + 2, true);
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                copyQuoted(c);
            } else if (c == QLatin1Char('[')) {
                const qsizetype end = s.indexOf(QLatin1Char(']'), i + 1);
                const QString name = s.mid(i + 1, (end < 0 ? n : end) - i - 1);
                // [Name] becomes Name, which the server folds to lower case, while [Lot No]
                // becomes "Lot No" and keeps its capitals. Either way the name bypasses word(), so
                // a column written [bit] is not taken for a type.
                put(isPlainName(name) ? name : QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'));
                i = end < 0 ? n : end + 1;
            } else if (c == QLatin1Char('?')) {
                // The $ numbers start again in each statement, the ordinals do not. In "UPDATE a
                // SET x = ?; DELETE FROM b WHERE y = ?" both statements use $1, with ordinals {0}
                // and {1}, and so each finds its own value in the caller's list.
                current.ordinals.push_back(questionMarks++);
                put(QLatin1Char('$') + QString::number(current.ordinals.size()));
                ++i;
            } else if (c == QLatin1Char('@') && i + 1 < n && isWordStart(s.at(i + 1))) {
                qsizetype j = i + 1;
                while (j < n && isWordChar(s.at(j)))
                    ++j;
                const QString name = s.mid(i, j - i);
                // A parameter used again keeps its first number, whatever its capitals: @Id,
                // @Name, @id give $1, $2, $1, and `names` holds two entries.
                qsizetype k = 0;
                while (k < current.names.size() && current.names[k].compare(name, Qt::CaseInsensitive) != 0)
                    ++k;
                if (k == current.names.size())
                    current.names << name;
                put(QLatin1Char('$') + QString::number(k + 1));
                i = j;
            } else if (c == QLatin1Char(';')) {
                // A trigger's body holds statements of its own: it ends with END.
                if (trigger && lastWord.compare(QLatin1String("end"), Qt::CaseInsensitive) != 0)
                    text += c;
                else
                    finish();
                ++i;
            } else if (c.isDigit()) {
                // Takes letters and dots along with the digits, so that the tail of 1e5 or 0x1F
                // does not reach word() as a word.
                qsizetype j = i;
                while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('.')))
                    ++j;
                put(s.mid(i, j - i));
                i = j;
            } else if (isWordStart(c)) {
                word();
            } else {
                if (!c.isSpace())
                    blank = false;
                text += c;
                ++i;
            }
        }
        // The last statement may come without a semicolon.
        finish();
        return std::move(out);
    }

private:
    QChar peek(qsizetype k) const { return i + k < n ? s.at(i + k) : QChar(); }

    void put(const QString& t)
    {
        text += t;
        blank = false;
    }

    // Copies the text up to `end` unchanged. A comment leaves `blank` as it is, so a stretch
    // holding nothing but comments yields no statement, while a comment ahead of a statement is
    // sent along with it.
    void skipTo(qsizetype end, bool comment)
    {
        if (!comment)
            blank = false;
        text += QStringView(s).mid(i, end - i);
        i = end;
    }

    void copyQuoted(QChar quote)
    {
        qsizetype j = i + 1;
        while (j < n) {
            if (s.at(j) == quote) {
                // A doubled quote is part of the text: 'it''s' is copied as one piece. Without a
                // closing quote the piece runs to the end of the script.
                if (j + 1 < n && s.at(j + 1) == quote) { j += 2; continue; }
                ++j;
                break;
            }
            ++j;
        }
        skipTo(j, false);
    }

    // The word starting at `from` after blanks, and where it ends.
    QString wordAt(qsizetype from, qsizetype* end) const
    {
        qsizetype k = from;
        while (k < n && s.at(k).isSpace())
            ++k;
        qsizetype j = k;
        while (j < n && isWordChar(s.at(j)))
            ++j;
        *end = j;
        return s.mid(k, j - k);
    }

    bool nextIs(qsizetype from, QChar c) const
    {
        qsizetype k = from;
        while (k < n && s.at(k).isSpace())
            ++k;
        return k < n && s.at(k) == c;
    }

    static bool is(const QString& w, const char* kw) { return w.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0; }

    void word()
    {
        qsizetype j = i;
        while (j < n && isWordChar(s.at(j)))
            ++j;
        const QString w = s.mid(i, j - i);
        // Only the first word sets these flags. The backend prepares just the planned statements
        // and, after a lost connection, asks again only what merely reads.
        if (!sawWord) {
            sawWord = true;
            current.onlyReads = is(w, "select") || is(w, "with");
            current.planned = current.onlyReads || is(w, "insert") || is(w, "update") || is(w, "delete") || is(w, "values");
            qsizetype e = 0;
            trigger = is(w, "create") && is(wordAt(j, &e), "trigger");
        }
        lastWord = w;
        // e1 and e2 are filled by the lookahead inside the conditions, from left to right. A
        // branch that uses up further words moves `j` past them, otherwise run() would copy them a
        // second time.
        qsizetype e1 = 0, e2 = 0;
        // Only the word is replaced; the dot stays for run() to copy. A "main" without a dot right
        // after it is an ordinary name.
        if (is(w, "main") && j < n && s.at(j) == QLatin1Char('.')) {
            put(QStringLiteral("laboratory"));
        } else if ((is(w, "ifnull") || is(w, "isnull")) && nextIs(j, QLatin1Char('('))) {
            put(QStringLiteral("coalesce"));
        } else if (is(w, "char") && nextIs(j, QLatin1Char('('))) {
            put(QStringLiteral("chr")); // the server's char(13); no schema declares a CHAR column
        } else if (is(w, "text") && is(wordAt(j, &e1), "collate") && is(wordAt(e1, &e2), "ci")) {
            put(QStringLiteral("citext"));
            j = e2;
        } else if (is(w, "collate") && is(wordAt(j, &e1), "ci")) {
            j = e1; // the server's own columns carry the comparison already
        } else if (is(w, "integer") && is(wordAt(j, &e1), "primary") && is(wordAt(e1, &e2), "key")) {
            // BY DEFAULT still lets an INSERT give its own key, as the embedded database does; the
            // server numbers the row only when none is given.
            put(QStringLiteral("integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
            j = e2;
        } else if (is(w, "autoincrement")) {
            // identity columns count by themselves
        } else if (is(w, "datetime")) {
            put(QStringLiteral("timestamp(3)"));
        } else if (is(w, "bit")) {
            put(QStringLiteral("qm_bit"));
        } else if (is(w, "real") || is(w, "money")) {
            // The server's own "real" has four bytes, the embedded database's has eight; float8
            // keeps the full precision.
            put(QStringLiteral("float8"));
        } else {
            put(w);
        }
        i = j;
    }

    // A trigger that triggerFunction() can rewrite has already added its two statements to `out`;
    // one that it cannot is sent as it stands. `current` is assigned anew because it may just have
    // been moved from.
    void finish()
    {
        if (!blank) {
            if (trigger && triggerFunction(text.trimmed()))
                ;
            else {
                current.text = text.trimmed().toUtf8();
                out.push_back(std::move(current));
            }
        }
        current = PgStatement();
        text.clear();
        blank = true;
        sawWord = false;
        trigger = false;
        lastWord.clear();
    }

    // The embedded database's trigger, "CREATE TRIGGER t BEFORE INSERT ON tb [WHEN cond] BEGIN
    // ...; END", as the server writes it: a function that runs the body, and the trigger.
    bool triggerFunction(const QString& sql)
    {
        // Captures the name, BEFORE or AFTER, the event, the table, the condition and the body, in
        // that order. Leading comments are allowed for because skipTo() keeps them in the text,
        // and the pattern can end at END because the closing semicolon was never added.
        static const QRegularExpression re(
            QStringLiteral("^(?:\\s*--[^\\n]*\\n|\\s*/\\*.*?\\*/)*\\s*CREATE\\s+TRIGGER\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\S+)\\s+(BEFORE|AFTER)\\s+(INSERT|UPDATE|DELETE)"
                           "(?:\\s+OF\\s+.+?)?\\s+ON\\s+(\\S+)\\s+(?:FOR\\s+EACH\\s+ROW\\s+)?(?:WHEN\\s+(.+?)\\s+)?"
                           "BEGIN\\s+(.*?)\\s*END$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = re.match(sql);
        if (!m.hasMatch())
            return false;
        QString name = m.captured(1), table = m.captured(4);
        QString schema;
        // A trigger on the server takes its schema from its table and may not name one itself.
        // "patient_data.trg ON visits" therefore gives the trigger trg, the table
        // patient_data.visits and the function patient_data.trg_fn.
        if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot >= 0) {
            schema = name.left(dot);
            name = name.mid(dot + 1);
        } else if (const qsizetype tdot = table.lastIndexOf(QLatin1Char('.')); tdot >= 0) {
            schema = table.left(tdot);
        }
        if (!schema.isEmpty() && !table.contains(QLatin1Char('.')))
            table = schema + QLatin1Char('.') + table;
        const QString function = (schema.isEmpty() ? QString() : schema + QLatin1Char('.')) + name + QStringLiteral("_fn");
        // PL/pgSQL refuses a SELECT whose result goes nowhere; PERFORM runs it and drops the rows.
        // Only a SELECT that starts a statement matches, so subqueries and INSERT ... SELECT stay.
        static const QRegularExpression select(QStringLiteral("(^|;)\\s*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
        QString body = m.captured(6).trimmed();
        body.replace(select, QStringLiteral("\\1 PERFORM"));
        if (!body.endsWith(QLatin1Char(';')))
            body += QLatin1Char(';');
        // A BEFORE trigger that returns null makes the server skip the row, and NEW is null on a
        // DELETE, hence OLD there.
        const QString row = m.captured(3).compare(QLatin1String("DELETE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("OLD")
                                                                                                  : QStringLiteral("NEW");
        // All the parts go into a single arg() call, so a "%1" inside the body, as in LIKE '%1',
        // is not filled in by mistake.
        QString code = m.capturedLength(5) > 0
            ? QStringLiteral("BEGIN IF %1 THEN %2 END IF; RETURN %3; END").arg(m.captured(5), body, row)
            : QStringLiteral("BEGIN %1 RETURN %2; END").arg(body, row);
        // The code is placed inside a quoted literal below, so each of its own quotes is doubled:
        // 'x' becomes ''x''.
        code.replace(QLatin1Char('\''), QLatin1String("''"));
        PgStatement fn;
        fn.text = QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS '%2'").arg(function, code).toUtf8();
        // The function goes first, as CREATE TRIGGER needs it to exist.
        out.push_back(std::move(fn));
        PgStatement tr;
        tr.text = QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %5()")
                      .arg(name, m.captured(2), m.captured(3), table, function).toUtf8();
        out.push_back(std::move(tr));
        return true;
    }

    // Only a reference: the mapped text must outlive the Mapper, which is why mapPgScript keeps it
    // in a local.
    const QString& s;
    const qsizetype n;
    qsizetype i = 0;
    int questionMarks = 0;
    QString text;
    bool blank = true;
    bool sawWord = false;
    bool trigger = false;
    QString lastWord;
    PgStatement current;
    std::vector<PgStatement> out;
};

} // namespace

std::vector<PgStatement> mapPgScript(const QString& sql)
{
    const QString mapped = mapSqlNames(sql, true);
    return Mapper(mapped).run();
}

QString pgSchemaOf(const QString& database) { return database.toLower(); }

void collectSpellings(const QString& sql, QHash<QString, QString>* spellings, bool everyWord)
{
    // Two rounds: the names given after AS first, as a statement's columns are named by them.
    for (int round = 0; round < 2; ++round) {
        const qsizetype n = sql.size();
        qsizetype i = 0;
        bool afterAs = false;
        while (i < n) {
            const QChar c = sql.at(i);
            // An index returned unchanged means that no comment or quoted text starts here.
            if (const qsizetype next = skipCommentOrQuoted(sql, i); next != i) { // no names in there
                i = next;
                afterAs = false;
            } else if (isWordStart(c)) {
                qsizetype j = i;
                while (j < n && isWordChar(sql.at(j)))
                    ++j;
                const QString w = sql.mid(i, j - i);
                const QString lower = w.toLower();
                // The first spelling found stays. In "SELECT patientid, x AS PatientID" the first
                // round stores PatientID, and the second, which takes the remaining words, does
                // not replace it. Keywords written in capitals are stored too.
                if ((round == 1 || afterAs) && (everyWord || w != lower) && !spellings->contains(lower))
                    spellings->insert(lower, w);
                afterAs = lower == QLatin1String("as");
                i = j;
            } else {
                // Blanks may stand between AS and its name, but any other character ends the wait,
                // as the bracket does in "WITH t AS (SELECT ...".
                if (!c.isSpace())
                    afterAs = false;
                ++i;
            }
        }
    }
}

} // namespace qm::data
