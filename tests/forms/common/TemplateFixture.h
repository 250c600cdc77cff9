/*
 * Runs a result window through loading, signing, saving and printing, with each step left where a
 * test can read it. TemplateTest builds the database, sends prints to a temporary folder and loads
 * a request into the shared context; open then shows a TestResultForm with one row for that
 * request. A save goes through modMain::Run_Save, which calls back for the rows and the reagents,
 * and the window logs the calls it gets. The context, the signatories dialog and the current
 * report outlive a window, so SetUp sets them afresh and TearDown drops the dialog and the report.
 */
#pragma once
// A small result window on the template, and a test database (the demo data and this folder's
// fixture) with the signatories stand-in in place of the component's dialog and reports printed
// to PDF files.
#include "entry/EntryFixture.h"
#include "support/Files.h"
#include "TestMedTech.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/ReagentList.h"
#include "forms/common/ResultButtons.h"
#include "platform/forms/CommandButton.h"
#include "forms/common/ResultForm.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/data/Connection.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/settings/Settings.h"
#include "ui_frmTestResult.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QFile>
#include <QProcess>

namespace forms_common::test {

using qm::forms::Form;
using qm::forms::ScriptedUser;

// Saves one row of tbTestResult per grid row (request, exam, result), with the logbook and
// verification steps of the template, the reagent usage when asked; prints Test_Result.rpt.
class TestResultForm : public ResultForm {
    Q_OBJECT

public:
    explicit TestResultForm(const ResultTemplate& t = defaultTemplate()) : ResultForm(QStringLiteral("frmTestResult"), t) {}

    // Members not named here keep their defaults. A test that needs another template can change a
    // copy of this one and pass it to open.
    static ResultTemplate defaultTemplate()
    {
        return {.family = ButtonFamily::First,
                .variant = DriverVariants::B,
                .sampleNumber = {.box = "txtAccNum", .message = kSampleNumberMessage, .nextPicker = "dtSubmitted"},
                .growingRemarks = true};
    }

    // Only notes the call, since the tests put the rows into the grid themselves through setRows.
    Q_INVOKABLE void Fill_Results() { log << QStringLiteral("Fill_Results"); }

    Q_INVOKABLE bool Save_Entries() override
    {
        log << QStringLiteral("Save_Entries");
        const modMain::EntryDates d =
            modMain::Format_EntryDates(*this, modMain::edSubmitted | modMain::edFinished | modMain::edReported);
        // Read from the public fields at the moment of saving, so a test can still change them
        // after the window is open.
        modMain::SaveOptions o{.transaction = true, .recordsVerification = recordsVerification, .verify = mVerify,
                               .verifier = verifier, .scope = scope};
        return modMain::Run_Save(o, [&](modMain::SaveRun& run) {
            // Row 0 is the heading. With the single row that open sets, Rows() is 2 and the body
            // runs once.
            for (int r = 1; r < ui.grdEntry->Rows(); ++r) {
                const QString request = ui.grdEntry->TextMatrix(r, 0);
                run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, ui.txtAccNum->Text()),
                            [&](int SaveMode) {
                                // The SaveMode handed to the callback is stored with the row, so a
                                // test can read back which mode the save chose.
                                modMain::cnLab().Execute(
                                    QStringLiteral("INSERT INTO tbTestResult (SaveMode, RequestNum, ExamCode, Result, "
                                                   "AccessionNum, Submitted, Finished) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                    {SaveMode, request, ui.grdEntry->TextMatrix(r, 1), ui.grdEntry->TextMatrix(r, 2),
                                     ui.txtAccNum->Text(), d.Submitted, d.Finished});
                            });
            }
            // Posted after all the rows but still inside the Run_Save callback, so reagent usage
            // belongs to the same save as the results.
            if (withReagents)
                reagents.Save_Reagent_Usage();
            if (withExamReagent)
                Save_ExamReagent_Usage();
        });
    }

    Q_INVOKABLE void Print_Result() override
    {
        log << QStringLiteral("Print_Result");
        modMain::Open_Report(failPrint ? QStringLiteral("\\Missing_Result.RPT") : QStringLiteral("\\TEST_Result.RPT"),
                             QStringLiteral("LABORATORY"), {modMain::ctx().strRequestNum});
        modMain::Show_Report(false, QStringLiteral("Laboratory Result"), true);
    }

    // Grid rows of (request, exam, result).
    void setRows(const QList<QStringList>& rows)
    {
        // The grid exists only once the form is loaded, so this must come before anything touches
        // ui.
        EnsureLoaded();
        ui.grdEntry->setCols(3);
        // One row more than the data, for the heading. Each entry of rows needs at least three
        // texts, because the loop reads indexes 0 to 2.
        ui.grdEntry->setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                ui.grdEntry->setTextMatrix(r + 1, c, rows[r][c]);
    }

    // Its pointers are null until SetupUi has run.
    Ui::frmTestResult ui{};
    ReagentList reagents{*this};
    // Names of the calls in the order they came, for tests that check the sequence of steps.
    QStringList log;
    bool recordsVerification = true;
    bool withReagents = false;
    bool withExamReagent = false; // posts the exam's configured reagent at save
    bool failPrint = false;     // Print_Result opens a report file that does not exist
    bool startupRights = false; // Form_Load runs the template's start-up rights
    modMain::VerificationScope scope = modMain::VerificationScope::PerLine;
    modMain::VerifierSource verifier = modMain::VerifierSource::Signatories;
    // Optional hook for a test to adjust the signatories dialog; left empty, it is skipped.
    std::function<void(Signatories&, bool)> extraSettings;

