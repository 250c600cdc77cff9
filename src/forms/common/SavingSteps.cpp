#include "forms/common/SavingSteps.h"

#include "entry/modMain.h"
#include "forms/common/Signatories.h"
#include "platform/data/Connection.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Form.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace modMain {

namespace {

const QString kLogbookCheck = QStringLiteral("Select * from Laboratory..tbLabLogbook where RequestNum = ?");
const QString kVerificationCheck = QStringLiteral("select * from laboratory..tblablogbook where requestnum = ?");

bool hasLogbookRow(const QString& sql, const QString& RequestNum)
{
    auto rs = cnLab().Execute(sql, {RequestNum});
    const bool found = rs->State() == 1 && !rs->EOF_();
    if (rs->State() == 1)
        rs->Close();
    return found;
}

QString pairText(forms::Form& frm, const char* date, const char* time)
{
    return Format_EntryDate(frm.Control<forms::DTPicker>(QLatin1String(date)).Value(),
                            frm.Control<forms::DTPicker>(QLatin1String(time)).Value());
}

} // namespace

QString Format_EntryDate(const rt::Date& date, const rt::Date& time)
{
    return rt::Format(rt::Variant(date), QStringLiteral("mm/dd/yyyy")) + QLatin1Char(' ') +
           rt::Format(rt::Variant(time), QStringLiteral("HH:mm AM/PM"));
}

EntryDates Format_EntryDates(forms::Form& frm, int pairs)
{
    EntryDates d;
    if (pairs & edReported)
        d.Reported = pairText(frm, "dtReportDate", "dtReportTime");
    if (pairs & edSubmitted)
        d.Submitted = pairText(frm, "dtSubmitted", "dtSubmittedTime");
    if (pairs & edLogbook)
        d.Logbook = pairText(frm, "dtLRADate", "dtLRATime");
    if (pairs & edFinished)
        d.Finished = pairText(frm, "dtFinishedDate", "dtFinishedTime");
    return d;
}

rt::VariantList Format_ReportMoment(forms::Form& frm)
{
    const rt::Date date = frm.Control<forms::DTPicker>(QStringLiteral("dtReportDate")).Value();
    const rt::Date time = frm.Control<forms::DTPicker>(QStringLiteral("dtReportTime")).Value();
    return {rt::ShortDate(date), rt::Format(rt::Variant(time), QStringLiteral("hh:mm:ss AM/PM"))};
}

rt::Date EntryDateValue(const QString& text)
{
    return rt::CDate(rt::Variant(text));
}

LogbookEntry Logbook_Entry(const QString& RequestNum, const QString& Submitted, const QString& SecondMoment,
                           const QString& SampleNumber, const rt::VariantList& WindowValues)
{
    LogbookEntry e;
    e.RequestNum = RequestNum;
    e.EmployeeCode = ctx().strEmployeeCode;
    e.SampleSubmitted = EntryDateValue(Submitted);
    e.SecondMoment = EntryDateValue(SecondMoment);
    e.SampleNumber = SampleNumber;
    e.WindowValues = WindowValues;
    return e;
}

int Save_Logbook_Entry(const LogbookEntry& e)
{
    if (hasLogbookRow(kLogbookCheck, e.RequestNum))
        return 1;
    rt::VariantList values = {e.RequestNum, RequestContext::strLogbookExtra, e.EmployeeCode,
                              e.SampleSubmitted, e.SecondMoment, e.SampleNumber};
    values.insert(values.end(), e.WindowValues.begin(), e.WindowValues.end());
    auto rs = cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_ResultEntryDLL_SaveToLogbook"), values);
    if (rs->State() == 1)
        rs->Close();
    return 0;
}

bool Save_Verification(const QString& RequestNum, const QString& VerifierID)
{
    if (!hasLogbookRow(kVerificationCheck, RequestNum))
        return false;
    auto rs = cnLab().CallProcedure(QStringLiteral("laboratory..LAB_Save_VerifyResults"), {RequestNum, VerifierID});
    if (rs->State() == 1)
        rs->Close();
    return true;
}

