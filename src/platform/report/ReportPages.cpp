#include "platform/report/ReportPages.h"

#include "platform/files/PrivateFiles.h"
#include "platform/modules/Modules.h"
#include "platform/report/PrintDialogModule.h"
#include "platform/report/PrintQueue.h"
#include "platform/report/Report.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace qm::report {

namespace {

constexpr double kLayoutDpi = 96.0;

// The device every page is laid out on: font metrics at a fixed resolution, whatever the screen.
const QImage& layoutDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kLayoutDpi / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

} // namespace

struct ReportPages::Impl {
    QPageLayout layout;
    QString style;
    QFont font;
    PageHtml header, footer;
    // The body's documents and, for every page, the document and its page drawn there. A short
    // body is one document; a long table is laid out about a page at a time (see layoutBody).
    std::vector<std::unique_ptr<QTextDocument>> docs;
    std::vector<std::pair<int, int>> pageOf;
    QSizeF page;    // whole paper, layout units
    QRectF content; // inside the margins
    double headerHeight = 0, footerHeight = 0, bodyHeight = 0;
    int pages = 0;

    // Everything that decides the layout is set before the text, so that it is laid out once.
    // `height` > 0 lays it out on pages of that height.
    std::unique_ptr<QTextDocument> makeDocument(const QString& html, double width, double height = 0) const
    {
        auto doc = std::make_unique<QTextDocument>();
        doc->documentLayout()->setPaintDevice(const_cast<QImage*>(&layoutDevice()));
        doc->setDocumentMargin(0);
        doc->setDefaultFont(font);
        doc->setDefaultStyleSheet(style);
        if (height > 0)
            doc->setPageSize(QSizeF(width, height));
        else
            doc->setTextWidth(width);
        doc->setHtml(html);
        return doc;
    }

    // The band of `page`. The last one laid out of each band is kept: a header without the page
    // number is laid out once for all pages, and the one measured is the one drawn. Pages are
    // painted from one thread at a time, as their documents are.
    enum Band { Header, Footer };
    struct LaidOutBand {
        QString html;
        std::shared_ptr<QTextDocument> doc;
    };
    mutable LaidOutBand lastBand[2];

    std::shared_ptr<QTextDocument> pageBand(Band which, int page) const
    {
        const PageHtml& band = which == Header ? header : footer;
        if (!band)
            return nullptr;
        const QString html = band(page, pages);
        if (html.trimmed().isEmpty())
            return nullptr;
        LaidOutBand& last = lastBand[which];
        if (!last.doc || last.html != html)
            last = {html, makeDocument(html, content.width())};
        return last.doc;
    }
};


