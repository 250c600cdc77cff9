// A print to paper through a print service of the test's own (cupsd with cups-pdf queues): a
// queue that rejects jobs, a paused queue, no default printer and a service that is not running
// each tell the user what became of the print.
#include "ReportFixture.h"
#include "support/PrivateCups.h"

#include "platform/report/PrintQueue.h"
#include "platform/runtime/RuntimeError.h"

#include <QProcess>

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

// The print system's library is loaded at the first print; where it is missing the print says so
// and nothing is sent. Run in a program of its own, whose loader finds no libcups.
TEST(PrintLibraryTest, AMissingLibraryIsToldAndNothingIsPrinted)
{
    if (qEnvironmentVariableIsSet("QM_TEST_WITHOUT_LIBCUPS")) {
        for (int attempt = 0; attempt < 2; ++attempt) { // the second finds it missing too
            try {
                SubmitPdf(QStringLiteral("qm-any"), QByteArray("%PDF-1.4"), QStringLiteral("job"));
                ADD_FAILURE() << "the print was taken";
            } catch (const rt::RuntimeError& e) {
                EXPECT_EQ(e.number(), errReport);
                EXPECT_TRUE(e.description().startsWith(QStringLiteral("The print service's library could not be loaded (libcups.so.2")))
                    << e.description().toStdString();
                EXPECT_TRUE(e.description().endsWith(QStringLiteral("Debian package libcups2). Nothing was printed.")))
                    << e.description().toStdString();
            }
        }
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QM_NOCUPS));
    env.insert(QStringLiteral("QM_TEST_WITHOUT_LIBCUPS"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=PrintLibraryTest.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace
