#pragma once
// Result windows on a fresh demo database (entry/EntryFixture.h) with the component's own
// signatories dialog and the reports of the project's report folder printed to PDF files: the
// window opened as the entry opens it, the scripted signing and printing, the database read back,
// the printed text and pictures of the window.
#include "entry/EntryFixture.h"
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


    // The printed PDFs as text, laid out as printed.
    QString printedText() const { return PrintedText(prints.path()); }
    QStringList printedFiles() const { return QDir(prints.path()).entryList(QDir::Files); }

    // A picture of the window, written to the build folder (pictures/NAME.png).
    void savePicture(const QString& name)
    {
        qm::forms::ScriptedUser::settle();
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
