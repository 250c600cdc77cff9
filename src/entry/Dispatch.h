#pragma once
// Which result window serves an exam's pair of format codes.
#include <QString>

// The window's name, or the empty text when no window serves the codes. Codes are compared
// exactly as read: case-sensitive, without trimming; the first matching row wins.
// `intResult` is the host's layout index; no row depends on it today (see Dispatch.cpp).
QString DispatchWindow(const QString& FormType, const QString& ValueType, int intResult);
