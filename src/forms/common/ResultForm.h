#pragma once
// The base of every result window: what all of them do alike, configured by the window's
// ResultTemplate; each window's own controls, statements and report stay in its own file.
//
//   class frmExample : public ResultForm {
//       Q_OBJECT
//   public:
//       frmExample() : ResultForm(QStringLiteral("frmExample"), {
//           .family = ButtonFamily::First, .variant = DriverVariants::B,
//           .sampleNumber = {.box = "txtAccNum", .message = kSampleNumberMessage, .nextPicker = "dtSubmitted"}}) {}
//       Q_INVOKABLE void Fill_Results();
//       Q_INVOKABLE bool Save_Entries() override;   // SavingSteps.h
//       Q_INVOKABLE void Print_Result() override;
//   protected:
//       void SetupUi() override { ui.setupUi(this); Setup_Template(); /* the window's own handlers */ }
//       void Form_Load() override { ...; Fill_ResultHeader(); Apply_StartupRights(); }
//   private:
//       Ui::frmExample ui{};
//   };
//
// Setup_Template wires cmdSave, cmdVerify, cmdPrint and cmdExam (the panel ResultButtons.h places),
// the sample-number check, Enter moving on where the template says, the remarks box growing while
// focused, the entry-time pickers' checks, the apostrophe filter and Esc on Exit.
//
// Save_And_Print: hourglass, the saving buttons disabled, mVerify, the save step; after a
// successful save the signatories dialog as the window's variant says, the report, and the
// window unloads. A failed save has shown its message; the window then stays open with
// everything typed and its buttons as they were, prints nothing and shows no dialog. An error
// after the save committed (the dialog) is shown, and the window closes: the result stays saved.
// A print that fails after the save is shown and keeps the window, so that the user knows the
// result is not on paper and may print it again; a print that waits in a paused queue is shown
// and the window closes. A save refused because another workstation saved the request since the
// window loaded it may open the request afresh (SavingSteps.h).
//
// src/forms/common/README.md tells how to add a window.
#include "forms/common/DriverVariant.h"
#include "forms/common/SavingSteps.h"
#include "platform/forms/Form.h"

#include "platform/runtime/Date.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Variant.h"

#include <QStringList>
#include <memory>
#include <vector>

class Signatories;
struct HcodeResultRow;
namespace qm::forms { class DTPicker; }

// A moment to the minute, as the entry pickers hold it.
using qm::rt::toMinute;
// A date picker and its time picker set to one moment.
void Show_Moment(qm::forms::DTPicker& date, qm::forms::DTPicker& time, const qm::rt::Date& moment);
// A stored moment into the pair, to the minute; a Null leaves the pickers as they are.
void Show_StoredMoment(qm::forms::DTPicker& date, qm::forms::DTPicker& time, const qm::rt::Variant& stored);

inline const char* const kSampleNumberMessage = "You have to fill-in the SAMPLE NUMBER first.";
inline const char* const kAccessionNumberMessage = "You have to fill-in the ACCESSION NUMBER first.";
inline const char* const kHistopathNumberMessage = "You have to fill-in the HISTOPATH NUMBER first.";
inline const char* const kCaseNumberMessage = "You have to fill-in the CASE NO. first.";

// What Enter does in the sample-number box.
enum class SampleEnter {
    Nothing, // Enter means nothing there
    Tab,     // Enter moves on like Tab; the check runs as the focus leaves the box
    Check,   // Enter runs the check at once; a filled box then moves on as a Tab would
};

// The check of the sample-number box when it loses the focus.
struct SampleNumberCheck {
    const char* box = nullptr;        // "txtAccNum", "txtHistopathNum"; none: the window has no check
    const char* message = nullptr;
    const char* nextPicker = nullptr; // gets the focus when visible; none: the focus simply moves on
    SampleEnter enter = SampleEnter::Nothing;
    bool enterOnKeyPress = false;     // Enter is taken in the box's KeyPress, not its KeyDown
};

// The entry-time pickers' checks (dtLRATime, dtSubmittedTime, where the window has them).
enum class PickerChecks {
    None,
    AgainstReport,  // refused when equal to dtReportDate + dtReportTime
    AgainstOwnDate, // refused when equal to the pair's own date + time
    PairAgainstReport, // the pair's date + time refused when equal to dtReportDate + dtReportTime
};

// A control where Enter moves on as a Tab would. A name without an index that the window holds
// only as a control array (txtResult_0, txtResult_1 ...) stands for every element.
struct EnterMove {
    enum Event { KeyDown, KeyPress };
    const char* control = nullptr;
    Event on = KeyDown;
};

// Which date and time pickers move on with Enter.
enum class PickerEnter {
    All,    // every picker of the window
    Listed, // only those in enterPickers; Enter does nothing in the others
};

// Where the pickers take the moment from when there is no saved one.
enum class PickerClock {
    Server,      // the database server's moment, read once per picker
    Workstation, // this machine's clock
};

// The saved-result header as the window shows it (Fill_ResultHeader).
struct HeaderSteps {
    int pairs = 0;      // modMain::EntryDatePair flags: the picker pairs the window shows
    bool shown = true;  // false: loaded into the request context but not shown
    PickerClock clock = PickerClock::Server;
};

// The start-up rights sequence (Apply_StartupRights), in this order.
struct StartupRights {
    bool lockMedTechFrame = true;
    bool setButtons = true;  // Set_Buttons by the host's CanVerify
    bool checkRights = true; // Check_Rights, which decides last
};

