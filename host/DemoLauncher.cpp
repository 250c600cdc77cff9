#include "DemoLauncher.h"

#include "ResultEntry.h"
#include "ui_DemoLauncher.h"

#include <QDir>

namespace host {

DemoLauncher::DemoLauncher(std::vector<DemoRequest> requests, const QString& folder, ResultEntry& entry,
                           QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::DemoLauncher>()), m_requests(std::move(requests)), m_entry(entry)
{
    ui->setupUi(this);
    ui->lblFolder->setText(tr("Demo database: %1").arg(QDir::toNativeSeparators(folder)));
    auto* t = ui->tblRequests;
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({tr("Request"), tr("Patient"), tr("Exam"), tr("Format"), tr("Host passes")});
    t->setRowCount(int(m_requests.size()));
    for (int r = 0; r < int(m_requests.size()); ++r) {
        const DemoRequest& q = m_requests[r];
        const QStringList cells{q.requestNum, q.patient, q.exam, q.formType + QLatin1Char('/') + q.valueType, q.HostCall()};
        for (int c = 0; c < cells.size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    t->resizeColumnsToContents();
    if (!m_requests.empty())
        t->selectRow(0);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &DemoLauncher::OpenSelected);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(t, &QTableWidget::cellDoubleClicked, this, [this] { OpenSelected(); });
}

DemoLauncher::~DemoLauncher() = default;

void DemoLauncher::OpenSelected()
{
    const int row = ui->tblRequests->currentRow();
    if (row < 0 || row >= int(m_requests.size()))
        return;
    const DemoRequest& q = m_requests[row];
    m_entry.Open(q.requestNum, q.resultIndex, q.examId);
    ui->tblRequests->setFocus();
}

} // namespace host
