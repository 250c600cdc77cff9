// One transaction at a time on a connection; a save across databases is all or nothing.
#include "DataFixture.h"
#include "fixtures.h"

#include "platform/runtime/RuntimeError.h"

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

class TransactionTest : public OnBothEngines<> {
protected:
    void SetUp() override { build({valuesFixture(engine())}); }

    void writeBoth(const QString& name)
    {
        cn->Execute(QStringLiteral("INSERT INTO LABORATORY..tbTestValues (Name, Qty) VALUES (?, ?)"), {name, 1});
        cn->CallProcedure(QStringLiteral("Test_SaveValues"), {name + QStringLiteral("-p"), 2, rt::Date::today()});
        cn->Execute(QStringLiteral("INSERT INTO Inventory.dbo.tbTestStock (Name, Qty) VALUES (?, ?)"), {name, 1});
    }
    // Seen from a second connection, as another workstation would.
    int countElsewhere(const QString& table)
    {
        Connection other;
        other.Open(connection);
        return other.Execute(QStringLiteral("select count(*) from ") + table)->Fields(0).asLong();
    }
};

TEST_P(TransactionTest, RollbackLeavesNothingInEitherDatabase)
{
    cn->BeginTrans();
    EXPECT_TRUE(cn->InTransaction());
    writeBoth(QStringLiteral("R1"));
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 2); // visible inside the transaction
    cn->RollbackTrans();
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 0);
    EXPECT_EQ(count(QStringLiteral("Inventory..tbTestStock")), 0);
}

TEST_P(TransactionTest, CommitKeepsEverythingForOtherConnections)
{
    cn->BeginTrans();
    writeBoth(QStringLiteral("C1"));
    cn->CommitTrans();
    EXPECT_EQ(countElsewhere(QStringLiteral("tbTestValues")), 2);
    EXPECT_EQ(countElsewhere(QStringLiteral("Inventory..tbTestStock")), 2);
}

TEST_P(TransactionTest, OneTransactionAtATime)
{
    EXPECT_THROW(cn->CommitTrans(), rt::RuntimeError);
    EXPECT_THROW(cn->RollbackTrans(), rt::RuntimeError);
    cn->BeginTrans();
    EXPECT_THROW(cn->BeginTrans(), rt::RuntimeError);
    EXPECT_TRUE(cn->InTransaction());
    cn->CommitTrans();
    EXPECT_FALSE(cn->InTransaction());
}

TEST_P(TransactionTest, AFailingProcedureInsideASaveLeavesTheRestToTheCaller)
{
    cn->BeginTrans();
    cn->Execute(QStringLiteral("INSERT INTO tbTestValues (Name) VALUES (?)"), {QStringLiteral("before")});
    EXPECT_THROW(cn->CallProcedure(QStringLiteral("Test_FailAfterWrite"), {QStringLiteral("F")}), rt::RuntimeError);
    // The procedure's own writes are gone; the caller's statement before it is still there.
    EXPECT_TRUE(cn->InTransaction());
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 1);
    EXPECT_EQ(count(QStringLiteral("Inventory..tbTestStock")), 0);
    // The save then rolls back as a whole.
    cn->RollbackTrans();
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 0);
}

// A save rolls back whole on any failure: its procedures run without savepoints, and once one has
// failed nothing more is taken, not even a commit, until the rollback.
TEST_P(TransactionTest, AfterAFailureAWholeOrNothingTransactionTakesNothingMoreAndCommitsNothing)
{
    for (const bool commitInstead : {false, true}) {
        SCOPED_TRACE(commitInstead ? "commit tried" : "rolled back");
        cn->BeginTrans(Connection::OnFailure::RollBackAll);
        writeBoth(QStringLiteral("W"));
        EXPECT_THROW(cn->CallProcedure(QStringLiteral("Test_FailAfterWrite"), {QStringLiteral("F")}), rt::RuntimeError);
        EXPECT_THROW(cn->Execute(QStringLiteral("INSERT INTO tbTestValues (Name) VALUES (?)"), {QStringLiteral("after")}),
                     rt::RuntimeError);
        if (commitInstead) {
            EXPECT_THROW(cn->CommitTrans(), rt::RuntimeError);
            EXPECT_FALSE(cn->InTransaction());
        } else {
            cn->RollbackTrans();
        }
        EXPECT_EQ(countElsewhere(QStringLiteral("tbTestValues")), 0);
        EXPECT_EQ(countElsewhere(QStringLiteral("Inventory..tbTestStock")), 0);
        // The connection is good for the next save.
        cn->BeginTrans(Connection::OnFailure::RollBackAll);
        writeBoth(QStringLiteral("N"));
        cn->CommitTrans();
        EXPECT_EQ(countElsewhere(QStringLiteral("tbTestValues")), 2);
        cn->Execute(QStringLiteral("DELETE FROM tbTestValues"));
        cn->Execute(QStringLiteral("DELETE FROM Inventory..tbTestStock"));
    }
}

TEST_P(TransactionTest, ClosingWithAnOpenTransactionSavesNothing)
{
    cn->BeginTrans();
    writeBoth(QStringLiteral("X"));
    cn->Close();
    cn->Open();
    EXPECT_EQ(count(QStringLiteral("tbTestValues")), 0);
    EXPECT_EQ(count(QStringLiteral("Inventory..tbTestStock")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, TransactionTest, bothEngines(), engineName);

} // namespace
