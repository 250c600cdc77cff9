#pragma once
// Multi-line boxes hold a line break as one character; the windows' code counts it as the two
// of CR LF (SelStart, SelLength, Len(Text)). These map positions between the two.
#include <QString>

namespace qm::forms {

// The position in the CR LF text of position `pos` in the stored text.
inline int crlfPosition(const QString& stored, int pos)
{
    int out = pos;
    for (int i = 0; i < pos && i < stored.size(); ++i)
        if (stored[i] == QLatin1Char('\n'))
            ++out;
    return out;
}

// The position in the stored text of position `pos` in the CR LF text (a position between
// CR and LF falls after the break).
inline int storedPosition(const QString& stored, int pos)
{
    int crlf = 0;
    for (int i = 0; i < stored.size(); ++i) {
        const int width = stored[i] == QLatin1Char('\n') ? 2 : 1;
        if (crlf + width > pos)
            return crlf == pos ? i : i + 1;
        crlf += width;
    }
    return int(stored.size());
}

} // namespace qm::forms
