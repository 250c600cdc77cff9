// The check-box rows of the bacteriology report as the save writes them and the loader reads them.
#include "forms/microbiology/TickList.h"

#include <gtest/gtest.h>

namespace {

using microbiology::TickListBoxes;
using microbiology::TickListText;

// Builds the rows of ticked boxes that the tests compare with their text form, checking writing,
// reading and then both together. The helper starts with n empty boxes and ticks the given
// positions, each of which must be below n.
std::vector<bool> boxes(int n, std::initializer_list<int> ticked)
{
    std::vector<bool> out(static_cast<size_t>(n), false);
    for (int i : ticked)
        out[static_cast<size_t>(i)] = true;
    return out;
}

TEST(TickListTest, TheTextNamesTheTickedBoxesInOrderTenWithTwoDigits)
{
    const struct {
        std::vector<bool> ticked;
        const char* text;
    } cases[] = {
        {boxes(11, {0, 3, 10}), "0310"}, {boxes(11, {1, 10}), "110"}, {boxes(7, {0}), "0"},
        {boxes(7, {}), ""},              {boxes(7, {0, 3, 5}), "035"}, {boxes(11, {10}), "10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickListText(c.ticked), QString::fromLatin1(c.text)) << c.text;
}

// With ten allowed, "10" is taken out before single digits are read, so "110" gives boxes 10 and
// 1, not 1, 1 and 0.
TEST(TickListTest, ReadingTicksTheNamedBoxesAndTheCultureTenFirst)
{
    const struct {
        const char* list;
        int n;
        bool withTen;
        std::vector<bool> ticked;
    } cases[] = {
        {"035", 7, false, boxes(7, {0, 3, 5})},
        {"", 7, false, boxes(7, {})},
        {"0310", 11, true, boxes(11, {0, 3, 10})},
        {"110", 11, true, boxes(11, {1, 10})},
        {"10", 11, true, boxes(11, {10})},
        {"01", 11, true, boxes(11, {0, 1})},
        {"10", 7, false, boxes(7, {0, 1})},      // only the culture row has a box 10
        {"x9", 7, false, boxes(7, {0})},         // a letter is box 0, a digit past the row nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickListBoxes(QString::fromLatin1(c.list), c.n, c.withTen), c.ticked) << c.list;
}

// The writer goes upwards, so boxes 0 and 1 give "01" and a 1 followed by 0 can only mean box 10.
// All 2048 combinations of eleven boxes are tried to prove it.
TEST(TickListTest, EveryRowOfBoxesComesBackAsItWasWritten)
{
    for (int mask = 0; mask < (1 << 11); ++mask) {
        std::vector<bool> ticked(11);
        for (int i = 0; i < 11; ++i)
            ticked[static_cast<size_t>(i)] = (mask >> i) & 1;
        EXPECT_EQ(TickListBoxes(TickListText(ticked), 11, true), ticked) << mask;
    }
}

} // namespace
