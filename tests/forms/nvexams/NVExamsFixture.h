#pragma once
// The exam-entry grid windows on a fresh demo database with the component's own signatories
// dialog, reports from the project's report folder printed to PDF files, and a trigger that
// makes the save of one line fail when tbTestFault names it ("LAB-0601/SE003").
#include "support/ResultWindowTest.h"

#include "platform/family/Quindle.h"
#include "platform/forms/DTPicker.h"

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

class WindowTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override { buildWithReports({QString::fromLatin1(kFaultFixture)}); }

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
        return showWindow(name);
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
};

} // namespace nvexams::test
