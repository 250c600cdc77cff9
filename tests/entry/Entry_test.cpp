// The entry class: the host's properties, Show_ResultEntry's roads (a window opened in its order,
// a request not found, codes without a window, failures), several requests and instances, and
// the creation by name.
#include "EntryFixture.h"
#include "TestWindow.h"

#include "entry/ConnSettingsObject.h"
#include "platform/family/clslabexams.h"
#include "platform/forms/ScriptedUser.h"

#include <QMetaObject>
#include <QMetaProperty>

using namespace entry::test;
using namespace qm::forms;

namespace {

// Runs Show_ResultEntry on the demo database with a scripted user in place of a person. Windows
// report to one static event list, which the tests read afterwards to see what was opened, in
// which order and with which data.
class ShowTest : public EntryTest {
protected:
    void SetUp() override
    {
        // Calls build directly rather than EntryTest::SetUp, which would build the folder without
        // the fixture's exams.
        build({fixture()});
        // The event list and the load hook are static and outlive a test, so leftovers of the
        // previous one would be counted here.
        TestResultWindow::events().clear();
        TestResultWindow::onLoad() = nullptr;
    }
    void TearDown() override
    {
        TestResultWindow::onLoad() = nullptr;
        // Whatever the scripted user recorded as a failure during the test surfaces here, so the
        // single tests need not ask for it.
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        // Each message of each test in this class is searched for the password, whatever the test
        // itself is about.
        for (const auto& m : user.messages()) {
            EXPECT_FALSE(m.prompt.contains(kPassword));
            EXPECT_FALSE(m.title.contains(kPassword));
        }
        // The base goes last: it ends the entry class and empties the context.
        EntryTest::TearDown();
    }

    // Exams whose codes no window serves, each with a request "U-<code>".
    static QString fixture()
    {
        // The second statement derives the requests from the exams, so XL1 gets U-XL1, all for the
        // same patient. A further exam needs only a row in the first list, as long as its code
        // starts with XL.
        return QStringLiteral(R"sql(
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID) VALUES
    ('XL1', 'Lower-case form type', 'h', 'U', 'C'),
    ('XL2', 'Form type with a blank', 'H ', 'U', 'C'),
    ('XL3', 'No format codes', '', '', 'C'),
    ('XL4', 'Form type Q', 'Q', '', 'C'),
    ('XL5', 'Form type Z', 'Z', '1', 'C'),
    ('XL6', 'Crossmatch, other value type', 'X', '3', 'C'),
    ('XL7', 'Stool', 'H', 'S', 'C'),
    ('XL8', 'Numeric panel of an unknown kind', 'P', '9', 'C');
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate)
SELECT 'U-' || code, 'V260001', 'H000101', code, '2026-12-27 10:00:00' FROM BUILD_FILE..tbcoLabExam WHERE code LIKE 'XL%';
)sql");
    }

    // The next modal window: recorded, then closed as its Exit button would.
    void closeNextWindow(const QString& name)
    {
        // Has to be called before Show_ResultEntry, which returns only once the window is closed,
        // and again for each further showing. The cast is unchecked, so the name must be one under
        // which a TestResultWindow is registered.
        user.onModal(name, [](Form& f) {
            static_cast<TestResultWindow&>(f).record(QStringLiteral("Modal"));
            f.Unload();
        });
    }

    // Keeps the order in which things happened. A window that never opened gives an empty list.
    QStringList eventsOf(const QString& window) const
    {
        QStringList out;
        for (const WindowEvent& e : TestResultWindow::events())
            if (e.window == window)
                out << e.what;
        return out;
    }

    ScriptedUser user;
};

// Where a window given these twips is: the form keeps whole pixels (15 twips each).
int shownTop(int twips)
{
    // Expected positions go through a form of their own because they need not survive the
    // conversion: 2350 / 15 is 156.67 pixels, so 2350 cannot be read back, while 1200 / 15 is
    // exactly 80. Comparing with the raw twips would fail for the defaults.
    Form f;
    f.setTop(twips);
    return f.Top();
}
int shownLeft(int twips)
{
    Form f;
    f.setLeft(twips);
    return f.Left();
}

