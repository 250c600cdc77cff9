// The reference value a window loads into one box: a value, a value saved as Null, no row at all,
// and a row of another value kind that is not the box's.
#include "TemplateFixture.h"

#include "forms/common/ReferenceValue.h"

using namespace forms_common::test;

namespace {

class ReferenceValueTest : public TemplateTest {};

TEST_F(ReferenceValueTest, TheFirstRowsValueNullAsEmptyOrNone)
{
    const QString procedure = QStringLiteral("LABORATORY..Lab_Load_BodyFluidValues");
    EXPECT_EQ(Load_ReferenceValue(procedure, 5), std::optional<QString>(QStringLiteral("1.006 - 1.008")));
    EXPECT_EQ(Load_ReferenceValue(procedure, 1), std::optional<QString>(QString()));
    EXPECT_EQ(Load_ReferenceValue(procedure, 0), std::nullopt); // only kind '2' has a row 0
    EXPECT_EQ(Load_ReferenceValue(procedure, 14), std::nullopt);
}

} // namespace
