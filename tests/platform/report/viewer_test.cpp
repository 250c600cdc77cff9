// The viewer on the offscreen platform: pages fitted to the widget, page buttons, and the print
// button printing through the direct-print road.
#include "ReportFixture.h"

#include "platform/report/ReportViewer.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace qm;
using namespace qm::report;
using namespace qm::report::test;

namespace {

std::shared_ptr<Report> longReport(int lines)
{
    QString rows;
    for (int i = 1; i <= lines; ++i)
        rows += QStringLiteral("<p>Line %1</p>").arg(i);
    return Report::FromText(tableFreeReport(QLatin1Char('"') + rows + QLatin1Char('"')), QStringLiteral("Long.rpt"));
}

class ViewerTest : public ReportTest {
protected:
    // The folder has to exist before a test prints or counts, and it starts empty, so printed() is
    // the number of prints made in the running test.
    void SetUp() override
    {
        ReportTest::SetUp();
        prints = scratchFile(QStringLiteral("prints"));
        QDir().mkpath(prints);
        setReportSetting(QStringLiteral("PrintToFile"), prints);
    }
    int printed() const { return int(QDir(prints).entryList(QDir::Files).size()); }
    // Finds the button by its object name and gives null when there is none, so the names used in
    // the tests must match those set in the viewer.
    QToolButton* button(ReportViewer& v, const char* name) { return v.findChild<QToolButton*>(QLatin1String(name)); }
    // The viewer shown at `size` with a report of `lines` lines rendered in it.
    static void showLong(ReportViewer& v, QSize size, int lines)
    {
        v.resize(size);
        v.show();
        // The source comes before ViewReport, which raises errObjectNotSet without one.
        v.setReportSource(longReport(lines));
        v.ViewReport();
    }

    QString prints;
};

} // namespace

