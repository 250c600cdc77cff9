// The remarks dialog, opened directly as its future opener would: what it shows for a new and for
// a saved result, what Finish and Back leave in the request context, the medical-technologist
// search, and its keys and checks.
#include "DialogFixture.h"

#include "platform/com/Registry.h"
#include "platform/forms/DTPicker.h"

using namespace dialogs::test;
using qm::forms::DTPicker;
using qm::rt::Date;

namespace {

// A result already saved sits in the request context before each test, and the dialog decides by
// mode whether to show it: with edit or verify mode set it fills its fields from the context,
// otherwise it starts empty at the server's time.
class RemarksTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        working(QStringLiteral("LAB-0001"), QStringLiteral("E1001"));
        RequestContext& c = ctx();
        c.strEmployeeName = QStringLiteral("Maria L. Santos");
        // The seconds matter here. 11:45:30 is shown as 11:45:00 while 9:10:15 keeps its seconds,
        // so the tests can tell which picker cuts to the minute.
        c.dtResultDate = Date::fromParts(2026, 12, 26, 11, 45, 30);
        c.dtSampleSubmitted = Date::fromParts(2026, 12, 26, 9, 10, 15);
        c.dtLRALogbookTime = Date::fromParts(2026, 12, 26, 9, 20, 0);
        c.strRemarks = QStringLiteral("Sample slightly lipemic.");
        c.strAccessionNum = QStringLiteral("S26-0101");
        // Back sets this flag and Finish leaves it alone, so it has to start false for either
        // outcome to be visible.
        c.blnRemarksDone = false;
    }

    // Opens the dialog by its name and shows it modally, the user doing `action` in it.
    void open(std::function<void(Form&)> action)
    {
        // The form is created by its registered name and owned here, so it is destroyed when
        // open() returns. Read results from the context afterwards, not from the form.
        std::unique_ptr<QObject> object = qm::com::CreateObject(QStringLiteral("frmRemarksInput"));
        auto* form = qobject_cast<Form*>(object.get());
        ASSERT_NE(form, nullptr);
        // The action has to be registered first, because ShowModal() does not return until the
        // dialog is closed. That also makes it fine for an action to capture the caller's locals
        // by reference.
        expect(QStringLiteral("frmRemarksInput"), std::move(action));
        form->ShowModal();
    }
    static DTPicker& picker(Form& f, const char* name) { return f.Control<DTPicker>(QString::fromLatin1(name)); }
};

TEST_F(RemarksTest, NewResultStartsAtTheServersMomentAndFinishWritesTheHeaderToTheMinute)
{
    // Taken before the dialog opens, as the reference for the six pickers.
    const Date before = modMain::Get_ServerDate();
    open([&](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Remarks"));
        for (const char* name : {"dtReportDate", "dtReportTime", "dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"}) {
            SCOPED_TRACE(name);
            // The difference of two dates is in days; times 86400 it is in seconds, so a picker
            // may be up to five seconds away from the reference.
            EXPECT_LE(std::abs(picker(f, name).Value() - before) * 86400, 5.0);
        }
        // The context does hold remarks, a number and a name from SetUp, but a new result must not
        // pick them up.
        EXPECT_EQ(text(f, "txtRemarks"), QString());
        EXPECT_EQ(text(f, "txtAccNum"), QString());
        EXPECT_EQ(text(f, "txtMedTech"), QString());

        setText(f, "txtRemarks", QStringLiteral("Hemolysed;\r\nrepeat requested"));
        setText(f, "txtAccNum", QStringLiteral("S26-0207"));
        // Each moment is split over two pickers, the day in one and the time in the other, and
        // Finish joins them without the seconds. 14:07:39 becomes 14:07:00, and 8:05:59 becomes
        // 8:05:00, which shows cutting rather than rounding.
        picker(f, "dtReportDate").setValue(Date::fromParts(2026, 12, 27));
        picker(f, "dtReportTime").setValue(Date::fromParts(2026, 12, 27, 14, 7, 39));
        picker(f, "dtSubmitted").setValue(Date::fromParts(2026, 12, 27));
        picker(f, "dtSubmittedTime").setValue(Date::fromParts(2026, 12, 27, 8, 5, 59));
        picker(f, "dtLRADate").setValue(Date::fromParts(2026, 12, 26));
        picker(f, "dtLRATime").setValue(Date::fromParts(2026, 12, 26, 23, 59, 1));
        // cmdFinish is a control array: element 0 is Finish, element 1 is Back.
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdFinish"), 0));
    });
    const RequestContext& c = ctx();
    EXPECT_FALSE(c.blnRemarksDone);
    EXPECT_EQ(c.strRemarks, QStringLiteral("Hemolysed;\r\nrepeat requested"));
    EXPECT_EQ(c.strAccessionNum, QStringLiteral("S26-0207"));
    EXPECT_EQ(c.dtResultDate, Date::fromParts(2026, 12, 27, 14, 7, 0));
    EXPECT_EQ(c.dtSampleSubmitted, Date::fromParts(2026, 12, 27, 8, 5, 0));
    EXPECT_EQ(c.dtLRALogbookTime, Date::fromParts(2026, 12, 26, 23, 59, 0));
}

