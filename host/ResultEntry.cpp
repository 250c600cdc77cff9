/*
 * Creates the component by its ProgID when the first request opens, keeps it for the later ones,
 * and drives it by name through Qt's meta-object calls. Properties set before that are only stored
 * and reach the object at its creation; later ones are passed on at once. A property or method the
 * object lacks raises a runtime error inside forms::RunEvent, whose result Open returns.
 */
#include "ResultEntry.h"

#include "platform/com/Registry.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/RuntimeError.h"

#include <QObject>
#include <QVariant>

#include <cstdio>

using namespace qm;

namespace host {

namespace {

const QString kProgId = QStringLiteral("Quenmoor.clsResultEntry");
const QString kTitle = QStringLiteral("Quenmoor host");

// QObject::setProperty answers false for a name the class does not declare and keeps the value as
// a dynamic property, so without the check a misspelt name would go unnoticed.
void setProperty(QObject& o, const char* name, const QVariant& value)
{
    if (!o.setProperty(name, value))
        rt::raise(rt::errNoSuchMember, QStringLiteral("%1 has no property %2.").arg(kProgId, QString::fromLatin1(name)));
}

// The layout index, exam ID and window are left out: Open reads them for each request.
void applyProperties(QObject& o, const HostProperties& p)
{
    setProperty(o, "CanVerify", p.canVerify);
    setProperty(o, "VerifyMode", p.verifyMode);
    setProperty(o, "EditMode", p.editMode);
    setProperty(o, "EntryMode", p.entryMode);
    setProperty(o, "EmployeeCode", p.employeeCode);
    setProperty(o, "EmployeeName", p.employeeName);
    setProperty(o, "Clerk", p.clerk);
}

} // namespace

void ResultEntry::SetProperties(const HostProperties& properties)
{
    m_properties = properties;
    if (m_entry)
        forms::RunEvent(nullptr, [&] { applyProperties(*m_entry, m_properties); });
}

ResultEntry::ResultEntry(HostProperties properties) : m_properties(std::move(properties)) {}
ResultEntry::~ResultEntry() = default;

QObject* ResultEntry::entry()
{
    if (m_entry)
        return m_entry.get();
    // A failure is shown as the runtime shows it, and told on standard error for a host started
    // from a shell or a script.
    QString error;
    if (!com::IsRegistered(kProgId)) {
        error = QStringLiteral("The result-entry class %1 is not registered in this build of the component, so no "
                               "request can be opened.")
                    .arg(kProgId);
    } else {
        // Creating it opens the component's connection.
        try {
            auto created = com::CreateObject(kProgId);
            applyProperties(*created, m_properties);
            // Kept only once every property is applied; if one raises, m_entry stays null and the
            // next call starts over.
            m_entry = std::move(created);
        } catch (...) {
            error = forms::RunTimeErrorText(std::current_exception());
        }
    }
    if (!error.isEmpty()) {
        m_failed = true;
        // Written before the message box, which waits for the user, so a script sees the error at
        // once.
        std::fputs(qPrintable(error + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        forms::RunEvent(nullptr, [&] { forms::MsgBox(error, forms::vbCritical, kTitle); });
    }
    return m_entry.get();
}

bool ResultEntry::Open(const QString& requestNum, std::optional<int> resultIndex, const std::optional<QString>& examId,
                       const std::optional<QString>& window)
{
    QObject* e = entry();
    if (!e)
        return false;
    return forms::RunEvent(nullptr, [&] {
        // The request's own exam ID wins over the host's; with neither, Get_ExamID is not called.
        // Qt::DirectConnection runs it before invokeMethod returns, so the ID is named before the
        // window opens.
        const std::optional<QString> exam = examId ? examId : m_properties.examId;
        if (exam && !QMetaObject::invokeMethod(e, "Get_ExamID", Qt::DirectConnection, Q_ARG(QString, *exam)))
            rt::raise(rt::errNoSuchMember, QStringLiteral("%1 has no Get_ExamID.").arg(kProgId));
        // Presence decides, not the value: a given 0 wins over a host index of 3. Only
        // Show_ResultEntry takes the index; a window opened by name does not get it.
        const int index = resultIndex.value_or(m_properties.resultIndex);
        const std::optional<QString> named = window ? window : m_properties.window;
        const bool called = named
            ? QMetaObject::invokeMethod(e, "Show_ResultWindow", Qt::DirectConnection, Q_ARG(QString, requestNum),
                                        Q_ARG(QString, *named))
            : QMetaObject::invokeMethod(e, "Show_ResultEntry", Qt::DirectConnection, Q_ARG(QString, requestNum),
                                        Q_ARG(int, index), Q_ARG(int, 2350), Q_ARG(QVariant, QVariant(100)));
        if (!called)
            rt::raise(rt::errNoSuchMember, QStringLiteral("%1 has no Show_ResultEntry.").arg(kProgId));
    });
}

} // namespace host