struct ResultTemplate {
    ButtonFamily family = ButtonFamily::First;
    DriverVariant variant = DriverVariants::B;
    SampleNumberCheck sampleNumber{};
    bool apostropheFilter = true;
    std::vector<EnterMove> enterMovesOn{}; // boxes, arrays and lists besides the pickers
    PickerEnter pickersEnter = PickerEnter::All;
    QStringList enterPickers{};            // with PickerEnter::Listed
    bool growingRemarks = false;           // txtRemarks 2000 twips high while focused, else 315
    PickerChecks pickerChecks = PickerChecks::None;
    bool releaseConnSettings = false;      // on unload
    bool exitOnEscape = false;             // cmdExam is the window's cancel button
    HeaderSteps header{};
    StartupRights rights{};
};

class ResultForm : public qm::forms::Form {
    Q_OBJECT

public:
    ResultForm(const QString& name, const ResultTemplate& t);

    // Saves everything in one transaction; True on success, False after the failure message.
    Q_INVOKABLE virtual bool Save_Entries();
    // Opens the window's report and previews or prints it.
    Q_INVOKABLE virtual void Print_Result();

    const ResultTemplate& Template() const { return m_template; }
    // The template's clock now, to the minute.
    qm::rt::Date PickerMoment();

protected:
    // Call from SetupUi, right after the Designer class made the controls.
    void Setup_Template();

    // ---- start-up and loading, as every window runs them --------------------------------------
    // Lock_MedTechFrame, Set_Buttons and Check_Rights as the template's rights say; whatever they
    // did, Verify and Print are then never enabled when the host's CanVerify is off.
    void Apply_StartupRights();
    // Whether the request was saved before: it has its logbook row and a saved header was loaded.
    bool Has_SavedResult();
    // The saved header: loaded into the request context, then, unless the template keeps it out of
    // sight, shown (a saved request) or the pickers set from the clock (a new one).
    void Fill_ResultHeader();
    // The loaded header into the window: the sample-number box, the pickers of the template's
    // pairs (a missing moment takes the clock's) and, where the window has it, txtRemarks.
    void Show_ResultHeader();
    // The saved header loaded; editing or verifying shows it, a new entry starts from the
    // template's clock (the pickers of `pairs`) with the sample number and txtRemarks empty.
    void Show_SavedHeaderByMode(int pairs);
    // A saved generic result row's header into the window: the sample number, the report pair
    // from the row's report texts (to the minute), the submitted pair, and the pair `second`
    // (edLogbook or edFinished) from lratime; a moment saved as Null or unreadable takes the template's clock.
    void Show_HcodeHeader(const HcodeResultRow& row, int second);
    // The request's own method into TxtMethod and its finished moment into the finished pair, where
    // a window shows those instead of the saved ones; a request without a finished moment leaves
    // the pair as it is.
    void Show_RequestMethodAndFinished();
    // Verify and Print off: nothing of the request is saved yet.
    void Disable_VerifyAndPrint();
    // Every picker of `pairs` from the template's clock, to the minute.
    void Set_PickersToNow(int pairs);
    // The pickers `date` and `time` of the window set to one moment.
    void Show_Moment(const QString& date, const QString& time, const qm::rt::Date& moment);
    // The typed sample number, remarks and entry dates of `pairs` into the request context's
    // saved-result header, as the statements and the logbook read them; returns the date texts.
    modMain::EntryDates Keep_ResultHeader(int pairs);

    // ---- printing -------------------------------------------------------------------------------
    struct SubReport {
        QString name;
        qm::rt::VariantList params;
    };
    // Opens the report file on LABORATORY with its parameters and sub-reports and previews it
    // (or prints it at once).
    void Show_WindowReport(const QString& file, const qm::rt::VariantList& params,
                           const std::vector<SubReport>& subreports, const QString& title,
                           bool directPrint = false);

    // The driver behind the saving buttons. `Print` is accepted and never read.
    void Save_And_Print(bool Verify, bool Print);

    // The variant's save step; Save_Entries unless the window builds its statements first.
    virtual bool Save_Step() { return Save_Entries(); }
    // Variant H: the writing of the statements built by Save_Step, after the dialog, in one
    // transaction with the signatories the dialog kept back (Record_KeptSignatories).
    virtual bool Save_After_Signatories() { return true; }
    virtual void Print_Step() { Print_Result(); }
    // The window's own dialog settings, after the variant's.
    virtual void Signatories_Settings(Signatories& dialog, bool Verify) { (void)dialog, (void)Verify; }

    // The sample-number check as the box's Validate runs it; `enter`: run by Enter in the box.
    void Check_SampleNumber(bool& Cancel, bool enter = false);

    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    // A handler Setup_Template wired that the window then replaced without keeping it to call
    // stops the window at start-up, naming it: chain it (capture the old one and call it) instead.
    void Controls_Ready() override;

    bool mVerify = false;

private:
    // `handler` as the template wires it, remembered as `what` ("txtAccNum.Validate").
    template <class F>
    auto wired(const QString& what, F handler);

    void wireButtons();
    void wireEvents();
    void wireEnter();
    void closeAfterSave(const QString& error);
    void reopen();
    void checkEntryTime(const QString& picker, const QString& date, const QString& message, bool& Cancel);
    void checkEntryPair(const QString& picker, const QString& date, const QString& message, bool& Cancel);
    void showSignatories(bool Verify, bool& cancelled);
    void setDialogVerify();
    void clearDialogVerify();

    ResultTemplate m_template;
    // One token a wired handler: it lives while any copy of the handler does.
    std::vector<std::pair<QString, std::weak_ptr<const void>>> m_wired;
    bool m_dialogVerifySet = false; // by a Verify or Print button, for the showing to come
    std::int32_t m_loadedSaveCount = 0; // the request's save count when this window loaded it
};