TEST_F(RemarksTest, SavedResultIsShownAndBackLeavesItAsItWas)
{
    for (bool verifyMode : {false, true}) {
        SCOPED_TRACE(verifyMode ? "verify mode" : "edit mode");
        ctx().blnEditMode = !verifyMode;
        ctx().blnVerifyMode = verifyMode;
        // A full copy, since the dialog works on the shared context itself and the comparison
        // after Back needs the values from before.
        const RequestContext before = ctx();
        open([](Form& f) {
            EXPECT_EQ(picker(f, "dtReportDate").Value().datePart(), QDate(2026, 12, 26));
            EXPECT_EQ(picker(f, "dtReportTime").Value(), Date::fromParts(2026, 12, 26, 11, 45, 0));
            EXPECT_EQ(picker(f, "dtSubmittedTime").Value(), Date::fromParts(2026, 12, 26, 9, 10, 15));
            EXPECT_EQ(picker(f, "dtLRATime").Value(), Date::fromParts(2026, 12, 26, 9, 20, 0));
            EXPECT_EQ(text(f, "txtRemarks"), QStringLiteral("Sample slightly lipemic."));
            EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Maria L. Santos"));
            EXPECT_EQ(text(f, "txtAccNum"), QStringLiteral("S26-0101"));
            // An edit is made first, so that the unchanged context below proves Back discards it.
            setText(f, "txtRemarks", QStringLiteral("changed"));
            EXPECT_TRUE(clickIn(f, QStringLiteral("cmdFinish"), 1));
        });
        EXPECT_TRUE(ctx().blnRemarksDone);
        EXPECT_EQ(ctx().strRemarks, before.strRemarks);
        EXPECT_EQ(ctx().dtResultDate, before.dtResultDate);
        EXPECT_EQ(ctx().strAccessionNum, before.strAccessionNum);
        // The flag is cleared for the second mode; left true, it would let that pass succeed even
        // if Back did nothing.
        ctx().blnRemarksDone = false;
    }
}

TEST_F(RemarksTest, MedTechSearchCompletesAKnownNameElseOpensThePicker)
{
    open([this](Form& f) {
        // The search ignores case, and the match is written as last name, comma, first name with
        // no blank after the comma, unlike the picker's own "Bakker, Joris ".
        setText(f, "txtMedTech", QStringLiteral("osei"));
        enterIn(f, "txtMedTech");
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Osei,Ama Efua"));

        setText(f, "txtMedTech", QStringLiteral("Bakker"));
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdMedTech")));
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Bakker,Joris ")); // a Null middle name is empty

        // Unknown: the picker opens on the text, and nothing comes back from it.
        expect(QStringLiteral("frmListMedTech"), [](Form& list) {
            // One row is the heading alone, so the text was handed to the picker and matched
            // nobody.
            EXPECT_EQ(list.Control<qm::forms::FlexGrid>(QStringLiteral("grdDispWindow")).Rows(), 1);
            setText(list, "txtSearchStr", QStringLiteral("Ng"));
            enterIn(list, "txtSearchStr");
            // Row 1 is the first below the heading. Somebody is really chosen here, yet the field
            // keeps "Zz'" afterwards.
            chooseRow(list, "grdDispWindow", 1);
        });
        setText(f, "txtMedTech", QStringLiteral("Zz'"));
        enterIn(f, "txtMedTech");
        EXPECT_EQ(text(f, "txtMedTech"), QStringLiteral("Zz'"));
        // Typing "Ng" into the picker's own box did not change the search text it was opened with.
        EXPECT_EQ(SharedListMedTech().SearchText(), QStringLiteral("Zz'"));

        // Empty: the picker lists everybody.
        expect(QStringLiteral("frmListMedTech"), [](Form& list) {
            EXPECT_EQ(column(list, "grdDispWindow", 1).size(), 6);
            list.close();
        });
        setText(f, "txtMedTech", QString());
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdMedTech")));
        EXPECT_EQ(text(f, "txtMedTech"), QString());
        f.close();
    });
}

