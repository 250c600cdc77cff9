#pragma once
// The demo set-up of the host: the embedded database with its demo data, built fresh in a folder
// of its own, and a private settings folder beside it that points the component at it.
#include <QString>
#include <optional>
#include <vector>

namespace host {

struct DemoRequest {
    QString requestNum;
    QString patient;
    QString exam;
    QString formType;
    QString valueType;
    // What the host passes for this request where the demo names it: the layout index
    // (intResult) and the exam ID (Get_ExamID); otherwise the host's own.
    std::optional<int> resultIndex;
    std::optional<QString> examId;
    // The window the demo opens it in by name (Show_ResultWindow), where no format code opens one.
    std::optional<QString> windowName;
    // The result window the request opens in; empty when it has none.
    QString window;
    enum class Status { NotSaved, Saved, Verified } status = Status::NotSaved;
    // "intResult 1", "Get_ExamID 589", "window frmCerb", some of them, or empty.
    QString HostCall() const;
};

// Who the demo signs in unless told otherwise: a medical technologist of the demo data, who may
// verify, so that every button of a window can be tried.
inline const char* const kDemoEmployeeCode = "E1001";
inline const char* const kDemoEmployeeName = "Maria Santos";

// $XDG_DATA_HOME/quenmoor/demo, else ~/.local/share/quenmoor/demo.
QString defaultDemoFolder();

struct DemoPaths {
    QString database; // the folder of Quenmoor.db, under <folder>
    QString config;   // <folder>/config: the settings the component reads
    QString prints;   // <folder>/prints: where direct prints go as PDF files
};

// Makes the settings folder the process's (QUENMOOR_CONFIG_DIR) before anything reads a setting.
DemoPaths UseDemoSettings(const QString& folder);

// Sets up the demo in `folder`: keeps the database the settings point at when it is there, else
// (or when `rebuild`) builds one afresh in a new folder and points the settings at it: the
// connection's Server is that folder, no user, and reports print to PDF files. Earlier database
// folders are removed only when no running program has a file in them open, so a demo still
// running keeps its files. Errors are qm::rt::RuntimeError.
DemoPaths BuildDemo(const QString& folder, bool rebuild = false);

// Whether a running process (this one included) has a file under `folder` open.
bool FolderInUse(const QString& folder);

// The requests of the database the settings point at, by request number.
std::vector<DemoRequest> ListDemoRequests();

// The window the demo opens this request in by name (case ignored), when it names one: what
// opening a single request needs of the list. Read from the host's settings, which BuildDemo
// fills for the database it builds; from the database when they were kept for another.
std::optional<QString> DemoWindowName(const QString& requestNum);

// "Not saved", "Saved" or "Verified".
QString StatusText(DemoRequest::Status status);

// The name of the active medical technologist with this employee code in the database the
// settings point at; empty when there is none. Errors are qm::rt::RuntimeError.
QString EmployeeName(const QString& employeeCode);

} // namespace host
