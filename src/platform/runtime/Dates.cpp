/*
 * Splits, builds, shifts and reads date values held as day serials. A serial below day 0 counts
 * its fraction forward from midnight and so is not a continuous scale; arithmetic that may cross a
 * day therefore goes through linearDays, works there and returns through fromLinearDays. SplitDate
 * turns a serial into calendar parts for the accessors and DateDiff, while DateSerial, TimeSerial
 * and DateAdd pass their results through the range check in `checked`. Texts take a separate path
 * in parseUsDate: tokenize cuts them up, takeTime removes the time tokens, and takeDate reads what
 * remains.
 */
#include "platform/runtime/Dates.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QTime>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace qm::rt {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;
constexpr double kFirstSerial = -657434.0;  // 1/1/100
constexpr double kLastSerial = 2958466.0;   // just past 12/31/9999

// Indexed by month - 1. The first three letters serve both as the abbreviation MonthName returns
// and as the short form monthOf accepts.
const std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
// Sunday comes first to match the weekday numbers 1 to 7 from SplitDate.
const std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

Date fromDayAndSeconds(qint64 day, double seconds)
{
    // Within one day the fraction can be attached directly, with the sign of the day: day -1 and
    // 21600 seconds give -1.25.
    if (seconds >= 0 && seconds < kSecondsPerDay) {
        const double frac = seconds / kSecondsPerDay;
        return Date{day >= 0 ? static_cast<double>(day) + frac : static_cast<double>(day) - frac};
    }
    // Seconds outside the day carry over on the continuous scale: day 0 with -3600 seconds is
    // -0.041667 there and becomes serial -1.958333, which is 23:00 on 12/29/1899.
    return detail::fromLinearDays(static_cast<double>(day) + seconds / kSecondsPerDay);
}

// The time of day on day 0, to the millisecond, so that it adds back to the same serial the
// date and time make when read together.
Date timeOfDay(Date d)
{
    // The absolute value gives 0.25 for both 1.25 and -1.25, as the fraction counts from midnight
    // on either side of day 0.
    const double frac = std::fabs(d.serial - std::trunc(d.serial));
    return Date{static_cast<double>(std::llround(frac * kSecondsPerDay * 1000.0)) / (kSecondsPerDay * 1000.0)};
}

Date checked(Date d)
{
    // NaN and infinities fail this range test as well, so callers need no separate check for them.
    if (!detail::inDateRange(d.serial))
        raise(errInvalidCall);
    return d;
}

// Years 0-29 are this century's, 30-99 the last one's, as the language reads two-digit years.
int fullYear(int year)
{
    if (year >= 0 && year < 30)
        return year + 2000;
    if (year >= 30 && year < 100)
        return year + 1900;
    return year;
}

enum class Interval { Year, Quarter, Month, Day, Week, Hour, Minute, Second };

// Returns no value for an unknown name, which both callers turn into errInvalidCall. "d", "y" and
// "w" share Day: DateAdd treats them alike, while DateDiff looks at the name again to single out
// "w".
std::optional<Interval> interval(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"yyyy") return Interval::Year;
    if (n == u"q") return Interval::Quarter;
    if (n == u"m") return Interval::Month;
    if (n == u"d" || n == u"y" || n == u"w") return Interval::Day;
    if (n == u"ww") return Interval::Week;
    if (n == u"h") return Interval::Hour;
    if (n == u"n") return Interval::Minute;
    if (n == u"s") return Interval::Second;
    return std::nullopt;
}

} // namespace

namespace detail {

// Places a serial on a scale where later is always larger: -1.25 (06:00 on day -1) becomes -0.75.
// On raw serials, adding an hour below day 0 would move the time backwards.
double linearDays(Date d)
{
    const double day = std::trunc(d.serial);
    return day + std::fabs(d.serial - day);
}

// The inverse of linearDays: -0.75 has floor -1 and fraction 0.25, giving -1.25. It yields no
// serial strictly between -1 and 0, as a negative day is at least one whole day down.
Date fromLinearDays(double days)
{
    const double day = std::floor(days);
    const double frac = days - day;
    return Date{day >= 0 ? day + frac : day - frac};
}

bool inDateRange(double serial)
{
    // Both bounds are exclusive. 06:00 on 1/1/100 is -657434.25 and must pass, hence the extra day
    // at the bottom; at the top 2958465.99 is still 12/31/9999.
    return serial > kFirstSerial - 1.0 && serial < kLastSerial; // times on 1/1/100 go below its serial
}

} // namespace detail

