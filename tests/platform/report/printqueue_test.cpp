// A print to paper through a print service of the test's own (cupsd with cups-pdf queues): a
// queue that rejects jobs, a paused queue, no default printer and a service that is not running
// each tell the user what became of the print.
#include "ReportFixture.h"
#include "support/PrivateCups.h"

#include "platform/report/PrintQueue.h"
#include "platform/runtime/RuntimeError.h"

using namespace qm;
using namespace qm::report;
using namespace qm::report::test;

namespace {

class PrintQueueTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        if (!cups.failure().isEmpty())
            GTEST_SKIP() << "no private print service: " << cups.failure().toStdString();
        setReportSetting(QStringLiteral("PrintToFile"), QString());
        report = Report::FromText(tableFreeReport(QStringLiteral("\"<p>Printed body</p>\"")), QStringLiteral("plain.rpt"));
    }

    // The error a direct print raises: its number and text; 0 when it printed.
    std::pair<int, QString> printOnce()
    {
        try {
            report->PrintOut(false);
            return {0, {}};
        } catch (const rt::RuntimeError& e) {
            return {e.number(), e.description()};
        }
    }

    PrivateCups cups;
    std::shared_ptr<Report> report;
};

TEST_F(PrintQueueTest, NoServiceAndNoDefaultPrinterAreToldApart)
{
    {
        const PrivateCups::Pointed down(cups, cups.deadSocket());
        const auto [number, text] = printOnce();
        EXPECT_EQ(number, errReport);
        EXPECT_TRUE(text.contains(QStringLiteral("print service (CUPS) is not running"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("No default printer"))) << text.toStdString();
    }
    const auto [number, text] = printOnce();
    EXPECT_EQ(number, errReport);
    EXPECT_EQ(text, QStringLiteral("No default printer is set up on this computer."));
}

TEST_F(PrintQueueTest, ARejectingQueueTakesNothingAndAPausedOneHoldsTheJob)
{
    ASSERT_TRUE(cups.addQueue(QStringLiteral("qm-rejecting"), true));
    ASSERT_TRUE(cups.reject(QStringLiteral("qm-rejecting")));
    auto [number, text] = printOnce();
    EXPECT_EQ(number, errReport);
    EXPECT_EQ(text, QStringLiteral("The printer \"qm-rejecting\" is not accepting jobs. Nothing was printed."));
    EXPECT_TRUE(cups.pendingJobs(QStringLiteral("qm-rejecting")).isEmpty());

    ASSERT_TRUE(cups.addQueue(QStringLiteral("qm-paused"), true));
    ASSERT_TRUE(cups.pause(QStringLiteral("qm-paused")));
    std::tie(number, text) = printOnce();
    EXPECT_EQ(number, errPrintHeld);
    EXPECT_TRUE(text.contains(QStringLiteral("\"qm-paused\" is paused"))) << text.toStdString();
    EXPECT_EQ(cups.pendingJobs(QStringLiteral("qm-paused")).size(), 1);
}

} // namespace
