#pragma once
// The demo's list of requests: find one by its number, patient, exam or window, open it in the
// component, then the next, until the list is closed. Each row says whether its request is saved
// or verified, as the database says after each window closes.
#include "DemoDatabase.h"

#include <QDialog>
#include <memory>

namespace Ui { class DemoLauncher; }

namespace host {

class ResultEntry;

class DemoLauncher : public QDialog {
    Q_OBJECT
public:
    DemoLauncher(std::vector<DemoRequest> requests, const QString& folder, ResultEntry& entry,
                 QWidget* parent = nullptr);
    ~DemoLauncher() override;

    // Opens the selected request as the employee and in the modes chosen (nothing when none is
    // selected); closes the list when the component cannot be created.
    void OpenSelected();
    // Shows only the requests whose number, patient, exam or window holds `text`, in any case.
    void Filter(const QString& text);

private:
    // The employee's name for a code typed alone, from the database.
    void NameEmployee();
    void RefreshStatus();

    std::unique_ptr<Ui::DemoLauncher> ui;
    std::vector<DemoRequest> m_requests;
    ResultEntry& m_entry;
    QString m_namedCode; // the code the name box was filled for
};

} // namespace host
