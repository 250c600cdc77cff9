#pragma once
// String functions of the language: positions count from 1, comparison is binary (case-sensitive)
// unless Compare::Text is asked for. The Variant forms keep Null as Null (Trim(Null) is Null) and
// take other values as their CStr; the `const char*` forms only settle overload choice.
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>

namespace qm::rt {

enum class Compare { Binary, Text };

inline const QString vbCrLf = QStringLiteral("\r\n");
inline const QString vbCr = QStringLiteral("\r");
inline const QString vbLf = QStringLiteral("\n");
inline const QString vbTab = QStringLiteral("\t");

// Blanks (U+0020) only; tabs and line breaks stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
Variant Trim(const Variant& v);
Variant LTrim(const Variant& v);
Variant RTrim(const Variant& v);
inline QString Trim(const char* s) { return Trim(QString::fromUtf8(s)); }
inline QString LTrim(const char* s) { return LTrim(QString::fromUtf8(s)); }
inline QString RTrim(const char* s) { return RTrim(QString::fromUtf8(s)); }

QString UCase(const QString& s);
QString LCase(const QString& s);
Variant UCase(const Variant& v);
Variant LCase(const Variant& v);
inline QString UCase(const char* s) { return UCase(QString::fromUtf8(s)); }
inline QString LCase(const char* s) { return LCase(QString::fromUtf8(s)); }

// A negative length or a start below 1 raises 5; lengths past the end take what there is.
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
Variant Left(const Variant& v, int length);
Variant Right(const Variant& v, int length);
Variant Mid(const Variant& v, int start);
Variant Mid(const Variant& v, int start, int length);
inline QString Left(const char* s, int length) { return Left(QString::fromUtf8(s), length); }
inline QString Right(const char* s, int length) { return Right(QString::fromUtf8(s), length); }
inline QString Mid(const char* s, int start) { return Mid(QString::fromUtf8(s), start); }
inline QString Mid(const char* s, int start, int length) { return Mid(QString::fromUtf8(s), start, length); }

int Len(const QString& s);

// Position (1-based) of `sought` in `s` from `start`, 0 when absent; an empty `sought` gives
// `start` (0 when start is past the end). A start below 1 raises 5.
int InStr(const QString& s, const QString& sought);
int InStr(int start, const QString& s, const QString& sought, Compare compare = Compare::Binary);
// From the end: `start` -1 means the last character.
int InStrRev(const QString& s, const QString& sought, int start = -1, Compare compare = Compare::Binary);

// The language's Replace: the result starts at `start` (the text before it is dropped);
// `count` -1 replaces all.
QString Replace(const QString& s, const QString& find, const QString& with, int start = 1, int count = -1,
                Compare compare = Compare::Binary);

// Split("", d) is an empty list; an empty delimiter gives the whole text as one item.
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "), int limit = -1,
                  Compare compare = Compare::Binary);
QString Join(const QStringList& items, const QString& delimiter = QStringLiteral(" "));

QString Space(int count);
QString String(int count, QChar c);
QString String(int count, const QString& s); // its first character; "" raises 5

// Chr/Asc use the Windows-1252 code page, as the original's texts did; ChrW/AscW are UTF-16.
QString Chr(int code);
int Asc(const QString& s);
QString ChrW(int code);
int AscW(const QString& s);

// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, Compare compare = Compare::Binary);

} // namespace qm::rt