// Gives the first event of that kind from whichever window, or null when there is none, so callers
// assert before they dereference. The pointer leads into the shared list and is dead once that
// list is cleared.
const WindowEvent* find(const QString& what)
{
    for (const WindowEvent& e : TestResultWindow::events())
        if (e.what == what)
            return &e;
    return nullptr;
}

} // namespace

TEST_F(ShowTest, HostPropertiesGoIntoTheContextByName)
{
    // Held as a plain QObject so that each access goes through the meta-object, as a host without
    // the class's header would do it. setProperty returns true only for a declared property, so a
    // renamed one fails here.
    QObject& host = *entry;
    // The host sets them late bound, by name; none can be read back.
    EXPECT_TRUE(host.setProperty("CanVerify", true));
    EXPECT_TRUE(host.setProperty("VerifyMode", true));
    EXPECT_TRUE(host.setProperty("EditMode", true));
    // One property feeds two fields: intEntryMode, which a saved result may replace, and
    // intHostEntryMode, which keeps what the host asked for.
    EXPECT_TRUE(host.setProperty("EntryMode", 2));
    EXPECT_TRUE(host.setProperty("EmployeeCode", QStringLiteral(" E1002 ")));
    EXPECT_TRUE(host.setProperty("EmployeeName", QStringLiteral("Joris Bakker")));
    EXPECT_TRUE(host.setProperty("Clerk", true));
    ASSERT_TRUE(QMetaObject::invokeMethod(&host, "Get_ExamID", Q_ARG(QString, QStringLiteral("PK001"))));
    for (const char* name : {"CanVerify", "VerifyMode", "EditMode", "EntryMode", "EmployeeCode", "EmployeeName", "Clerk"}) {
        const int index = host.metaObject()->indexOfProperty(name);
        // An unknown name gives -1, so this stops the test before the index is used.
        ASSERT_GE(index, 0) << name;
        EXPECT_FALSE(host.metaObject()->property(index).isReadable()) << name;
    }

    // A reference to the live context, not a copy: the later setClerk(false) is seen through it.
    const RequestContext& c = ctx();
    EXPECT_TRUE(c.blnCanVerify);
    EXPECT_TRUE(c.blnVerifyMode);
    EXPECT_TRUE(c.blnEditMode);
    EXPECT_EQ(c.intEntryMode, 2);
    EXPECT_EQ(c.intHostEntryMode, 2);
    EXPECT_EQ(c.strEmployeeCode, " E1002 "); // as given
    EXPECT_EQ(c.strEmployeeName, "Joris Bakker");
    EXPECT_TRUE(c.blnClerk);
    EXPECT_EQ(c.strExamID, "PK001");

    entry->setClerk(false);
    EXPECT_FALSE(c.blnClerk);
    // 40000 lies above 32767, the largest signed 16-bit value, and is refused with an overflow
    // error instead of being cut down.
    EXPECT_EQ(errorNumberOf([&] { entry->setEntryMode(40000); }), qm::rt::errOverflow);
}

TEST_F(ShowTest, OpensTheExamsWindowLoadedFilledThenShown)
{
    ScopedWindow window("frmWithNormalValues");
    closeNextWindow("frmWithNormalValues");
    // The host asks for mode 3, but the load hook reads the saved header of LAB-0001, whose mode
    // is 1. The check for 1 at the end therefore proves that the saved mode wins.
    entry->setEntryMode(3);
    TestResultWindow::onLoad() = [](TestResultWindow&) { modMain::Get_ResultHeader(); };

    entry->Show_ResultEntry("LAB-0001", 4); // CH001: P / 1

    // "Destroyed" is already in the list when the call returns, so no window outlives
    // Show_ResultEntry.
    EXPECT_EQ(eventsOf("frmWithNormalValues"), QStringList({"Load", "Fill_Results", "Modal", "Destroyed"}));
    const WindowEvent* load = find("Load");
    const WindowEvent* fill = find("Fill_Results");
    const WindowEvent* modal = find("Modal");
    ASSERT_TRUE(load && fill && modal);
    // The context is loaded before the window's start-up; it becomes visible only when shown.
    EXPECT_EQ(load->patientName, "Smith, Anna Lee");
    EXPECT_FALSE(load->visible);
    EXPECT_FALSE(fill->visible);
    EXPECT_TRUE(modal->visible);
    // 2350 and 100 are the position used when the host passes none, and it is already set when
    // Fill_Results runs.
    EXPECT_EQ(fill->top, shownTop(2350));
    EXPECT_EQ(fill->left, shownLeft(100));

    const RequestContext& c = ctx();
    EXPECT_EQ(c.strRequestNum, "LAB-0001");
    EXPECT_EQ(c.intResultIndex, 4);
    EXPECT_EQ(c.strTitle, "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE");
    EXPECT_EQ(c.strCompany, "QUENMOOR GENERAL HOSPITAL");
    EXPECT_EQ(c.strAddress, "12 Harbour Road, Quenmoor");
    EXPECT_EQ(c.strUser, "labuser");
    EXPECT_EQ(c.strPassword, kPassword);
    EXPECT_EQ(c.strServer, folder);
    EXPECT_EQ(c.strReagentID, "RG-GLU-500");
    EXPECT_EQ(c.intEntryMode, 1); // the saved result's, read by the window
    EXPECT_TRUE(user.messages().empty());
}