namespace {

// A table with more body rows than this is laid out in pieces: Qt's layout of one table slows
// down with its length, so a thousand-row result would cost far more a page than ten rows.
constexpr int kPieceRows = 60;

// The body cut at its long tables: plain HTML, or a table as its opening tag, head and rows.
struct BodySegment {
    bool table = false;
    QString text; // plain HTML
    QString open, head;
    QStringList rows;
};

qsizetype findTag(const QString& html, QLatin1String tag, qsizetype from)
{
    for (qsizetype i = html.indexOf(tag, from, Qt::CaseInsensitive); i >= 0;
         i = html.indexOf(tag, i + 1, Qt::CaseInsensitive)) {
        const qsizetype after = i + tag.size();
        if (after >= html.size() || html[after] == QLatin1Char('>') || html[after].isSpace())
            return i;
    }
    return -1;
}

// A top-level table without tables inside, as head and rows; false for anything else, and for a
// table whose rows span rows (a piece must not cut a cell in two).
bool splitTable(const QString& table, BodySegment* out)
{
    const qsizetype openEnd = table.indexOf(QLatin1Char('>'));
    if (openEnd < 0 || findTag(table, QLatin1String("<table"), 1) >= 0)
        return false;
    out->open = table.left(openEnd + 1);
    const qsizetype close = table.lastIndexOf(QLatin1String("</table>"), -1, Qt::CaseInsensitive);
    QString inner = table.mid(openEnd + 1, close - openEnd - 1);
    inner.remove(QRegularExpression(QStringLiteral("</?tbody[^>]*>"), QRegularExpression::CaseInsensitiveOption));
    qsizetype pos = 0;
    while (pos < inner.size() && inner[pos].isSpace())
        ++pos;
    if (findTag(inner, QLatin1String("<thead"), pos) == pos) {
        const qsizetype end = inner.indexOf(QLatin1String("</thead>"), pos, Qt::CaseInsensitive);
        if (end < 0)
            return false;
        out->head = inner.mid(pos, end + 8 - pos);
        pos = end + 8;
    }
    while (true) {
        while (pos < inner.size() && inner[pos].isSpace())
            ++pos;
        if (pos >= inner.size())
            return true;
        if (findTag(inner, QLatin1String("<tr"), pos) != pos)
            return false;
        const qsizetype end = inner.indexOf(QLatin1String("</tr>"), pos, Qt::CaseInsensitive);
        if (end < 0)
            return false;
        out->rows << inner.mid(pos, end + 5 - pos);
        if (out->rows.back().contains(QLatin1String("rowspan"), Qt::CaseInsensitive))
            return false;
        pos = end + 5;
    }
}

std::vector<BodySegment> splitLongTables(const QString& html)
{
    std::vector<BodySegment> out;
    QString plain;
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = findTag(html, QLatin1String("<table"), pos);
        if (start < 0)
            break;
        // The matching end, past any tables inside.
        qsizetype depth = 0, at = start, end = -1;
        while (at >= 0) {
            const qsizetype nextOpen = findTag(html, QLatin1String("<table"), at + 1);
            const qsizetype nextClose = html.indexOf(QLatin1String("</table>"), at + 1, Qt::CaseInsensitive);
            if (nextClose < 0)
                break;
            if (nextOpen >= 0 && nextOpen < nextClose) {
                ++depth;
                at = nextOpen;
            } else if (depth > 0) {
                --depth;
                at = nextClose;
            } else {
                end = nextClose + 8;
                break;
            }
        }
        if (end < 0)
            break;
        BodySegment t;
        t.table = true;
        if (splitTable(html.mid(start, end - start), &t) && t.rows.size() > kPieceRows) {
            plain += html.mid(pos, start - pos);
            if (!plain.isEmpty())
                out.push_back(BodySegment{false, plain, {}, {}, {}});
            plain.clear();
            out.push_back(std::move(t));
        } else {
            plain += html.mid(pos, end - pos);
        }
        pos = end;
    }
    plain += html.mid(pos);
    if (!plain.isEmpty() || out.empty())
        out.push_back(BodySegment{false, plain, {}, {}, {}});
    return out;
}

QString tablePiece(const BodySegment& t, int from, int to)
{
    QString html = t.open + t.head;
    for (int i = from; i < to; ++i)
        html += t.rows[i];
    return html + QStringLiteral("</table>");
}

} // namespace

// A body with long tables is laid out about a page at a time: each document holds what is left
// of the body up to a piece of the table, is laid out on pages by Qt (which keeps rows whole and
// repeats the table's head on every page), and gives all its pages but the last; the next
// document starts with the first row of that last page, under the head again. The time of a page
// stays the same however long the table is.
void layoutBody(ReportPages::Impl& d, const QString& bodyHtml);

ReportPages::ReportPages() = default;

ReportPages::ReportPages(const QPageLayout& layout, const QString& bodyHtml, const QString& styleSheet,
                         const QString& fontFamily, double fontPointSize, PageHtml header, PageHtml footer)
{
    auto impl = std::make_shared<Impl>();
    impl->layout = layout;
    impl->style = styleSheet;
    impl->font = QFont(fontFamily);
    impl->font.setPointSizeF(fontPointSize);
    // No ligatures: "fi" stays two letters in the PDF's text, as searches and readers expect.
    impl->font.setStyleStrategy(QFont::PreferNoShaping);
    impl->header = std::move(header);
    impl->footer = std::move(footer);

    const double unitsPerPoint = kLayoutDpi / 72.0;
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF inner = layout.paintRect(QPageLayout::Point);
    impl->page = paper.size() * unitsPerPoint;
    impl->content = QRectF(inner.topLeft() * unitsPerPoint, inner.size() * unitsPerPoint);

    // Bands are measured with a page number as wide as any the report will have.
    impl->pages = 999;
    if (auto h = impl->pageBand(Impl::Header, 999))
        impl->headerHeight = h->size().height();
    if (auto f = impl->pageBand(Impl::Footer, 999))
        impl->footerHeight = f->size().height();
    impl->bodyHeight = impl->content.height() - impl->headerHeight - impl->footerHeight;
    if (impl->bodyHeight < impl->content.height() / 4)
        rt::raise(errReport, QStringLiteral("The page header and footer leave no room for the report on the page."));

    layoutBody(*impl, bodyHtml);
    impl->pages = static_cast<int>(impl->pageOf.size());
    m_impl = std::move(impl);
}


