// The request's own method and finished moment shown in place of the saved ones.
#include "TemplateFixture.h"

#include "platform/forms/DTPicker.h"
#include "platform/forms/TextBox.h"

using namespace forms_common::test;
using qm::rt::Date;

namespace {

class MethodForm : public TestResultForm {
public:
    using ResultForm::Show_RequestMethodAndFinished;
};

class RequestMethodTest : public TemplateTest {};

TEST_F(RequestMethodTest, TheRequestsMethodAndFinishedMomentReplaceWhatTheWindowShows)
{
    struct Case {
        Date finished;
        Date shown; // in both finished pickers
    };
    const Date typed = Date::fromParts(2027, 1, 2, 8, 15, 0);
    const Case cases[] = {
        {Date::fromParts(2026, 12, 24, 11, 40, 0), Date::fromParts(2026, 12, 24, 11, 40, 0)},
        {Date(), typed}, // none: the pickers keep what they held
    };
    for (const Case& c : cases) {
        MethodForm w;
        w.EnsureLoaded();
        w.ui.TxtMethod->setText(QStringLiteral("typed method"));
        w.ui.dtFinishedDate->setValue(typed);
        w.ui.dtFinishedTime->setValue(typed);
        ctx().strMethod = QStringLiteral("Latex agglutination");
        ctx().dtDateFinished = c.finished;
        w.Show_RequestMethodAndFinished();
        EXPECT_EQ(w.ui.TxtMethod->Text(), "Latex agglutination");
        EXPECT_EQ(w.ui.dtFinishedDate->Value(), c.shown);
        EXPECT_EQ(w.ui.dtFinishedTime->Value(), c.shown);
    }
}

} // namespace