TEST_F(ShowTest, PlacesTheWindowWhereTheHostSays)
{
    ScopedWindow window("frmWithNormalValues");
    // The left position is a variant: numeric text is converted, an empty variant means the
    // default 100, and halves go to the even neighbour, so 1987.5 gives 1988 and 1972.5 gives
    // 1972. These two also lie next to a half pixel (1987 / 15 is 132.47, 1988 / 15 is 132.53), so
    // a form that rounds to the nearest pixel shows a difference of one twip.
    const struct {
        QVariant left;
        int expected;
    } cases[] = {{QVariant(300), 300}, {QVariant(QStringLiteral("450")), 450}, {QVariant(1987.5), 1988},
                 {QVariant(1972.5), 1972}, {QVariant(), 100}};
    for (const auto& c : cases) {
        // find returns the first match, so without clearing, each later case would be checked
        // against the first window's position.
        TestResultWindow::events().clear();
        closeNextWindow("frmWithNormalValues");
        entry->Show_ResultEntry("LAB-0001", 0, 1200, c.left);
        const WindowEvent* fill = find("Fill_Results");
        ASSERT_TRUE(fill) << c.left.toString().toStdString();
        EXPECT_EQ(fill->top, shownTop(1200));
        EXPECT_EQ(fill->left, shownLeft(c.expected)) << c.left.toString().toStdString();
    }
    TestResultWindow::events().clear();
    // Text that is no number fails the conversion before a window is created: not even a Load
    // event is recorded.
    EXPECT_EQ(errorNumberOf([&] { entry->Show_ResultEntry("LAB-0001", 0, 1200, QStringLiteral("left")); }),
              qm::rt::errTypeMismatch);
    EXPECT_TRUE(TestResultWindow::events().empty());
}

TEST_F(ShowTest, TheWindowCannotBeResizedBeyondItsLayout)
{
    ScopedWindow window("frmWithNormalValues");
    // The sizes are copied inside the handler because the form is gone when the call returns. A
    // default QSize counts as empty, so the first check also fails if the handler never ran.
    QSize shown, smallest, largest;
    user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
        shown = f.size();
        smallest = f.minimumSize();
        largest = f.maximumSize();
        f.Unload();
    });
    entry->Show_ResultEntry("LAB-0001", 0);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(smallest, shown);
    EXPECT_EQ(largest, shown);
}

TEST_F(ShowTest, TheHostCallsItByNameWithTheDefaults)
{
    ScopedWindow window("frmFecalysis");
    closeNextWindow("frmFecalysis");
    // Only two arguments are given. Qt's meta-object lists a method with default arguments once
    // for each shorter form, which is what lets a late-bound call leave out the position.
    ASSERT_TRUE(QMetaObject::invokeMethod(entry.get(), "Show_ResultEntry", Q_ARG(QString, QStringLiteral("LAB-0005")),
                                          Q_ARG(int, 0)));
    const WindowEvent* fill = find("Fill_Results");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->top, shownTop(2350));
    EXPECT_EQ(fill->left, shownLeft(100));
}

