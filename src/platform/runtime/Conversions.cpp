#include "platform/runtime/Conversions.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qm::rt {

namespace detail {

// Works from the floor, so the rest is in [0, 1) for negative values too: -2.5 has whole -3 and
// rest 0.5, and since -3 is odd the result is -2.
double roundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5)
        return whole + 1.0;
    if (rest < 0.5)
        return whole;
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

// Like printf's "%.15G" but never in the machine's locale: "0.1", "1E+15", "1.5E-05".
QString doubleText(double value)
{
    // Also catches negative zero, which compares equal to 0.0 and would otherwise print as "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as "0.3". The longest such
    // text, with sign, point and exponent, stays far below the 64 bytes.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
    return text.toUpper();
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// "&H"/"&O" numbers: up to four hex digits are a 16-bit Integer, up to eight a 32-bit Long,
// so "&HFFFF" is -1 as in the language.
bool radixValue(const QString& digits, int radix, double& out)
{
    if (digits.isEmpty())
        return false;
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (d < 0 || d >= radix)
            return false;
        value = value * static_cast<quint64>(radix) + static_cast<quint64>(d);
        // Checked after each digit, so the value is below 2^32 before the next multiplication and
        // the 64-bit arithmetic cannot wrap, however long the text is.
        if (value > 0xFFFFFFFFull)
            return false;
    }
    // The width follows from the value, not from the number of digits: "0000FFFF" is -1 as well,
    // while "10000" in hex is past 16 bits and gives 65536. The casts through the unsigned type of
    // the same width keep the bit pattern.
    if (value <= 0xFFFF)
        out = static_cast<std::int16_t>(static_cast<quint16>(value));
    else
        out = static_cast<std::int32_t>(static_cast<quint32>(value));
    return true;
}

// Both callers pass only a sign, ASCII digits, a point and an exponent they have checked, so a
// failed conversion is reported as a range problem and not as bad syntax.
double wrapOverflow(const QString& normalized, bool& overflow)
{
    bool ok = false;
    const double v = normalized.toDouble(&ok); // QString::toDouble is always the C locale
    overflow = !ok || !std::isfinite(v);
    return v;
}

} // namespace

// The whole text must be a number; anything left over makes it NotNumber. `out` is untouched on
// NotNumber and may hold infinity on Overflow, so use it only after Ok.
NumberRead readNumber(const QString& text, double& out)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const QString s = text.mid(b, e - b);
    if (s.isEmpty())
        return NumberRead::NotNumber;

    if (s.startsWith(u'&')) {
        // Without H or O the digits after "&" are octal: "&17" is 15. A lone "&" takes the same
        // path and fails there on its empty digits.
        const QChar kind = s.size() > 1 ? s[1].toUpper() : QChar();
        bool ok = false;
        if (kind == u'H')
            ok = radixValue(s.mid(2), 16, out);
        else if (kind == u'O')
            ok = radixValue(s.mid(2), 8, out);
        else
            ok = radixValue(s.mid(1), 8, out);
        return ok ? NumberRead::Ok : NumberRead::NotNumber;
    }

    QString normalized;
    qsizetype i = 0;
    if (s[i] == u'+' || s[i] == u'-') {
        if (s[i] == u'-')
            normalized += u'-';
        ++i;
        // Blanks may stand between sign and digits, so "- 5" is -5.
        while (i < s.size() && isBlank(s[i]))
            ++i;
    }
    // Counts the digits on both sides of the point, so ".5" and "5." pass while "-" and "." do
    // not.
    int digits = 0;
    for (; i < s.size(); ++i) {
        // QChar::isDigit also accepts the digits of other scripts; the test against 128 keeps to
        // ASCII.
        if (s[i].isDigit() && s[i].unicode() < 128) {
            normalized += s[i];
            ++digits;
        } else if (s[i] == u',' && digits > 0) {
            // thousands separator: accepted between digits of the whole part
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == u'.') {
        normalized += u'.';
        for (++i; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i) {
            normalized += s[i];
            ++digits;
        }
    }
    if (digits == 0)
        return NumberRead::NotNumber;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        normalized += u'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            normalized += s[i++];
        int expDigits = 0;
        for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i, ++expDigits)
            normalized += s[i];
        if (expDigits == 0)
            return NumberRead::NotNumber;
    }
    if (i != s.size())
        return NumberRead::NotNumber;
    bool overflow = false;
    out = wrapOverflow(normalized, overflow);
    return overflow ? NumberRead::Overflow : NumberRead::Ok;
}

} // namespace detail

namespace {

QString dateText(Date d)
{
    const DateParts p = SplitDate(d);
    const QString date = QStringLiteral("%1/%2/%3").arg(p.month).arg(p.day).arg(p.year);
    // Hours 0 and 12 both show as 12, and 14 shows as 2.
    const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    const QString time = QStringLiteral("%1:%2:%3 %4")
                             .arg(h12)
                             .arg(p.minute, 2, 10, QLatin1Char('0'))
                             .arg(p.second, 2, 10, QLatin1Char('0'))
                             .arg(p.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    // Judged by the serial because day 0 also has calendar parts (12/30/1899), which a time-only
    // value must not show. Midnight on day 0 has neither part and prints as "12:00:00 AM".
    const bool hasDate = std::trunc(d.serial) != 0.0;
    const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
    if (hasDate && hasTime)
        return date + u' ' + time;
    if (hasDate)
        return date;
    return time;
}

// Any value as a double with CDbl's rules.
double toDouble(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty: return 0.0;
    case VarType::Null: raise(errInvalidNull);
    case VarType::Boolean: return v.asBool() ? -1.0 : 0.0;
    case VarType::Integer: return v.asInteger();
    case VarType::Long: return v.asLong();
    case VarType::Double: return v.asDouble();
    case VarType::Date: return v.asDate().serial;
    case VarType::String: {
        double out = 0.0;
        switch (detail::readNumber(v.asString(), out)) {
        case detail::NumberRead::Ok: return out;
        case detail::NumberRead::Overflow: raise(errOverflow);
        case detail::NumberRead::NotNumber: raise(errTypeMismatch);
        }
    }
    }
    raise(errTypeMismatch);
}

template <typename T>
T toWhole(const Variant& v)
{
    const double d = toDouble(v);
    // NaN would pass both range tests below, since its comparisons are false, and casting it to an
    // integer is undefined.
    if (std::isnan(d))
        raise(errOverflow);
    // Rounding comes before the range check: for CInt 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows.
    const double r = detail::roundHalfEven(d);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        raise(errOverflow);
    return static_cast<T>(r);
}

} // namespace