DateParts SplitDate(Date d)
{
    // Checked before the casts below, which need a finite value of moderate size.
    if (!std::isfinite(d.serial) || !detail::inDateRange(d.serial))
        raise(errOverflow);
    double day = std::trunc(d.serial);
    // Rounded to the nearest second, because a time such as 14:07:00 is seldom an exact binary
    // fraction and cutting it off could show 14:06:59.
    qint64 seconds = std::llround(std::fabs(d.serial - day) * kSecondsPerDay);
    if (seconds >= 86400) { // rounds up to the next midnight
        seconds -= 86400;
        // Adding one is right on both sides of day 0, since the fraction runs forward from
        // midnight: -1.999999 becomes midnight on day 0.
        day += 1.0;
    }
    const QDate date = kEpoch.addDays(static_cast<qint64>(day));
    DateParts p;
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    // Qt numbers Monday 1 to Sunday 7; this turns Sunday into 1 and Saturday into 7.
    p.weekday = date.dayOfWeek() % 7 + 1;
    p.dayOfYear = date.dayOfYear();
    return p;
}

Date Now()
{
    return Date::now();
}

Date Today()
{
    return Date::today();
}

Date Time()
{
    return timeOfDay(Now());
}

double Timer()
{
    // Seconds since local midnight with milliseconds as the fraction, so the value starts again
    // from 0 at midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// Month and day may lie outside their usual ranges and carry over. Month 14 of 2026 is February
// 2027, and day 0 of March 2026 is February 28.
Date DateSerial(int year, int month, int day)
{
    year = fullYear(year);
    // Months carry into years, days carry from the first of the month.
    const qint64 months = static_cast<qint64>(year) * 12 + (month - 1);
    // Divides rounding down for negative counts too, so that the month left over stays within 1 to
    // 12.
    const qint64 y = months >= 0 ? months / 12 : (months - 11) / 12;
    const int m = static_cast<int>(months - y * 12) + 1;
    if (y < 100 || y > 9999)
        raise(errInvalidCall);
    const QDate first(static_cast<int>(y), m, 1);
    // The year test above covers the month carry only; the day offset can still leave the range,
    // which `checked` catches.
    return checked(Date{static_cast<double>(kEpoch.daysTo(first)) + (day - 1)});
}

Date TimeSerial(int hour, int minute, int second)
{
    // The double factors keep large arguments from overflowing int. Values past their unit simply
    // add up: 90 minutes are 5400 seconds, serial 0.0625 or 01:30.
    const double seconds = hour * 3600.0 + minute * 60.0 + second;
    return checked(fromDayAndSeconds(0, seconds));
}

Date DateAdd(const QString& name, double number, Date d)
{
    const auto kind = interval(name);
    if (!kind)
        raise(errInvalidCall);
    // Fractions of an interval are not added: the count is rounded half to even first, so 1.5
    // months move by 2 and 0.5 by none.
    const double n = detail::roundHalfEven(number);
    switch (*kind) {
    case Interval::Year:
    case Interval::Quarter:
    case Interval::Month: {
        const double months = n * (*kind == Interval::Year ? 12 : *kind == Interval::Quarter ? 3 : 1);
        // Bounds the count before the cast to int. 120000 months are 10000 years, more than the
        // whole valid range spans.
        if (std::fabs(months) > 120000)
            raise(errInvalidCall);
        // Month steps are calendar steps, so the day is moved by QDate and the time of day set
        // aside and attached again afterwards. January 31, 2026 plus one month gives February 28
        // at the same time.
        const double day = std::trunc(d.serial);
        const QDate date = kEpoch.addDays(static_cast<qint64>(day));
        const QDate moved = date.addMonths(static_cast<int>(months)); // clamps to the month's end
        if (!moved.isValid() || moved.year() < 100 || moved.year() > 9999)
            raise(errInvalidCall);
        const double frac = std::fabs(d.serial - day);
        return checked(fromDayAndSeconds(kEpoch.daysTo(moved), frac * kSecondsPerDay));
    }
    // Fixed-length intervals are plain additions on the continuous scale. Twelve hours added to
    // -1.25 go through -0.75 + 0.5 = -0.25 and come back as -1.75, 18:00 on the same day.
    case Interval::Day: return checked(detail::fromLinearDays(detail::linearDays(d) + n));
    case Interval::Week: return checked(detail::fromLinearDays(detail::linearDays(d) + 7 * n));
    case Interval::Hour: return checked(detail::fromLinearDays(detail::linearDays(d) + n / 24.0));
    case Interval::Minute:
        return checked(detail::fromLinearDays(detail::linearDays(d) + n / 1440.0));
    case Interval::Second:
        return checked(detail::fromLinearDays(detail::linearDays(d) + n / kSecondsPerDay));
    }
    raise(errInvalidCall);
}

// Counts the boundaries crossed from d1 to d2, not the time elapsed: 12/31/2025 to 1/1/2026 is one
// "yyyy" even if only a minute lies between. The result is negative when d2 is the earlier one.
std::int32_t DateDiff(const QString& name, Date d1, Date d2)
{
    const auto kind = interval(name);
    if (!kind)
        raise(errInvalidCall);
    // Runs for every interval, also those that use only the seconds, so a date out of range raises
    // errOverflow whichever interval is asked for.
    const DateParts a = SplitDate(d1);
    const DateParts b = SplitDate(d2);
    // Whole seconds on a continuous scale, so that boundaries count the same on both sides of day 0.
    auto seconds = [](Date d) { return std::llround(detail::linearDays(d) * kSecondsPerDay); };
    // C++ division rounds towards zero and would put the last second of day -1 (-1 / 86400 = 0)
    // into day 0; this gives -1.
    auto floorDiv = [](qint64 x, qint64 y) { return x >= 0 ? x / y : -((-x + y - 1) / y); };
    const qint64 s1 = seconds(d1), s2 = seconds(d2);
    qint64 result = 0;
    switch (*kind) {
    case Interval::Year: result = b.year - a.year; break;
    // Numbers the quarters continuously: December 2025 is 2025 * 4 + 3 = 8103 and January 2026 is
    // 8104, a difference of 1.
    case Interval::Quarter: result = (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3); break;
    case Interval::Month: result = (b.year * 12 + b.month) - (a.year * 12 + a.month); break;
    case Interval::Day:
        result = floorDiv(s2, 86400) - floorDiv(s1, 86400);
        // Unlike "ww", this counts full spans of seven days and drops the remainder towards zero:
        // 13 days give 1, and -13 give -1.
        if (name.compare(u"w", Qt::CaseInsensitive) == 0)
            result /= 7; // whole weeks
        break;
    // Adding 6 moves the step between two multiples of 7 onto Sunday: day 0 gives 6 / 7 = 0 and
    // day 1, a Sunday, gives 7 / 7 = 1.
    case Interval::Week: {
        // Sundays crossed; day 0 (1899-12-30) was a Saturday.
        result = floorDiv(floorDiv(s2, 86400) + 6, 7) - floorDiv(floorDiv(s1, 86400) + 6, 7);
        break;
    }
    case Interval::Hour: result = floorDiv(s2, 3600) - floorDiv(s1, 3600); break;
    case Interval::Minute: result = floorDiv(s2, 60) - floorDiv(s1, 60); break;
    case Interval::Second: result = s2 - s1; break;
    }
    // Reached in practice with "s", where a 32-bit result covers about 68 years.
    if (result > std::numeric_limits<std::int32_t>::max() || result < std::numeric_limits<std::int32_t>::min())
        raise(errOverflow);
    return static_cast<std::int32_t>(result);
}

int Year(Date d) { return SplitDate(d).year; }
int Month(Date d) { return SplitDate(d).month; }
int Day(Date d) { return SplitDate(d).day; }
int Hour(Date d) { return SplitDate(d).hour; }
int Minute(Date d) { return SplitDate(d).minute; }
Date toMinute(Date d) { return Date::fromParts(Year(d), Month(d), Day(d), Hour(d), Minute(d)); }
int Second(Date d) { return SplitDate(d).second; }
int Weekday(Date d) { return SplitDate(d).weekday; }
// The Variant overloads convert with CDate first, so they also take date texts and serials and
// raise its errors, for Null among others.
int Year(const Variant& v) { return Year(CDate(v)); }
int Month(const Variant& v) { return Month(CDate(v)); }
int Day(const Variant& v) { return Day(CDate(v)); }
int Hour(const Variant& v) { return Hour(CDate(v)); }
int Minute(const Variant& v) { return Minute(CDate(v)); }
int Second(const Variant& v) { return Second(CDate(v)); }

Date DateValue(const Variant& v)
{
    // Truncation towards zero finds the day below day 0 as well: -1.25 gives -1.
    return Date{std::trunc(CDate(v).serial)};
}

Date TimeValue(const Variant& v)
{
    return timeOfDay(CDate(v));
}

QString MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        raise(errInvalidCall);
    const QString name = QString::fromLatin1(kMonths[static_cast<size_t>(month - 1)]);
    return abbreviate ? name.left(3) : name;
}

