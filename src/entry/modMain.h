#pragma once
// The shared procedures every result window uses, and the module-wide state they share: the
// request context, the one connection, the connection settings and the exam search component.
#include "entry/RequestContext.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class ConnSettings;
class QObject;
namespace qm::data { class Connection; }

namespace modMain {

// The request being worked on. Lives as long as the library is loaded.
RequestContext& ctx();

// The component's one connection; error 91 when no component has opened it.
qm::data::Connection& cnLab();
bool HasConnection();
// Installed and removed by the entry class; tests may install their own.
void SetConnection(std::shared_ptr<qm::data::Connection> connection);
std::shared_ptr<qm::data::Connection> SharedConnection();

// While one lives, the reads of a request's or a window's loading share one read transaction on
// cnLab, paused while a message box or modal window is up. It must end before the window waits
// for the user, so that no read stays open under a technologist's typing.
class LoadReads {
public:
    LoadReads();
    ~LoadReads();
    LoadReads(const LoadReads&) = delete;
    LoadReads& operator=(const LoadReads&) = delete;

private:
    std::shared_ptr<qm::data::Connection> m_connection;
    std::function<void(bool)> m_previousHook;
};

// Once a request or a window has read what it shows: the database pages cached for those reads
// are freed for what comes next, as nothing reads them again until the user acts.
void ReleaseLoadMemory();

// Created on first use.
ConnSettings& objConnSettings();
void ReleaseConnSettings();

// The exam search component (late bound); error 91 when none was created.
QObject* objLabExams();
void SetLabExams(std::shared_ptr<QObject> component);

// Request loading. Each runs its statement on cnLab and traps nothing.
bool Get_PatientInformation(const QString& RequestNum);
// Whether the request had a saved header (without one the context's header is emptied).
bool Get_ResultHeader();
std::int16_t Get_ExamReagent(const QString& ExamCode); // -1 found, 0 not found
qm::rt::Date Get_ServerDate();

// Clears the request's patient, header and reagent records (the host settings stay; the entry
// mode is the host's again).
void ClearRequestRecords();
// Clears the saved-result header; the entry mode is the host's again.
void ClearResultHeader();

} // namespace modMain
