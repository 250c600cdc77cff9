#include "DemoDatabase.h"

#include "platform/data/Connection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

#include <QDir>

using namespace qm;

namespace host {

namespace {
const QString kConnectionApp = QStringLiteral("Halvek Current User");
const QString kConnection = QStringLiteral("Connection");
} // namespace

QString defaultDemoFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/quenmoor/demo");
}

DemoPaths UseDemoSettings(const QString& folder)
{
    const QDir dir(folder);
    DemoPaths paths{dir.filePath(QStringLiteral("db")), dir.filePath(QStringLiteral("config")),
                    dir.filePath(QStringLiteral("prints"))};
    qputenv("QUENMOOR_CONFIG_DIR", paths.config.toUtf8());
    return paths;
}

DemoPaths BuildDemo(const QString& folder)
{
    const DemoPaths paths = UseDemoSettings(folder);
    // Only the folders this set-up made are removed; prints of earlier runs stay.
    for (const QString& own : {paths.database, paths.config})
        if (QDir(own).exists() && !QDir(own).removeRecursively())
            rt::raise(rt::errInvalidCall, QStringLiteral("Cannot remove the last demo's folder '%1'.").arg(own));
    data::BuildDatabaseFolder(paths.database, data::defaultDatabaseSourceDir(), true);
    QDir().mkpath(paths.prints);
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Server"), paths.database);
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("User"), QString());
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Password"), QString());
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Database"), QStringLiteral("LABORATORY"));
    settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("PrintToFile"),
                          paths.prints + QLatin1Char('/'));
    return paths;
}

QString DemoRequest::HostCall() const
{
    QStringList calls;
    if (resultIndex)
        calls << QStringLiteral("intResult %1").arg(*resultIndex);
    if (examId)
        calls << QStringLiteral("Get_ExamID %1").arg(*examId);
    return calls.join(QStringLiteral(", "));
}

std::vector<DemoRequest> ListDemoRequests()
{
    data::Connection cn;
    cn.Open(QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                           "Initial Catalog=LABORATORY;Data Source=")
            + data::quoteConnectionValue(settings::GetSetting(kConnectionApp, kConnection, QStringLiteral("Server"))));
    auto rs = cn.Execute(QStringLiteral(
        "SELECT r.RequestNum, m.LastName, m.FirstName, e.ExamName, e.FormType, e.ValueType, h.ResultIndex, h.ExamID "
        "FROM tbLabRequest r JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum "
        "JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
        "LEFT JOIN tbHostDemoRequest h ON h.RequestNum = r.RequestNum ORDER BY r.RequestNum"));
    std::vector<DemoRequest> out;
    for (; !rs->EOF_(); rs->MoveNext()) {
        auto text = [&](const char* f) { return rt::TextOf(rs->Fields(QString::fromLatin1(f))); };
        DemoRequest r{text("RequestNum"), text("LastName") + QStringLiteral(", ") + text("FirstName"),
                      text("ExamName"), text("FormType"), text("ValueType")};
        if (!rs->Fields(QStringLiteral("ResultIndex")).isNull())
            r.resultIndex = rt::CInt(rs->Fields(QStringLiteral("ResultIndex")));
        if (!rs->Fields(QStringLiteral("ExamID")).isNull())
            r.examId = text("ExamID");
        out.push_back(r);
    }
    rs->Close();
    cn.Close();
    return out;
}

} // namespace host
