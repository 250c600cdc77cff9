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
    t->setColumnCount(6);
    t->setHorizontalHeaderLabels({tr("Request"), tr("Patient"), tr("Exam"), tr("Format"), tr("Window"), tr("Host passes")});
    t->setRowCount(int(m_requests.size()));
    for (int r = 0; r < int(m_requests.size()); ++r) {
        const DemoRequest& q = m_requests[r];
        const QStringList cells{q.requestNum, q.patient, q.exam, q.formType + QLatin1Char('/') + q.valueType,
                                q.window.isEmpty() ? tr("(no window)") : q.window, q.HostCall()};
        for (int c = 0; c < cells.size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    t->resizeColumnsToContents();
    if (!m_requests.empty())
        t->selectRow(0);
    const HostProperties& p = m_entry.Properties();
    ui->txtEmployeeCode->setText(p.employeeCode);
    ui->txtEmployeeName->setText(p.employeeName);
    ui->chkCanVerify->setChecked(p.canVerify);
    ui->chkClerk->setChecked(p.clerk);
    ui->chkVerifyMode->setChecked(p.verifyMode);
    ui->chkEditMode->setChecked(p.editMode);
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
    HostProperties p = m_entry.Properties();
    p.employeeCode = ui->txtEmployeeCode->text().trimmed();
    p.employeeName = ui->txtEmployeeName->text().trimmed();
    p.canVerify = ui->chkCanVerify->isChecked();
    p.clerk = ui->chkClerk->isChecked();
    p.verifyMode = ui->chkVerifyMode->isChecked();
    p.editMode = ui->chkEditMode->isChecked();
    m_entry.SetProperties(p);
    const DemoRequest& q = m_requests[row];
    m_entry.Open(q.requestNum, q.resultIndex, q.examId, q.windowName);
    // Without its connection nothing else can open either: the host ends with the error.
    if (m_entry.Failed()) {
        reject();
        return;
    }
    ui->tblRequests->setFocus();
}

} // namespace host
