#pragma once
// The cut-off window on a fresh demo database, opened through Show_ResultEntry with a scripted
// user working in it, the component's own signatories dialog, reports printed to PDF files, and
// triggers that make one statement of a save fail when tbTestFault names it.
#include "support/ResultWindowTest.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/Signatories.h"
#include "forms/cutoff/frmWithCutOff.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/Sorbel.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/report/ReportViewer.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace cutoff::test {

using qm::family::Sorbel;
using qm::forms::Form;
using qm::forms::ScriptedUser;

// What = 'logbook', 'verification', 'header', or a result row as "cutoff/LAB-0802",
// "shortform/LAB-0804/2" (request, grid row) or "widal/LAB-0806".
inline const char* const kFaultFixture = R"(
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');
CREATE TRIGGER trgFaultLogbook BEFORE INSERT ON tbLabLogbook
WHEN (SELECT What FROM tbTestFault) = 'logbook' BEGIN SELECT raise_error('the logbook refused the row'); END;
CREATE TRIGGER trgFaultVerification BEFORE INSERT ON tbLabVerification
WHEN (SELECT What FROM tbTestFault) = 'verification' BEGIN SELECT raise_error('the verification was refused'); END;
CREATE TRIGGER trgFaultHeader BEFORE INSERT ON tbLabResultHeader
WHEN (SELECT What FROM tbTestFault) = 'header' BEGIN SELECT raise_error('the header was refused'); END;
CREATE TRIGGER trgFaultCutOff BEFORE INSERT ON tbLabResultWithCutOff
WHEN (SELECT What FROM tbTestFault) = 'cutoff/' || NEW.RequestNum BEGIN SELECT raise_error('the row was refused'); END;
CREATE TRIGGER trgFaultShortForm BEFORE INSERT ON tbLabExamEntryResult
WHEN (SELECT What FROM tbTestFault) = 'shortform/' || NEW.RequestNum || '/' || NEW.LineIndex
BEGIN SELECT raise_error('the row was refused'); END;
CREATE TRIGGER trgFaultWidal BEFORE INSERT ON tbLabResultHcodes
WHEN (SELECT What FROM tbTestFault) = 'widal/' || NEW.RequestNum BEGIN SELECT raise_error('the titres were refused'); END;
INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate)
VALUES ('LAB-0809', 'E1001', 'E1003', '', '2026-12-21 10:05:00');
)";

class CutOffTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override
    {
        buildWithReports({QString::fromLatin1(kFaultFixture)});
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        entry->setProperty("CanVerify", true);
    }

    struct Run {
        std::vector<ScriptedUser::Shown> messages;
        QStringList failures;
        int dialogs = 0;
        bool verifierRow = false;
        bool stayedOpen = false;
    };

    // Opens `request` through the entry class in the window `name`; `work` works in it, then
    // `button` is pressed (none: the window is only looked at and closed by Exit); the signatories
    // dialog is finished with `paper` (0 half, 1 whole page) and every preview printed; `inside`
    // scripts the windows the work opens (searches), in the order they open.
    template <class W>
    Run roadOf(const QString& name, const QString& request, const std::function<void(W&)>& work,
               const QString& button = QString(), int paper = 0,
               const std::function<void(ScriptedUser&)>& inside = {})
    {
        Run run;
        ScriptedUser user;
        user.onModal(name, [&](Form& f) {
            work(static_cast<W&>(f));
            if (!button.isEmpty())
                ScriptedUser::click(f, button);
            run.stayedOpen = f.IsLoaded();
            if (f.IsLoaded())
                ScriptedUser::click(f, f.HasControl(QStringLiteral("cmdExam")) ? QStringLiteral("cmdExam")
                                                                              : QStringLiteral("cmdExam_1"));
        });
        if (inside)
            inside(user);
        user.onModal(QStringLiteral("frmMedTech"), [&, paper](Form& f) {
            ++run.dialogs;
            run.verifierRow = f.Control(QStringLiteral("txtVerified")).isVisibleTo(&f);
            ScriptedUser::click(f, QStringLiteral("optPaperSize"), paper);
            ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
        for (int i = 0; i < 4; ++i) // a batch may print several reports
            user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
                f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
            });
        if (openByName)
            entry->Show_ResultWindow(request, name);
        else
            entry->Show_ResultEntry(request, 0);
        run.messages = user.messages();
        run.failures = user.failures();
        return run;
    }
    // The road opens the window by its name (the host's --window), not by the exam's format codes.
    bool openByName = false;

    Run road(const QString& request, const std::function<void(frmWithCutOff&)>& work, const QString& button = QString(),
             int paper = 0)
    {
        return roadOf<frmWithCutOff>(QStringLiteral("frmWithCutOff"), request, work, button, paper);
    }

    static Sorbel& grid(Form& w) { return w.Control<Sorbel>(QStringLiteral("grdEntry")); }
    static void setText(Form& w, const char* box, const QString& text)
    {
        QWidget& c = w.Control(QLatin1String(box));
        c.setProperty("Text", text);
    }
    // Types `text` into a cell as a person does: the cell made current, the text keyed in, Enter.
    static void typeInCell(Form& w, int row, int col, const QString& text)
    {
        Sorbel& g = grid(w);
        g.setFocus();
        g.setRow(row);
        g.setCol(col);
        ScriptedUser::settle();
        for (const QChar ch : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        ScriptedUser::pressKey(w, Qt::Key_Return);
        ScriptedUser::settle();
    }
    static QStringList rowOf(Form& w, int row)
    {
        QStringList out;
        for (int c = 0; c < grid(w).Cols(); ++c)
            out << grid(w).TextMatrix(row, c);
        return out;
    }

};

} // namespace cutoff::test
