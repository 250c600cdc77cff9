#include "platform/data/PgSqlText.h"

#include "platform/data/SqlText.h"

namespace qm::data {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#'); }
bool isWordChar(QChar c) { return isWordStart(c) || c.isDigit() || c == QLatin1Char('$'); }

bool isPlainName(const QString& s)
{
    if (s.isEmpty() || !(s.at(0).isLetter() || s.at(0) == QLatin1Char('_')))
        return false;
    for (const QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

class Mapper {
public:
    explicit Mapper(const QString& sql) : s(sql), n(sql.size()) {}

    std::vector<PgStatement> run()
    {
        while (i < n) {
            const QChar c = s.at(i);
            if (c == QLatin1Char('-') && peek(1) == QLatin1Char('-')) {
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
                put(isPlainName(name) ? name : QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'));
                i = end < 0 ? n : end + 1;
            } else if (c == QLatin1Char('?')) {
                current.ordinals.push_back(questionMarks++);
                put(QLatin1Char('$') + QString::number(current.ordinals.size()));
                ++i;
            } else if (c == QLatin1Char('@') && i + 1 < n && isWordStart(s.at(i + 1))) {
                qsizetype j = i + 1;
                while (j < n && isWordChar(s.at(j)))
                    ++j;
                const QString name = s.mid(i, j - i);
                qsizetype k = 0;
                while (k < current.names.size() && current.names[k].compare(name, Qt::CaseInsensitive) != 0)
                    ++k;
                if (k == current.names.size())
                    current.names << name;
                put(QLatin1Char('$') + QString::number(k + 1));
                i = j;
            } else if (c == QLatin1Char(';')) {
                finish();
                ++i;
            } else if (c.isDigit()) {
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
        if (!sawWord) {
            sawWord = true;
            current.onlyReads = is(w, "select") || is(w, "with");
        }
        qsizetype e1 = 0, e2 = 0;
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
            put(QStringLiteral("integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
            j = e2;
        } else if (is(w, "autoincrement")) {
            // identity columns count by themselves
        } else if (is(w, "datetime")) {
            put(QStringLiteral("timestamp(3)"));
        } else if (is(w, "bit")) {
            put(QStringLiteral("qm_bit"));
        } else if (is(w, "real") || is(w, "money")) {
            put(QStringLiteral("float8"));
        } else {
            put(w);
        }
        i = j;
    }

    void finish()
    {
        if (!blank) {
            current.text = text.trimmed().toUtf8();
            out.push_back(std::move(current));
        }
        current = PgStatement();
        text.clear();
        blank = true;
        sawWord = false;
    }

    const QString& s;
    const qsizetype n;
    qsizetype i = 0;
    int questionMarks = 0;
    QString text;
    bool blank = true;
    bool sawWord = false;
    PgStatement current;
    std::vector<PgStatement> out;
};

} // namespace

std::vector<PgStatement> mapPgScript(const QString& sql)
{
    const QString mapped = mapSqlNames(sql);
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
            if (c == QLatin1Char('\'')) { // literals hold no names
                qsizetype j = i + 1;
                while (j < n && !(sql.at(j) == QLatin1Char('\'') && (j + 1 >= n || sql.at(j + 1) != QLatin1Char('\''))))
                    j += sql.at(j) == QLatin1Char('\'') ? 2 : 1;
                i = j + 1;
                afterAs = false;
            } else if (isWordStart(c)) {
                qsizetype j = i;
                while (j < n && isWordChar(sql.at(j)))
                    ++j;
                const QString w = sql.mid(i, j - i);
                const QString lower = w.toLower();
                if ((round == 1 || afterAs) && (everyWord || w != lower) && !spellings->contains(lower))
                    spellings->insert(lower, w);
                afterAs = lower == QLatin1String("as");
                i = j;
            } else {
                if (!c.isSpace())
                    afterAs = false;
                ++i;
            }
        }
    }
}

} // namespace qm::data