TEST_F(ViewerTest, ShowsEveryPageFittedToTheWidget)
{
    auto report = longReport(150);
    const int pages = report->Render().pageCount();
    // With at least three pages, Next lands on a page that is not the last, so the Last button
    // still has a move to make.
    ASSERT_GT(pages, 2);

    ReportViewer viewer;
    viewer.resize(700, 500);
    viewer.show();
    viewer.setReportSource(report);
    viewer.ViewReport();
    viewer.Zoom(2);
    EXPECT_EQ(viewer.pageCount(), pages);
    EXPECT_EQ(viewer.currentPage(), 1);
    auto* label = viewer.findChild<QLabel*>(QStringLiteral("lblPage"));
    EXPECT_EQ(label->text(), QStringLiteral("1 of %1").arg(pages));

    // Zoom 2: the whole letter page inside the page area, its height filling it.
    auto fitted = [&] {
        // In a 700 by 500 window the height is the limit: a letter page 500 high needs only about
        // 386 of the width.
        const QRect page = viewer.pageRect();
        const QWidget* area = viewer.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
        EXPECT_TRUE(QRect(QPoint(0, 0), area->size()).contains(page)) << page.width() << "x" << page.height();
        EXPECT_NEAR(double(page.height()) / page.width(), 11.0 / 8.5, 0.01);
        EXPECT_GE(page.height(), area->height() - 20);
    };
    fitted();
    viewer.resize(500, 900); // narrow: now the width limits the page
    // Lets the event loop run so that the resize has taken effect before the page is measured. At
    // 500 wide a letter page is about 647 high, which fits in 900, so the width decides.
    QTest::qWait(1);
    const QRect narrow = viewer.pageRect();
    EXPECT_NEAR(double(narrow.height()) / narrow.width(), 11.0 / 8.5, 0.01);
    EXPECT_LE(narrow.width(), 500);
    EXPECT_GE(narrow.width(), 500 - 40);

    // The page buttons walk the pages and stop at the ends.
    QTest::mouseClick(button(viewer, "btnNextPage"), Qt::LeftButton);
    EXPECT_EQ(viewer.currentPage(), 2);
    QTest::mouseClick(button(viewer, "btnLastPage"), Qt::LeftButton);
    EXPECT_EQ(viewer.currentPage(), pages);
    EXPECT_FALSE(button(viewer, "btnNextPage")->isEnabled());
    QTest::mouseClick(button(viewer, "btnFirstPage"), Qt::LeftButton);
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_FALSE(button(viewer, "btnPreviousPage")->isEnabled());

    // What is drawn is the page: white paper with dark text on it, on grey.
    const QImage shot = viewer.grab().toImage();
    // The picture is of the whole viewer, so the page's rectangle is moved by the viewport's
    // position inside it before pixels are read.
    const QRect page = viewer.pageRect().translated(viewer.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"))->mapTo(&viewer, QPoint(0, 0)));
    // The lines are short and start at the left, so the middle of the page is bare paper even
    // where rows are printed.
    EXPECT_EQ(shot.pixelColor(page.center().x(), page.bottom() - 3 * page.height() / 10), QColor(Qt::white));
    int dark = 0;
    for (int y = page.top(); y < page.top() + page.height() / 3; ++y)
        for (int x = page.left(); x < page.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
    EXPECT_EQ(shot.pixelColor(2, shot.height() - 2), QColor(128, 128, 128));

    // Zoom 1, as the preview opens: the page's width fills the area, the rest scrolls.
    viewer.resize(700, 500);
    viewer.Zoom(1);
    QTest::qWait(1);
    const QWidget* area = viewer.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    // The slack leaves room for margins and a scroll bar: in an area 680 wide the page must be 634
    // to 680 wide.
    EXPECT_GE(viewer.pageRect().width(), area->width() - 2 * 8 - 30);
    EXPECT_LE(viewer.pageRect().width(), area->width());
    EXPECT_NEAR(double(viewer.pageRect().height()) / viewer.pageRect().width(), 11.0 / 8.5, 0.01);

    EXPECT_EQ(errorOf([&] { viewer.Zoom(7); }), rt::errInvalidCall);
    // Larger values are percentages, with 100 giving 96 pixels to the inch: 8.5 inches make 816
    // pixels. The refused 7 before it must not keep this call from working.
    viewer.Zoom(100);
    EXPECT_NEAR(viewer.pageRect().width(), 8.5 * 96, 2);
}

TEST_F(ViewerTest, ThePageShownIsTheEnginesPictureOfItAtEveryPaint)
{
    ReportViewer viewer;
    showLong(viewer, QSize(700, 500), 150);
    auto* area = viewer.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    auto* scroll = viewer.findChild<QScrollArea*>();
    ASSERT_TRUE(area && scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    // The page must be taller than the area, or the scrolling below would move nothing.
    ASSERT_GT(bar->maximum(), 0);
    // What shows of the page, against the engine's own picture of it at the size shown.
    const auto shownPart = [&] {
        const QRect page = viewer.pageRect();
        // Pages count from 0 here but from 1 in currentPage. Both images get the same format
        // because QImage's comparison also fails on differing formats.
        const QImage picture = viewer.pages().pageImage(0, page.width()).convertToFormat(QImage::Format_RGB32);
        const QImage shot = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = scroll->widget()->mapTo(area, page.topLeft());
        // Only the visible part is compared. If the page starts at (8, 8) and is scrolled by 100,
        // it maps to (8, -92); the shot is cut from y 0 and the engine's picture from y 92.
        const QRect onShot = QRect(at, page.size()) & shot.rect();
        EXPECT_FALSE(onShot.isEmpty());
        return std::make_pair(shot.copy(onShot), picture.copy(onShot.translated(-at)));
    };
    const auto [first, expected] = shownPart();
    EXPECT_EQ(first, expected);
    const auto [again, expectedAgain] = shownPart();
    // Compared with the first picture, so a repaint that changes anything fails.
    EXPECT_EQ(again, expected);
    bar->setValue(bar->maximum());
    const auto [scrolled, expectedScrolled] = shownPart();
    EXPECT_EQ(scrolled, expectedScrolled);
    // Proves that the view moved; otherwise the comparison above could pass on the same part
    // twice.
    EXPECT_NE(scrolled, first);
}

TEST_F(ViewerTest, PrintButtonPrintsToTheFileSetting)
{
    ReportViewer viewer;
    showLong(viewer, QSize(600, 600), 3);
    // Nothing is connected to PrintButtonClicked here, so the click itself prints, and the file is
    // there when the click returns.
    QTest::mouseClick(viewer.printButton(), Qt::LeftButton);
    ASSERT_EQ(printed(), 1);
    const QString pdf = QDir(prints).filePath(QDir(prints).entryList(QDir::Files).first());
    EXPECT_TRUE(pdf.endsWith(QStringLiteral("Long.pdf"))) << pdf.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Line 3")));
}

TEST_F(ViewerTest, AReceiverOfThePrintButtonDecidesWhatHappens)
{
    ReportViewer viewer;
    viewer.show();
    viewer.setReportSource(longReport(3));
    viewer.ViewReport();
    int clicks = 0;
    // With a receiver connected the button only signals: the click is counted and no file appears.
    QObject::connect(&viewer, &ReportViewer::PrintButtonClicked, [&] { ++clicks; });
    QTest::mouseClick(viewer.printButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(printed(), 0);

    // The holding window prints through the viewer, as the direct print does.
    const QString path = viewer.PrintReport();
    EXPECT_EQ(printed(), 1);
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Line 1")));
}

TEST_F(ViewerTest, PrintErrorsStayInsideTheButton)
{
    const QString blocker = scratchFile(QStringLiteral("blocker"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A plain file stands where a folder is needed, so the path cannot be created whatever rights
    // the user running the test has.
    setReportSetting(QStringLiteral("PrintToFile"), blocker + QStringLiteral("/x.pdf"));

    ReportViewer viewer;
    viewer.show();
    viewer.setReportSource(longReport(3));
    viewer.ViewReport();
    std::vector<int> errors;
    // The error must arrive here exactly once and not as an exception, since Qt does not support
    // exceptions leaving a slot through its event delivery.
    viewer.setErrorHandler([&](const rt::RuntimeError& e) { errors.push_back(e.number()); });
    QTest::mouseClick(viewer.printButton(), Qt::LeftButton);
    EXPECT_EQ(errors, std::vector<int>{errReport});
}

TEST_F(ViewerTest, WithoutAReportThereIsNothingToShowOrPrint)
{
    ReportViewer viewer;
    EXPECT_EQ(viewer.pageCount(), 0);
    // Pages are numbered from 1, so 0 means that no page is shown.
    EXPECT_EQ(viewer.currentPage(), 0);
    EXPECT_FALSE(viewer.printButton()->isEnabled());
    EXPECT_EQ(errorOf([&] { viewer.ViewReport(); }), rt::errObjectNotSet);
    // Code can call this without the disabled button, so the call has its own check for a missing
    // report.
    EXPECT_EQ(errorOf([&] { viewer.PrintReport(); }), rt::errObjectNotSet);
}
