#pragma once
// The demo's list of requests: pick one and open it in the component, then the next, until the
// list is closed.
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

private:
    std::unique_ptr<Ui::DemoLauncher> ui;
    std::vector<DemoRequest> m_requests;
    ResultEntry& m_entry;
};

} // namespace host
