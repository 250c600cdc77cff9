/*
 * Carries out a result save as one guarded unit of work and keeps the logbook, the verification
 * and the save count in step with it. Run_Save opens the transaction, compares the request's save
 * count with the one loaded, runs the window's body, raises the count and commits. Inside the
 * body, SaveRun::Request handles one request: verification, logbook row, then the window's
 * statement. Save_OneStatement wraps both for windows with a single statement. The request context
 * supplies the employee, the verify mode and the loaded count, so that count has to be read with
 * Read_SaveCount before a save is run.
 */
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

#include <QSysInfo>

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

// The request's row of save counts, made at its first save; a write that changes nothing when it is
// there, so that it waits for another workstation's save of the request to end and what is read
// next is what that save committed.
const QString kSaveRow = QStringLiteral(
    R"sql(INSERT INTO Laboratory..tbLabResultSave (RequestNum, SaveCount) VALUES (?, 0)
ON CONFLICT (RequestNum) DO UPDATE SET SaveCount = tbLabResultSave.SaveCount)sql");
const QString kSaveRowRead = QStringLiteral(
    R"sql(SELECT SaveCount, EmployeeCode, EmployeeName, Workstation, SavedAt FROM Laboratory..tbLabResultSave
WHERE RequestNum = ?)sql");
// SavedAt is taken from the database's clock, not the workstation's, so the moment shown to
// another user does not depend on how this machine's clock is set.
const QString kSaveRowCount = QStringLiteral(
    R"sql(UPDATE Laboratory..tbLabResultSave SET SaveCount = ?, EmployeeCode = ?, EmployeeName = ?, Workstation = ?,
SavedAt = getdate() WHERE RequestNum = ?)sql");

// Another workstation saved the request after this window opened it.
struct SavedElsewhere {
    QString employee;
    QString workstation;
    // May be Null or empty; the message then leaves out the "on ..." part.
    rt::Variant savedAt;
};

void closeResult(const std::shared_ptr<data::Recordset>& rs)
{
    if (rs->State() == 1)
        rs->Close();
}

// Throws SavedElsewhere when the request's save count is no longer the loaded one. In a
// transaction the row stays locked until its end, so no other save comes in between.
void checkSaveCount(const QString& RequestNum, std::int32_t loaded)
{
    data::Connection& cn = cnLab();
    closeResult(cn.Execute(kSaveRow, {RequestNum}));
    auto rs = cn.Execute(kSaveRowRead, {RequestNum});
    // Read without an EOF test because the insert just before guarantees the row. A request never
    // saved was loaded as 0 and its new row holds 0, so the first save passes. If two windows both
    // loaded 0, the first to commit makes it 1 and the second finds 1 against 0 and is refused.
    const std::int32_t count = rt::CLng(rs->Fields(QStringLiteral("SaveCount")));
    if (count != loaded) {
        SavedElsewhere other;
        // The name is copied before the recordset is closed, and the code stands in when the
        // trimmed name is empty.
        const QString name = rt::Trim(rt::TextOf(rs->Fields(QStringLiteral("EmployeeName"))));
        other.employee = name.isEmpty() ? rt::TextOf(rs->Fields(QStringLiteral("EmployeeCode"))) : name;
        other.workstation = rt::TextOf(rs->Fields(QStringLiteral("Workstation")));
        other.savedAt = rs->Fields(QStringLiteral("SavedAt"));
        rs->Close();
        throw other;
    }
    rs->Close();
}

// Counts a save whose statements all ran; returns the new count.
std::int32_t countSave(const QString& RequestNum, std::int32_t loaded)
{
    const RequestContext& c = ctx();
    // The arguments follow the question marks of the statement, with the request number last.
    // Writing loaded + 1 is right because checkSaveCount has already found the stored count equal
    // to loaded.
    closeResult(cnLab().Execute(kSaveRowCount, {loaded + 1, c.strEmployeeCode, c.strEmployeeName,
                                                QSysInfo::machineHostName(), RequestNum}));
    return loaded + 1;
}

QString savedElsewhereMessage(const SavedElsewhere& other)
{
    QString who = other.employee.isEmpty() ? QStringLiteral("another user") : other.employee;
    if (!other.workstation.isEmpty())
        who += QStringLiteral(" at workstation ") + other.workstation;
    const QString when = other.savedAt.isNull() || other.savedAt.isEmpty()
        ? QString()
        : QStringLiteral(" on ") + rt::Format(other.savedAt, QStringLiteral("mm/dd/yyyy HH:mm AM/PM"));
    // Both texts go in through one arg call, which replaces %1 and %2 in a single pass, so a
    // percent sign inside a name is not taken for a placeholder.
    return QStringLiteral("This request's result was saved by %1%2, after you opened it. Nothing was saved, "
                          "so that result is not replaced.\n\nOpen the request again to see the saved result?")
        .arg(who, when);
}

