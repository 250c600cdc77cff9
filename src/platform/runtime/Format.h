#pragma once
// The language's Format, always in the C locale (a point for decimals, a comma for thousands,
// English month and day names), never the machine's.
//
// Number patterns: "0" digit, "#" digit when there is one (Format(0, "#") is ""), "." decimals,
// "," thousands (or, just before the point, a division by 1000), "%", "E+00", literal text in
// quotes or after "\", and up to four sections "positive;negative;zero;null". Decimals round half
// away from zero on the value as it is written (2.345 -> "2.35", though its binary value is
// 2.34499...).
//
// Date patterns (letters in any case): d dd ddd dddd, m mm mmm mmmm (m/mm after an hour or before
// seconds are minutes), yy yyyy, y (day of year), h hh, n nn, s ss, w ww q, c, "AM/PM" "am/pm"
// "A/P" "AMPM" (these make the hours a 12-hour clock: "HH:mm AM/PM" of 14:07 is "02:07 PM").
//
// The named formats "General Number", "Fixed", "Standard", "Percent", "Scientific", "Currency",
// "Yes/No", "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time" are known too.
//
// Null and Empty give empty text. A text given a number pattern is formatted when it is numeric
// and returned as it is otherwise; a text given a date pattern likewise when CDate reads it.
// Numbers given a date pattern are serials. No pattern: the value's CStr.
#include "platform/runtime/Date.h"
#include "platform/runtime/Variant.h"

#include <QString>

namespace qm::rt {

QString Format(const Variant& value, const QString& pattern = {});

// The system's short date as the windows save and post it: "m/d/yyyy" (12/7/2026), whatever the
// machine's regional settings say.
QString ShortDate(const Date& date);

} // namespace qm::rt
