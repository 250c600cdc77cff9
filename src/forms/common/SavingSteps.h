#pragma once
// The steps every result window's save runs around its own statement. A window's Save_Entries
// formats its entry dates, then hands Run_Save its own statement (procedure and values in its
// order) as a lambda; Run_Save opens the transaction on the shared connection, and for each
// request the lambda saves, SaveRun::Request runs the verification, the logbook row and the
// statement in the fixed order. Any failure rolls everything back and reports "Data was not
// saved!":
//
//   bool frmExample::Save_Entries()
//   {
//       const modMain::EntryDates d = modMain::Format_EntryDates(*this, modMain::edSubmitted | modMain::edFinished);
//       return modMain::Run_Save(saveOptions(), [&](modMain::SaveRun& run) {
//           const QString request = modMain::ctx().strRequestNum;
//           run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, ui.txtAccNum->Text()),
//                       [&](int SaveMode) {
//                           modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_Example"),
//                                                          {SaveMode, request, ui.txtResult->Text(), d.Submitted});
//                       });
//           reagents.Save_Reagent_Usage();
//       });
//   }
#include "platform/runtime/Date.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <functional>
#include <map>
#include <set>

namespace qm::forms { class Form; }

namespace modMain {

// The pairs of entry-date pickers a window saves (added together).
enum EntryDatePair : int {
    edReported = 1,  // dtReportDate, dtReportTime
    edSubmitted = 2, // dtSubmitted, dtSubmittedTime
    edLogbook = 4,   // dtLRADate, dtLRATime
    edFinished = 8,  // dtFinishedDate, dtFinishedTime
};

// One text a pair, "mm/dd/yyyy HH:mm AM/PM"; empty for a pair the window does not save.
struct EntryDates {
    QString Reported;
    QString Submitted;
    QString Logbook;
    QString Finished;
};

// The date picker's date, a blank and the time picker's time: "03/07/2024 02:05 PM".
QString Format_EntryDate(const qm::rt::Date& date, const qm::rt::Date& time);
// Reads the window's pickers by name; error 438 when it lacks one of the pairs asked for.
EntryDates Format_EntryDates(qm::forms::Form& frm, int pairs);
// The report date and time as the windows that send them as two texts do: the date of
// dtReportDate in the short date form, the time of dtReportTime as "hh:mm:ss AM/PM".
qm::rt::VariantList Format_ReportMoment(qm::forms::Form& frm);
// An entry-date text read back as a date-time (to the minute).
qm::rt::Date EntryDateValue(const QString& text);

// The values of one logbook row, in the logbook procedure's order.
struct LogbookEntry {
    QString RequestNum;
    QString EmployeeCode;          // the signed-in employee
    qm::rt::Variant SampleSubmitted; // date-time
    qm::rt::Variant SecondMoment;    // date-time: finished or logbook time, per window
    QString SampleNumber;
    qm::rt::VariantList WindowValues; // the 7th value and after, on the windows that send them
};
// A row for RequestNum by the signed-in employee, from two entry-date texts.
LogbookEntry Logbook_Entry(const QString& RequestNum, const QString& Submitted, const QString& SecondMoment,
                           const QString& SampleNumber, const qm::rt::VariantList& WindowValues = {});

// Writes the logbook row when the request has none: the SaveMode of the window's statement,
// 0 when the row was written now, 1 when the request had one.
int Save_Logbook_Entry(const LogbookEntry& entry);

// Records that VerifierID verified the request, when the request has a logbook row; returns
// whether it had one.
bool Save_Verification(const QString& RequestNum, const QString& VerifierID);

// Rolls back the transaction the save opened (when `rollback`), shows "Data was not saved!
// Error: [description]" and returns false. When `number` is data::errCommitUnknown (the commit
// failed and the disk could not tell whether it took effect) the message says so and asks for
// the request to be reopened instead. A commit that failed after taking effect is no error.
bool Report_SaveError(const QString& description, bool rollback, int number = 0);

// Whose verification a save records.
enum class VerifierSource {
    Signatories, // the verifier chosen in the signatories dialog for this request (Verifier_For)
    Employee,    // the signed-in employee
};

// How often a save records the verification.
enum class VerificationScope {
    PerLine,    // for each line a save writes, with that line's request (the done flag of each line)
    PerRequest, // once for each request the save writes (several lines of one request: once)
    PerSave,    // once for the whole save, for the first request that gets it
};

// Which of the steps a window's save runs.
struct SaveOptions {
    bool transaction = true;          // false: each statement takes effect when it runs
    bool recordsVerification = false; // the verification before (VerifyMode) or after (a verify button)
    bool verify = false;              // the window's mVerify
    VerifierSource verifier = VerifierSource::Signatories;
    bool verifyAfter = true;          // false: only the verification before the statement
    VerificationScope scope = VerificationScope::PerLine;
};

// One running save: the per-request steps, in their fixed order.
class SaveRun {
public:
    explicit SaveRun(const SaveOptions& options) : m_options(options) {}