TEST_F(ShowTest, TwoRequestsInARowOnOneInstance)
{
    ScopedWindow numeric("frmWithNormalValues");
    ScopedWindow histopath("frmHistopath");
    closeNextWindow("frmWithNormalValues");
    closeNextWindow("frmHistopath");
    entry->setEntryMode(2);
    // The first window loads its saved header; the second loads none.
    TestResultWindow::onLoad() = [](TestResultWindow& w) {
        // The hook is shared by both windows, so it tells them apart by object name. Leaving the
        // second without a header load is the point: whatever is empty afterwards was cleared by
        // Show_ResultEntry itself.
        if (w.objectName() == "frmWithNormalValues")
            modMain::Get_ResultHeader();
    };

    entry->Show_ResultEntry("LAB-0001", 0);
    EXPECT_EQ(ctx().strReagentID, "RG-GLU-500");
    EXPECT_EQ(ctx().strAccessionNum, "S26-0101");
    EXPECT_EQ(ctx().intEntryMode, 1);
    entry->Show_ResultEntry("LAB-0007", 0);

    const auto& events = TestResultWindow::events();
    QStringList loads;
    for (const WindowEvent& e : events)
        if (e.what == "Load")
            loads << e.window + ":" + e.patientName + ":" + e.examCode;
    // Each window finds its own patient and exam at load time, so the context is replaced before
    // the second window starts.
    EXPECT_EQ(loads, QStringList({"frmWithNormalValues:Smith, Anna Lee:CH001",
                                  "frmHistopath:Lindqvist, Erik Johan:HP001"}));
    const RequestContext& c = ctx();
    EXPECT_EQ(c.strRequestNum, "LAB-0007");
    expectRequestLab0007(c);
    // Nothing of the first request's saved header stays.
    EXPECT_EQ(c.strAccessionNum, "");
    EXPECT_EQ(c.strRemarks, "");
    // The mode goes from the host's 2 to the saved 1 and back to 2, although the host sets it only
    // once.
    EXPECT_EQ(c.intEntryMode, 2);
    // HP001 consumes no reagent: nothing of CH001's stays.
    EXPECT_EQ(c.strReagentID, "");
    EXPECT_EQ(c.dblReagentQty, 0);
    EXPECT_EQ(c.strLocationID, "");
}

TEST_F(ShowTest, ARequestWithoutAPatientRowOpensNothingAndSaysWhich)
{
    ScopedWindow numeric("frmWithNormalValues");
    closeNextWindow("frmWithNormalValues");
    // Fills the context with a real patient first, otherwise the empty fields checked at the end
    // would prove nothing.
    entry->Show_ResultEntry("LAB-0001", 0);
    TestResultWindow::events().clear();

    entry->Show_ResultEntry(" LAB-9999 ", 0);

    EXPECT_TRUE(TestResultWindow::events().empty());
    ASSERT_EQ(user.messages().size(), 1u);
    const auto m = user.messages()[0];
    // The number appears without the blanks it was passed with.
    EXPECT_EQ(m.prompt, "Request number LAB-9999 was not found.");
    EXPECT_EQ(m.title, "Request Not Found");
    EXPECT_EQ(m.icon, vbExclamation);
    EXPECT_EQ(m.buttons, vbOKOnly);
    // No window may find the last request's patient in the context.
    EXPECT_TRUE(ctx().strPatientName.isEmpty());
    EXPECT_TRUE(ctx().strHospNum.isEmpty());
    EXPECT_TRUE(ctx().strFormType.isEmpty());
    EXPECT_TRUE(ctx().strReagentID.isEmpty());
}

TEST_F(ShowTest, CodesWithoutAWindowShowTheMessageAndOpenNothing)
{
    ScopedWindow numeric("frmWithNormalValues");
    const ScopedRegistration noStool("frmStool", {}); // codes of a window that is not there
    // Codes must match exactly: the lower-case 'h' of U-XL1 and the 'H ' with a trailing blank of
    // U-XL2 are not taken for H, and empty codes do not fall back to some default window.
    const char* requests[] = {"U-XL1", "U-XL2", "U-XL3", "U-XL4", "U-XL5", "U-XL6", "U-XL7", "U-XL8"};
    for (const char* request : requests) {
        // Messages pile up over the loop, so each request is checked to add exactly one.
        const size_t before = user.messages().size();
        entry->Show_ResultEntry(request, 0);
        ASSERT_EQ(user.messages().size(), before + 1) << request;
        const auto m = user.messages().back();
        EXPECT_EQ(m.prompt, "Exam not yet formatted.") << request;
        EXPECT_EQ(m.title, "Invalid Exam Format") << request;
        EXPECT_EQ(m.icon, vbInformation) << request;
        EXPECT_EQ(m.buttons, vbOKOnly) << request;
        // The request number is in the context even though no window opened.
        EXPECT_EQ(ctx().strRequestNum, request);
    }
    EXPECT_TRUE(TestResultWindow::events().empty());
    EXPECT_TRUE(user.modals().empty());
}