QString pairText(forms::Form& frm, const char* date, const char* time)
{
    return Format_EntryDate(frm.Control<forms::DTPicker>(QLatin1String(date)).Value(),
                            frm.Control<forms::DTPicker>(QLatin1String(time)).Value());
}

} // namespace

QString Format_EntryDate(const rt::Date& date, const rt::Date& time)
{
    // The pattern has no seconds, so a moment that goes through this text and back through
    // EntryDateValue comes out cut to the minute.
    return rt::Format(rt::Variant(date), QStringLiteral("mm/dd/yyyy")) + QLatin1Char(' ') +
           rt::Format(rt::Variant(time), QStringLiteral("HH:mm AM/PM"));
}

EntryDates Format_EntryDates(forms::Form& frm, int pairs)
{
    // `pairs` is a set of flags, and pickers are looked up just for the flags that are set, so a
    // window need not have the others. A pair not asked for keeps an empty text.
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
    // Two separate values, the date first and then the time, here with seconds, unlike the entry
    // dates.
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

// The result doubles as the SaveMode of the statements that follow: 1 when the request already had
// its logbook row, which is then left as it is, and 0 when the row has just been written.
int Save_Logbook_Entry(const LogbookEntry& e)
{
    if (hasLogbookRow(kLogbookCheck, e.RequestNum))
        return 1;
    rt::VariantList values = {e.RequestNum, RequestContext::strLogbookExtra, e.EmployeeCode,
                              e.SampleSubmitted, e.SecondMoment, e.SampleNumber};
    // The procedure takes its arguments by position, so the window's own values must come after
    // the six common ones and in the order it expects.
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
    // The first cause is what the user hears; a rollback that fails as well is only logged.
    if (rollback && HasConnection() && cnLab().InTransaction()) {
        // The rollback comes before the message box, so the transaction is not held open while the
        // box waits for the user.
        try {
            cnLab().RollbackTrans();
        } catch (const rt::RuntimeError& e) {
            qWarning("%s", qPrintable(e.description()));
        }
    }
    // The commit failed where the data layer could not find out whether it took effect.
    const QString text = number == data::errCommitUnknown
        ? QStringLiteral("It is not known whether the data was saved! Reopen the request to check. Error: [")
        : QStringLiteral("Data was not saved! Error: [");
    forms::MsgBox(text + description + QLatin1Char(']'), forms::vbCritical,
                  QStringLiteral("Save_Entries of Result Entry Class"));
    // False in every case, so that a caller can return this call's result as the result of its
    // failed save.
    return false;
}

// The answer is looked up once per request and kept for the whole run. With two lines of one new
// request, the first line writes the logbook row; a fresh look at the second would say true, while
// the kept answer stays false. It must therefore be asked before Save_Logbook_Entry.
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
    // For lines of requests A, A and B, PerLine lets the verification step run three times,
    // PerRequest twice (once for A, once for B) and PerSave once, at the first A.
    switch (m_options.scope) {
    case VerificationScope::PerLine: return false; // each line starts undone
    case VerificationScope::PerRequest: return m_verified.count(RequestNum) > 0;
    case VerificationScope::PerSave: return m_savedVerified;
    }
    return false;
}

void SaveRun::MarkVerified(const QString& RequestNum)
{
    // Both records are kept whatever the scope is; Verified picks the one that counts.
    m_verified.insert(RequestNum);
    m_savedVerified = true;
}

int SaveRun::Request(const LogbookEntry& entry, const std::function<void(int SaveMode)>& statement)
{
    const RequestContext& c = ctx();
    const QString& request = entry.RequestNum;
    // Has to stand before Save_Logbook_Entry, which would create the row being asked about.
    const bool hadLogbook = HadLogbookAtStart(request);
    bool done = Verified(request);
    // In verify mode the verification goes ahead of the logbook entry and the statement. `done`
    // also keeps the later step from verifying the same line again, even with PerLine, where
    // Verified answers false each time.
    if (m_options.recordsVerification && c.blnVerifyMode && !done) {
        if (hadLogbook)
            Save_Verification(request, Verifier(request));
        MarkVerified(request); // also when the request had no logbook row yet
        done = true;
    }
    const int SaveMode = Save_Logbook_Entry(entry);
    statement(SaveMode);
    // By now the logbook row exists, so Save_Verification finds it even for a request that was new
    // when the run began.
    if (m_options.recordsVerification && m_options.verifyAfter && m_options.verify && !done) {
        Save_Verification(request, Verifier(request));
        MarkVerified(request);
    }
    return SaveMode;
}

