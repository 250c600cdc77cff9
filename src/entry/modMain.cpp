/*
 * Holds the process-wide state behind the result windows and fills its request context from the
 * database. The loaders run on the connection from cnLab, read one row into a local record and
 * then assign that record over its own base-class part of RequestContext, so the other parts stay
 * as they were. Get_ResultHeader takes the request number from the context, so the number must be
 * there before it runs. The entry mode starts as the host's, is replaced by a saved result's, and
 * goes back to the host's when the header is cleared.
 */
#include "entry/modMain.h"

#include "entry/ConnSettings.h"
#include "platform/data/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Runtime.h"

#include <QObject>

using namespace qm;

namespace modMain {

namespace {

// The context is held by value, so ctx() cannot fail. The three pointers may be empty: cnLab and
// objLabExams raise error 91 then, while objConnSettings creates its object.
struct Shared {
    RequestContext context;
    std::shared_ptr<data::Connection> connection;
    std::unique_ptr<ConnSettings> connSettings;
    std::shared_ptr<QObject> labExams;
};

// Built on the first call, so code running during static initialisation can use it in any order.
// The members themselves have no lock.
Shared& shared()
{
    static Shared s;
    return s;
}

// For columns that must hold a value: a Null raises an error and ends the load. Columns that may
// be Null go through textOrEmpty or momentOrNone.
QString text(const data::Recordset& rs, const char* field)
{
    return rt::CStr(rs.Fields(QString::fromLatin1(field)));
}

QString textOrEmpty(const data::Recordset& rs, const char* field)
{
    return rt::TextOf(rs.Fields(QString::fromLatin1(field)));
}

rt::Date date(const data::Recordset& rs, const char* field)
{
    return rt::CDate(rs.Fields(QString::fromLatin1(field)));
}

// A saved moment may be Null (a result saved without it): no moment, and the window's pickers take
// the clock's instead of the window failing to open.
rt::Date momentOrNone(const data::Recordset& rs, const char* field)
{
    const rt::Variant v = rs.Fields(QString::fromLatin1(field));
    return v.isNull() ? rt::Date() : rt::CDate(v);
}

} // namespace

RequestContext& ctx()
{
    return shared().context;
}

// The reference is borrowed and lasts only while the connection does. A caller that must outlive a
// SetConnection takes a share from SharedConnection instead.
data::Connection& cnLab()
{
    if (!shared().connection)
        rt::raise(rt::errObjectNotSet);
    return *shared().connection;
}

bool HasConnection()
{
    return shared().connection != nullptr;
}

// An empty pointer takes the connection away. The old one closes no earlier than its last holder
// lets go, which may be a LoadReads still alive.
void SetConnection(std::shared_ptr<data::Connection> connection)
{
    shared().connection = std::move(connection);
}

std::shared_ptr<data::Connection> SharedConnection()
{
    return shared().connection;
}

// Keeps its own share, so the destructor ends sharing on the same connection it began on, even if
// SetConnection has put another in place. Without a connection the object does nothing and raises
// nothing.
LoadReads::LoadReads() : m_connection(SharedConnection())
{
    if (!m_connection)
        return;
    m_connection->ShareReads(true);
    // The hook before this one still hears of every wait.
    m_previousHook = forms::setUserWaitHook({});
    // The hook captures copies of the connection and the earlier hook, not this object. It pauses
    // or resumes the reads first and then passes the news on.
    forms::setUserWaitHook([cn = m_connection, previous = m_previousHook](bool waiting) {
        cn->PauseSharedReads(waiting);
        if (previous)
            previous(waiting);
    });
}

// Puts back the hook it found, so nested objects must end in reverse order of creation.
LoadReads::~LoadReads()
{
    if (!m_connection)
        return;
    forms::setUserWaitHook(m_previousHook);
    m_connection->ShareReads(false);
}

void ReleaseLoadMemory()
{
    if (const auto cn = SharedConnection())
        cn->ReleaseCache();
}

// A reference obtained here dies with ReleaseConnSettings; the next call builds a fresh object.
ConnSettings& objConnSettings()
{
    if (!shared().connSettings)
        shared().connSettings = std::make_unique<ConnSettings>();
    return *shared().connSettings;
}

void ReleaseConnSettings()
{
    shared().connSettings.reset();
}

QObject* objLabExams()
{
    if (!shared().labExams)
        rt::raise(rt::errObjectNotSet);
    return shared().labExams.get();
}

void SetLabExams(std::shared_ptr<QObject> component)
{
    shared().labExams = std::move(component);
}

// Each cast limits the assignment to one base-class part, which leaves the host's settings alone.
void ClearRequestRecords()
{
    RequestContext& c = ctx();
    static_cast<PatientRequestInfo&>(c) = PatientRequestInfo{};
    static_cast<ResultHeader&>(c) = ResultHeader{};
    static_cast<ExamReagentSetting&>(c) = ExamReagentSetting{};
    c.intEntryMode = c.intHostEntryMode;
}

void ClearResultHeader()
{
    RequestContext& c = ctx();
    static_cast<ResultHeader&>(c) = ResultHeader{};
    c.intEntryMode = c.intHostEntryMode;
}

// When no row is found the context is left untouched, so the last request's patient stays in it
// unless ClearRequestRecords is called.
bool Get_PatientInformation(const QString& RequestNum)
{
    auto rs = cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"),
                                    {rt::Trim(RequestNum)});
    if (rs->RecordCount() == 0) {
        rs->Close();
        return false;
    }
    // Read into a copy first: a Null where none is allowed fails the load without leaving the
    // context half of this request and half of the last one.
    PatientRequestInfo p;
    p.strHospNum = text(*rs, "HospNum");
    p.strIDNum = text(*rs, "IDNum");
    p.strPatientName = text(*rs, "PatientName");
    p.strSex = text(*rs, "Sex");
    p.strAge = text(*rs, "Age");
    p.strCivilStatus = text(*rs, "CivilStatus");
    p.strRoomID = text(*rs, "RoomID");
    p.strClass = text(*rs, "Class");
    p.strWard = text(*rs, "Ward");
    const rt::Variant requestDate = rs->Fields(QStringLiteral("requestdate"));
    p.dtRequestDate = requestDate.isNull() ? rt::Date::today() : rt::CDate(requestDate);
    p.strDoctor = text(*rs, "Doctor");
    p.strRush = text(*rs, "Rush");
    p.strRefNum = text(*rs, "RefNum");
    p.strTransplant = text(*rs, "Transplant");
    p.strDialysis = text(*rs, "Dialysis");
    p.strORNum = text(*rs, "ORNum");
    p.strExamName = text(*rs, "ExamName");
    p.strLabSection = text(*rs, "LabSection");
    p.strSectionID = text(*rs, "SectionID");
    p.strExamCode = text(*rs, "code");
    p.strFormType = text(*rs, "FormType");
    p.strValueType = text(*rs, "ValueType");
    p.strPathologist = text(*rs, "Pathologist");
    p.strSpecimenID = text(*rs, "SpecimenID");
    p.strSpecimen = text(*rs, "Specimen");
    p.strReader = text(*rs, "Reader");
    p.strReaderID = text(*rs, "ReaderID");
    p.strPhysician = text(*rs, "Physician");
    p.strPhysicianID = text(*rs, "PhysicianID");
    p.strSupExamID = text(*rs, "SupExamID");
    p.strSupExam = text(*rs, "SupExam");
    p.strResidentID = text(*rs, "ResidentId");
    p.strResident = text(*rs, "Resident");
    // Null and empty text both count as no reagent; other values go to CBool.
    const rt::Variant withReagent = rs->Fields(QStringLiteral("WithReagent"));
    p.blnWithReagent = rt::TextOf(withReagent).isEmpty() ? false : rt::CBool(withReagent);
    p.strPatientType = text(*rs, "PatientType");
    p.strMethod = text(*rs, "Method");
    p.strBloodType = text(*rs, "BloodType");
    p.dtDateFinished = date(*rs, "DateFinished");
    p.strLabExamID = text(*rs, "code");
    rs->Close();
    // Reached only after all the columns have converted, so the context changes as a whole or not
    // at all.
    static_cast<PatientRequestInfo&>(ctx()) = p;
    return true;
}