    // For one request: the verification before (VerifyMode on), the logbook row, `statement`
    // with the SaveMode, the verification after (a verify button, when none was recorded before).
    // Call it once per line: the verification runs as the options' scope says, the logbook row is
    // written by the first line of a request. Returns the SaveMode.
    int Request(const LogbookEntry& entry, const std::function<void(int SaveMode)>& statement);

    const SaveOptions& Options() const { return m_options; }
    // The verifier this save records for RequestNum.
    QString Verifier(const QString& RequestNum) const;

private:
    // Whether the request had its logbook row when this save began: a first save in verify mode
    // records no verification, also for the rows after the one that writes the logbook row.
    bool HadLogbookAtStart(const QString& RequestNum);

    bool Verified(const QString& RequestNum) const;
    void MarkVerified(const QString& RequestNum);

    SaveOptions m_options;
    std::map<QString, bool> m_hadLogbook;
    std::set<QString> m_verified; // the requests whose verification step has run
    bool m_savedVerified = false;
};

// Read_SaveCount of a database that keeps no save counts (built before they were kept).
constexpr std::int32_t kSavesNotCounted = -1;

// The request's save count as the database holds it now (0 before its first save).
std::int32_t Read_SaveCount(const QString& RequestNum);

// Runs a whole save: hourglass, transaction, `body`, commit; True when everything was committed,
// False after the failure message (the mouse pointer is then left to the caller).
// Inside the transaction, before `body`, the request's save count must still be the one its window
// opened it with (ctx().lngLoadedSaveCount): when another workstation saved the request since,
// nothing is written, the user is told who saved it and when and asked whether to open it afresh
// (ctx().blnReopenRequest). A committed save counts itself there.
bool Run_Save(const SaveOptions& options, const std::function<void(SaveRun&)>& body);

// Whether a window's procedure takes the SaveMode as its first argument, before its values.
enum class SaveModeArgument { None, First };

// What a window runs of its own around its one statement, in the save's transaction.
struct StatementSteps {
    std::function<void()> beforeRequest{}; // before the request's steps
    std::function<void(int SaveMode)> beforeStatement{};
    std::function<void(int SaveMode)> afterStatement{};
    std::function<void()> afterRequest{};  // after the request's steps
};

// The whole save of a window whose result is one procedure call for one request: Run_Save with
// that request's steps (SaveRun::Request) around `procedure` called with `values`.
bool Save_OneStatement(const SaveOptions& options, const LogbookEntry& entry, const QString& procedure,
                       const qm::rt::VariantList& values, SaveModeArgument mode = SaveModeArgument::None,
                       const StatementSteps& steps = {});
// The statement alone, inside a request's steps: `procedure` with the SaveMode (where `mode` puts
// it) and `values`.
void Run_SaveStatement(const QString& procedure, const qm::rt::VariantList& values, int SaveMode,
                       SaveModeArgument mode = SaveModeArgument::None);

} // namespace modMain
