#include "ResultEntry.h"

#include "platform/com/Registry.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/RuntimeError.h"

#include <QObject>
#include <QVariant>

using namespace qm;

namespace host {

namespace {

const QString kProgId = QStringLiteral("Quenmoor.clsResultEntry");
const QString kTitle = QStringLiteral("Quenmoor host");

void setProperty(QObject& o, const char* name, const QVariant& value)
{
    if (!o.setProperty(name, value))
        rt::raise(rt::errNoSuchMember, QStringLiteral("%1 has no property %2.").arg(kProgId, QString::fromLatin1(name)));
}

} // namespace

ResultEntry::ResultEntry(HostProperties properties) : m_properties(std::move(properties)) {}
ResultEntry::~ResultEntry() = default;

QObject* ResultEntry::entry()
{
    if (m_entry)
        return m_entry.get();
    if (!com::IsRegistered(kProgId)) {
        forms::MsgBox(QStringLiteral("The result-entry class %1 is not registered in this build of the "
                                     "component, so no request can be opened.")
                          .arg(kProgId),
                      forms::vbCritical, kTitle);
        return nullptr;
    }
    // Creating it opens the component's connection: errors show as the runtime shows them.
    forms::RunEvent(nullptr, [&] {
        auto created = com::CreateObject(kProgId);
        setProperty(*created, "CanVerify", m_properties.canVerify);
        setProperty(*created, "VerifyMode", m_properties.verifyMode);
        setProperty(*created, "EditMode", m_properties.editMode);
        setProperty(*created, "EntryMode", m_properties.entryMode);
        setProperty(*created, "EmployeeCode", m_properties.employeeCode);
        setProperty(*created, "EmployeeName", m_properties.employeeName);
        setProperty(*created, "Clerk", m_properties.clerk);
        m_entry = std::move(created);
    });
    return m_entry.get();
}

bool ResultEntry::Open(const QString& requestNum, std::optional<int> resultIndex, const std::optional<QString>& examId)
{
    QObject* e = entry();
    if (!e)
        return false;
    return forms::RunEvent(nullptr, [&] {
        const std::optional<QString> exam = examId ? examId : m_properties.examId;
        if (exam && !QMetaObject::invokeMethod(e, "Get_ExamID", Qt::DirectConnection, Q_ARG(QString, *exam)))
            rt::raise(rt::errNoSuchMember, QStringLiteral("%1 has no Get_ExamID.").arg(kProgId));
        const int index = resultIndex.value_or(m_properties.resultIndex);
        const bool called = m_properties.window
            ? QMetaObject::invokeMethod(e, "Show_ResultWindow", Qt::DirectConnection, Q_ARG(QString, requestNum),
                                        Q_ARG(QString, *m_properties.window))
            : QMetaObject::invokeMethod(e, "Show_ResultEntry", Qt::DirectConnection, Q_ARG(QString, requestNum),
                                        Q_ARG(int, index), Q_ARG(int, 2350), Q_ARG(QVariant, QVariant(100)));
        if (!called)
            rt::raise(rt::errNoSuchMember, QStringLiteral("%1 has no Show_ResultEntry.").arg(kProgId));
    });
}

} // namespace host
