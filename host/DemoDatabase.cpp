#include "DemoDatabase.h"

#include "platform/data/Connection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/files/PrivateFiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

#include "entry/Dispatch.h"
#include "platform/com/Registry.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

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

bool FolderInUse(const QString& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(folder.toStdString()), ec);
    if (ec)
        return false;
    const std::string prefix = root.string() + '/';
    // Every process's open files, as far as this user may see them; SQLite keeps its files open
    // for as long as a connection is.
    for (const auto& proc : fs::directory_iterator("/proc", ec)) {
        const std::string pid = proc.path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code fdError;
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fdError)) {
            std::error_code linkError;
            const std::string target = fs::read_symlink(fd.path(), linkError).string();
            if (!linkError && target.compare(0, prefix.size(), prefix) == 0)
                return true;
        }
    }
    return false;
}

namespace {

bool holdsDatabase(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Quenmoor.db")));
}

// "db", else the first of "db-2", "db-3", ... that does not exist.
QString freeDatabaseFolder(const QDir& demo)
{
    QString name = QStringLiteral("db");
    for (int n = 2; demo.exists(name); ++n)
        name = QStringLiteral("db-%1").arg(n);
    return demo.filePath(name);
}

} // namespace

DemoPaths BuildDemo(const QString& folder, bool rebuild)
{
    DemoPaths paths = UseDemoSettings(folder);
    const QString current = settings::GetSetting(kConnectionApp, kConnection, QStringLiteral("Server"));
    if (!rebuild && holdsDatabase(current)) {
        paths.database = current;
        return paths;
    }
    const QDir demo(folder);
    files::MakePrivatePath(folder);
    paths.database = freeDatabaseFolder(demo);
    data::BuildDatabaseFolder(paths.database, data::defaultDatabaseSourceDir(), true);
    files::MakePrivatePath(paths.prints);
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Server"), paths.database);
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("User"), QString());
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Password"), QString());
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Database"), QStringLiteral("LABORATORY"));
    settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("PrintToFile"),
                          paths.prints + QLatin1Char('/'));
    // Earlier databases go once nothing has them open; one still open stays, and its program
    // keeps saving into it. Prints stay.
    const QFileInfoList earlier = demo.entryInfoList({QStringLiteral("db"), QStringLiteral("db-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& old : earlier)
        if (old.absoluteFilePath() != QFileInfo(paths.database).absoluteFilePath() && !FolderInUse(old.absoluteFilePath()))
            QDir(old.absoluteFilePath()).removeRecursively();
    return paths;
}

QString DemoRequest::HostCall() const
{
    QStringList calls;
    if (resultIndex)
        calls << QStringLiteral("intResult %1").arg(*resultIndex);
    if (examId)
        calls << QStringLiteral("Get_ExamID %1").arg(*examId);
    if (windowName)
        calls << QStringLiteral("window %1").arg(*windowName);
    return calls.join(QStringLiteral(", "));
}

std::vector<DemoRequest> ListDemoRequests()
{
    data::Connection cn;
    cn.Open(QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                           "Initial Catalog=LABORATORY;Data Source=")
            + data::quoteConnectionValue(settings::GetSetting(kConnectionApp, kConnection, QStringLiteral("Server"))));
    auto rs = cn.Execute(QStringLiteral(
        "SELECT r.RequestNum, m.LastName, m.FirstName, e.ExamName, e.FormType, e.ValueType, h.ResultIndex, h.ExamID, h.WindowName "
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
        if (!rs->Fields(QStringLiteral("WindowName")).isNull())
            r.windowName = text("WindowName");
        const QString window = r.windowName ? *r.windowName
                                            : DispatchWindow(r.formType, r.valueType, r.resultIndex.value_or(0));
        if (com::IsRegistered(window))
            r.window = window;
        out.push_back(r);
    }
    rs->Close();
    cn.Close();
    return out;
}

} // namespace host
