#pragma once
// The demo database with this folder's numeric requests, reports printed to PDF files, and the
// numeric-results window opened either on its own (loaded for a request, as the entry class
// loads it) or through Show_ResultEntry with a scripted user working in it.
#include "entry/EntryFixture.h"
#include "support/Files.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/Signatories.h"
#include "forms/numeric/frmWithNormalValues.h"
#include "controls/grdEntry.h"
#include "platform/data/Connection.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Label.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace numeric::test {

using qm::controls::grdEntry;
using qm::forms::Form;
using qm::forms::ScriptedUser;

inline QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class NumericTest : public entry::test::EntryTest {
protected:
    void SetUp() override
    {
        fresh();
        ASSERT_TRUE(prints.isValid());
        const auto report = [](const QString& key, const QString& value) {
            qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), key, value);
        };
        report(QStringLiteral("Folder"), QString()); // the project's reports
        report(QStringLiteral("PrintToFile"), prints.path());
    }
    // A new database, entry class and signatories record, for a case of its own; `extraFixture`
    // names one more fixture file of this folder.
    void fresh(const char* extraFixture = nullptr)
    {
        window.reset();
        entry.reset();
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
        QStringList fixtures{readFile(QStringLiteral(QM_TEST_DIR "/forms/numeric/requests.sql"))};
        if (extraFixture)
            fixtures << readFile(QStringLiteral(QM_TEST_DIR "/forms/numeric/") + QLatin1String(extraFixture));
        build(fixtures);
        Forget_Signatories();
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

    // The request context loaded for `request` as the entry class loads it, without a window.
    void loadRequest(const QString& request)
    {
        RequestContext& c = ctx();
        c.strRequestNum = request;
        c.strEmployeeCode = QStringLiteral("E1002");
        c.blnCanVerify = true;
        c.strServer = folder;
        c.strUser = QStringLiteral("labuser");
        c.strPassword = entry::test::kPassword;
        ASSERT_TRUE(modMain::Get_PatientInformation(request));
        modMain::Get_ExamReagent(c.strExamCode);
    }

    // A new window for the loaded request: loaded by its Top, then filled, then shown.
    frmWithNormalValues& open(const QString& request)
    {
        loadRequest(request);
        window = std::make_unique<frmWithNormalValues>();
        window->setTop(1000);
        window->Fill_Results();
        window->Show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    static grdEntry& grid(Form& w) { return w.Control<grdEntry>(QStringLiteral("grdEntry")); }

    // The cells of a grid row, columns 0 to `to`.
    static QStringList rowOf(Form& w, int row, int to = frmWithNormalValues::colFormType)
    {
        QStringList out;
        for (int c = 0; c <= to; ++c)
            out << grid(w).TextMatrix(row, c);
        return out;
    }

    // Puts the editor on (row, col) and types `text` there key by key.
    static void typeInCell(Form& w, int row, int col, const QString& text)
    {
        grdEntry& g = grid(w);
        // Leaving an empty sample-number box would ask for it first.
        auto& sample = w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum"));
        if (sample.Text().isEmpty())
            sample.setText(QStringLiteral("S26-0900"));
        g.SetFocus();
        ScriptedUser::settle();
        g.setRow(row);
        g.setcol(col);
        auto* editor = g.findChild<qm::forms::TextBox*>(QStringLiteral("txtEntry"));
        ASSERT_TRUE(editor);
        if (editor->isVisible())
            editor->setFocus(Qt::OtherFocusReason);
        ScriptedUser::settle();
        if (!text.isEmpty())
            ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtEntry"), text));
        ScriptedUser::settle();
    }
    static void pressInGrid(Form& w, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ScriptedUser::pressKey(w, qtKey, modifiers);
        ScriptedUser::settle();
    }

    // The saved rows of a request as "name|sResult|sUnit|sNValues|CResult|CUnit|Verified".
    QStringList savedRows(const QString& request)
    {
        return column(QStringLiteral("SELECT ExamName || '|' || sResult || '|' || sUnit || '|' || sNValues || '|' || "
                                     "CResult || '|' || CUnit || '|' || Verified FROM tbLabResultNormalValues "
                                     "WHERE RequestNum = ? ORDER BY LineNo"),
                      {request});
    }

    QStringList printedFiles() const { return QDir(prints.path()).entryList(QDir::Files); }
    QString printedText() const { return PrintedText(prints.path()); }

    QTemporaryDir prints;
    std::unique_ptr<frmWithNormalValues> window;
};

} // namespace numeric::test