TEST_F(ShowTest, HospitalHeadingRules)
{
    ScopedWindow numeric("frmWithNormalValues");
    // A Null title or address becomes empty text, while the company in the same row is still read.
    exec("UPDATE Patient_Data..tbHospitalInfo SET Title = NULL, address1 = NULL");
    closeNextWindow("frmWithNormalValues");
    entry->Show_ResultEntry("LAB-0001", 0);
    EXPECT_EQ(ctx().strTitle, "");
    EXPECT_EQ(ctx().strCompany, "QUENMOOR GENERAL HOSPITAL");
    EXPECT_EQ(ctx().strAddress, "");

    // No row: the heading stays what it was.
    exec("DELETE FROM Patient_Data..tbHospitalInfo");
    closeNextWindow("frmWithNormalValues");
    entry->Show_ResultEntry("LAB-0001", 0);
    EXPECT_EQ(ctx().strCompany, "QUENMOOR GENERAL HOSPITAL");
}

TEST_F(ShowTest, AHospitalWithoutACompanyFailsBeforeAnyWindow)
{
    ScopedWindow numeric("frmWithNormalValues");
    exec("UPDATE Patient_Data..tbHospitalInfo SET Company = NULL");
    // Company, unlike the title and the address, may not be Null. The error goes to the host as it
    // is, with no window and no message before it.
    EXPECT_EQ(errorNumberOf([&] { entry->Show_ResultEntry("LAB-0001", 0); }), qm::rt::errInvalidNull);
    EXPECT_TRUE(TestResultWindow::events().empty());
    EXPECT_TRUE(user.shown().empty());
}

TEST_F(ShowTest, WindowFailuresReachTheHost)
{
    {
        // Registered under a window's name but no window.
        const ScopedRegistration notAWindow("frmCS", [] { return std::make_unique<QObject>(); });
        // The created object is checked to be a form before use. The braces end each registration
        // before the next case begins.
        EXPECT_EQ(errorNumberOf([&] { entry->Show_ResultEntry("LAB-0006", 0); }), qm::rt::errTypeMismatch);
    }
    {
        // A window without Fill_Results.
        const ScopedRegistration noFill("frmFecalysis", [] {
            auto f = std::make_unique<Form>();
            f->setObjectName("frmFecalysis");
            return f;
        });
        // Fill_Results is looked up by name at run time, so a form lacking it is found out only
        // when the call is made.
        EXPECT_EQ(errorNumberOf([&] { entry->Show_ResultEntry("LAB-0005", 0); }), qm::rt::errNoSuchMember);
    }

    // A window whose start-up fails is neither filled nor shown.
    ScopedWindow histopath("frmHistopath");
    TestResultWindow::onLoad() = [](TestResultWindow&) { qm::rt::raise(qm::rt::errInvalidCall); };
    EXPECT_EQ(errorNumberOf([&] { entry->Show_ResultEntry("LAB-0007", 0); }), qm::rt::errInvalidCall);
    // The load is recorded although the hook raises, and the window is still destroyed as the
    // error passes through, so a failed start-up leaves none behind.
    EXPECT_EQ(eventsOf("frmHistopath"), QStringList({"Load", "Destroyed"}));
    EXPECT_TRUE(user.modals().empty());
}