TEST_F(RemarksTest, KeysAndChecks)
{
    open([this](Form& f) {
        // Apostrophes become back-quotes wherever they are typed.
        activate(f);
        // Real key presses are needed here, because the apostrophe is replaced as it is typed;
        // setText() would not show that.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtAccNum"), QStringLiteral("O'B-1")));
        EXPECT_EQ(text(f, "txtAccNum"), QStringLiteral("O`B-1"));
        // Enter moves on.
        QTest::keyClick(&f.Control(QStringLiteral("txtAccNum")), Qt::Key_Return);
        ScriptedUser::settle();
        EXPECT_EQ(f.ActiveControl(), &f.Control(QStringLiteral("dtSubmitted")));

        // An empty sample number cannot be left.
        setText(f, "txtAccNum", QString());
        // Typing nothing serves to put the focus in the field. The check runs when the focus
        // leaves, so the click on Finish is refused and the focus stays.
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtAccNum"), QString()));
        EXPECT_FALSE(clickIn(f, QStringLiteral("cmdFinish"), 0));
        EXPECT_EQ(f.ActiveControl(), &f.Control(QStringLiteral("txtAccNum")));
        setText(f, "txtAccNum", QStringLiteral("S26-0300"));

        // A submitted time that is still the report moment cannot be left.
        picker(f, "dtReportDate").setValue(Date::fromParts(2026, 12, 27));
        // The time alone, without a day: 14:07 is 847 of 1440 minutes, a serial of about 0.588.
        // The report moment therefore has to take its day from dtReportDate to equal the submitted
        // time set next.
        picker(f, "dtReportTime").setValue(Date{Date::fromParts(2026, 12, 27, 14, 7, 0).serial - Date::fromParts(2026, 12, 27).serial});
        picker(f, "dtSubmittedTime").setValue(Date::fromParts(2026, 12, 27, 14, 7, 0));
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("dtSubmittedTime"), QString()));
        EXPECT_FALSE(clickIn(f, QStringLiteral("cmdFinish"), 0));
        // The submitted day too: it starts at the server's day, which need not be the one above.
        picker(f, "dtSubmitted").setValue(Date::fromParts(2026, 12, 27));
        // 13:00 differs from the 14:07 report time, so the field can now be left and Finish goes
        // through.
        picker(f, "dtSubmittedTime").setValue(Date::fromParts(2026, 12, 27, 13, 0, 0));
        EXPECT_TRUE(clickIn(f, QStringLiteral("cmdFinish"), 0));
    });
    const auto messages = user.messages();
    // One message for each refused click and none for the Finish that succeeded. The assertion
    // also guards the indexing below.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].prompt, QStringLiteral("You have to fill-in the SAMPLE NUMBER first."));
    EXPECT_EQ(messages[0].title, QStringLiteral("Incomplete Data"));
    EXPECT_EQ(messages[1].prompt, QStringLiteral("Please input the sample submitted time."));
    EXPECT_EQ(messages[1].title, QStringLiteral("Message"));
    EXPECT_EQ(messages[1].icon, qm::forms::vbInformation);
    EXPECT_EQ(ctx().strAccessionNum, QStringLiteral("S26-0300"));
    EXPECT_EQ(ctx().dtSampleSubmitted, Date::fromParts(2026, 12, 27, 13, 0, 0));
}

} // namespace
