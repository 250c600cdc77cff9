#pragma once
// The laid-out pages of a rendered report: a body that flows over as many pages as it needs, and
// a page header and footer drawn on every page with its number. Pages are laid out once, at a
// fixed 96 dots per inch, and painted at any scale, so the PDF, the printer and the viewer show
// the same page breaks.
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QPainter;

namespace qm::report {

class ReportPages {
public:
    // HTML of the page header or footer for page `page` (1-based) of `pageCount`.
    using PageHtml = std::function<QString(int page, int pageCount)>;

    ReportPages(); // no pages
    ReportPages(const QPageLayout& layout, const QString& bodyHtml, const QString& styleSheet,
                const QString& fontFamily, double fontPointSize, PageHtml header, PageHtml footer);

    int pageCount() const;
    // Paper size and orientation; the margins (millimetres) are those of the report.
    QPageLayout pageLayout() const;
    // The whole paper of page `index` (0-based), margins included, scaled into `target` (painter
    // coordinates). The caller fills the background.
    void paintPage(QPainter& painter, int index, const QRectF& target) const;
    // Page `index` drawn on white, `width` pixels wide.
    QImage pageImage(int index, int width) const;

    // Every page on one PDF document written to `device` (errReport when it cannot be written).
    void writePdf(QIODevice* device, const QString& title) const;

    struct Impl; // the laid-out pages, known to the implementation only

private:
    std::shared_ptr<const Impl> m_impl;
};

// Writes `pages` to the PDF file `path`, replacing it whole or not at all.
void WritePdfFile(const ReportPages& pages, const QString& path, const QString& title);

// Prints `pages` the way a direct print does: to the default printer without a prompt (with a
// print dialog when `prompt`), or, when Quenmoor/Reports/PrintToFile is set, to a new PDF file
// named after `reportName` in that folder (or at that file path, numbered when it exists).
// Returns the PDF's path, or empty text when printed on paper.
QString PrintPages(const ReportPages& pages, const QString& reportName, const QString& title,
                   bool prompt);

} // namespace qm::report
