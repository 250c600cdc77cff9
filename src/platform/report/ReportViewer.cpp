/*
 * Shows a rendered report one page at a time and prints it. ViewReport stores the rendered pages
 * and the page index, and layoutPage turns these, the zoom and the scroll area's size into a pixel
 * size that it hands to PageView, which paints the page. A change of report, page, zoom or size
 * goes through layoutPage, so buttons, label and picture stay in step. PageView holds only a
 * pointer to the viewer's own pages, so whoever replaces them must call layoutPage afterwards.
 */
#include "platform/report/ReportViewer.h"

#include "platform/report/Report.h"
#include "platform/runtime/RuntimeError.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qm::report {

namespace {
constexpr int kGap = 8; // grey border around the page
}

// Draws the current page on grey, centred. The first paint of a page draws it straight on the
// widget, clipped to what shows; a picture of it is made for the paints that follow (scrolling,
// a window over it), so that drawing it again costs a copy.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent)
    {
        // Every pixel is painted here: nothing under it needs drawing first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Drops the cached picture even when page and size are unchanged, because the pages behind the
    // same pointer may have been replaced. A null `pages` leaves only the grey.
    void setPage(const ReportPages* pages, int index, QSize pageSize)
    {
        m_pages = pages;
        m_index = index;
        m_pageSize = pageSize;
        m_image = {};
        m_painted = false;
        update();
    }
    QRect pageRect() const
    {
        if (!m_pages || m_index < 0)
            return {};
        // Centred, but never less than kGap from the top. A page 463 wide in a view 816 wide
        // starts at x = 176.
        return QRect(QPoint((width() - m_pageSize.width()) / 2, std::max(kGap, (height() - m_pageSize.height()) / 2)),
                     m_pageSize);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        const QRect r = pageRect();
        // The page's own area is left out of the grey, so it isn't filled twice.
        const QRegion grey = QRegion(event->rect()) - r;
        for (const QRect& g : grey)
            p.fillRect(g, QColor(128, 128, 128));
        if (r.isEmpty())
            return;
        // The frame lies one pixel outside the page, so the test is widened by one pixel on each
        // side. A paint that touches only the grey ends here and doesn't count as the page's first
        // paint.
        if (!event->rect().intersects(r.adjusted(-1, -1, 1, 1)))
            return;
        // The second paint of the page makes the picture, in full and at the shown width, so it
        // can serve whichever part is exposed later.
        if (m_painted && m_image.isNull())
            m_image = m_pages->pageImage(m_index, r.width());
        if (!m_image.isNull()) {
            p.drawImage(r.topLeft(), m_image);
        } else {
            // The clip must be undone before the frame is drawn, since the frame lies outside the
            // page and would be cut off.
            p.save();
            p.setClipRect(r & event->rect());
            p.fillRect(r, Qt::white);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            m_pages->paintPage(p, m_index, QRectF(r));
            p.restore();
            m_painted = true;
        }
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(-1, -1, 0, 0));
    }

private:
    const ReportPages* m_pages = nullptr;
    int m_index = -1;
    QSize m_pageSize;
    QImage m_image;
    bool m_painted = false;
};

// Calls back when the watched widget has been resized.
class OnResize : public QObject {
public:
    // The watched widget becomes the parent, so the filter is deleted along with it.
    OnResize(QWidget* watched, std::function<void()> then) : QObject(watched), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_then();
        // False lets the resize go on to the watched widget as usual.
        return false;
    }

