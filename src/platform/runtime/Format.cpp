/*
 * Lays a runtime value out as text under a pattern string. Format first settles the values that
 * need no pattern, swaps a named format for its pattern, then lets the first section choose
 * between the date path and the number path. Both paths cut the section into a vector of pieces
 * before writing anything, because a comma, an "m" or an hour can depend on what follows it. The
 * number path picks a section by sign, gets rounded digits as text from decimalDigits and deals
 * them out to the placeholders. No state is kept between calls: kNamed is a constant table, and
 * everything else travels in arguments and results.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace qm::rt {

namespace {

// ---- Patterns -----------------------------------------------------------------------------

QStringList splitSections(const QString& pattern)
{
    // The pieces keep their quotes and backslashes, because isDatePattern, numberElements and
    // dateTokens read them again to tell literals from placeholders. Even an empty pattern gives
    // one piece, so callers may take the first without a check.
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        // The escaped character is consumed together with its backslash, so "\;" does not end a
        // section and an escaped quote does not open a quoted run.
        if (!quoted && c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (!quoted && c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

bool startsAt(const QString& s, qsizetype i, QStringView word)
{
    // mid() stops at the end of the text, so a tail shorter than the word simply compares unequal
    // and callers need no bounds check.
    return QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

bool isDateLetter(QChar c)
{
    return QStringView(u"dmyhnswqct").contains(c.toLower());
}

// The first placeholder decides: a digit placeholder makes a number pattern, a date letter a date one.
bool isDatePattern(const QString& section)
{
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            // Quoted text must not decide: "due" in quotes followed by 0 is a number pattern
            // despite its "d". An unclosed quote runs to the end of the section.
            const qsizetype end = section.indexOf(u'"', i + 1);
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            return false;
        } else if (isDateLetter(c) || startsAt(section, i, u"AM/PM") || startsAt(section, i, u"A/P")) {
            return true;
        }
    }
    // A section with nothing but literals goes down the number path.
    return false;
}

// ---- Numbers ------------------------------------------------------------------------------

// |value| rounded half away from zero at `decimals` places, as whole-part digits (no leading
// zeros, "" for zero) and exactly `decimals` fraction digits. The value is first written with 15
// significant digits, so 2.345 (2.34499999999999997 in binary) rounds as 2.345.
void decimalDigits(double value, int decimals, QString& whole, QString& fraction)
{
    char buf[64];
    // One digit before the point and 14 after it make the 15 significant digits. The value must be
    // finite, since the text is split at its "e" and infinity has none; the sign is dropped here
    // and left to the caller.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    QString digits = QString::fromLatin1(text.substr(0, 1) + text.substr(2, e - 2));
    int pointPos = std::stoi(text.substr(e + 1)) + 1; // digits before the decimal point
    if (value == 0.0) {
        digits = QStringLiteral("0");
        pointPos = 1;
    }
    // The number of leading digits that survive. For 2.345 at 2 places the digits are 2345 and
    // zeros with pointPos 1, so keep is 3; the next digit, 5, rounds 234 up to 235, giving "2" and
    // "35".
    const int keep = pointPos + decimals;
    if (keep < 0) {
        // Here even the first digit lies beyond the rounding position: 0.001 at 1 place has
        // pointPos -2 and keep -1, so nothing is left. With keep 0 the first digit still decides:
        // 0.05 at 1 place becomes 0.1.
        digits.clear();
    } else if (keep < digits.size()) {
        const bool up = digits[keep] >= u'5';
        digits.truncate(keep);
        if (up) {
            int k = keep - 1;
            for (; k >= 0; --k) {
                if (digits[k] == u'9') {
                    digits[k] = u'0';
                } else {
                    digits[k] = QChar(digits[k].unicode() + 1);
                    break;
                }
            }
            // The carry ran through every kept digit, so the number grows by one: 9.99 at 1 place
            // goes from 99 to 00 to 100, and moving the point along gives "10" and "0".
            if (k < 0) {
                digits.prepend(u'1');
                ++pointPos;
            }
        }
    }
    // Place the point.
    if (pointPos > 0) {
        // Values with more whole digits than the 15 written are filled up with zeros; 1e20 has
        // pointPos 21.
        whole = digits.left(pointPos).leftJustified(pointPos, u'0');
        fraction = digits.mid(pointPos);
    } else {
        whole.clear();
        fraction = QString(-pointPos, u'0') + digits;
    }
    fraction = fraction.left(decimals).leftJustified(decimals, u'0');
    // A zero whole part ends up empty, so "#" shows nothing for it; fillPlaceholders puts back the
    // zero that a "0" placeholder asks for.
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
}

struct Element {
    enum Kind { Digit, Point, Comma, Percent, Exponent, Literal } kind;
    QString text; // the placeholder ('0' or '#'), the exponent's "E+", or the literal
};

std::vector<Element> numberElements(const QString& section)
{
    // Pieces are only classified here. What a comma does, or which part a digit belongs to,
    // depends on its neighbours and is settled in formatSection.
    std::vector<Element> out;
    bool point = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            out.push_back({Element::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\' && i + 1 < section.size()) {
            out.push_back({Element::Literal, QString(section[++i])});
        } else if (c == u'0' || c == u'#') {
            out.push_back({Element::Digit, QString(c)});
        } else if (c == u'.' && !point) {
            // Only the first point separates the fraction; a later one falls through to the
            // literals.
            point = true;
            out.push_back({Element::Point, {}});
        } else if (c == u',') {
            out.push_back({Element::Comma, {}});
        } else if (c == u'%') {
            out.push_back({Element::Percent, QStringLiteral("%")});
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            // The sign is taken along with the letter, so that it is not also written as a
            // literal. An "E" without a sign after it is plain text.
            out.push_back({Element::Exponent, section.mid(i, 2)});
            ++i;
        } else {
            out.push_back({Element::Literal, QString(c)});
        }
    }
    return out;
}

// Digits right-aligned into `places` placeholders; the first takes any digits left over.
QStringList fillPlaceholders(QString digits, const QStringList& places)
{
    // From the first "0" on, every place must show a digit, even a "#" further right: "#0#" has
    // minDigits 2, so 5 becomes "05".
    const qsizetype firstZero = places.indexOf(QStringLiteral("0"));
    const qsizetype minDigits = firstZero < 0 ? 0 : places.size() - firstZero;
    if (digits.size() < minDigits)
        digits = digits.rightJustified(minDigits, u'0');
    QStringList out;
    for (qsizetype k = 0; k < places.size(); ++k) {
        // The index of the digit that falls on place k, negative where the number is too short.
        // With "1234" in three places the first gets pos 1 and takes "12", the others "3" and "4".
        const qsizetype pos = digits.size() - (places.size() - k);
        if (k == 0 && pos >= 0)
            out << digits.left(pos + 1);
        else
            out << (pos >= 0 ? QString(digits[pos]) : QString());
    }
    return out;
}

QString formatSection(double value, const QString& section, bool minus)
{
    // The value must not be negative: its sign comes separately in `minus`, and the logarithm
    // below needs a positive number.
    const std::vector<Element> els = numberElements(section);
    // Regions: whole part up to the point, fraction up to the exponent, exponent digits after.
    std::vector<int> region(els.size());
    int r = 0;
    for (size_t i = 0; i < els.size(); ++i) {
        if (els[i].kind == Element::Point && r == 0)
            r = 1;
        if (els[i].kind == Element::Exponent)
            r = 2;
        region[i] = r;
    }
    QStringList wholeSlots, fracSlots, expSlots;
    bool percent = false, grouping = false;
    int scale = 0;
    for (size_t i = 0; i < els.size(); ++i) {
        if (els[i].kind == Element::Digit)
            (region[i] == 0 ? wholeSlots : region[i] == 1 ? fracSlots : expSlots) << els[i].text;
        if (els[i].kind == Element::Percent)
            percent = true;
        // A comma counts only after a whole-part placeholder. With another digit placeholder
        // between it and the point it turns on grouping, otherwise it divides by 1000: "#,##0,"
        // shows 1234567 as "1,235". Commas elsewhere have no effect.
        if (els[i].kind == Element::Comma && region[i] == 0 && !wholeSlots.isEmpty()) {
            bool digitAfter = false;
            for (size_t k = i + 1; k < els.size() && region[k] == 0; ++k)
                digitAfter = digitAfter || els[k].kind == Element::Digit;
            if (digitAfter)
                grouping = true;
            else
                ++scale;
        }
    }
    // Scaling comes before rounding, so the decimals apply to the number as shown. Several percent
    // signs still multiply once, though each is written.
    if (percent)
        value *= 100.0;
    value /= std::pow(1000.0, scale);

    const bool scientific = !expSlots.isEmpty() || std::any_of(els.begin(), els.end(), [](const Element& e) {
        return e.kind == Element::Exponent;
    });
    int exponent = 0;
    QString whole, fraction;
    // Zero has no logarithm, so it takes the plain branch and keeps exponent 0.
    if (scientific && value != 0.0) {
        const int wholeCount = std::max<int>(1, static_cast<int>(wholeSlots.size()));
        // The exponent leaves as many whole digits as there are whole placeholders, at least one.
        // 12345 has floor(log10) 4: "0.00E+00" gives 1.23E+04, while "00.0E+00" uses exponent 3
        // and gives 12.3E+03.
        exponent = static_cast<int>(std::floor(std::log10(value))) - (wholeCount - 1);
        decimalDigits(value / std::pow(10.0, exponent), static_cast<int>(fracSlots.size()), whole, fraction);
        if (whole.size() > wholeCount) { // 9.999 rounded up to 10.00
            ++exponent;
            // The digits are worked out again from the value, since the larger exponent leaves
            // 0.9999, which rounds to the single whole digit of 1.00.
            decimalDigits(value / std::pow(10.0, exponent), static_cast<int>(fracSlots.size()), whole, fraction);
        }
    } else {
        decimalDigits(value, static_cast<int>(fracSlots.size()), whole, fraction);
    }
    // Optional fraction digits drop trailing zeros.
    qsizetype fracShown = fraction.size();
    // Goes from the right and stops at the first "0" placeholder or nonzero digit: 1.5 under
    // "0.0##" has the fraction "500" and shows "1.5". The indexes match because decimalDigits
    // returns one digit per fraction placeholder.
    while (fracShown > 0 && fracSlots[fracShown - 1] == u"#" && fraction[fracShown - 1] == u'0')
        --fracShown;

    QStringList wholeParts;
    if (grouping) {
        // Zeros are filled in before the commas, so they are grouped too: 5 under "0,000" gives
        // "0,005".
        QString digits = fillPlaceholders(whole, wholeSlots).join(QString());
        for (qsizetype k = digits.size() - 3; k > 0; k -= 3)
            digits.insert(k, u',');
        // The grouped number goes whole into the first slot and the rest stay empty. The list must
        // still hold one entry per placeholder, because the loop below takes one for each.
        wholeParts << digits;
        while (wholeParts.size() < wholeSlots.size())
            wholeParts << QString();
    } else {
        wholeParts = fillPlaceholders(whole, wholeSlots);
    }
    const QString expText = QString::number(std::abs(exponent));
    const QStringList expParts = fillPlaceholders(expText, expSlots);

    QString out;
    // These count the placeholders of each region, in the same order in which the slot lists were
    // filled.
    int wholeAt = 0, fracAt = 0, expAt = 0;
    for (size_t i = 0; i < els.size(); ++i) {
        const Element& e = els[i];
        switch (e.kind) {
        case Element::Digit:
            if (region[i] == 0)
                out += wholeParts[wholeAt++];
            else if (region[i] == 1) {
                // Dropped zeros write nothing, but the counter still advances to stay in step with
                // the placeholders.
                if (fracAt < fracShown)
                    out += fraction[fracAt];
                ++fracAt;
            } else
                out += expParts[expAt++];
            break;
        case Element::Point: out += u'.'; break;
        case Element::Comma: break;
        case Element::Exponent:
            out += e.text[0];
            // The digits came from the absolute exponent, so the sign is written here: a minus
            // whenever it is negative, a plus only for "E+".
            if (exponent < 0)
                out += u'-';
            else if (e.text[1] == u'+')
                out += u'+';
            break;
        case Element::Percent:
        case Element::Literal: out += e.text; break;
        }
    }
    if (wholeSlots.isEmpty() && !whole.isEmpty() && !scientific) {
        // No whole-part placeholder: the whole digits still show, before the point.
        const qsizetype point = out.indexOf(u'.');
        // For example, 12.5 under ".00" first gives ".50" and then "12.50".
        out.insert(point < 0 ? 0 : point, whole);
    }
    // The minus goes before the literals as well: -5 under "$0.00" is "-$5.00".
    return minus ? u'-' + out : out;
}

QString formatNumber(double value, const QString& pattern)
{
    const QStringList sections = splitSections(pattern);
    // The second section gets the positive amount and no minus, since it shows the sign in its own
    // way: "($#,##0.00)" turns -5 into "($5.00)". If it is empty, the first section is used with a
    // minus.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(-value, sections[1], false);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(0.0, sections[2], false);
    return formatSection(std::fabs(value), sections[0], value < 0);
}

// ---- Dates --------------------------------------------------------------------------------

struct DateToken {
    enum Kind { Literal, Day, DayName, ShortDate, LongDate, Weekday, Week, Month, MonthName, Quarter,
                DayOfYear, Year2, Year4, Hour, Minute, Second, Meridiem, General, LongTime } kind;
    int width = 1;  // 2 for zero-padded, 3 abbreviated names, 4 full names
    QString text;   // literal, or "AM|PM" for a meridiem
};

std::vector<DateToken> dateTokens(const QString& section)
{
    // Each branch below moves `i` past what it has read, so the loop has no step of its own.
    std::vector<DateToken> out;
    for (qsizetype i = 0; i < section.size();) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            out.push_back({DateToken::Literal, 1, section.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        if (c == u'\\' && i + 1 < section.size()) {
            out.push_back({DateToken::Literal, 1, QString(section[i + 1])});
            i += 2;
            continue;
        }
        const bool lower = c.isLower();
        // The markers are tested before single letters; otherwise their "A" would become a literal
        // and their "M" a month. The case of the first letter sets the case of the output.
        if (startsAt(section, i, u"AM/PM")) {
            out.push_back({DateToken::Meridiem, 1, lower ? QStringLiteral("am|pm") : QStringLiteral("AM|PM")});
            i += 5;
            continue;
        }
        if (startsAt(section, i, u"A/P")) {
            out.push_back({DateToken::Meridiem, 1, lower ? QStringLiteral("a|p") : QStringLiteral("A|P")});
            i += 3;
            continue;
        }
        if (startsAt(section, i, u"AMPM")) {
            out.push_back({DateToken::Meridiem, 1, QStringLiteral("AM|PM")});
            i += 4;
            continue;
        }
        if (!isDateLetter(c)) {
            out.push_back({DateToken::Literal, 1, QString(c)});
            ++i;
            continue;
        }
        // A run of the same letter in either case is one token, and its length picks the form: "d"
        // and "dd" are the day number, "ddd" and "dddd" its name, five the short date, six or more
        // the long date.
        qsizetype n = 1;
        while (i + n < section.size() && section[i + n].toLower() == c.toLower())
            ++n;
        const int w = static_cast<int>(n);
        switch (c.toLower().unicode()) {
        case u'd':
            if (w <= 2) out.push_back({DateToken::Day, w, {}});
            else if (w <= 4) out.push_back({DateToken::DayName, w, {}});
            else out.push_back({w == 5 ? DateToken::ShortDate : DateToken::LongDate, w, {}});
            break;
        case u'm':
            out.push_back({w <= 2 ? DateToken::Month : DateToken::MonthName, std::min(w, 4), {}});
            break;
        case u'y':
            out.push_back({w == 1 ? DateToken::DayOfYear : w == 2 ? DateToken::Year2 : DateToken::Year4, w, {}});
            break;
        case u'h': out.push_back({DateToken::Hour, std::min(w, 2), {}}); break;
        case u'n': out.push_back({DateToken::Minute, std::min(w, 2), {}}); break;
        case u's': out.push_back({DateToken::Second, std::min(w, 2), {}}); break;
        case u'w': out.push_back({w == 1 ? DateToken::Weekday : DateToken::Week, w, {}}); break;
        case u'q': out.push_back({DateToken::Quarter, 1, {}}); break;
        case u'c': out.push_back({DateToken::General, 1, {}}); break;
        case u't':
            // Only exactly five mean the long time; other runs of "t" are copied as they stand.
            if (w == 5) out.push_back({DateToken::LongTime, 1, {}});
            else out.push_back({DateToken::Literal, 1, section.mid(i, n)});
            break;
        }
        i += n;
    }
    // "m" and "mm" right after an hour, or right before seconds, are minutes.
    for (size_t k = 0; k < out.size(); ++k) {
        // Names from "mmm" on are another kind and always stay months.
        if (out[k].kind != DateToken::Month)
            continue;
        // Literals are skipped, so separators do not matter. In "m/d/yyyy h:mm" the first "m" has
        // no token before it and a day after it and stays a month, while the second follows the
        // hour and becomes minutes. `out` does not grow in this loop, so the returned pointers
        // stay valid.
        auto neighbour = [&](int step) -> const DateToken* {
            for (long j = static_cast<long>(k) + step; j >= 0 && j < static_cast<long>(out.size()); j += step)
                if (out[static_cast<size_t>(j)].kind != DateToken::Literal)
                    return &out[static_cast<size_t>(j)];
            return nullptr;
        };
        const DateToken* before = neighbour(-1);
        const DateToken* after = neighbour(1);
        if ((before && before->kind == DateToken::Hour) || (after && after->kind == DateToken::Second))
            out[k].kind = DateToken::Minute;
    }
    return out;
}

QString padded(int value, int width)
{
    return width >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
}

// Declared early because the two functions call each other: the short date, long date and long
// time tokens expand to a fixed pattern. That ends after one level, since none of those patterns
// contains such a token.
QString formatDate(Date d, const QString& section);

QString formatDateTokens(Date d, const std::vector<DateToken>& tokens)
{
    const DateParts p = SplitDate(d);
    // Looked up before writing, because the AM/PM marker usually comes after the hour it changes.
    const bool twelveHour = std::any_of(tokens.begin(), tokens.end(),
                                        [](const DateToken& t) { return t.kind == DateToken::Meridiem; });
    QString out;
    for (const DateToken& t : tokens) {
        switch (t.kind) {
        case DateToken::Literal: out += t.text; break;
        case DateToken::Day: out += padded(p.day, t.width); break;
        case DateToken::DayName: out += WeekdayName(p.weekday, t.width == 3); break;
        case DateToken::ShortDate: out += formatDate(d, QStringLiteral("m/d/yyyy")); break;
        case DateToken::LongDate: out += formatDate(d, QStringLiteral("dddd, mmmm d, yyyy")); break;
        case DateToken::Weekday: out += QString::number(p.weekday); break;
        case DateToken::Week: {
            // Weeks start on Sunday and week 1 holds January 1. In 2026 that is a Thursday, so
            // jan1 is 4: January 3 gives (2 + 4) / 7 + 1 = 1, and January 4 gives (3 + 4) / 7 + 1
            // = 2.
            const int jan1 = QDate(p.year, 1, 1).dayOfWeek() % 7; // 0 = Sunday
            out += QString::number((p.dayOfYear - 1 + jan1) / 7 + 1);
            break;
        }
        case DateToken::Month: out += padded(p.month, t.width); break;
        case DateToken::MonthName: out += MonthName(p.month, t.width == 3); break;
        case DateToken::Quarter: out += QString::number((p.month - 1) / 3 + 1); break;
        case DateToken::DayOfYear: out += QString::number(p.dayOfYear); break;
        case DateToken::Year2: out += padded(p.year % 100, 2); break;
        case DateToken::Year4: out += QString::number(p.year); break;
        case DateToken::Hour: {
            // Midnight and noon both show 12 on the 12-hour clock; 14 shows 2.
            const int h = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
            out += padded(h, t.width);
            break;
        }
        case DateToken::Minute: out += padded(p.minute, t.width); break;
        case DateToken::Second: out += padded(p.second, t.width); break;
        case DateToken::Meridiem: out += t.text.section(u'|', p.hour < 12 ? 0 : 1, p.hour < 12 ? 0 : 1); break;
        case DateToken::General: out += CStr(d); break;
        case DateToken::LongTime: out += formatDate(d, QStringLiteral("h:mm:ss AM/PM")); break;
        }
    }
    return out;
}

QString formatDate(Date d, const QString& section)
{
    return formatDateTokens(d, dateTokens(section));
}

// ---- Named formats -----------------------------------------------------------------------

struct Named {
    const char16_t* name;
    const char16_t* pattern; // nullptr for the ones handled by hand
};

// The patterns pass through the same parsing as a caller's own. Those of "Long Date", "Short Date"
// and "Long Time" are written out again in formatDateTokens for "dddddd", "ddddd" and "ttttt", so
// a change here does not reach those tokens.
const Named kNamed[] = {
    {u"General Number", nullptr},
    {u"Currency", u"$#,##0.00;($#,##0.00)"},
    {u"Fixed", u"0.00"},
    {u"Standard", u"#,##0.00"},
    {u"Percent", u"0.00%"},
    {u"Scientific", u"0.00E+00"},
    {u"Yes/No", nullptr},
    {u"True/False", nullptr},
    {u"On/Off", nullptr},
    {u"General Date", u"c"},
    {u"Long Date", u"dddd, mmmm d, yyyy"},
    {u"Medium Date", u"dd-mmm-yy"},
    {u"Short Date", u"m/d/yyyy"},
    {u"Long Time", u"h:mm:ss AM/PM"},
    {u"Medium Time", u"hh:mm AM/PM"},
    {u"Short Time", u"hh:mm"},
};

double numberOf(const Variant& v)
{
    // A date counts as its serial, so it can be laid out by a number pattern.
    return v.isDate() ? v.asDate().serial : CDbl(v);
}

} // namespace

QString Format(const Variant& value, const QString& pattern)
{
    // This comes first, so Null and Empty give empty text under any pattern, and no conversion
    // below meets them.
    if (value.isNull() || value.isEmpty())
        return {};
    if (pattern.isEmpty())
        return CStr(value);
    // A number that overflowed to infinity, or is none, has no digits for a pattern to lay out:
    // its text as the runtime writes it, never an error.
    if (value.type() == VarType::Double && !std::isfinite(value.asDouble()))
        return CStr(value);

    QString effective = pattern;
    for (const Named& n : kNamed) {
        if (pattern.compare(QStringView(n.name), Qt::CaseInsensitive) != 0)
            continue;
        if (n.pattern) {
            effective = QString::fromUtf16(n.pattern);
            break;
        }
        // Text that is no number comes back unchanged instead of going on to the conversion in
        // numberOf.
        if (value.isText() && !IsNumeric(value))
            return value.asString();
        const double number = numberOf(value);
        // Of the names without a pattern only "General Number" starts with G. A date shows its
        // serial there, not its date text.
        if (n.name[0] == u'G')
            return value.isDate() ? detail::doubleText(number) : CStr(value);
        const QStringList words = QString::fromUtf16(n.name).split(u'/');
        // The name itself holds both answers, the one for nonzero first: "Yes/No" gives "Yes" for
        // -1 and "No" for 0.
        return number != 0.0 ? words[0] : words[1];
    }

    // The first section alone decides the kind. A date uses only that section, while a number gets
    // the whole pattern, so formatNumber can choose by sign.
    const QString first = splitSections(effective).first();
    if (isDatePattern(first)) {
        Date d;
        if (value.isText()) {
            // Text that does not read as a US date is returned unchanged rather than raising an
            // error.
            if (!detail::parseUsDate(value.asString(), d))
                return value.asString();
        } else {
            d = CDate(value);
        }
        return formatDate(d, first);
    }
    if (value.isText() && !IsNumeric(value))
        return value.asString();
    return formatNumber(numberOf(value), effective);
}

QString ShortDate(const Date& date)
{
    // Depends on the "Short Date" entry of kNamed, so changing that pattern changes this text too.
    return Format(Variant(date), QStringLiteral("Short Date"));
}

} // namespace qm::rt
