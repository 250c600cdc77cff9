// The property store of placed controls: defaults left out, and the JSON text it travels as.
#include "platform/forms/PropertyBag.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

using qm::forms::PropertyBag;
using qm::rt::Variant;

TEST(PropertyBag, ValuesEqualToTheirDefaultAreLeftOut)
{
    PropertyBag bag;
    // The second value is the one set and the third its default. Equal ones store nothing, so Rows
    // is missing from Names() and reads back as whatever default the reader gives.
    bag.WriteProperty("Rows", 9, 9);
    bag.WriteProperty("Cols", 15, 9);
    bag.WriteProperty("Text", QString(), QString());
    bag.WriteProperty("Increment", Variant::integer(1), 1); // Integer 1 is Long 1
    bag.WriteProperty("Caption", "Result");                  // no default: always kept
    EXPECT_EQ(bag.Names(), QStringList({"Cols", "Caption"}));
    EXPECT_EQ(bag.ReadProperty("Cols", 9), Variant(15));
    EXPECT_EQ(bag.ReadProperty("Rows", 9), Variant(9));     // missing: the default
    // Without a default a missing property reads as Empty and raises no error.
    EXPECT_TRUE(bag.ReadProperty("Rows").isEmpty());

    // Written again at its default, a stored value goes; written anew, it keeps its place.
    bag.WriteProperty("Cols", 9, 9);
    // Cols has just been removed and Caption is overwritten in place. Rows, new to the bag, goes
    // to the end, giving Caption, Rows.
    bag.WriteProperty("Caption", "Final");
    bag.WriteProperty("Rows", 2, 9);
    EXPECT_EQ(bag.Names(), QStringList({"Caption", "Rows"}));
    EXPECT_EQ(bag.ReadProperty("Caption"), Variant("Final"));
    EXPECT_FALSE(bag.Contains("Cols"));
}

TEST(PropertyBag, JsonKeepsEveryKindOfValueAndTheOrder)
{
    PropertyBag bag;
    bag.WriteProperty("Text", "5.4 mmol/L");
    bag.WriteProperty("Rows", 16);
    bag.WriteProperty("Factor", 0.0555);
    // Written to JSON as a bare 2 it could come back as a whole number of another type.
    bag.WriteProperty("Whole", 2.0); // a Double stays a Double
    bag.WriteProperty("Visible", false);
    bag.WriteProperty("Remark", Variant::null());
    bag.WriteProperty("Nothing", Variant());
    bag.WriteProperty("Finished", Variant(qm::rt::Date::fromParts(2026, 12, 27, 14, 7)));
    bag.WriteProperty("Colour", 12971774);

    const PropertyBag back = PropertyBag::FromJson(bag.ToJson());
    EXPECT_EQ(back.Names(), bag.Names());
    for (const QString& name : bag.Names())
        EXPECT_EQ(back.ReadProperty(name), bag.ReadProperty(name)) << name.toStdString();
    EXPECT_TRUE(back.ReadProperty("Remark").isNull());
    // A missing property reads as Empty too, so comparing values cannot show that this one was
    // kept.
    EXPECT_TRUE(back.Contains("Nothing"));
}

TEST(PropertyBag, TextThatIsNoStoreIsAClearError)
{
    // No text at all, text cut short, an array in place of an object, a value that is a list, and
    // a number too large for a double.
    for (const char* text : {"", "{\"Rows\": ", "[1, 2]", "{\"Rows\": [9]}", "{\"Width\": 2472.5E9999}"}) {
        try {
            PropertyBag::FromJson(text);
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << "read: " << text;
        } catch (const qm::rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), 5) << text;
            EXPECT_TRUE(e.description().startsWith("The saved properties cannot be read")) << text;
        }
    }
    EXPECT_TRUE(PropertyBag::FromJson("{}").IsEmpty());
}
