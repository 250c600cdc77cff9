#pragma once
// The exam-entry grid windows on a fresh demo database with the component's own signatories
// dialog, reports from the project's report folder printed to PDF files, and a trigger that
// makes the save of one line fail when tbTestFault names it ("LAB-0601/SE003").
#include "entry/EntryFixture.h"
#include "support/Files.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/Signatories.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/Quindle.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/com/Registry.h"
#include "platform/report/ReportViewer.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QToolButton>
#include <QTest>

namespace nvexams::test {

using qm::forms::Form;
using qm::forms::ScriptedUser;

inline const char* const kFaultFixture = R"(
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');
CREATE TRIGGER trgFaultExamLine BEFORE INSERT ON tbLabExamEntryResult
WHEN (SELECT What FROM tbTestFault) = NEW.RequestNum || '/' || NEW.LineCode || '/' || NEW.LineIndex
BEGIN SELECT raise_error('the line was refused'); END;
)";

class WindowTest : public entry::test::EntryTest {
protected:
    void SetUp() override
    {
        build({QString::fromLatin1(kFaultFixture)});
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

    void loadRequest(const QString& request, bool canVerify = true, std::int16_t entryMode = 0)
    {
        RequestContext& c = ctx();
        c.strRequestNum = request;
        c.strEmployeeCode = QStringLiteral("E1002");
        c.blnCanVerify = canVerify;
        c.intEntryMode = c.intHostEntryMode = entryMode;
        c.strServer = folder;
        c.strUser = QStringLiteral("labuser");
        c.strPassword = entry::test::kPassword;
        c.strAddress = QStringLiteral("12 Harbour Road, Quenmoor");
        ASSERT_TRUE(modMain::Get_PatientInformation(request));
    }

    // The window by its name, loaded as the entry loads it (Top, Left, Fill_Results) and shown.
    Form& open(const QString& name, const QString& request, bool canVerify = true, std::int16_t entryMode = 0)
    {
        window.reset();
        loadRequest(request, canVerify, entryMode);
        std::unique_ptr<QObject> object = qm::com::CreateObject(name);
        window.reset(static_cast<Form*>(object.release()));
        window->setTop(0);
        window->setLeft(0);
        qm::com::CallByName(window.get(), "Fill_Results");
        window->Show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    qm::family::Quindle& grid(int index = -1) { return window->Control<qm::family::Quindle>(QStringLiteral("Quindle"), index); }

    // Types into line `row`'s value cell of the grid and enters it.
    void enter(qm::family::Quindle& g, int row, const QString& text)
    {
        g.setFocus();
        g.setRow(row);
        g.setCol(g.ValueCol());
        g.BeginEdit();
        ScriptedUser::settle();
        for (const QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        g.CommitEdit();
        ScriptedUser::settle();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        ScriptedUser::settle();
        ScriptedUser::settle();
    }

    // The scripted user signs (Finish, or Cancel) with the paper option given, and prints the
    // preview with the viewer's print button, noting the preview's title.
    void signAndPrint(ScriptedUser& user, int paperOption = 0, bool cancel = false)
    {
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


    QString printedText() const { return printedPdfText(prints.path()); }
    QStringList printedFiles() const { return QDir(prints.path()).entryList(QDir::Files); }

    QTemporaryDir prints;
    QString previewTitle;
    std::unique_ptr<Form> window;
};

} // namespace nvexams::test
