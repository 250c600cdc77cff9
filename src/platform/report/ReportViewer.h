#pragma once
// The report viewer: the rendered pages of one report, a page at a time, with a print button and
// page buttons. The window that holds it (frmReportViewer) sizes it to its inner area and handles
// Esc itself; the viewer takes no keys but its own buttons'.
#include "platform/report/ReportPages.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QToolButton;

namespace qm::rt {
class RuntimeError;
}

namespace qm::report {

class Report;
class PageView;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The report shown; kept alive by the viewer until another is set.
    void setReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> reportSource() const { return m_report; }

    // Renders the report (reading its tables) and shows the first page.
    void ViewReport();
    // 1: the page's width fitted to the viewer (the text at a readable size, the page scrolls);
    // 2: the whole page fitted; 25 to 400: percent.
    // Anything else is error 5.
    void Zoom(int zoom);
    int zoom() const { return m_zoom; }

    // The viewer shows no group tree; the two options are kept for callers that set them.
    void setDisplayGroupTree(bool on) { m_displayGroupTree = on; }
    void setEnableGroupTree(bool on) { m_enableGroupTree = on; }

    // Prints the pages shown the way a direct print does (see PrintPages); returns the PDF path
    // when the print went to a file.
    QString PrintReport();

    int pageCount() const { return m_pages.pageCount(); }
    int currentPage() const { return m_page + 1; } // 1-based; 0 before ViewReport
    void showPage(int page);                        // 1-based, clamped
    const ReportPages& pages() const { return m_pages; }
    // Where the shown page is drawn, in the page area's coordinates (for tests).
    QRect pageRect() const;

    // Receives errors of the viewer's own buttons (the print button's print); without one they
    // are shown in a message box. Errors never leave a button's click.
    void setErrorHandler(std::function<void(const rt::RuntimeError&)> handler) { m_errorHandler = std::move(handler); }

    QToolButton* printButton() const { return m_printButton; }

signals:
    // The user pressed the print button. With a receiver, the receiver prints (PrintReport);
    // without one the viewer prints by itself.
    void PrintButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onPrintButton();
    void layoutPage();
    void updateButtons();

    std::shared_ptr<Report> m_report;
    ReportPages m_pages;
    int m_page = -1;
    int m_zoom = 1;
    bool m_displayGroupTree = false;
    bool m_enableGroupTree = false;
    std::function<void(const rt::RuntimeError&)> m_errorHandler;

    QToolButton* m_printButton;
    QToolButton* m_firstButton;
    QToolButton* m_prevButton;
    QToolButton* m_nextButton;
    QToolButton* m_lastButton;
    QLabel* m_pageLabel;
    QScrollArea* m_scroll;
    PageView* m_view;
};

} // namespace qm::report
