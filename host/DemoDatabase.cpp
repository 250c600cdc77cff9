/*
 * Builds a demo laboratory database in a folder of its own, points the program's settings at it
 * and answers the host's questions about the requests inside. The configuration folder has to be
 * chosen first, because the settings name the database in use; a build then fills a new folder,
 * switches the settings to it and removes older folders that no process has open. Queries open a
 * short connection with the string the component itself makes. The windows named for requests are
 * also kept in the settings, so looking one up can usually do without a connection.
 */
#include "DemoDatabase.h"

#include "platform/data/Connection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/files/PrivateFiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

#include "platform/com/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <filesystem>
#include <system_error>

using namespace qm;

namespace host {

namespace {
// BuildDemo writes the connection under this application and section. The "Server" value there is
// a folder path, read back to learn which database is current.
const QString kConnectionApp = QStringLiteral("Halvek Current User");
const QString kConnection = QStringLiteral("Connection");
// The windows the demo names for its requests, "LAB-2121=frmSpermCount;...", kept in the host's
// settings with the database folder they were read from: opening one request then needs no
// connection of the host's own, which would read the whole schema for one row.
const QString kHostApp = QStringLiteral("Quenmoor host");
const QString kDemo = QStringLiteral("Demo");
const QString kWindows = QStringLiteral("Windows");
const QString kWindowsOf = QStringLiteral("Windows of");

// Declared here because BuildDemo calls it before its definition; the unnamed namespace further
// down is the same one, so both name one function.
void keepNamedWindows(const QString& database);
} // namespace

QString defaultDemoFolder()
{
    // An unset and an empty variable are treated alike. With the home folder /home/lab the result
    // is then /home/lab/.local/share/quenmoor/demo.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/quenmoor/demo");
}

DemoPaths UseDemoSettings(const QString& folder)
{
    const QDir dir(folder);
    // The database path is only the first choice, "db": BuildDemo replaces it with the folder the
    // settings name or with a newly built one.
    DemoPaths paths{dir.filePath(QStringLiteral("db")), dir.filePath(QStringLiteral("config")),
                    dir.filePath(QStringLiteral("prints"))};
    // The variable holds for the whole process, so this comes before the demo's settings are read
    // or saved; otherwise they would be looked up in another configuration folder.
    qputenv("QUENMOOR_CONFIG_DIR", paths.config.toUtf8());
    return paths;
}

bool FolderInUse(const QString& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The links under /proc show resolved paths, so the folder is resolved too before the two are
    // compared as text.
    const fs::path root = fs::weakly_canonical(fs::path(folder.toStdString()), ec);
    if (ec)
        return false;
    // The closing slash keeps neighbours apart: without it, a file open in demo/db-2 would make
    // demo/db look in use.
    const std::string prefix = root.string() + '/';
    // Every process's open files, as far as this user may see them; SQLite keeps its files open
    // for as long as a connection is.
    for (const auto& proc : fs::directory_iterator("/proc", ec)) {
        // Only entries named by digits are processes; others, such as "meminfo" or "self", are
        // skipped.
        const std::string pid = proc.path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process may end during the scan or belong to another user. Its own error code lets the
        // loop pass over it without an exception and without disturbing the outer scan.
        std::error_code fdError;
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fdError)) {
            std::error_code linkError;
            const std::string target = fs::read_symlink(fd.path(), linkError).string();
            // Sockets and pipes have targets such as "socket:[123]", which can't match the prefix,
            // so only paths below the folder count.
            if (!linkError && target.compare(0, prefix.size(), prefix) == 0)
                return true;
        }
    }
    return false;
}

namespace {

bool holdsDatabase(const QString& folder)
{
    // An empty path would make QDir mean the working directory, and a database lying there would
    // be taken for the demo's.
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Quenmoor.db")));
}

// "db", else the first of "db-2", "db-3", ... that does not exist.
QString freeDatabaseFolder(const QDir& demo)
{
    // With "db" and "db-2" present the answer is "db-3"; with "db" gone it is "db" again, even if
    // "db-2" is still there.
    QString name = QStringLiteral("db");
    for (int n = 2; demo.exists(name); ++n)
        name = QStringLiteral("db-%1").arg(n);
    return demo.filePath(name);
}

} // namespace

