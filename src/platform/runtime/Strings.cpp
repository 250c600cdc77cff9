/*
 * Implements the language's string functions over QString, turning positions that count from 1
 * into Qt's indexes from 0 and raising errInvalidCall for arguments out of range. The QString
 * forms do the work; the Variant forms reach them through keepNull. The searching functions take
 * their case rule from sensitivity, and Chr and Asc share one code page table. No call leaves
 * state behind for the next.
 */
#include "platform/runtime/Strings.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <array>

namespace qm::rt {

namespace {

Qt::CaseSensitivity sensitivity(Compare c)
{
    return c == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// Null comes back without f being run, so f's argument checks are skipped too: Left(Null, -1) is
// Null, not error 5. Empty is not Null and goes through CStr.
template <typename F>
Variant keepNull(const Variant& v, F f)
{
    return v.isNull() ? v : Variant(f(CStr(v)));
}

// Windows-1252's characters at 0x80-0x9F (0 where the code page has none; those map to C1).
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

// The lambda's parameter is a QString, so the inner call picks the text overload and does not come
// back to this one.
Variant Trim(const Variant& v) { return keepNull(v, [](const QString& s) { return Trim(s); }); }
Variant LTrim(const Variant& v) { return keepNull(v, [](const QString& s) { return LTrim(s); }); }
Variant RTrim(const Variant& v) { return keepNull(v, [](const QString& s) { return RTrim(s); }); }

QString UCase(const QString& s) { return s.toUpper(); }
QString LCase(const QString& s) { return s.toLower(); }
Variant UCase(const Variant& v) { return keepNull(v, [](const QString& s) { return UCase(s); }); }
Variant LCase(const Variant& v) { return keepNull(v, [](const QString& s) { return LCase(s); }); }

QString Left(const QString& s, int length)
{
    // Qt's left() takes a negative length as the whole string, so the check has to come first.
    if (length < 0)
        raise(errInvalidCall);
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    if (length < 0)
        raise(errInvalidCall);
    return s.right(length);
}

QString Mid(const QString& s, int start)
{
    if (start < 1)
        raise(errInvalidCall);
    return s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1 || length < 0)
        raise(errInvalidCall);
    // Mid("abc", 5, 2) ends here with an empty text; Mid("abc", 3, 9) goes on and gives "c".
    if (start > s.size())
        return {};
    return s.mid(start - 1, length);
}

Variant Left(const Variant& v, int length) { return keepNull(v, [&](const QString& s) { return Left(s, length); }); }
Variant Right(const Variant& v, int length) { return keepNull(v, [&](const QString& s) { return Right(s, length); }); }
Variant Mid(const Variant& v, int start) { return keepNull(v, [&](const QString& s) { return Mid(s, start); }); }
Variant Mid(const Variant& v, int start, int length)
{
    return keepNull(v, [&](const QString& s) { return Mid(s, start, length); });
}

// Counts UTF-16 units, so a character stored as a surrogate pair counts as 2.
int Len(const QString& s)
{
    return static_cast<int>(s.size());
}

int InStr(const QString& s, const QString& sought)
{
    return InStr(1, s, sought);
}

int InStr(int start, const QString& s, const QString& sought, Compare compare)
{
    if (start < 1)
        raise(errInvalidCall);
    // Tested before the empty sought, so InStr(1, "", "") is 0 and not 1.
    if (start > s.size())
        return 0;
    if (sought.isEmpty())
        return start;
    // indexOf gives -1 for no match, so adding 1 yields both the position and the 0 for absent.
    // InStr(3, "abcab", "ab") searches from index 2, finds index 3 and returns 4.
    return static_cast<int>(s.indexOf(sought, start - 1, sensitivity(compare))) + 1;
}

int InStrRev(const QString& s, const QString& sought, int start, Compare compare)
{
    if (start == 0 || start < -1)
        raise(errInvalidCall);
    if (start == -1)
        start = static_cast<int>(s.size());
    if (start > s.size())
        return 0;
    if (sought.isEmpty())
        return start;
    // The match must end at or before `start`.
    const qsizetype from = start - sought.size();
    // lastIndexOf would count a negative index from the end of the text, so a sought longer than
    // `start` must leave here.
    if (from < 0)
        return 0;
    // InStrRev("abcabc", "bc", 5) searches back from index 3 and returns 2; the later match would
    // end at position 6.
    return static_cast<int>(s.lastIndexOf(sought, from, sensitivity(compare))) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with, int start, int count, Compare compare)
{
    if (start < 1 || count < -1)
        raise(errInvalidCall);
    QString text = s.mid(start - 1);
    // An empty find would match at pos again and again without moving on, so it must not reach the
    // loop.
    if (find.isEmpty() || count == 0)
        return text;
    QString out;
    qsizetype pos = 0;
    int done = 0;
    while (count == -1 || done < count) {
        const qsizetype at = text.indexOf(find, pos, sensitivity(compare));
        if (at < 0)
            break;
        out += QStringView(text).mid(pos, at - pos);
        out += with;
        // The search resumes behind the match in the source text and never sees inserted text:
        // replacing "a" by "aa" in "aba" gives "aabaa" and ends.
        pos = at + find.size();
        ++done;
    }
    out += QStringView(text).mid(pos);
    return out;
}

QStringList Split(const QString& s, const QString& delimiter, int limit, Compare compare)
{
    if (limit < -1)
        raise(errInvalidCall);
    if (s.isEmpty() || limit == 0)
        return {};
    if (delimiter.isEmpty())
        return {s};
    QStringList parts;
    qsizetype pos = 0;
    // Stops one item short of the limit, leaving the last item for the undivided rest:
    // Split("a,b,c", ",", 2) gives "a" and "b,c".
    while (limit == -1 || parts.size() < limit - 1) {
        const qsizetype at = s.indexOf(delimiter, pos, sensitivity(compare));
        if (at < 0)
            break;
        parts << s.mid(pos, at - pos);
        pos = at + delimiter.size();
    }
    // Added even when nothing is left, so "a," gives "a" and an empty item.
    parts << s.mid(pos);
    return parts;
}

QString Join(const QStringList& items, const QString& delimiter)
{
    return items.join(delimiter);
}

QString Space(int count)
{
    return String(count, QChar(u' '));
}

QString String(int count, QChar c)
{
    if (count < 0)
        raise(errInvalidCall);
    return QString(count, c);
}

QString String(int count, const QString& s)
{
    if (s.isEmpty())
        raise(errInvalidCall);
    return String(count, s[0]);
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        raise(errInvalidCall);
    // Chr(0x80) takes slot 0 and gives U+20AC; 0x81 has a zero slot and falls through to U+0081.
    if (code >= 0x80 && code <= 0x9F && kCp1252High[static_cast<size_t>(code - 0x80)] != 0)
        return QString(QChar(kCp1252High[static_cast<size_t>(code - 0x80)]));
    return QString(QChar(static_cast<char16_t>(code)));
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        raise(errInvalidCall);
    const char16_t c = s[0].unicode();
    for (size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == c)
            return static_cast<int>(0x80 + i);
    // A C1 character has a code only where the table has none: U+0081 gives 0x81, but U+0080 gives
    // '?', because 0x80 belongs to U+20AC.
    if (c >= 0x80 && c <= 0x9F)
        return kCp1252High[static_cast<size_t>(c - 0x80)] == 0 ? c : '?';
    if (c <= 0xFF)
        return c;
    return '?'; // no such character in the code page
}

QString ChrW(int code)
{
    if (code < -32768 || code > 65535)
        raise(errInvalidCall);
    // The mask folds negative codes onto the upper half of the 16-bit range: -1 becomes 65535 and
    // -32768 becomes 32768.
    return QString(QChar(static_cast<char16_t>(code & 0xFFFF)));
}

int AscW(const QString& s)
{
    if (s.isEmpty())
        raise(errInvalidCall);
    return s[0].unicode();
}

int StrComp(const QString& a, const QString& b, Compare compare)
{
    // QString::compare promises only the sign of its result, so the next line reduces it.
    const int c = QString::compare(a, b, sensitivity(compare));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace qm::rt
