/*
 * Drives a pathology window from opening to printed report, so that a test supplies only the work
 * done in the window. SetUp builds the database with the fault triggers and signs in a user who
 * may verify; road then queues an answer for each window, opens the request and returns what was
 * seen. The answers must be queued before Show_ResultEntry, because that call runs the windows.
 * The small static helpers read and set controls by name from inside the work, and fault chooses
 * the statement that is to fail.
 */
#pragma once
// The anatomic-pathology windows on a fresh demo database, opened through Show_ResultEntry with a
// scripted user, the component's own signatories dialog, reports printed to PDF files, and
// triggers that make one statement of a save fail when tbTestFault names it.
#include "support/ResultWindowTest.h"

#include "entry/modMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/report/ReportViewer.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolButton>

namespace pathology::test {

using qm::forms::Form;
using qm::forms::ScriptedUser;

// What = 'logbook', 'pathology', 'papsmear', 'conforme', 'interpretation' or 'immunohisto'.
inline const char* const kFaultFixture = R"(
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');
CREATE TRIGGER trgFaultLogbook BEFORE INSERT ON tbLabLogbook
WHEN (SELECT What FROM tbTestFault) = 'logbook' BEGIN SELECT raise_error('the logbook refused the row'); END;
CREATE TRIGGER trgFaultPathology BEFORE INSERT ON tbLabResultPathology
WHEN (SELECT What FROM tbTestFault) = 'pathology' BEGIN SELECT raise_error('the report was refused'); END;
CREATE TRIGGER trgFaultPapsmear BEFORE INSERT ON tbLabResultPapsmear
WHEN (SELECT What FROM tbTestFault) = 'papsmear' BEGIN SELECT raise_error('the smear was refused'); END;
CREATE TRIGGER trgFaultConforme BEFORE INSERT ON tbLabResultConforme
WHEN (SELECT What FROM tbTestFault) = 'conforme' BEGIN SELECT raise_error('the conforme was refused'); END;
CREATE TRIGGER trgFaultInterpretation BEFORE INSERT ON tbLabResultInterpretation
WHEN (SELECT What FROM tbTestFault) = 'interpretation' BEGIN SELECT raise_error('the result was refused'); END;
CREATE TRIGGER trgFaultImmunohisto BEFORE INSERT ON tbLabResultImmunohisto
WHEN (SELECT What FROM tbTestFault) = 'immunohisto' BEGIN SELECT raise_error('the score was refused'); END;
)";

class PathologyTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override
    {
        // The triggers go in with the database but stay quiet, since their table starts with an
        // empty word that matches none of them.
        buildWithReports({QString::fromLatin1(kFaultFixture)});
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        // Given to the entry object before a window opens, so that a test can press the verify
        // button.
        entry->setProperty("CanVerify", true);
    }

    // Overwrites the single row, so one fault is active at a time, and a word that no trigger
    // knows switches them off. The triggers watch inserts only: a statement that updates an
    // existing row is not stopped.
    void fault(const char* what) { exec(QStringLiteral("UPDATE tbTestFault SET What = ?"), {QString::fromLatin1(what)}); }

    // What road saw. The two row flags and the pathologist come from the last signatories dialog
    // and keep their defaults when none appeared, so check dialogs before reading a false as
    // "hidden".
    struct Run {
        std::vector<ScriptedUser::Shown> messages;
        QStringList failures;
        int dialogs = 0;
        bool medTechRow = false;
        bool verifierRow = false;
        QString pathologist;
        bool stayedOpen = false;
    };

    // Opens `request` through the entry class; `before` queues the windows that come first (the
    // chooser), `name` is the window worked in by `work`, then `button` is pressed (none: Exit).
    // The signatories dialog is finished with `paper` (0 half, 1 whole page) or cancelled, and
    // every preview printed.
    Run road(const QString& request, const QString& name, const std::function<void(Form&)>& work,
             const QString& button = QString(), int paper = 0, bool cancel = false,
             const std::function<void(ScriptedUser&)>& before = {},
             const std::function<void(ScriptedUser&)>& inside = {})
    {
        Run run;
        ScriptedUser user;
        if (before)
            before(user);
        // This handler and those below hold references to run and work, which is sound because
        // they are used only during the Show_ResultEntry call further down.
        user.onModal(name, [&](Form& f) {
            QApplication::setActiveWindow(&f);
            // Focus and key presses go to the active window, so the work must not start before
            // this one is active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            work(f);
            if (!button.isEmpty())
                ScriptedUser::click(f, button);
            // Read after the click: a save that succeeds closes the window and one that fails
            // leaves it open. Without a button the window is normally still loaded, so true then
            // says nothing about a save.
            run.stayedOpen = f.IsLoaded();
            // A window left open has to be unloaded here, or its modal call would not end and road
            // would not return.
            if (f.IsLoaded())
                f.Unload();
        });
        if (inside)
            inside(user);
        user.onModal(QStringLiteral("frmMedTech"), [&, paper, cancel](Form& f) {
            ++run.dialogs;
            // isVisibleTo asks whether the control would show within its form, so the answer does
            // not depend on the form itself being on screen.
            run.medTechRow = f.Control(QStringLiteral("txtMedTech")).isVisibleTo(&f);
            run.verifierRow = f.Control(QStringLiteral("txtVerified")).isVisibleTo(&f);
            run.pathologist = f.property("Pathologist").toString();
            ScriptedUser::click(f, QStringLiteral("optPaperSize"), paper);
            // The paper size is chosen even when the dialog is then cancelled.
            ScriptedUser::click(f, cancel ? QStringLiteral("FlatBttn1") : QStringLiteral("cmdFinish"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [this](Form& f) {
            previewTitle = f.windowTitle();
            // Printing is a click on the viewer's own button, the way a user does it. The title
            // kept is that of the last preview.
            f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
        });
        entry->Show_ResultEntry(request, 0);
        run.messages = user.messages();
        run.failures = user.failures();
        return run;
    }

    // The Pap smear chooser's choice `option`, pressed at once.
    static std::function<void(ScriptedUser&)> choose(int option)
    {
        // The option is captured by value in both lambdas, since they run long after choose has
        // returned.
        return [option](ScriptedUser& user) {
            user.onModal(QStringLiteral("frmBethesda"), [option](Form& f) {
                // The first choice must be preset each time the chooser opens, whatever option is
                // clicked next.
                EXPECT_TRUE(f.Control<qm::forms::OptionButton>(QStringLiteral("optChoice"), 0).Value());
                ScriptedUser::click(f, QStringLiteral("optChoice"), option);
                ScriptedUser::click(f, QStringLiteral("cmdUse"));
            });
        };
    }

    static void setText(Form& w, const char* box, const QString& text, int index = -1)
    {
        // Going by the "Text" property lets one helper serve plain boxes and rich text boxes
        // alike. The index -1 stands for a control that is not part of an array.
        w.Control(QLatin1String(box), index).setProperty("Text", text);
    }
    static QString text(Form& w, const char* box, int index = -1)
    {
        return w.Control(QLatin1String(box), index).property("Text").toString();
    }
    static int check(Form& w, const char* box, int index = -1)
    {
        return w.Control<qm::forms::CheckBox>(QLatin1String(box), index).Value();
    }
    static void tick(Form& w, const char* box, int value, int index = -1)
    {
        w.Control<qm::forms::CheckBox>(QLatin1String(box), index).setValue(value);
    }
    // The focus into `box`; leaving the number box may first send it to a picker.
    static void focus(Form& w, const char* box)
    {
        // Two attempts at most: the first may end in a picker, and the second starts from there.
        // If the focus still is elsewhere, the check below names the box.
        for (int i = 0; i < 2 && QApplication::focusWidget() != &w.Control(QLatin1String(box)); ++i) {
            w.Control(QLatin1String(box)).setFocus();
            ScriptedUser::settle();
        }
        EXPECT_EQ(QApplication::focusWidget(), &w.Control(QLatin1String(box))) << box;
    }
    static int page(Form& w, const char* tabs) { return w.Control<qm::forms::SSTab>(QLatin1String(tabs)).Tab(); }
    static bool enabled(Form& w, const char* name) { return w.Control(QLatin1String(name)).isEnabled(); }

    // Each page of the window's tab control as a picture in the build folder (pictures/NAME_n.png).
    static void pictures(Form& w, const char* tabs, const QString& name)
    {
        QDir().mkpath(QStringLiteral(QM_BUILD_DIR "/pictures"));
        auto& t = w.Control<qm::forms::SSTab>(QLatin1String(tabs));
        for (int i = 0; i < t.Tabs(); ++i) {
            t.setTab(i);
            ScriptedUser::settle();
            const QImage picture = w.Picture();
            ASSERT_FALSE(picture.isNull());
            EXPECT_TRUE(picture.save(QStringLiteral(QM_BUILD_DIR "/pictures/%1_%2.png").arg(name).arg(i)));
        }
        // Back to the first page, so later steps of a test must not count on the page that was
        // open before.
        t.setTab(0);
    }

    // Rows are joined with line breaks, so a duplicate row fails a comparison with one expected
    // line, and no row gives an empty text.
    QString row(const QString& sql, const QString& request) { return column(sql, {request}).join(QStringLiteral("\n")); }
};

} // namespace pathology::test
