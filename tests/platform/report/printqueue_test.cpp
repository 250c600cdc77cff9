// A print to paper through a print service of the test's own (cupsd with cups-pdf queues): a
// queue that rejects jobs, a paused queue, no default printer and a service that is not running
// each tell the user what became of the print.
#include "ReportFixture.h"
#include "support/PrivateCups.h"

#include "platform/report/PrintQueue.h"
#include "platform/runtime/RuntimeError.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTimer>

using namespace qm;
using namespace qm::report;
using namespace qm::report::test;

namespace {

// Runs the tests `filter` of this program again in a child whose loader finds no `library`, with
// `flag` set in its environment; they must pass there.
void runHidingLibrary(const QString& library, const QString& flag, const QString& filter)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QM_NOCUPS));
    env.insert(QStringLiteral("QM_TEST_HIDDEN_LIBRARY"), library);
    env.insert(flag, QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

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

// A prompted print shows the print dialog from the library loaded for it: cancelled, nothing goes
// to the printer; confirmed, the job goes to the printer chosen (here paused, so it stays queued).
TEST_F(PrintQueueTest, APromptedPrintSendsAJobOnlyWhenTheDialogIsConfirmed)
{
    ASSERT_TRUE(cups.addQueue(QStringLiteral("qm-prompted"), true));
    ASSERT_TRUE(cups.pause(QStringLiteral("qm-prompted")));
    for (const bool confirm : {false, true}) {
        bool shown = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            answer.stop();
            confirm ? dialog->accept() : dialog->reject();
        });
        answer.start(10);
        int number = 0;
        try {
            report->PrintOut(true);
        } catch (const rt::RuntimeError& e) {
            number = e.number();
        }
        EXPECT_TRUE(shown) << confirm;
        EXPECT_EQ(number, confirm ? errPrintHeld : 0) << confirm;
        EXPECT_EQ(cups.pendingJobs(QStringLiteral("qm-prompted")).size(), confirm ? 1 : 0) << confirm;
    }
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
    runHidingLibrary(QStringLiteral("libcups"), QStringLiteral("QM_TEST_WITHOUT_LIBCUPS"),
                     QStringLiteral("PrintLibraryTest.*"));
}

// Likewise the print dialog's library at a prompted print: the user is told and nothing is sent.
TEST_F(PrintQueueTest, AMissingPrintDialogLibraryIsToldAndNothingIsPrinted)
{
    if (!qEnvironmentVariableIsSet("QM_TEST_WITHOUT_PRINT_DIALOG")) {
        runHidingLibrary(QStringLiteral("libquenmoor_print"), QStringLiteral("QM_TEST_WITHOUT_PRINT_DIALOG"),
                         QStringLiteral("PrintQueueTest.AMissingPrintDialogLibrary*"));
        return;
    }
    ASSERT_TRUE(cups.addQueue(QStringLiteral("qm-undialled"), true));
    ASSERT_TRUE(cups.pause(QStringLiteral("qm-undialled")));
    try {
        report->PrintOut(true);
        ADD_FAILURE() << "the print was taken";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), errReport);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("The print dialog's library could not be loaded (")))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().endsWith(QStringLiteral(". Nothing was printed."))) << e.description().toStdString();
    }
    EXPECT_TRUE(cups.pendingJobs(QStringLiteral("qm-undialled")).isEmpty());
}

} // namespace
