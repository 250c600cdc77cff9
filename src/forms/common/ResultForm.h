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
//       void Form_Load() override { modMain::Lock_MedTechFrame(*this); ...; modMain::Check_Rights(*this); }
//   private:
//       Ui::frmExample ui{};
//   };
//
// Setup_Template wires cmdSave, cmdVerify, cmdPrint and cmdExam, the sample-number check, Enter
// in every date or time picker (and in the boxes the template names) moving on, the remarks box
// growing while focused, the entry-time pickers' checks, and the apostrophe filter.
//
// Save_And_Print: hourglass, the saving buttons disabled, mVerify, the save step; after a
// successful save the signatories dialog as the window's variant says, the report, and the
// window unloads. A failed save has shown its message; the window then stays open with
// everything typed and its buttons as they were, prints nothing and shows no dialog.
#include "forms/common/DriverVariant.h"
#include "platform/forms/Form.h"

#include <QStringList>

class Signatories;

inline const char* const kSampleNumberMessage = "You have to fill-in the SAMPLE NUMBER first.";
inline const char* const kAccessionNumberMessage = "You have to fill-in the ACCESSION NUMBER first.";
inline const char* const kHistopathNumberMessage = "You have to fill-in the HISTOPATH NUMBER first.";
inline const char* const kCaseNumberMessage = "You have to fill-in the CASE NO. first.";

// The check of the sample-number box when it loses the focus.
struct SampleNumberCheck {
    const char* box = nullptr;        // "txtAccNum", "txtHistopathNum"; none: the window has no check
    const char* message = nullptr;
    const char* nextPicker = nullptr; // gets the focus when visible; none: the focus simply moves on
    bool onEnter = false;             // Enter in the box runs the check at once
};

// The entry-time pickers' checks (dtLRATime, dtSubmittedTime, where the window has them).
enum class PickerChecks {
    None,
    AgainstReport,  // refused when equal to dtReportDate + dtReportTime
    AgainstOwnDate, // refused when equal to the pair's own date + time
};

struct ResultTemplate {
    ButtonFamily family = ButtonFamily::First;
    DriverVariant variant = DriverVariants::B;
    SampleNumberCheck sampleNumber{};
    bool apostropheFilter = true;
    QStringList enterMovesOn{};       // boxes besides the pickers where Enter moves on
    bool growingRemarks = false;      // txtRemarks 2000 twips high while focused, else 315
    PickerChecks pickerChecks = PickerChecks::None;
    bool releaseConnSettings = false; // on unload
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

protected:
    // Call from SetupUi, right after the Designer class made the controls.
    void Setup_Template();

    // The driver behind the saving buttons. `Print` is accepted and never read.
    void Save_And_Print(bool Verify, bool Print);

    // The variant's save step; Save_Entries unless the window builds its statements first.
    virtual bool Save_Step() { return Save_Entries(); }
    // Variant H: the writing of the statements built by Save_Step, after the dialog.
    virtual bool Save_After_Signatories() { return true; }
    virtual void Print_Step() { Print_Result(); }
    // The window's own dialog settings, after the variant's.
    virtual void Signatories_Settings(Signatories& dialog, bool Verify) { (void)dialog, (void)Verify; }

    // The sample-number check as the box's Validate runs it.
    void Check_SampleNumber(bool& Cancel);

    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    bool mVerify = false;

private:
    void wireButtons();
    void wireEvents();
    void checkEntryTime(const QString& picker, const QString& date, const QString& message, bool& Cancel);
    void showSignatories(bool Verify, bool& cancelled);
    void setDialogVerify();
    void clearDialogVerify();

    ResultTemplate m_template;
    bool m_dialogVerifySet = false; // by a Verify or Print button, for the showing to come
};