void layoutBody(ReportPages::Impl& d, const QString& bodyHtml)
{
    const std::vector<BodySegment> segments = splitLongTables(bodyHtml);
    const double width = d.content.width(), height = d.bodyHeight;
    if (segments.size() == 1 && !segments.front().table) {
        d.docs.push_back(d.makeDocument(bodyHtml, width, height));
        for (int p = 0; p < std::max(1, d.docs.back()->pageCount()); ++p)
            d.pageOf.emplace_back(0, p);
        return;
    }
    size_t segment = 0; // where the next document starts
    int row = 0;
    int piece = kPieceRows; // rows of a table in one document
    while (segment < segments.size()) {
        QString html;
        size_t cutSegment = 0;
        int from = 0, to = 0;
        bool cut = false;
        for (size_t s = segment; s < segments.size() && !cut; ++s) {
            const BodySegment& seg = segments[s];
            if (!seg.table) {
                html += seg.text;
                continue;
            }
            from = s == segment ? row : 0;
            to = std::min<int>(int(seg.rows.size()), from + piece);
            html += tablePiece(seg, from, to);
            cut = to < seg.rows.size();
            cutSegment = s;
        }
        auto doc = d.makeDocument(html, width, height);
        const int pages = std::max(1, doc->pageCount());
        if (!cut) {
            for (int p = 0; p < pages; ++p)
                d.pageOf.emplace_back(int(d.docs.size()), p);
            d.docs.push_back(std::move(doc));
            break;
        }
        // The piece is the document's last table; its first row on the last page starts the next.
        QTextTable* table = nullptr;
        const QList<QTextFrame*> frames = doc->rootFrame()->childFrames();
        for (auto it = frames.rbegin(); it != frames.rend() && !table; ++it)
            table = qobject_cast<QTextTable*>(*it);
        // The first rows of the last two pages: the next document starts at the last page's, and
        // the page before it tells how many rows the next page may hold.
        int next = -1, lastKeptFrom = from;
        if (table && pages > 1) {
            const int head = table->format().headerRowCount();
            for (int i = 0; i < to - from && head + i < table->rows(); ++i) {
                const QTextBlock block = table->cellAt(head + i, 0).firstCursorPosition().block();
                const int page = int(doc->documentLayout()->blockBoundingRect(block).top() / height);
                if (page < pages - 2)
                    lastKeptFrom = from + i + 1;
                if (page >= pages - 1) {
                    next = from + i;
                    break;
                }
            }
        }
        if (next <= from) {
            // Not one page filled by the piece: more rows in the next try.
            piece *= 2;
            continue;
        }
        for (int p = 0; p < pages - 1; ++p)
            d.pageOf.emplace_back(int(d.docs.size()), p);
        d.docs.push_back(std::move(doc));
        segment = cutSegment;
        row = next;
        // A page and a few rows a document, as many as the last page just laid out held: only those
        // few rows are laid out twice, and Qt's layout of a table costs more a row the longer it is.
        const int perPage = std::max(1, next - lastKeptFrom);
        piece = perPage + perPage / 10 + 1;
    }
}

int ReportPages::pageCount() const
{
    return m_impl ? m_impl->pages : 0;
}

QPageLayout ReportPages::pageLayout() const
{
    return m_impl ? m_impl->layout : QPageLayout();
}

