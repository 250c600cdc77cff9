#include "forms/microbiology/TickList.h"

namespace microbiology {

QString TickListText(const std::vector<bool>& ticked)
{
    QString out;
    for (size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i])
            out += QString::number(i);
    return out;
}

std::vector<bool> TickListBoxes(const QString& list, int boxes, bool withTen)
{
    std::vector<bool> out(static_cast<size_t>(boxes), false);
    const auto tick = [&](int i) {
        if (i >= 0 && i < boxes)
            out[static_cast<size_t>(i)] = true;
    };
    QString digits = list;
    // The save writes the indexes in ascending order, so "10" can only be the last two characters.
    if (withTen && list.trimmed().contains(QLatin1String("10"))) {
        tick(10);
        digits = list.left(list.size() - 2);
    }
    for (const QChar c : digits)
        tick(c.isDigit() ? c.digitValue() : 0);
    return out;
}

} // namespace microbiology
