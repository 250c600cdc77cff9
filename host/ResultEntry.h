#pragma once
// What the host does with the component: creates clsResultEntry by its ProgID once, hands it the
// host's properties, and opens requests one after another. Errors are shown in a message box;
// none reaches the event loop.
#include <QString>
#include <memory>
#include <optional>

class QObject;

namespace host {

struct HostProperties {
    QString employeeCode;
    QString employeeName;
    bool clerk = false;
    bool verifyMode = false;
    bool canVerify = false;
    bool editMode = false;
    int entryMode = 0;
    int resultIndex = 0;
    std::optional<QString> examId; // passed through Get_ExamID before each request
    std::optional<QString> window; // opened by name instead of the exam's own window
};

class ResultEntry {
public:
    explicit ResultEntry(HostProperties properties);
    ~ResultEntry();

    // Opens one request modally, with the host's layout index unless `resultIndex` is given,
    // after naming the exam ID (Get_ExamID) when `examId` is; returns false when it failed (the
    // error has been shown).
    bool Open(const QString& requestNum, std::optional<int> resultIndex = {}, const std::optional<QString>& examId = {});

private:
    QObject* entry(); // created on first use; null when it could not be (shown)

    HostProperties m_properties;
    std::unique_ptr<QObject> m_entry;
};

} // namespace host
