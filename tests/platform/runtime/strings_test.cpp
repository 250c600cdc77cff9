/*
 * Checks the string functions of qm::rt against tables of inputs and fixed results, covering
 * trimming, case, substrings, searching, replacing, splitting, character codes and comparison.
 * Positions count from 1 throughout, and a search that finds nothing gives 0. A start or length
 * out of range raises errInvalidCall, which errorOf turns into a value to compare, while reaching
 * past the end of a text is no error. The tests share no state and can run in any order.
 */
#include "RuntimeTestSupport.h"

#include "platform/runtime/Strings.h"

#include <gtest/gtest.h>

using namespace qm::rt;

TEST(Trim, RemovesBlanksOnly)
{
    // Tabs, line breaks and no-break spaces are not blanks here and stop the trimming. In " \n x
    // \r\n" only the first space goes, because the text ends in a line feed and the space after x
    // is not at its end.
    const struct {
        QString in, trim, ltrim, rtrim;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \n x \r\n", "\n x \r\n", "\n x \r\n", " \n x \r\n"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {QString::fromUtf16(u"\u00a0x\u00a0"), QString::fromUtf16(u"\u00a0x\u00a0"), QString::fromUtf16(u"\u00a0x\u00a0"), QString::fromUtf16(u"\u00a0x\u00a0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(Trim(c.in), c.trim);
        EXPECT_EQ(LTrim(c.in), c.ltrim);
        EXPECT_EQ(RTrim(c.in), c.rtrim);
    }
}

TEST(Trim, VariantFormsKeepNull)
{
    // Null passes through each Variant form as null and must not turn into an empty text.
    EXPECT_TRUE(Trim(Variant::null()).isNull());
    EXPECT_TRUE(LTrim(Variant::null()).isNull());
    EXPECT_TRUE(RTrim(Variant::null()).isNull());
    EXPECT_TRUE(UCase(Variant::null()).isNull());
    EXPECT_TRUE(LCase(Variant::null()).isNull());
    EXPECT_TRUE(Left(Variant::null(), 2).isNull());
    EXPECT_TRUE(Right(Variant::null(), 2).isNull());
    EXPECT_TRUE(Mid(Variant::null(), 2).isNull());
    EXPECT_TRUE(Mid(Variant::null(), 2, 1).isNull());
    EXPECT_EQ(Trim(Variant(" 5 ")), Variant("5"));
    // A number is turned into text first: 12 becomes "12", and 2.5 becomes "2.5", whose text from
    // position 2 is ".5".
    EXPECT_EQ(Trim(Variant(Variant::integer(12))), Variant("12"));
    EXPECT_EQ(UCase(Variant("abc")), Variant("ABC"));
    EXPECT_EQ(Mid(Variant(2.5), 2), Variant(".5"));
    // A default-constructed Variant is not null and counts as an empty text.
    EXPECT_EQ(Trim(Variant()), Variant(""));
}

TEST(Case, UpperAndLower)
{
    EXPECT_EQ(UCase("abc1 x"), "ABC1 X");
    EXPECT_EQ(LCase("ABC1 X"), "abc1 x");
    EXPECT_EQ(UCase(QString::fromUtf16(u"\u00e9")), QString::fromUtf16(u"\u00c9"));
}

