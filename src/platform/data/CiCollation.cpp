/*
 * Orders two UTF-8 texts for SQLite without regard to case or trailing blanks, comparing ASCII
 * byte by byte and leaving the rest to Qt from the first other character on.
 */
#include "platform/data/CiCollation.h"

#include <QString>

#include <algorithm>

namespace qm::data {

int CompareIgnoringCase(void*, int n1, const void* p1, int n2, const void* p2)
{
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    // The server ignores trailing blanks: 'Smith ' = 'smith'.
    while (n1 > 0 && a[n1 - 1] == ' ')
        --n1;
    while (n2 > 0 && b[n2 - 1] == ' ')
        --n2;
    const int m = std::min(n1, n2);
    for (int i = 0; i < m; ++i) {
        unsigned ca = a[i], cb = b[i];
        // Every byte before i was ASCII and equal apart from case, so i starts a character in both
        // texts and the tails decode as whole characters.
        if (ca >= 0x80 || cb >= 0x80) {
            const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a + i), n1 - i);
            const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b + i), n2 - i);
            const int c = QString::compare(sa, sb, Qt::CaseInsensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // One text is the start of the other: 'ab' against 'abc' gives -1.
    return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

} // namespace qm::data
