#include "entry/clsResultEntry.h"

#include "entry/ConnSettings.h"
#include "entry/ResultWindow.h"
#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/family/clslabexams.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

#include <limits>
#include <optional>

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("Quenmoor.clsResultEntry"),
                                     [] { return std::make_unique<clsResultEntry>(); });

const QString kCatalog = QStringLiteral("LABORATORY");
const QString kSearchProgId = QStringLiteral("Ulmastry.clslabexams");

// Instances alive; the shared objects exist while it is above 0. Everything runs on the host's
// user-interface thread.
int liveInstances = 0;

std::int16_t integer16(int value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        rt::raise(rt::errOverflow);
    return static_cast<std::int16_t>(value);
}

// The host's Left as the runtime's value, so that CLng converts it as it always did.
rt::Variant variantOf(const QVariant& v)
{
    if (!v.isValid())
        return rt::Variant(100);
    if (v.isNull())
        return rt::Variant::null();
    switch (v.metaType().id()) {
    case QMetaType::Bool: return rt::Variant(v.toBool());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: return rt::Variant(v.toDouble());
    case QMetaType::QString: return rt::Variant(v.toString());
    default: rt::raise(rt::errTypeMismatch);
    }
}

// The report heading: the first row of the hospital table. No row keeps what was there.
void loadHospitalHeader()
{
    auto rs = modMain::cnLab().Execute(QStringLiteral("select * from Patient_Data..tbHospitalInfo"));
    if (rs->RecordCount() == 0)
        return;
    HospitalHeader h;
    h.strTitle = rt::UCase(rt::TextOf(rs->Fields(QStringLiteral("Title"))));
    h.strCompany = rt::UCase(rt::CStr(rs->Fields(QStringLiteral("Company"))));
    h.strAddress = rt::TextOf(rs->Fields(QStringLiteral("address1")));
    static_cast<HospitalHeader&>(modMain::ctx()) = h;
}

// The report engine's log-on, read afresh for every request.
void loadReportLogin()
{
    const QString app = QString::fromLatin1(ConnSettings::kApplication);
    const QString section = QString::fromLatin1(ConnSettings::kSection);
    RequestContext& c = modMain::ctx();
    c.strUser = settings::GetSetting(app, section, QStringLiteral("User"));
    c.strPassword = settings::GetSetting(app, section, QStringLiteral("Password"));
    c.strServer = settings::GetSetting(app, section, QStringLiteral("Server"));
}

// Opens the shared connection and creates the search component; installs both only when both
// succeeded, so a failure leaves nothing half-made behind.
void openSharedObjects()
{
    ConnSettings& settings = modMain::objConnSettings();
    auto connection = std::make_shared<data::Connection>();
    connection->setConnectionString(settings.connStr(regString, kCatalog));
    connection->Open(settings.connStr(regString, kCatalog), QString(), QString());

    std::unique_ptr<QObject> created = com::CreateObject(kSearchProgId);
    if (auto* search = dynamic_cast<family::clslabexams*>(created.get()))
        search->setConnection(connection);
    modMain::SetConnection(std::move(connection));
    modMain::SetLabExams(std::shared_ptr<QObject>(created.release()));
}

void closeSharedObjects() noexcept
{
    try {
        if (modMain::HasConnection() && modMain::cnLab().State() > 0)
            modMain::cnLab().Close();
    } catch (...) {
        // Closing at the end: nothing left to tell, and no error may leave a destructor.
    }
    modMain::SetConnection(nullptr);
    modMain::SetLabExams(nullptr);
    modMain::ReleaseConnSettings();
}

} // namespace

clsResultEntry::clsResultEntry(QObject* parent) : QObject(parent)
{
    // A connection that something closed under the live instances is opened anew.
    if (liveInstances == 0 || !modMain::HasConnection() || modMain::cnLab().State() == 0)
        openSharedObjects();
    ++liveInstances;
}

clsResultEntry::~clsResultEntry()
{
    if (--liveInstances == 0)
        closeSharedObjects();
}

int clsResultEntry::LiveInstances()
{
    return liveInstances;
}

void clsResultEntry::setCanVerify(bool value) { modMain::ctx().blnCanVerify = value; }
void clsResultEntry::setVerifyMode(bool value) { modMain::ctx().blnVerifyMode = value; }
void clsResultEntry::setEditMode(bool value) { modMain::ctx().blnEditMode = value; }
void clsResultEntry::setEmployeeCode(const QString& value) { modMain::ctx().strEmployeeCode = value; }
void clsResultEntry::setEmployeeName(const QString& value) { modMain::ctx().strEmployeeName = value; }
void clsResultEntry::setClerk(bool value) { modMain::ctx().blnClerk = value; }

void clsResultEntry::setEntryMode(int value)
{
    RequestContext& c = modMain::ctx();
    c.intEntryMode = integer16(value);
    c.intHostEntryMode = c.intEntryMode;
}

void clsResultEntry::Get_ExamID(const QString& strGetExamID)
{
    modMain::ctx().strExamID = strGetExamID;
}

void clsResultEntry::Show_ResultEntry(const QString& RequestNum, int intResult, int Top,
                                      const QVariant& Left)
{
    Open_Request(RequestNum, intResult, Top, Left, QString());
}

void clsResultEntry::Show_ResultWindow(const QString& RequestNum, const QString& WindowName)
{
    Open_Request(RequestNum, 0, 2350, 100, WindowName);
}

void clsResultEntry::Open_Request(const QString& RequestNum, int intResult, int Top, const QVariant& Left,
                                  const QString& named)
{
    using namespace qm::forms;
    const settings::ReadOnce settingsOfThisRequest;
    RequestContext& c = modMain::ctx();
    c.strRequestNum = RequestNum;
    c.intResultIndex = integer16(intResult);

    std::optional<modMain::LoadReads> reads(std::in_place);
    loadHospitalHeader();
    loadReportLogin();

    if (!modMain::Get_PatientInformation(c.strRequestNum)) {
        // Never leave the last request's patient in the context for a number that has none.
        modMain::ClearRequestRecords();
        MsgBox(QStringLiteral("Request number %1 was not found.").arg(rt::Trim(c.strRequestNum)),
               vbOKOnly + vbExclamation, QStringLiteral("Request Not Found"));
        return;
    }
    // The header belongs to the request: a window that does not load it must not find the last
    // request's (nor its entry mode).
    modMain::ClearResultHeader();
    modMain::Get_ExamReagent(c.strLabExamID);

    const QString window = named.isEmpty() ? DispatchWindow(c.strFormType, c.strValueType, c.intResultIndex) : named;
    if (window.isEmpty() || !com::IsRegistered(window)) {
        MsgBox(QStringLiteral("Exam not yet formatted."), vbInformation + vbOKOnly,
               QStringLiteral("Invalid Exam Format"));
        return;
    }
    const std::int32_t left = rt::CLng(variantOf(Left));
    reads.reset(); // the window's loading has its own
    modMain::ReleaseLoadMemory();
    modMain::OpenResultWindow(window, Top, left);
}