DemoPaths BuildDemo(const QString& folder, bool rebuild)
{
    DemoPaths paths = UseDemoSettings(folder);
    // Read after UseDemoSettings, so this is the demo's own setting. It may name "db-2" or a later
    // folder, which is why the path is copied into the result.
    const QString current = settings::GetSetting(kConnectionApp, kConnection, QStringLiteral("Server"));
    if (!rebuild && holdsDatabase(current)) {
        paths.database = current;
        return paths;
    }
    const QDir demo(folder);
    files::MakePrivatePath(folder);
    // A rebuild never writes over an existing database: it takes a free name, so a program working
    // in the old one isn't disturbed.
    paths.database = freeDatabaseFolder(demo);
    data::BuildDatabaseFolder(paths.database, data::defaultDatabaseSourceDir(), true);
    files::MakePrivatePath(paths.prints);
    // Saved only after the build has returned. If the build throws, the settings still name the
    // earlier database.
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Server"), paths.database);
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("User"), QString());
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Password"), QString());
    settings::SaveSetting(kConnectionApp, kConnection, QStringLiteral("Database"), QStringLiteral("LABORATORY"));
    settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), QStringLiteral("PrintToFile"),
                          paths.prints + QLatin1Char('/'));
    // Needs "Server" saved first: the list is marked with this same path, and DemoWindowName uses
    // it only while the two are equal.
    keepNamedWindows(paths.database);
    // Earlier databases go once nothing has them open; one still open stays, and its program
    // keeps saving into it. Prints stay.
    const QFileInfoList earlier = demo.entryInfoList({QStringLiteral("db"), QStringLiteral("db-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    // Absolute paths are compared so that the database just built is never removed. A folder
    // skipped because it is in use is considered again at the next build.
    for (const QFileInfo& old : earlier)
        if (old.absoluteFilePath() != QFileInfo(paths.database).absoluteFilePath() && !FolderInUse(old.absoluteFilePath()))
            QDir(old.absoluteFilePath()).removeRecursively();
    return paths;
}

QString DemoRequest::HostCall() const
{
    QStringList calls;
    // Presence is tested, not the value, so an index of 0 is still written. Index 2 with exam ID
    // 17 gives "intResult 2, Get_ExamID 17"; with nothing set the text is empty.
    if (resultIndex)
        calls << QStringLiteral("intResult %1").arg(*resultIndex);
    if (examId)
        calls << QStringLiteral("Get_ExamID %1").arg(*examId);
    if (windowName)
        calls << QStringLiteral("window %1").arg(*windowName);
    return calls.join(QStringLiteral(", "));
}

namespace {

// The component's connection string for the laboratory catalog, as its entry class makes it.
QString laboratoryConnection()
{
    const std::unique_ptr<QObject> settings = com::CreateObject(QStringLiteral("Quenmoor.ConnSettings"));
    QString text;
    constexpr int regString = 4;
    // The method is found by name at run time, so a changed name or signature shows up only as a
    // false return, raised here as an error. The direct call is needed to get a return value.
    if (!QMetaObject::invokeMethod(settings.get(), "connStr", Qt::DirectConnection, Q_RETURN_ARG(QString, text),
                                   Q_ARG(int, regString), Q_ARG(QString, QStringLiteral("LABORATORY"))))
        rt::raise(rt::errNoSuchMember, QStringLiteral("Quenmoor.ConnSettings has no connStr."));
    return text;
}

// The window the component opens a request of these format codes in, asked by its class name.
QString dispatchedWindow(QObject& dispatch, const DemoRequest& r)
{
    QString window;
    // A request without a result index is sent as 0, so the component can't tell a missing index
    // from a real 0.
    if (!QMetaObject::invokeMethod(&dispatch, "Result_Window", Qt::DirectConnection, Q_RETURN_ARG(QString, window),
                                   Q_ARG(QString, r.formType), Q_ARG(QString, r.valueType),
                                   Q_ARG(int, r.resultIndex.value_or(0))))
        rt::raise(rt::errNoSuchMember, QStringLiteral("Quenmoor.clsDispatch has no Result_Window."));
    return window;
}

} // namespace

QString StatusText(DemoRequest::Status status)
{
    switch (status) {
    case DemoRequest::Status::Saved: return QStringLiteral("Saved");
    case DemoRequest::Status::Verified: return QStringLiteral("Verified");
    // Leaves the switch for the final return, which also covers a value outside the enumeration.
    // With no default case, the compiler can warn when a new status isn't handled.
    case DemoRequest::Status::NotSaved: break;
    }
    return QStringLiteral("Not saved");
}

QString EmployeeName(const QString& employeeCode)
{
    data::Connection cn;
    cn.Open(laboratoryConnection());
    auto rs = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_GetSelectedMedtech_New"), {employeeCode});
    // An unknown code gives an empty name, not an error.
    const QString name = rs->RecordCount() > 0 ? rt::TextOf(rs->Fields(QStringLiteral("MedTech"))) : QString();
    rs->Close();
    cn.Close();
    return name;
}

namespace {

void keepNamedWindows(const QString& database)
{
    data::Connection cn;
    cn.Open(laboratoryConnection());
    auto rs = cn.Execute(QStringLiteral("SELECT RequestNum, WindowName FROM tbHostDemoRequest WHERE WindowName IS NOT NULL"));
    QStringList pairs;
    for (; !rs->EOF_(); rs->MoveNext())
        pairs << rt::TextOf(rs->Fields(QStringLiteral("RequestNum"))) + QLatin1Char('=')
                     + rt::TextOf(rs->Fields(QStringLiteral("WindowName")));
    rs->Close();
    cn.Close();
    // The folder last: a write cut short between the two leaves them unmatched, and the database
    // is asked.
    settings::SaveSetting(kHostApp, kDemo, kWindows, pairs.join(QLatin1Char(';')));
    settings::SaveSetting(kHostApp, kDemo, kWindowsOf, database);
}

} // namespace

std::optional<QString> DemoWindowName(const QString& requestNum)
{
    const QString database = settings::GetSetting(kConnectionApp, kConnection, QStringLiteral("Server"));
    // The kept list counts only for the database it was read from; after a switch to another one
    // the paths differ and the table is asked instead.
    if (!database.isEmpty() && settings::GetSetting(kHostApp, kDemo, kWindowsOf) == database) {
        for (const QString& pair : settings::GetSetting(kHostApp, kDemo, kWindows).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            // A pair without "=" or with nothing before it is skipped. Case and outer spaces don't
            // matter: " lab-2121 " finds "LAB-2121=frmSpermCount" and returns "frmSpermCount".
            if (equals > 0 && pair.left(equals).compare(requestNum.trimmed(), Qt::CaseInsensitive) == 0)
                return pair.mid(equals + 1);
        }
        // The list holds every named window of this database, so a request not in it has none and
        // the table needn't be asked.
        return std::nullopt;
    }
    // A database built before the host kept them.
    data::Connection cn;
    // UPPER on both sides and the trimmed number follow the matching used for the kept list.
    cn.Open(laboratoryConnection());
    auto rs = cn.Execute(QStringLiteral("SELECT WindowName FROM tbHostDemoRequest WHERE UPPER(RequestNum) = UPPER(?) "
                                        "AND WindowName IS NOT NULL"),
                         {requestNum.trimmed()});
    std::optional<QString> window;
    if (!rs->EOF_())
        window = rt::TextOf(rs->Fields(QStringLiteral("WindowName")));
    rs->Close();
    cn.Close();
    return window;
}

std::vector<DemoRequest> ListDemoRequests()
{
    // Created once for the whole list and asked only for rows that name no window themselves.
    const std::unique_ptr<QObject> dispatch = com::CreateObject(QStringLiteral("Quenmoor.clsDispatch"));
    data::Connection cn;
    cn.Open(laboratoryConnection());
    // A request is saved once its logbook row or its signatories are written, verified once a
    // verification is recorded.
    auto rs = cn.Execute(QStringLiteral(R"sql(
SELECT r.RequestNum, m.LastName, m.FirstName, e.ExamName, e.FormType, e.ValueType, h.ResultIndex, h.ExamID, h.WindowName,
       (SELECT count(*) FROM tbLabVerification v WHERE v.RequestNum = r.RequestNum) AS Verifications,
       (SELECT count(*) FROM tbLabLogbook l WHERE l.RequestNum = r.RequestNum) AS Logbooks,
       (SELECT count(*) FROM tbLabResultSignatory s WHERE s.RequestNum = r.RequestNum) AS Signatories
FROM tbLabRequest r JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
LEFT JOIN tbHostDemoRequest h ON h.RequestNum = r.RequestNum ORDER BY r.RequestNum)sql"));
    std::vector<DemoRequest> out;
    for (; !rs->EOF_(); rs->MoveNext()) {
        auto text = [&](const char* f) { return rt::TextOf(rs->Fields(QString::fromLatin1(f))); };
        DemoRequest r{text("RequestNum"), text("LastName") + QStringLiteral(", ") + text("FirstName"),
                      text("ExamName"), text("FormType"), text("ValueType")};
        // The left join gives nulls for a request without a demo row; its optional values then
        // stay unset, which HostCall relies on to leave them out.
        if (!rs->Fields(QStringLiteral("ResultIndex")).isNull())
            r.resultIndex = rt::CInt(rs->Fields(QStringLiteral("ResultIndex")));
        if (!rs->Fields(QStringLiteral("ExamID")).isNull())
            r.examId = text("ExamID");
        if (!rs->Fields(QStringLiteral("WindowName")).isNull())
            r.windowName = text("WindowName");
        // A window named for the request goes before the one its format codes lead to. If the name
        // isn't registered, the request is still listed, but without a window to open.
        const QString window = r.windowName ? *r.windowName : dispatchedWindow(*dispatch, r);
        if (com::IsRegistered(window))
            r.window = window;
        // Verification is tested first because it outranks a save: one verification and two
        // logbook rows give Verified, while a signatory alone gives Saved.
        if (rt::CLng(rs->Fields(QStringLiteral("Verifications"))) > 0)
            r.status = DemoRequest::Status::Verified;
        else if (rt::CLng(rs->Fields(QStringLiteral("Logbooks"))) > 0 || rt::CLng(rs->Fields(QStringLiteral("Signatories"))) > 0)
            r.status = DemoRequest::Status::Saved;
        out.push_back(r);
    }
    rs->Close();
    cn.Close();
    return out;
}

} // namespace host
