/*
 * Checks that a class registered under a name can be created by it and that its procedures can be
 * called by name, with failures arriving as numbered runtime errors. Registrations outlive the
 * statement that makes them, so the first test registers Test.Sample before creating it.
 */
#include "platform/com/Registry.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

// Q_INVOKABLE puts both procedures in the meta-object, where Qt can find them by name.
class Sample : public QObject {
    Q_OBJECT
public:
    int calls = 0;
    Q_INVOKABLE void Fill_Results() { ++calls; }
    Q_INVOKABLE void Fail() { qm::rt::raise(qm::rt::errTypeMismatch); }
};

// Gives 0 when nothing is raised, so a missing error fails the comparison.
int expectError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const qm::rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(Registry, CreatesByNameIgnoringCase)
{
    qm::com::RegisterClass("Test.Sample", [] { return std::make_unique<Sample>(); });
    auto obj = qm::com::CreateObject("test.SAMPLE");
    ASSERT_TRUE(obj);
    EXPECT_TRUE(dynamic_cast<Sample*>(obj.get()));
    EXPECT_TRUE(qm::com::IsRegistered("TEST.sample"));
    EXPECT_EQ(expectError([] { qm::com::CreateObject("Test.Missing"); }), qm::rt::errCannotCreate);

    // This entry point hands over a raw pointer to delete, and returns null where CreateObject
    // raises.
    QObject* raw = Quenmoor_CreateObject("Test.Sample");
    ASSERT_NE(raw, nullptr);
    delete raw;
    EXPECT_EQ(Quenmoor_CreateObject("Test.Missing"), nullptr);
}

TEST(Registry, CallByNameReachesTheProcedureAndPassesItsErrors)
{
    Sample s;
    qm::com::CallByName(&s, "Fill_Results");
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(expectError([&] { qm::com::CallByName(&s, "Fail"); }), qm::rt::errTypeMismatch);
    EXPECT_EQ(expectError([&] { qm::com::CallByName(&s, "Missing_Member"); }), qm::rt::errNoSuchMember);
    EXPECT_EQ(expectError([] { qm::com::CallByName(nullptr, "Fill_Results"); }), qm::rt::errObjectNotSet);
}

#include "registry_test.moc"
