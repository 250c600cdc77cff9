#pragma once
// Result windows on a fresh demo database (entry/EntryFixture.h) with the component's own
// signatories dialog and the reports of the project's report folder printed to PDF files: the
// window opened as the entry opens it, the scripted signing and printing, the database read back,
// the printed text and pictures of the window.
#include "entry/EntryFixture.h"
#include "support/Captions.h"
#include "support/Files.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/report/ReportViewer.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace forms_support::test {

class ResultWindowTest : public entry::test::EntryTest {
protected:
    // The database with the demo data and `fixtures`, the reports printed into `prints`.
    void buildWithReports(const QStringList& fixtures)
    {
        build(fixtures);
        ASSERT_TRUE(prints.isValid());
        const auto report = [](const QString& key, const QString& value) {
            qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), key, value);
        };
        report(QStringLiteral("Folder"), QStringLiteral(QM_SOURCE_DIR "/reports"));
        report(QStringLiteral("PrintToFile"), prints.path());
        SetSignatoriesDialog(nullptr);
        Forget_Signatories();
    }
    // The same, with the employee E1002 (who may verify) signed in on the entry.
    void buildSignedIn(const QStringList& fixtures)
    {
        buildWithReports(fixtures);
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        entry->setProperty("CanVerify", true);
    }
    void TearDown() override
    {
        window.reset();
        Forget_Signatories();
        modMain::rptCurrent().reset();
        entry::test::EntryTest::TearDown();
    }

    // The window by its name on the request context as it stands, loaded as the entry loads it
    // (Top, Left, Fill_Results) and shown.
    qm::forms::Form& showWindow(const QString& name)
    {
        window.reset();
        std::unique_ptr<QObject> object = qm::com::CreateObject(name);
        window.reset(static_cast<qm::forms::Form*>(object.release()));
        window->setTop(0);
        window->setLeft(0);
        qm::com::CallByName(window.get(), "Fill_Results");
        window->Show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // The scripted user signs (Finish, or Cancel) with the paper option given, and prints the
    // preview with the viewer's print button, noting the preview's title.
    void signAndPrint(qm::forms::ScriptedUser& user, int paperOption = 0, bool cancel = false)
    {
        using qm::forms::Form;
        using qm::forms::ScriptedUser;
        user.onModal(QStringLiteral("frmMedTech"), [paperOption, cancel](Form& f) {
            if (f.HasControl(QStringLiteral("optPaperSize"), paperOption) && f.Control("optPaperSize", paperOption).isVisible())
                ScriptedUser::click(f, QStringLiteral("optPaperSize"), paperOption);
            ScriptedUser::click(f, cancel ? QStringLiteral("FlatBttn1") : QStringLiteral("cmdFinish"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [this](Form& f) {
            previewTitle = f.windowTitle();
            f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
        });
    }


    // What one opening of a window went through.
    struct WindowRun {
        std::vector<qm::forms::ScriptedUser::Shown> messages;
        QStringList failures;
        int dialogs = 0;         // signatories dialogs shown
        bool stayedOpen = false; // after `button`
    };
    // `open` opens the window `formName` as the entry does; `work` works in it, then `button` is
    // pressed (none: Exit); the dialog is finished with `paperOption` (or cancelled) and every
    // preview printed. `answers` queues the answers of the message boxes to come.
    WindowRun road(const QString& formName, const std::function<void()>& open,
                   const std::function<void(qm::forms::Form&)>& work, const QString& button = QString(),
                   int paperOption = 0, bool cancel = false,
                   const std::function<void(qm::forms::ScriptedUser&)>& answers = {})
    {
        using qm::forms::Form;
        using qm::forms::ScriptedUser;
        WindowRun run;
        ScriptedUser user;
        if (answers)
            answers(user);
        user.onModal(formName, [&](Form& f) {
            work(f);
            if (!button.isEmpty())
                ScriptedUser::click(f, button);
            run.stayedOpen = f.IsLoaded();
            if (f.IsLoaded())
                ScriptedUser::click(f, QStringLiteral("cmdExam_1"));
        });
        signAndPrint(user, paperOption, cancel);
        open();
        run.messages = user.messages();
        for (const auto& m : user.modals())
            run.dialogs += m.formName == QLatin1String("frmMedTech") ? 1 : 0;
        run.failures = user.failures();
        return run;
    }

    // The first printed PDF as pictures of its pages in the build folder (pictures/NAME-1.png ...).
    void savePrintedPages(const QString& name)
    {
        ASSERT_FALSE(printedFiles().isEmpty());
        const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
        QDir().mkpath(out);
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                             QDir(prints.path()).filePath(printedFiles()[0]), out + QLatin1Char('/') + name});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
    }

    // The printed PDFs as text, laid out as printed.
    QString printedText() const { return PrintedText(prints.path()); }
    QStringList printedFiles() const { return QDir(prints.path()).entryList(QDir::Files); }

    // A picture of the window, written to the build folder (pictures/NAME.png); what it shows fits.
    void savePicture(const QString& name)
    {
        ExpectShownCaptionsFit(*window);
        const QImage picture = window->Picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), window->size() * picture.devicePixelRatio());
        QDir().mkpath(QStringLiteral(QM_BUILD_DIR "/pictures"));
        EXPECT_TRUE(picture.save(QStringLiteral(QM_BUILD_DIR "/pictures/") + name + QStringLiteral(".png")));
    }

    QTemporaryDir prints;
    QString previewTitle;
    std::unique_ptr<qm::forms::Form> window;
};

} // namespace forms_support::test