QString WeekdayName(int weekday, bool abbreviate)
{
    if (weekday < 1 || weekday > 7)
        raise(errInvalidCall);
    const QString name = QString::fromLatin1(kWeekdays[static_cast<size_t>(weekday - 1)]);
    return abbreviate ? name.left(3) : name;
}

// ---- Reading date texts -------------------------------------------------------------------

namespace {

// One piece of a date text; `kind` decides which of the other fields carry meaning.
struct Token {
    enum Kind { Number, Month, Meridiem, Separator } kind;
    int value = 0;   // the number, the month 1-12, 0 for AM / 12 for PM
    // Kept next to the value because leading zeros matter: ".05" is value 5 with 2 digits, and a
    // first number of three or more digits is read as a year.
    int digits = 0;  // of a number
    QChar sep;       // of a separator: '/', '-', '.', ':', ',' or ' '
};

// Accepts the full name, its first three letters or "Sept", in any case; other shortenings such as
// "Janu" are refused.
std::optional<int> monthOf(QStringView word)
{
    for (int m = 0; m < 12; ++m) {
        const QLatin1String name(kMonths[static_cast<size_t>(m)]);
        if (word.compare(name, Qt::CaseInsensitive) == 0 ||
            (word.size() == 3 && word.compare(name.left(3), Qt::CaseInsensitive) == 0) ||
            (m == 8 && word.compare(u"Sept", Qt::CaseInsensitive) == 0))
            return m + 1;
    }
    return std::nullopt;
}

bool isWeekdayName(QStringView word)
{
    for (const char* weekday : kWeekdays) {
        const QLatin1String name(weekday);
        if (word.compare(name, Qt::CaseInsensitive) == 0 ||
            (word.size() == 3 && word.compare(name.left(3), Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

// Cuts the text into tokens without judging their order. False means a character or word that no
// date text can contain; `out` may then be partly filled.
bool tokenize(const QString& text, std::vector<Token>& out)
{
    const QString s = text.trimmed();
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            qsizetype j = i;
            while (j < s.size() && s[j] >= u'0' && s[j] <= u'9')
                ++j;
            // Nine digits always fit an int, so the accumulation below cannot overflow.
            if (j - i > 9)
                return false;
            int value = 0;
            for (qsizetype k = i; k < j; ++k)
                value = value * 10 + (s[k].unicode() - u'0');
            out.push_back({Token::Number, value, static_cast<int>(j - i), {}});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < s.size() && s[j].isLetter())
                ++j;
            const QStringView word = QStringView(s).mid(i, j - i);
            // A "T" directly between two digits, as in "2026-12-27T14:07:00", stands for the blank
            // between date and time.
            const bool isoT = word.compare(u"T", Qt::CaseInsensitive) == 0 && i > 0 && s[i - 1].isDigit()
                && j < s.size() && s[j].isDigit();
            if (isoT) {
                out.push_back({Token::Separator, 0, 0, u' '});
            } else if (word.compare(u"AM", Qt::CaseInsensitive) == 0 || word.compare(u"A", Qt::CaseInsensitive) == 0) {
                out.push_back({Token::Meridiem, 0, 0, {}});
            } else if (word.compare(u"PM", Qt::CaseInsensitive) == 0 || word.compare(u"P", Qt::CaseInsensitive) == 0) {
                out.push_back({Token::Meridiem, 12, 0, {}});
            } else if (const auto m = monthOf(word)) {
                // Weekday names match none of these branches and leave no token. They are not
                // compared with the date, so a wrong weekday does not make the text invalid.
                out.push_back({Token::Month, *m, 0, {}});
            } else if (!isWeekdayName(word)) {
                return false;
            }
            i = j;
        } else if (c == u'/' || c == u'-' || c == u'.' || c == u':' || c == u',' || c.isSpace()) {
            const QChar sep = c.isSpace() ? QChar(u' ') : c;
            // A blank right after another separator is dropped, so a run of blanks becomes one
            // token and takeTime needs to step over one at most. A blank before another separator
            // stays.
            if (sep != u' ' || out.empty() || out.back().kind != Token::Separator)
                out.push_back({Token::Separator, 0, 0, sep});
            i += 1;
        } else {
            return false;
        }
    }
    return true;
}

// `present` tells midnight from no time at all, as both have 0 seconds.
struct TimeOfDay {
    bool present = false;
    double seconds = 0.0;
};

// Takes "h:mm[:ss[.fff]] [AM|PM]" or "h AM|PM" out of the tokens.
bool takeTime(std::vector<Token>& t, TimeOfDay& time)
{
    // Both helpers check the bounds, so looking ahead past the last token is just false.
    auto isSep = [&](size_t k, QChar c) { return k < t.size() && t[k].kind == Token::Separator && t[k].sep == c; };
    auto isNum = [&](size_t k) { return k < t.size() && t[k].kind == Token::Number; };
    // A start equal to the token count means that no "h:mm" was found.
    size_t start = t.size(), end = 0;
    int parts[3] = {0, 0, 0};
    double fraction = 0.0;
    for (size_t k = 0; k < t.size(); ++k) {
        // The first number-colon-number is taken as the time. A second one stays in the tokens,
        // and takeDate rejects it for its colon.
        if (isNum(k) && isSep(k + 1, u':') && isNum(k + 2)) {
            start = k;
            parts[0] = t[k].value;
            parts[1] = t[k + 2].value;
            end = k + 3;
            if (isSep(end, u':') && isNum(end + 1)) {
                parts[2] = t[end + 1].value;
                end += 2;
                if (isSep(end, u'.') && isNum(end + 1)) {
                    // Divided by the power of ten for the digits written: ".05" is 5 / 100.
                    fraction = t[end + 1].value / std::pow(10.0, t[end + 1].digits);
                    end += 2;
                }
            }
            break;
        }
    }
    // The meridiem after the time (blanks allowed between), or after a lone hour.
    std::optional<size_t> meridiem;
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].kind == Token::Meridiem) {
            if (meridiem)
                return false;
            meridiem = k;
        }
    if (start == t.size()) {
        // Success with `present` still false; the tokens are left as they are for takeDate.
        if (!meridiem)
            return true; // no time
        // Without a colon the number before the meridiem is the hour: in "12/27/2026 3 PM" that is
        // the 3. No number there makes the text invalid.
        size_t k = *meridiem;
        if (k > 0 && isSep(k - 1, u' '))
            --k;
        if (k == 0 || !isNum(k - 1))
            return false;
        start = k - 1;
        parts[0] = t[start].value;
        end = start + 1;
    }
    if (meridiem) {
        size_t k = end;
        if (isSep(k, u' '))
            ++k;
        // The meridiem must follow the time directly or after one blank, so "PM 3:00" is refused.
        if (k != *meridiem)
            return false;
        end = k + 1;
    }
    int hour = parts[0];
    if (parts[1] > 59 || parts[2] > 59)
        return false;
    if (meridiem) {
        if (hour > 12)
            return false;
        // The remainder turns 12 into 0 before the offset is added: 12 AM is 0, 12 PM is 12 and 3
        // PM is 15. Needs the meridiem token, so it must run before the erase below.
        hour = hour % 12 + t[*meridiem].value;
    } else if (hour > 23) {
        return false;
    }
    time.present = true;
    time.seconds = hour * 3600.0 + parts[1] * 60.0 + parts[2] + fraction;
    // Taking the time out leaves only date numbers, which takeDate interprets by their count.
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(start), t.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

// Works from the numbers and an optional month name in their order of appearance; separators other
// than a colon make no difference, so "12-27-2026" equals "12/27/2026". Returning true with `date`
// unset means that the text has no date.
bool takeDate(const std::vector<Token>& t, std::optional<QDate>& date)
{
    std::vector<Token> nums;
    std::optional<int> monthName;
    for (const Token& tok : t) {
        if (tok.kind == Token::Number)
            nums.push_back(tok);
        else if (tok.kind == Token::Month) {
            if (monthName)
                return false;
            monthName = tok.value;
        } else if (tok.kind == Token::Separator && tok.sep == u':') {
            return false;
        }
    }
    int year = 0, month = 0, day = 0;
    const auto thisYear = [] { return QDate::currentDate().year(); };
    if (monthName) {
        month = *monthName;
        if (nums.size() == 2) {
            // Three or more digits in front mark a year: "2026 Dec 27" against "Dec 27, 2026".
            const bool yearFirst = nums[0].digits >= 3;
            day = yearFirst ? nums[1].value : nums[0].value;
            year = fullYear(yearFirst ? nums[0].value : nums[1].value);
        } else if (nums.size() == 1) {
            // A single long number is a year and gives the first of that month ("Dec 2026"); a
            // short one is a day in the current year ("Dec 27").
            if (nums[0].digits >= 3) {
                year = nums[0].value;
                day = 1;
            } else {
                day = nums[0].value;
                year = thisYear();
            }
        } else {
            return false;
        }
    } else if (nums.empty()) {
        return true; // time only
    } else if (nums.size() == 3) {
        if (nums[0].digits >= 3) { // ISO: yyyy-mm-dd
            year = nums[0].value;
            month = nums[1].value;
            day = nums[2].value;
        } else { // US: m/d/y
            month = nums[0].value;
            day = nums[1].value;
            // Expansion depends on the digits written: "1/2/26" is 2026, while "1/2/0026" stays
            // year 26 and is refused by the range test below.
            year = nums[2].digits <= 2 ? fullYear(nums[2].value) : nums[2].value;
        }
    } else if (nums.size() == 2) {
        // With two numbers, one of three or more digits is the year and the day becomes 1
        // ("2026-12", "12/2026"). Two short ones are month and day of the current year, so those
        // texts give another date each year.
        if (nums[0].digits >= 3) {
            year = nums[0].value;
            month = nums[1].value;
            day = 1;
        } else if (nums[1].digits >= 3) {
            month = nums[0].value;
            year = nums[1].value;
            day = 1;
        } else {
            month = nums[0].value;
            day = nums[1].value;
            year = thisYear();
        }
    } else {
        return false;
    }
    // Month and day are never swapped to rescue a text: "27/12/2026" has month 27 and fails, as
    // does "2/30/2026".
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

} // namespace

namespace detail {

// Returns false instead of raising, which lets IsDate use it as a test while CDate raises on its
// own. `out` is written on success only.
bool parseUsDate(const QString& text, Date& out)
{
    std::vector<Token> tokens;
    if (!tokenize(text, tokens) || tokens.empty())
        return false;
    TimeOfDay time;
    // The time has to come out first, because takeDate refuses colons and would count hours and
    // minutes as date numbers.
    if (!takeTime(tokens, time))
        return false;
    std::optional<QDate> date;
    if (!takeDate(tokens, date))
        return false;
    // Catches texts made of separators alone, such as ",".
    if (!date && !time.present)
        return false;
    // A time without a date lies on day 0: "02:07 PM" is 50820 seconds and gives about 0.588194.
    const qint64 day = date ? kEpoch.daysTo(*date) : 0;
    out = fromDayAndSeconds(day, time.seconds);
    return true;
}

} // namespace detail

} // namespace qm::rt