protected:
    void SetupUi() override
    {
        // The controls have to exist before Setup_Template works with the names given in the
        // template, such as txtAccNum.
        ui.setupUi(this);
        Setup_Template();
    }
    void Form_Load() override
    {
        if (startupRights)
            Apply_StartupRights();
    }
    void Signatories_Settings(Signatories& dialog, bool Verify) override
    {
        if (extraSettings)
            extraSettings(dialog, Verify);
    }
};

inline QString readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty text, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class TemplateTest : public entry::test::EntryTest {
protected:
    void SetUp() override
    {
        build({readFile(QStringLiteral(QM_TEST_DIR "/forms/common/fixture.sql"))});
        // Checked before the folder's path goes into the report settings, as without it there
        // would be nowhere to print.
        ASSERT_TRUE(prints.isValid());
        const auto report = [](const QString& key, const QString& value) {
            qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), key, value);
        };
        report(QStringLiteral("Folder"), QStringLiteral(QM_TEST_DIR "/forms/common"));
        report(QStringLiteral("PrintToFile"), prints.path());
        dialog = std::make_shared<TestMedTech>();
        SetSignatoriesDialog(dialog);
        Forget_Signatories();
        loadRequest(QStringLiteral("LAB-0008"));
    }
    void TearDown() override
    {
        // The window goes first, while the dialog and the database it works with are still there;
        // the base class is torn down last.
        window.reset();
        SetSignatoriesDialog(nullptr);
        Forget_Signatories();
        modMain::rptCurrent().reset();
        entry::test::EntryTest::TearDown();
    }

    void loadRequest(const QString& request)
    {
        RequestContext& c = ctx();
        c.strRequestNum = request;
        c.strEmployeeCode = QStringLiteral("E1002");
        c.strServer = folder; // the report engine's log-on
        c.strUser = QStringLiteral("labuser");
        c.strPassword = entry::test::kPassword;
        // Comes before the reagent lookup, which takes the exam code from the context. On failure
        // the ASSERT leaves only this method, not the test that called it.
        ASSERT_TRUE(modMain::Get_PatientInformation(request));
        modMain::Get_ExamReagent(c.strExamCode);
    }

    // A new test window, loaded and shown, with one grid row for the current request.
    TestResultForm& open(const ResultTemplate& t = TestResultForm::defaultTemplate())
    {
        window = std::make_unique<TestResultForm>(t);
        // Also loads the window, so the text box used on the next line exists.
        window->setRows({{ctx().strRequestNum, ctx().strExamCode, QStringLiteral("5.2")}});
        window->ui.txtAccNum->setText(QStringLiteral("S26-0808"));
        window->Show();
        // Key presses and focus checks need an active window, so the method waits until it is one.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // The scripted user finishes (or cancels) the dialog after noting what it showed.
    void signNext(ScriptedUser& user, bool cancel = false)
    {
        // Only registers the handler, so call it before the step that opens the dialog. What was
        // shown is recorded before the click that ends it.
        user.onModal(QStringLiteral("frmMedTech"), [this, cancel](Form&) {
            dialog->recordShowing();
            ScriptedUser::click(*dialog, cancel ? QStringLiteral("FlatBttn1") : QStringLiteral("cmdFinish"));
        });
    }

    QStringList saveLog() { return column(QStringLiteral("SELECT What FROM tbTestLog ORDER BY Seq")); }

    QString printedText() const { return PrintedText(prints.path()); }
    // Counts all files printed since the test began, not those of the last print.
    int printedFiles() const { return int(QDir(prints.path()).entryList(QDir::Files).size()); }

    QTemporaryDir prints;
    std::shared_ptr<TestMedTech> dialog;
    std::unique_ptr<TestResultForm> window;
};

} // namespace forms_common::test