TEST_F(ShowTest, SharedObjectsLiveUntilTheLastInstanceEnds)
{
    // The test keeps its own hold on the connection, so its state can still be asked after the
    // last instance has closed it: 1 is open, 0 is closed.
    auto connection = modMain::SharedConnection();
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->State(), 1);
    EXPECT_TRUE(dynamic_cast<qm::family::clslabexams*>(modMain::objLabExams()));

    auto second = std::make_unique<clsResultEntry>();
    EXPECT_EQ(clsResultEntry::LiveInstances(), 2);
    EXPECT_EQ(modMain::SharedConnection(), connection); // one connection for both
    QObject* search = modMain::objLabExams();

    // The first one's end leaves the other working.
    entry.reset();
    EXPECT_EQ(connection->State(), 1);
    EXPECT_EQ(modMain::objLabExams(), search);
    ScopedWindow numeric("frmWithNormalValues");
    closeNextWindow("frmWithNormalValues");
    second->Show_ResultEntry("LAB-0001", 0);
    // Four events make one complete showing: load, fill, modal, destroyed.
    EXPECT_EQ(eventsOf("frmWithNormalValues").size(), 4);

    second.reset();
    EXPECT_EQ(clsResultEntry::LiveInstances(), 0);
    EXPECT_EQ(connection->State(), 0);
    EXPECT_FALSE(modMain::HasConnection());
    // With no instance left the accessors raise an error rather than hand out a null object.
    EXPECT_EQ(errorNumberOf([] { modMain::objLabExams(); }), qm::rt::errObjectNotSet);
    EXPECT_EQ(errorNumberOf([] { modMain::cnLab(); }), qm::rt::errObjectNotSet);

    // A new instance opens them again.
    entry = std::make_unique<clsResultEntry>();
    EXPECT_EQ(modMain::cnLab().State(), 1);
}

TEST_F(ShowTest, CreatedByNameThroughTheLibrarysEntryPoint)
{
    // The caller owns what the entry point returns, hence the unique_ptr. The count of 2 below is
    // the fixture's instance plus this one.
    std::unique_ptr<QObject> viaC(Quenmoor_CreateObject("Quenmoor.clsResultEntry"));
    ASSERT_TRUE(dynamic_cast<clsResultEntry*>(viaC.get()));
    EXPECT_EQ(clsResultEntry::LiveInstances(), 2);
    viaC.reset();

    // Class names are matched without regard to case.
    std::unique_ptr<QObject> settings(Quenmoor_CreateObject("quenmoor.connsettings"));
    ASSERT_TRUE(settings);
    QString server;
    ASSERT_TRUE(QMetaObject::invokeMethod(settings.get(), "connStr", Q_RETURN_ARG(QString, server),
                                          Q_ARG(int, regServer)));
    EXPECT_EQ(server, folder);
    QString whole;
    ASSERT_TRUE(QMetaObject::invokeMethod(settings.get(), "connStr", Q_RETURN_ARG(QString, whole),
                                          Q_ARG(int, regString), Q_ARG(QString, QStringLiteral("LABORATORY"))));
    EXPECT_EQ(whole, ConnSettings().connStr(regString, "LABORATORY"));
}

TEST(EntryStartUp, AFailedConnectionReachesTheCallerWithoutThePassword)
{
    // A plain TEST, because the fixture would first open a working connection. The temporary
    // configuration must exist before the settings below are saved.
    TempConfig config;
    modMain::ctx() = RequestContext{};
    saveConnectionSetting("User", "labuser");
    saveConnectionSetting("Password", kPassword);
    saveConnectionSetting("Server", config.path() + "/no-such-folder");
    try {
        clsResultEntry e;
        ADD_FAILURE() << "opened";
    } catch (const qm::rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), qm::rt::errDatabase);
        EXPECT_FALSE(e.description().contains(kPassword));
    }
    // C++ runs no destructor for an object whose constructor threw, so the constructor has to
    // leave the instance count right by itself.
    EXPECT_EQ(clsResultEntry::LiveInstances(), 0);
    EXPECT_FALSE(modMain::HasConnection());

    // The C entry point lets no exception out: it returns null and keeps the number and text for
    // the two LastError calls, which tell of the latest failure.
    EXPECT_EQ(Quenmoor_CreateObject("Quenmoor.clsResultEntry"), nullptr);
    EXPECT_EQ(Quenmoor_LastErrorNumber(), qm::rt::errDatabase);
    const QString text = QString::fromUtf8(Quenmoor_LastErrorDescription());
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(kPassword));
    EXPECT_EQ(Quenmoor_CreateObject("Quenmoor.NoSuchClass"), nullptr);
    EXPECT_EQ(Quenmoor_LastErrorNumber(), qm::rt::errCannotCreate);
}