void ReportPages::paintPage(QPainter& painter, int index, const QRectF& target) const
{
    if (!m_impl || index < 0 || index >= m_impl->pages)
        rt::raise(rt::errSubscript);
    const Impl& d = *m_impl;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / d.page.width(), target.height() / d.page.height());

    if (auto header = d.pageBand(Impl::Header, index + 1)) {
        painter.save();
        painter.translate(d.content.topLeft());
        header->drawContents(&painter, QRectF(QPointF(0, 0), header->size()));
        painter.restore();
    }

    // The body is one long document cut into page-high slices. Lines are chosen by a clip a
    // little inside the slice, so that a line touching the cut is drawn on its own page only
    // (a clipped-away copy would still be text in the PDF).
    const auto [docIndex, docPage] = d.pageOf[static_cast<size_t>(index)];
    const QTextDocument& body = *d.docs[static_cast<size_t>(docIndex)];
    const double sliceTop = docPage * d.bodyHeight;
    painter.save();
    painter.translate(d.content.left(), d.content.top() + d.headerHeight - sliceTop);
    const QRectF slice(0, sliceTop, d.content.width(), d.bodyHeight);
    painter.setClipRect(slice, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = slice.adjusted(0, 0.5, 0, -0.5);
    context.palette.setColor(QPalette::Text, Qt::black);
    body.documentLayout()->draw(&painter, context);
    painter.restore();

    if (auto footer = d.pageBand(Impl::Footer, index + 1)) {
        painter.save();
        painter.translate(d.content.left(), d.content.bottom() - d.footerHeight);
        footer->drawContents(&painter, QRectF(QPointF(0, 0), footer->size()));
        painter.restore();
    }
    painter.restore();
}

QImage ReportPages::pageImage(int index, int width) const
{
    if (!m_impl)
        rt::raise(rt::errSubscript);
    const QSizeF page = m_impl->page;
    const int height = std::max(1, qRound(width * page.height() / page.width()));
    QImage img(std::max(1, width), height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, index, QRectF(0, 0, img.width(), img.height()));
    return img;
}

namespace {

// Painting that goes on to a real device (the PDF writer, a printer) but leaves out text that the
// clip hides wholly. QTextDocument draws every line of a table cell that a page break splits on
// both pages and relies on the clip; on paper that is invisible, but in a PDF the hidden copy is
// still text that readers and searches find.
class ClipTextFilterEngine : public QPaintEngine {
public:
    explicit ClipTextFilterEngine(QPainter* target) : QPaintEngine(QPaintEngine::AllFeatures), m_target(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags f = state.state();
        if (f & DirtyTransform)
            m_target->setTransform(state.transform());
        if (f & DirtyPen)
            m_target->setPen(state.pen());
        if (f & DirtyBrush)
            m_target->setBrush(state.brush());
        if (f & DirtyBrushOrigin)
            m_target->setBrushOrigin(state.brushOrigin());
        if (f & DirtyFont)
            m_target->setFont(state.font());
        if (f & DirtyBackground)
            m_target->setBackground(state.backgroundBrush());
        if (f & DirtyBackgroundMode)
            m_target->setBackgroundMode(state.backgroundMode());
        if (f & DirtyHints)
            m_target->setRenderHints(state.renderHints());
        if (f & DirtyCompositionMode)
            m_target->setCompositionMode(state.compositionMode());
        if (f & DirtyOpacity)
            m_target->setOpacity(state.opacity());
        if (f & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            // The painter keeps the clip in device terms; handing it over under the painter's
            // present transform keeps it there for the target too.
            m_target->setTransform(painter()->transform());
            if (painter()->hasClipping())
                m_target->setClipPath(painter()->clipPath());
            else
                m_target->setClipping(false);
        }
    }

