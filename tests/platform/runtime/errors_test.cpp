/*
 * Checks that raise() throws a RuntimeError carrying the number, text and source that handlers
 * read. Given a number alone it takes the standard text for it; a caller may supply its own text
 * and source instead.
 */
#include "RuntimeTestSupport.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

using namespace qm::rt;

TEST(RuntimeErrors, StandardNumbersAndTexts)
{
    const struct {
        int number;
        QString text;
    } cases[] = {
        {errInvalidCall, "Invalid procedure call or argument"},
        {errOverflow, "Overflow"},
        {errSubscript, "Subscript out of range"},
        {errTypeMismatch, "Type mismatch"},
        {errObjectNotSet, "Object variable or With block variable not set"},
        {errInvalidNull, "Invalid use of Null"},
        {errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted. Requested "
                             "operation requires a current record."},
        {errItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal."},
    };
    // The table's text is compared both with the lookup and with the thrown error, so the two
    // cannot drift apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(standardErrorText(c.number), c.text);
        try {
            qm::rt::raise(c.number); // unqualified, it would meet the C library's raise(int)
            // Without this line the test would pass silently if raise came back, because the
            // checks sit in the catch block.
            ADD_FAILURE() << "raise returned";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.text);
            EXPECT_EQ(QString::fromStdString(e.what()), c.text);
        }
    }
    // The loop uses the same constants on both sides, so the values themselves are pinned here.
    EXPECT_EQ(errNoCurrentRecord, 3021);
    EXPECT_EQ(errItemNotFound, 3265);
}

// The given text replaces the standard one, while the number stays that of errSubscript.
TEST(RuntimeErrors, OwnTextAndSource)
{
    try {
        qm::rt::raise(errSubscript, "No such row", "grdEntry");
        ADD_FAILURE() << "raise returned";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), "No such row");
        EXPECT_EQ(e.source(), "grdEntry");
    }
}
