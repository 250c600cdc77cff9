#pragma once
// Conversions with the original language's rules. Null is never turned into a value silently:
// CStr/CInt/CLng/CDbl/CBool/CDate of Null raise error 94; `TextOf` is the one place that reads
// Null as empty text (the language's `"" & x`).
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

namespace qm::rt {

// `"" & x`: Null and Empty give empty text, anything else its CStr.
QString TextOf(const Variant& v);

// Text of a value: Boolean "True"/"False"; numbers without trailing zeros and with at most 15
// significant digits ("1E+15" beyond); dates in US form ("12/27/2026 2:07:00 PM", a date-only
// value without its time, a time-only value without its date). Null raises 94.
QString CStr(const Variant& v);

// Whole numbers rounded half to even (2.5 -> 2, 3.5 -> 4). Text is read as a number (blanks
// around it, thousands separators, "&H"); text that is not a number raises 13, a value out of
// range 6, Null 94. True is -1.
std::int16_t CInt(const Variant& v);
std::int32_t CLng(const Variant& v);
double CDbl(const Variant& v);

// Numbers: nonzero is True. Text: "True"/"False" in any case, or a number. Otherwise 13.
bool CBool(const Variant& v);

// Dates, numbers as serials, texts in US form ("12/27/2026", "12/27/2026 2:07 PM",
// "2026-12-27 14:07:00", "02:07 PM" on day 0, "Dec 27, 2026"), whatever the machine's locale.
// Other texts raise 13, serials outside the years 100 to 9999 raise 6.
Date CDate(const Variant& v);

// The leading number of a text: blanks, tabs and line feeds anywhere are ignored ("1 2" -> 12),
// "&H"/"&O" prefixes are read, it stops at the first character that cannot continue the number
// (a comma, a second point). "" -> 0.
double Val(const QString& text);
double Val(const Variant& v); // Null raises 94, numbers are returned as they are
inline double Val(const char* text) { return Val(QString::fromUtf8(text)); }

// Whether CDbl would succeed: numbers, Empty and numeric texts are numeric; Null, dates and
// texts such as "", "-", "." or "12/27/2026" are not.
bool IsNumeric(const Variant& v);
bool IsDate(const Variant& v); // a date, or a text CDate reads
inline bool IsNull(const Variant& v) { return v.isNull(); }
inline bool IsEmpty(const Variant& v) { return v.isEmpty(); }

// Whole parts as the language takes them: Fix towards zero, Int downwards.
double Fix(double value);
double Int(double value);

// Upper-case hexadecimal without prefix, negative numbers as their 32-bit pattern ("FFFFFFFF").
QString Hex(std::int32_t value);

namespace detail {
// Shared number readers (CDbl's rules); `ok` false when the text is not a number.
enum class NumberRead { Ok, NotNumber, Overflow };
NumberRead readNumber(const QString& text, double& out);
double roundHalfEven(double value);
QString doubleText(double value);
} // namespace detail

} // namespace qm::rt