private:
    std::function<void()> m_then;
};

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto makeButton = [this](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_printButton = makeButton("btnPrint", tr("Print"), tr("Print the report"));
    m_firstButton = makeButton("btnFirstPage", QStringLiteral("|<"), tr("First page"));
    m_prevButton = makeButton("btnPreviousPage", QStringLiteral("<"), tr("Previous page"));
    m_nextButton = makeButton("btnNextPage", QStringLiteral(">"), tr("Next page"));
    m_lastButton = makeButton("btnLastPage", QStringLiteral(">|"), tr("Last page"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(m_printButton);
    bar->addSpacing(12);
    bar->addWidget(m_firstButton);
    bar->addWidget(m_prevButton);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_nextButton);
    bar->addWidget(m_lastButton);
    bar->addStretch();

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // layoutPage sets the size of the view itself; the scroll area must not stretch it.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_view = new PageView(m_scroll);
    m_scroll->setWidget(m_view);
    // The page is fitted to the area it is shown in: a window that is sized before it is shown
    // resizes that area only after this widget, when it appears.
    new OnResize(m_scroll->viewport(), [this] { layoutPage(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_printButton, &QToolButton::clicked, this, &ReportViewer::onPrintButton);
    connect(m_firstButton, &QToolButton::clicked, this, [this] { showPage(1); });
    // The page number may run past either end here, because showPage clamps it.
    connect(m_prevButton, &QToolButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(m_nextButton, &QToolButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(m_lastButton, &QToolButton::clicked, this, [this] { showPage(pageCount()); });
    updateButtons();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<Report> report)
{
    // Nothing is rendered yet: index -1 marks that state until ViewReport or PrintReport is
    // called.
    m_report = std::move(report);
    m_pages = {};
    m_page = -1;
    layoutPage();
}

void ReportViewer::ViewReport()
{
    if (!m_report)
        rt::raise(rt::errObjectNotSet);
    // If Render throws, the pages and the index stay as they were.
    m_pages = m_report->Render();
    m_page = 0;
    layoutPage();
}

void ReportViewer::Zoom(int zoom)
{
    // 1 and 2 are modes, not percentages, so 3 to 24 are refused. The check comes first, which
    // keeps the old zoom after an error.
    if (zoom != 1 && zoom != 2 && (zoom < 25 || zoom > 400))
        rt::raise(rt::errInvalidCall);
    m_zoom = zoom;
    layoutPage();
}

QString ReportViewer::PrintReport()
{
    if (!m_report)
        rt::raise(rt::errObjectNotSet);
    // Pages already rendered are printed as they are, without reading the report again.
    if (m_page < 0)
        ViewReport();
    return PrintPages(m_pages, m_report->PrintName(), m_report->Title(), false);
}

void ReportViewer::showPage(int page)
{
    if (m_page < 0)
        return;
    // From a 1-based number to a 0-based index: with 10 pages, 11 gives index 9 and 0 gives index
    // 0.
    m_page = std::clamp(page, 1, pageCount()) - 1;
    layoutPage();
}

QRect ReportViewer::pageRect() const
{
    return m_view->pageRect();
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

void ReportViewer::onPrintButton()
{
    try {
        // The check decides who prints, so that a connected receiver and the viewer don't both do
        // it.
        if (isSignalConnected(QMetaMethod::fromSignal(&ReportViewer::PrintButtonClicked)))
            emit PrintButtonClicked();
        else
            PrintReport();
    } catch (const rt::RuntimeError& e) {
        if (m_errorHandler)
            m_errorHandler(e);
        else
            QMessageBox::critical(this, windowTitle(), e.description());
    } catch (const std::exception& e) {
        // Other exceptions are wrapped, so the error handler has a single type to deal with.
        const rt::RuntimeError wrapped(errReport, QString::fromUtf8(e.what()));
        if (m_errorHandler)
            m_errorHandler(wrapped);
        else
            QMessageBox::critical(this, windowTitle(), wrapped.description());
    }
}

void ReportViewer::layoutPage()
{
    // Comes before the early return, so the buttons are also disabled and the label emptied when
    // there is no page.
    updateButtons();
    const QSize area = m_scroll->viewport()->size();
    if (m_page < 0 || pageCount() == 0) {
        m_view->setPage(nullptr, -1, {});
        m_view->resize(area);
        return;
    }
    // Points are 1/72 inch and the screen size counts 96 dots per inch: Letter paper, 612 x 792
    // points, becomes 816 x 1056.
    const QSizeF paper = m_pages.pageLayout().fullRect(QPageLayout::Point).size() * (96.0 / 72.0);
    const double aspect = paper.height() / paper.width();
    QSize shown;
    // The tighter side decides. Letter has an aspect of about 1.294, so an area of 816 x 616
    // allows a width of 800 but a height of only 600, which gives a page 463 wide.
    if (m_zoom == 2) {
        // Whole page inside the area, no scroll bars.
        const double w = std::min<double>(area.width() - 2 * kGap, (area.height() - 2 * kGap) / aspect);
        shown = QSize(std::max(1, int(w)), std::max(1, int(w * aspect)));
    } else if (m_zoom == 1) {
        // Room for the vertical scroll bar is set aside whether or not it shows: an area 800 wide
        // and a bar of 16 give a page 768 wide.
        const int w = std::max(1, area.width() - 2 * kGap - m_scroll->verticalScrollBar()->sizeHint().width());
        shown = QSize(w, int(w * aspect));
    } else {
        // Percent of the size at 96 dots per inch: Letter at 50 is 408 x 528.
        shown = (paper * (m_zoom / 100.0)).toSize();
    }
    m_view->setPage(&m_pages, m_page, shown);
    // At least as large as the area, so the grey fills it and a small page is centred; larger when
    // the page is, so that the gap around it scrolls too.
    m_view->resize(std::max(area.width(), shown.width() + 2 * kGap), std::max(area.height(), shown.height() + 2 * kGap));
}

void ReportViewer::updateButtons()
{
    const bool shown = m_page >= 0 && pageCount() > 0;
    // A report is enough here, even with no page shown, because PrintReport renders when needed.
    m_printButton->setEnabled(m_report != nullptr);
    m_firstButton->setEnabled(shown && m_page > 0);
    m_prevButton->setEnabled(shown && m_page > 0);
    // The index is 0-based: of 3 pages the last is 2, where both forward buttons go off.
    m_nextButton->setEnabled(shown && m_page < pageCount() - 1);
    m_lastButton->setEnabled(shown && m_page < pageCount() - 1);
    m_pageLabel->setText(shown ? tr("%1 of %2").arg(m_page + 1).arg(pageCount()) : QString());
}

} // namespace qm::report