bool Get_ResultHeader()
{
    RequestContext& c = ctx();
    auto rs = cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult"),
                                    {c.strRequestNum});
    if (rs->RecordCount() == 0) {
        // Without a saved result the header is empty and the entry mode is the host's,
        // never what an earlier request left behind.
        ClearResultHeader();
        rs->Close();
        return false;
    }
    ResultHeader h;
    h.dtLRALogbookTime = momentOrNone(*rs, "lratime");
    h.dtSampleSubmitted = momentOrNone(*rs, "samplesubmitted");
    h.dtResultDate = momentOrNone(*rs, "ResultDate");
    // Held in a local until the last column is read: a failure further down then changes neither
    // the header nor the mode.
    const std::int16_t entryMode = rt::CInt(rs->Fields(QStringLiteral("EntryMode")));
    h.strRemarks = text(*rs, "Remarks");
    h.strAccessionNum = text(*rs, "AccessionNum");
    h.strResultMethod = text(*rs, "Method");
    h.dtResultFinished = momentOrNone(*rs, "DateFinished");
    h.strInstrumentID = textOrEmpty(*rs, "InstrumentID");
    rs->Close();
    static_cast<ResultHeader&>(c) = h;
    c.intEntryMode = entryMode;
    return true;
}

// An exam without a row empties the reagent record, so the previous exam's reagent cannot be
// charged to this one. LocationID is the one column here that is read as possibly Null.
std::int16_t Get_ExamReagent(const QString& ExamCode)
{
    RequestContext& c = ctx();
    auto rs = cnLab().Execute(
        QStringLiteral("SELECT * FROM BUILD_FILE..tbcoLabExamReagent WHERE LabExamID = ?"), {ExamCode});
    if (rs->RecordCount() == 0) {
        static_cast<ExamReagentSetting&>(c) = ExamReagentSetting{};
        rs->Close();
        return 0;
    }
    ExamReagentSetting r;
    r.strLocationID = textOrEmpty(*rs, "LocationID");
    r.dblReagentQty = rt::CDbl(rs->Fields(QStringLiteral("ReagentQty")));
    r.strReagentID = text(*rs, "ReagentID");
    rs->Close();
    static_cast<ExamReagentSetting&>(c) = r;
    return -1;
}

// Takes the time from the database server, not from this computer's clock. The SELECT has no table
// and gives one row, so there is no test for an empty result.
rt::Date Get_ServerDate()
{
    auto rs = cnLab().Execute(QStringLiteral("SELECT getdate() as serverdate"));
    const rt::Date d = rt::CDate(rs->Fields(QStringLiteral("serverdate")));
    rs->Close();
    return d;
}

} // namespace modMain