TEST(Substrings, LeftRightMidCountFromOne)
{
    const QString s = "abcdef";
    // The results are computed while the table is built. A length beyond the end is cut, so Mid(s,
    // 5, 10) gives the two characters left, "ef", and a start beyond the end gives "".
    const struct {
        QString got, expected;
    } cases[] = {
        {Left(s, 2), "ab"},     {Left(s, 0), ""},       {Left(s, 10), "abcdef"},
        {Right(s, 2), "ef"},    {Right(s, 0), ""},      {Right(s, 10), "abcdef"},
        {Mid(s, 1), "abcdef"},  {Mid(s, 3), "cdef"},    {Mid(s, 7), ""},
        {Mid(s, 2, 3), "bcd"},  {Mid(s, 5, 10), "ef"},  {Mid(s, 10, 2), ""},
        {Mid(s, 2, 0), ""},     {Left("xy", 1), "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // Only a negative length or a start below 1 is an error; a length of 0 is valid and gives "".
    EXPECT_EQ(errorOf([&] { Left(s, -1); }), errInvalidCall);
    EXPECT_EQ(errorOf([&] { Right(s, -1); }), errInvalidCall);
    EXPECT_EQ(errorOf([&] { Mid(s, 0); }), errInvalidCall);
    EXPECT_EQ(errorOf([&] { Mid(s, 0, 1); }), errInvalidCall);
    EXPECT_EQ(errorOf([&] { Mid(s, 2, -1); }), errInvalidCall);
    EXPECT_EQ(Len(s), 6);
    EXPECT_EQ(Len(""), 0);
}

TEST(InStr, FindsOneBasedPositions)
{
    // The result counts from the beginning of the text, not from start: "c" sought from 4 in
    // "abcabc" is at 6. An empty sought text is found at start itself as long as start lies within
    // the text, so 3 in "abc" gives 3, but 4 gives 0, and so does any search in "".
    const struct {
        int start;
        QString s, sought;
        Compare compare;
        int expected;
    } cases[] = {
        {1, "abcabc", "c", Compare::Binary, 3},
        {4, "abcabc", "c", Compare::Binary, 6},
        {1, "abc", "d", Compare::Binary, 0},
        {1, "abc", "", Compare::Binary, 1},
        {3, "abc", "", Compare::Binary, 3},
        {4, "abc", "", Compare::Binary, 0},
        {1, "", "", Compare::Binary, 0},
        {9, "abc", "a", Compare::Binary, 0},
        {1, "ABC", "b", Compare::Binary, 0},
        {1, "ABC", "b", Compare::Text, 2},
        {1, "a|b", "|", Compare::Binary, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s.toStdString() + " / " + c.sought.toStdString());
        EXPECT_EQ(InStr(c.start, c.s, c.sought, c.compare), c.expected);
    }
    EXPECT_EQ(InStr("abcabc", "bc"), 2);
    EXPECT_EQ(errorOf([] { InStr(0, "abc", "a"); }), errInvalidCall);

    EXPECT_EQ(InStrRev("abcabc", "c"), 6);
    // The start bounds the end of the match. From 5 the "c" at 6 is out of reach, leaving the one
    // at 3, and "bc" at 5 would end at 6, so the one at 2 is found. A start of -1 means the end of
    // the text.
    EXPECT_EQ(InStrRev("abcabc", "c", 5), 3);
    EXPECT_EQ(InStrRev("abcabc", "bc", 5), 2);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
    EXPECT_EQ(InStrRev("ABC", "a", -1, Compare::Text), 1);
}

TEST(Replace, ReplacesFromStart)
{
    EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
    // The arguments after the new text are the start and the highest number of replacements, where
    // -1 sets no limit.
    EXPECT_EQ(Replace("a-b-c", "-", "+", 1, 1), "a+b-c");
    EXPECT_EQ(Replace("a-b-c", "-", "+", 3), "b+c"); // the text before start is dropped
    EXPECT_EQ(Replace("aAa", "a", "x", 1, -1, Compare::Text), "xxx");
    EXPECT_EQ(Replace("aAa", "a", "x"), "xAx");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    // Replaced text is not searched again, otherwise each "aa" put in would be replaced without
    // end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(errorOf([] { Replace("abc", "a", "b", 0); }), errInvalidCall);
}

TEST(Split, SplitsAndJoins)
{
    EXPECT_EQ(Split("a|b||c", "|"), QStringList({"a", "b", "", "c"}));
    // An empty text splits into no parts at all, not into one empty part, while a separator at the
    // end does leave an empty last part.
    EXPECT_EQ(Split("", "|"), QStringList());
    EXPECT_EQ(Split("abc", "|"), QStringList({"abc"}));
    EXPECT_EQ(Split("a\r\nb\r\n", vbCrLf), QStringList({"a", "b", ""}));
    // The limit counts parts, and the last one keeps the rest unsplit.
    EXPECT_EQ(Split("a|b|c", "|", 2), QStringList({"a", "b|c"}));
    EXPECT_EQ(Split("aXbxc", "x", -1, Compare::Text), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Split("a b"), QStringList({"a", "b"}));
    EXPECT_EQ(Join({"a", "b", ""}, "|"), "a|b|");
}

TEST(Characters, RepeatsAndCodes)
{
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(String(3, QChar(u'x')), "xxx");
    // Only the first character of a text is repeated, which is why an empty one is an error.
    EXPECT_EQ(String(2, "yz"), "yy");
    EXPECT_EQ(errorOf([] { Space(-1); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { String(2, QString()); }), errInvalidCall);

    const struct {
        int code;
        QString ch;
    } codes[] = {{65, "A"}, {13, "\r"}, {0xE9, QString::fromUtf16(u"\u00e9")}, {0x80, QString::fromUtf16(u"\u20ac")}, {0x99, QString::fromUtf16(u"\u2122")}};
    // Chr and Asc must undo each other. Codes 0x80 and 0x99 show that a code is not simply the
    // Unicode value: they stand for U+20AC and U+2122.
    for (const auto& c : codes) {
        EXPECT_EQ(Chr(c.code), c.ch);
        EXPECT_EQ(Asc(c.ch), c.code);
    }
    EXPECT_EQ(Asc(QString::fromUtf16(u"\u0416")), '?'); // not in the code page
    EXPECT_EQ(errorOf([] { Chr(256); }), errInvalidCall);
    EXPECT_EQ(errorOf([] { Asc(""); }), errInvalidCall);
    // The W forms use the Unicode value directly, so codes above 255 are valid here.
    EXPECT_EQ(ChrW(0x20ac), QString::fromUtf16(u"\u20ac"));
    EXPECT_EQ(AscW(QString::fromUtf16(u"\u20ac")), 0x20ac);
    EXPECT_EQ(vbCrLf, "\r\n");
}

TEST(StrComp, BinaryOrText)
{
    EXPECT_EQ(StrComp("a", "B"), 1); // binary: "a" is after "B"
    EXPECT_EQ(StrComp("a", "B", Compare::Text), -1);
    EXPECT_EQ(StrComp("abc", "ABC", Compare::Text), 0);
    EXPECT_EQ(StrComp("abc", "abc"), 0);
    EXPECT_EQ(StrComp("", "a"), -1);
}