    void drawRects(const QRectF* rects, int count) override { m_target->drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_target->drawLines(lines, count); }
    void drawEllipse(const QRectF& r) override { m_target->drawEllipse(r); }
    void drawPath(const QPainterPath& path) override { m_target->drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { m_target->drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        switch (mode) {
        case PolylineMode: m_target->drawPolyline(points, count); break;
        case WindingMode: m_target->drawPolygon(points, count, Qt::WindingFill); break;
        default: m_target->drawPolygon(points, count, Qt::OddEvenFill); break;
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { m_target->drawPixmap(r, pm, sr); }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override { m_target->drawTiledPixmap(r, pm, s); }
    void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        m_target->drawImage(r, img, sr, flags);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (painter()->hasClipping()) {
            const QRectF bounds(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            if (!painter()->clipBoundingRect().intersects(bounds))
                return;
        }
        m_target->drawTextItem(p, item);
    }

private:
    QPainter* m_target;
};

// A paint device that looks like the target device and paints through the filter.
class ClipTextFilterDevice : public QPaintDevice {
public:
    ClipTextFilterDevice(QPaintDevice* device, QPainter* target) : m_device(device), m_engine(target) {}
    QPaintEngine* paintEngine() const override { return const_cast<ClipTextFilterEngine*>(&m_engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_device->width();
        case PdmHeight: return m_device->height();
        case PdmWidthMM: return m_device->widthMM();
        case PdmHeightMM: return m_device->heightMM();
        case PdmNumColors: return m_device->colorCount();
        case PdmDepth: return m_device->depth();
        case PdmDpiX: return m_device->logicalDpiX();
        case PdmDpiY: return m_device->logicalDpiY();
        case PdmPhysicalDpiX: return m_device->physicalDpiX();
        case PdmPhysicalDpiY: return m_device->physicalDpiY();
        case PdmDevicePixelRatio: return int(m_device->devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(m_device->devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPaintDevice* m_device;
    ClipTextFilterEngine m_engine;
};

// Paints every page on `device` through the filter; `newPage` turns to the next sheet.
template <typename NewPage>
void paintAllPages(const ReportPages& pages, QPaintDevice* device, QPainter& target, const QRectF& paper, NewPage newPage)
{
    ClipTextFilterDevice filter(device, &target);
    QPainter painter(&filter);
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0)
            newPage();
        pages.paintPage(painter, i, paper);
    }
}

QPageLayout paperOnly(const QPageLayout& layout)
{
    return QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void ReportPages::writePdf(QIODevice* device, const QString& title) const
{
    QPdfWriter writer(device);
    writer.setCreator(QStringLiteral("Quenmoor"));
    writer.setTitle(title);
    writer.setResolution(300);
    writer.setPageLayout(paperOnly(pageLayout()));
    QPainter painter;
    if (!painter.begin(&writer))
        rt::raise(errReport, QStringLiteral("The PDF file cannot be written."));
    paintAllPages(*this, &writer, painter, QRectF(0, 0, writer.width(), writer.height()), [&] { writer.newPage(); });
    painter.end();
}

void WritePdfFile(const ReportPages& pages, const QString& path, const QString& title)
{
    // Laid out in memory first: a file on disk is then written in one go, whole or not at all.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pages.writePdf(&buffer, title);
    buffer.close();
    QString error;
    if (!files::WriteWholeFile(path, buffer.data(), &error))
        rt::raise(errReport, QStringLiteral("The PDF file \"%1\" cannot be written: %2").arg(path, error));
}

namespace {

// A path that does not exist yet: "stem.pdf", else "stem-2.pdf", "stem-3.pdf" ...
QString firstFreePath(const QString& folder, const QString& stem, const QString& suffix)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(stem + QLatin1Char('.') + suffix);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = dir.filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix));
    return candidate;
}

// Where a direct print goes when the setting sends it to a file; empty for the printer.
QString printToFilePath(const QString& reportName)
{
    const QString target = settings::GetSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"),
                                                QStringLiteral("PrintToFile")).trimmed();
    if (target.isEmpty())
        return {};
    const QFileInfo info(target);
    if (info.isDir() || target.endsWith(QLatin1Char('/'))) {
        const QString stem = reportName.isEmpty() ? QStringLiteral("report") : reportName;
        return firstFreePath(target, stem, QStringLiteral("pdf"));
    }
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    return firstFreePath(info.absolutePath(), info.completeBaseName(), suffix);
}

// The print dialog, loaded at the first prompted print; raises errReport when it cannot be.
const PrintDialogModule& printDialog()
{
    static const PrintDialogModule* loaded = nullptr;
    if (loaded)
        return *loaded;
    QString error;
    using Entry = const PrintDialogModule* (*)();
    if (auto entry = reinterpret_cast<Entry>(modules::LoadModuleEntry(kPrintDialogFile, kPrintDialogEntry, &error)))
        loaded = entry();
    if (!loaded)
        rt::raise(errReport, QStringLiteral("The print dialog's library could not be loaded (%1). Nothing was printed.").arg(error));
    return *loaded;
}

} // namespace

QString PrintPages(const ReportPages& pages, const QString& reportName, const QString& title, bool prompt)
{
    const QString file = printToFilePath(reportName);
    if (!file.isEmpty()) {
        WritePdfFile(pages, file, title);
        return file;
    }
    // The print system's own state and answer decide what the user is told, so the pages go to
    // it as one PDF job rather than through a paint device that cannot report a refusal.
    QString printer = DefaultPrinterName();
    int copies = 1;
    if (prompt) {
        if (!printDialog().choosePrinter(title.isEmpty() ? reportName : title, &printer, &copies))
            return {};
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    pages.writePdf(&pdf, title);
    SubmitPdf(printer, pdf.data(), title.isEmpty() ? reportName : title, copies);
    return {};
}

} // namespace qm::report