bool Report_SaveError(const QString& description, bool rollback, int number)
{
    if (rollback && HasConnection() && cnLab().InTransaction())
        cnLab().RollbackTrans();
    // The commit failed where the data layer could not find out whether it took effect.
    const QString text = number == data::errCommitUnknown
        ? QStringLiteral("It is not known whether the data was saved! Reopen the request to check. Error: [")
        : QStringLiteral("Data was not saved! Error: [");
    forms::MsgBox(text + description + QLatin1Char(']'), forms::vbCritical,
                  QStringLiteral("Save_Entries of Result Entry Class"));
    return false;
}

bool SaveRun::HadLogbookAtStart(const QString& RequestNum)
{
    auto it = m_hadLogbook.find(RequestNum);
    if (it == m_hadLogbook.end())
        it = m_hadLogbook.emplace(RequestNum, hasLogbookRow(kLogbookCheck, RequestNum)).first;
    return it->second;
}

QString SaveRun::Verifier(const QString& RequestNum) const
{
    return m_options.verifier == VerifierSource::Employee ? ctx().strEmployeeCode : Verifier_For(RequestNum);
}

bool SaveRun::Verified(const QString& RequestNum) const
{
    switch (m_options.scope) {
    case VerificationScope::PerLine: return false; // each line starts undone
    case VerificationScope::PerRequest: return m_verified.count(RequestNum) > 0;
    case VerificationScope::PerSave: return m_savedVerified;
    }
    return false;
}

void SaveRun::MarkVerified(const QString& RequestNum)
{
    m_verified.insert(RequestNum);
    m_savedVerified = true;
}

int SaveRun::Request(const LogbookEntry& entry, const std::function<void(int SaveMode)>& statement)
{
    const RequestContext& c = ctx();
    const QString& request = entry.RequestNum;
    const bool hadLogbook = HadLogbookAtStart(request);
    bool done = Verified(request);
    if (m_options.recordsVerification && c.blnVerifyMode && !done) {
        if (hadLogbook)
            Save_Verification(request, Verifier(request));
        MarkVerified(request); // also when the request had no logbook row yet
        done = true;
    }
    const int SaveMode = Save_Logbook_Entry(entry);
    statement(SaveMode);
    if (m_options.recordsVerification && m_options.verifyAfter && m_options.verify && !done) {
        Save_Verification(request, Verifier(request));
        MarkVerified(request);
    }
    return SaveMode;
}

bool Run_Save(const SaveOptions& options, const std::function<void(SaveRun&)>& body)
{
    bool opened = false;
    try {
        forms::Screen_MousePointer(forms::vbHourglass);
        SaveRun run(options);
        if (options.transaction) {
            cnLab().BeginTrans();
            opened = true;
        }
        body(run);
        if (opened)
            cnLab().CommitTrans();
        forms::Screen_MousePointer(forms::vbDefault);
        return true;
    } catch (const rt::RuntimeError& e) {
        return Report_SaveError(e.description(), opened, e.number());
    } catch (const std::exception& e) {
        return Report_SaveError(QString::fromUtf8(e.what()), opened);
    }
}

bool Save_OneStatement(const SaveOptions& options, const LogbookEntry& entry, const QString& procedure,
                       const rt::VariantList& values, SaveModeArgument mode, const StatementSteps& steps)
{
    return Run_Save(options, [&](SaveRun& run) {
        if (steps.beforeRequest)
            steps.beforeRequest();
        run.Request(entry, [&](int SaveMode) {
            if (steps.beforeStatement)
                steps.beforeStatement(SaveMode);
            Run_SaveStatement(procedure, values, SaveMode, mode);
            if (steps.afterStatement)
                steps.afterStatement(SaveMode);
        });
        if (steps.afterRequest)
            steps.afterRequest();
    });
}

void Run_SaveStatement(const QString& procedure, const rt::VariantList& values, int SaveMode, SaveModeArgument mode)
{
    rt::VariantList arguments;
    if (mode == SaveModeArgument::First)
        arguments.emplace_back(SaveMode);
    arguments.insert(arguments.end(), values.begin(), values.end());
    auto rs = cnLab().CallProcedure(procedure, arguments);
    if (rs->State() == 1)
        rs->Close();
}

} // namespace modMain
