#pragma once
// The text form in which the bacteriology report keeps a row of check boxes: the indexes of the
// ticked boxes in ascending order, one after the other, no separator ("0310" is 0, 3 and 10).
#include <QString>

#include <vector>

namespace microbiology {

// `ticked[i]` is box i; nothing ticked gives the empty text.
QString TickListText(const std::vector<bool>& ticked);

// The boxes of `boxes` that `list` names. Each character names the box of its digit (any other
// character box 0); for the culture boxes (`withTen`) a "10" names box 10 and ends the list.
// Indexes beyond the boxes are ignored.
std::vector<bool> TickListBoxes(const QString& list, int boxes, bool withTen);

} // namespace microbiology