QString CStr(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty: return {};
    case VarType::Null: raise(errInvalidNull);
    case VarType::Boolean: return v.asBool() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QString::number(v.asInteger());
    case VarType::Long: return QString::number(v.asLong());
    case VarType::Double: return detail::doubleText(v.asDouble());
    case VarType::Date: return dateText(v.asDate());
    case VarType::String: return v.asString();
    }
    return {};
}

QString TextOf(const Variant& v)
{
    return v.isNull() ? QString() : CStr(v);
}

std::int16_t CInt(const Variant& v)
{
    return toWhole<std::int16_t>(v);
}

std::int32_t CLng(const Variant& v)
{
    return toWhole<std::int32_t>(v);
}

double CDbl(const Variant& v)
{
    return toDouble(v);
}

bool CBool(const Variant& v)
{
    // The two words are tried first because the number reader would refuse them. Other texts fall
    // through to it: "0" is False, "2" is True and "yes" raises a type mismatch.
    if (v.isText()) {
        const QString t = v.asString().trimmed();
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble(v) != 0.0;
}

Date CDate(const Variant& v)
{
    switch (v.type()) {
    case VarType::Null: raise(errInvalidNull);
    case VarType::Date: return v.asDate();
    case VarType::String: {
        Date d;
        if (!detail::parseUsDate(v.asString(), d))
            raise(errTypeMismatch);
        return d;
    }
    // Empty lands here as serial 0 and True as -1, which is 12/29/1899. NaN fails the range test
    // too and raises.
    default: {
        const double serial = toDouble(v);
        if (!detail::inDateRange(serial))
            raise(errOverflow);
        return Date{serial};
    }
    }
}

double Val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // A carriage return is not dropped, so it ends the number.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;

    qsizetype i = 0;
    if (s.startsWith(u'&') && s.size() > 1) {
        const QChar kind = s[1].toUpper();
        const int radix = kind == u'H' ? 16 : 8;
        i = (kind == u'H' || kind == u'O') ? 2 : 1;
        const QString allowed = radix == 16 ? QStringLiteral("0123456789abcdefABCDEF")
                                            : QStringLiteral("01234567");
        qsizetype end = i;
        // Digits are taken up to the first one the radix does not allow: "&HFG" gives 15, and "&H"
        // alone gives 0 below.
        while (end < s.size() && allowed.contains(s[end]))
            ++end;
        double out = 0.0;
        if (end == i)
            return 0.0;
        // The digits are already filtered and not empty, so this fails only for a value beyond 32
        // bits.
        if (!detail::radixValue(s.mid(i, end - i), radix, out))
            raise(errOverflow);
        return out;
    }

    QString normalized;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            normalized += u'-';
        ++i;
    }
    // Includes the bounds check, so the loops below need no end test of their own.
    auto isDigit = [&](qsizetype k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
    int digits = 0;
    for (; isDigit(i); ++i, ++digits)
        normalized += s[i];
    if (i < s.size() && s[i] == u'.') {
        normalized += u'.';
        for (++i; isDigit(i); ++i, ++digits)
            normalized += s[i];
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        // The exponent is read ahead with its own index and joined only when it has a digit, so
        // "1e" and "1e+" give 1.
        qsizetype k = i + 1;
        QString exponent = QStringLiteral("e");
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-'))
            exponent += s[k++];
        if (isDigit(k)) {
            for (; isDigit(k); ++k)
                exponent += s[k];
            normalized += exponent;
        }
    }
    bool overflow = false;
    const double out = detail::wrapOverflow(normalized, overflow);
    if (overflow)
        raise(errOverflow);
    return out;
}

double Val(const Variant& v)
{
    if (v.isText())
        return Val(v.asString());
    if (v.isDate())
        return Val(CStr(v)); // the language reads the date's text: 12/27/2026 -> 12
    return toDouble(v);
}

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case VarType::Null:
    case VarType::Date:
        return false;
    case VarType::String: {
        double out = 0.0;
        // A number too large for a double, such as "1e999", is not numeric either, as CDbl would
        // raise on it.
        return detail::readNumber(v.asString(), out) == detail::NumberRead::Ok;
    }
    default:
        return true;
    }
}

bool IsDate(const Variant& v)
{
    if (v.isDate())
        return true;
    // Numbers are not dates here, although CDate accepts them as serials.
    if (!v.isText())
        return false;
    Date d;
    return detail::parseUsDate(v.asString(), d);
}

// Differs from Int below zero: Fix(-2.5) is -2, Int(-2.5) is -3.
double Fix(double value)
{
    return std::trunc(value);
}

double Int(double value)
{
    return std::floor(value);
}

QString Hex(std::int32_t value)
{
    // Without the cast to unsigned, -1 would come out as "-1" and not as its bit pattern.
    return QString::number(static_cast<quint32>(value), 16).toUpper();
}

} // namespace qm::rt
