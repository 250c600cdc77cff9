/*
 * Shows the demo's requests in a table, narrows it as the user types, and opens the chosen one
 * through the ResultEntry it is given, which must outlive the dialog. Row r of the table and
 * m_requests[r] have to be the same request: filtering only hides rows and a refresh changes
 * statuses in place, so one index serves both, and sorting the table would break that. Opening
 * first hands the employee and mode boxes to the entry, then opens the request, then reads the
 * statuses back from the database.
 */
#include "DemoLauncher.h"

#include "ResultEntry.h"
#include "ui_DemoLauncher.h"

#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QHeaderView>

namespace host {

namespace {
// In the order of the headings and of each row's cells, which the constructor lists by hand;
// Columns, kept last, is their count.
enum Column { Request, Patient, Exam, Format, Window, Status, HostPasses, Columns };
}

DemoLauncher::DemoLauncher(std::vector<DemoRequest> requests, const QString& folder, ResultEntry& entry,
                           QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::DemoLauncher>()), m_requests(std::move(requests)), m_entry(entry)
{
    ui->setupUi(this);
    ui->lblFolder->setText(tr("Demo database: %1").arg(QDir::toNativeSeparators(folder)));
    auto* t = ui->tblRequests;
    t->setColumnCount(Columns);
    t->setHorizontalHeaderLabels({tr("Request"), tr("Patient"), tr("Exam"), tr("Format"), tr("Window"), tr("Status"),
                                  tr("Host passes")});
    // Rows as high as their text, so that a screen holds many of them.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setRowCount(int(m_requests.size()));
    for (int r = 0; r < int(m_requests.size()); ++r) {
        const DemoRequest& q = m_requests[r];
        const QStringList cells{q.requestNum, q.patient, q.exam, q.formType + QLatin1Char('/') + q.valueType,
                                q.window.isEmpty() ? tr("(no window)") : q.window, StatusText(q.status), q.HostCall()};
        for (int c = 0; c < cells.size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    t->resizeColumnsToContents();
    if (!m_requests.empty())
        t->selectRow(0);
    // An empty filter hides nothing; it is run for the count label, "40 of 40 requests" for a list
    // of 40.
    Filter(QString());
    const HostProperties& p = m_entry.Properties();
    ui->txtEmployeeCode->setText(p.employeeCode);
    ui->txtEmployeeName->setText(p.employeeName);
    // The starting code counts as named already, so leaving its box unchanged does not replace the
    // name the host gave.
    m_namedCode = p.employeeCode.trimmed();
    ui->chkCanVerify->setChecked(p.canVerify);
    ui->chkClerk->setChecked(p.clerk);
    ui->chkVerifyMode->setChecked(p.verifyMode);
    ui->chkEditMode->setChecked(p.editMode);
    connect(ui->txtFilter, &QLineEdit::textChanged, this, &DemoLauncher::Filter);
    connect(ui->txtEmployeeCode, &QLineEdit::editingFinished, this, &DemoLauncher::NameEmployee);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &DemoLauncher::OpenSelected);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(t, &QTableWidget::cellDoubleClicked, this, [this] { OpenSelected(); });
    ui->txtFilter->setFocus();
}

// Defined here, where Ui::DemoLauncher is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
DemoLauncher::~DemoLauncher() = default;

void DemoLauncher::Filter(const QString& text)
{
    const QString wanted = text.trimmed();
    auto* t = ui->tblRequests;
    int shown = 0;
    for (int r = 0; r < int(m_requests.size()); ++r) {
        const DemoRequest& q = m_requests[r];
        const bool match = wanted.isEmpty() || q.requestNum.contains(wanted, Qt::CaseInsensitive) ||
                           q.patient.contains(wanted, Qt::CaseInsensitive) || q.exam.contains(wanted, Qt::CaseInsensitive) ||
                           q.window.contains(wanted, Qt::CaseInsensitive);
        t->setRowHidden(r, !match);
        shown += match ? 1 : 0;
    }
    // Open never opens a request the list does not show: the selection goes to the first shown.
    const int current = t->currentRow();
    if (current < 0 || t->isRowHidden(current)) {
        t->clearSelection();
        // OpenSelected goes by the current row, not by the selection; when nothing matches, the
        // row stays -1 and nothing opens.
        t->setCurrentItem(nullptr);
        for (int r = 0; r < t->rowCount(); ++r)
            if (!t->isRowHidden(r)) {
                t->selectRow(r);
                break;
            }
    }
    ui->lblShown->setText(tr("%1 of %2 requests").arg(shown).arg(m_requests.size()));
}

void DemoLauncher::NameEmployee()
{
    const QString code = ui->txtEmployeeCode->text().trimmed();
    if (code == m_namedCode)
        return;
    // Noted before the look-up, so a code that fails is not looked up again until it changes, and
    // a name then typed by hand is kept.
    m_namedCode = code;
    QString name;
    try {
        if (!code.isEmpty())
            name = EmployeeName(code);
    } catch (const qm::rt::RuntimeError&) {
        // No database to ask: the name is left for the user to type.
    }
    // An empty or unknown code clears the box, so the previous employee's name does not stay
    // beside it.
    ui->txtEmployeeName->setText(name);
}

void DemoLauncher::OpenSelected()
{
    const int row = ui->tblRequests->currentRow();
    if (row < 0 || row >= int(m_requests.size()) || ui->tblRequests->isRowHidden(row))
        return;
    // The code box may not have reported its last edit yet; when it has, this returns at once.
    NameEmployee();
    // Starts from the current properties to keep those without a box here, such as entryMode and
    // resultIndex.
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
    RefreshStatus();
    ui->tblRequests->setFocus();
}

void DemoLauncher::RefreshStatus()
{
    std::vector<DemoRequest> now;
    try {
        now = ListDemoRequests();
    } catch (const qm::rt::RuntimeError&) {
        return; // the list keeps what it showed
    }
    for (const DemoRequest& n : now)
        for (int r = 0; r < int(m_requests.size()); ++r)
            if (m_requests[r].requestNum == n.requestNum) {
                // Matched by number, so the order of the fresh list does not matter; a request
                // missing from it keeps its old status.
                m_requests[r].status = n.status;
                ui->tblRequests->item(r, Status)->setText(StatusText(n.status));
            }
}

} // namespace host