std::int32_t Read_SaveCount(const QString& RequestNum)
{
    try {
        auto rs = cnLab().Execute(kSaveRowRead, {RequestNum});
        // No row yet counts as 0, the same value the first save's insert gives the new row, so the
        // two agree.
        const std::int32_t count = rs->EOF_() ? 0 : rt::CLng(rs->Fields(QStringLiteral("SaveCount")));
        rs->Close();
        return count;
    } catch (const rt::RuntimeError& e) {
        // A database built before saves were counted keeps working as it did, without the check.
        const QString text = e.description();
        // The table's name must appear together with one of the two missing-table wordings,
        // SQLite's or PostgreSQL's. Any other error is passed on, so that a lost connection, for
        // instance, does not quietly switch the check off.
        if (text.contains(QLatin1String("tbLabResultSave"), Qt::CaseInsensitive) &&
            (text.contains(QLatin1String("no such table")) || text.contains(QLatin1String("does not exist"))))
            return kSavesNotCounted;
        throw;
    }
}

bool Run_Save(const SaveOptions& options, const std::function<void(SaveRun&)>& body)
{
    bool opened = false;
    RequestContext& c = ctx();
    // Cleared first, so that a Yes given after an earlier refused save does not reopen the request
    // after this one.
    c.blnReopenRequest = false;
    try {
        forms::Screen_MousePointer(forms::vbHourglass);
        SaveRun run(options);
        if (options.transaction) {
            cnLab().BeginTrans(data::Connection::OnFailure::RollBackAll); // any failure rolls it all back
            opened = true;
        }
        const QString request = c.strRequestNum;
        const bool counting = c.lngLoadedSaveCount != kSavesNotCounted;
        // Runs ahead of the body, so a refused save has not executed any of the window's
        // statements.
        if (counting)
            checkSaveCount(request, c.lngLoadedSaveCount);
        body(run);
        const std::int32_t counted = counting ? countSave(request, c.lngLoadedSaveCount) : kSavesNotCounted;
        if (opened)
            cnLab().CommitTrans();
        // Set after the commit, not before: a save that fails keeps the old count and can be tried
        // again, while a second save from the same window compares with the new one.
        c.lngLoadedSaveCount = counted;
        forms::Screen_MousePointer(forms::vbDefault);
        return true;
    } catch (const SavedElsewhere& other) {
        try {
            if (opened && HasConnection() && cnLab().InTransaction())
                cnLab().RollbackTrans();
        } catch (...) {
            // Nothing of this save was written; a rollback that fails must not hide why.
        }
        // The hourglass is taken off and the transaction ended before the question, which may stay
        // open for as long as the user likes.
        forms::Screen_MousePointer(forms::vbDefault);
        c.blnReopenRequest = forms::MsgBox(savedElsewhereMessage(other), forms::vbYesNo + forms::vbExclamation,
                                           QStringLiteral("Saved by Another Workstation")) == forms::vbYes;
        return false;
    } catch (const rt::RuntimeError& e) {
        // The number goes along so that a commit with an unknown outcome gets its own wording
        // instead of "Data was not saved".
        return Report_SaveError(e.description(), opened, e.number());
    } catch (const std::exception& e) {
        return Report_SaveError(QString::fromUtf8(e.what()), opened);
    }
}

bool Save_OneStatement(const SaveOptions& options, const LogbookEntry& entry, const QString& procedure,
                       const rt::VariantList& values, SaveModeArgument mode, const StatementSteps& steps)
{
    // The order is beforeRequest, any verification due first, the logbook row, beforeStatement,
    // the statement, afterStatement, any verification due afterwards, afterRequest. Steps left
    // unset are skipped. With a transaction they all share it, so an error thrown by a step undoes
    // the whole save.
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
    // With First, SaveMode goes in front and moves the values along by one: values {a, b} and mode
    // 1 are sent as {1, a, b}. Otherwise the values go alone.
    if (mode == SaveModeArgument::First)
        arguments.emplace_back(SaveMode);
    arguments.insert(arguments.end(), values.begin(), values.end());
    auto rs = cnLab().CallProcedure(procedure, arguments);
    if (rs->State() == 1)
        rs->Close();
}

} // namespace modMain
