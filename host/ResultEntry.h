#pragma once
// What the host does with the component: creates clsResultEntry by its ProgID once, hands it the
// host's properties, and opens requests one after another. Errors are shown in a message box;
// none reaches the event loop. One that stops the component being created (its connection) is
// also written to standard error.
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
    // after naming the exam ID (Get_ExamID) when `examId` is, in the window `window` names by
    // name (Show_ResultWindow) when given, else in the host's; returns false when it failed (the
    // error has been shown).
    bool Open(const QString& requestNum, std::optional<int> resultIndex = {}, const std::optional<QString>& examId = {},
              const std::optional<QString>& window = {});

    // The signed-in employee and modes of the requests opened from now on.
    void SetProperties(const HostProperties& properties);
    const HostProperties& Properties() const { return m_properties; }

    // The component could not be created (its connection could not be made): nothing can open.
    bool Failed() const { return m_failed; }

private:
    QObject* entry(); // created on first use; null when it could not be (shown)

    HostProperties m_properties;
    bool m_failed = false;
    std::unique_ptr<QObject> m_entry;
};

} // namespace host
