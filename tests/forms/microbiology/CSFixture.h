#pragma once
// The culture and sensitivity window on a fresh demo database, opened through Show_ResultEntry
// with a scripted user typing into its antibiotic grid, the component's own signatories dialog,
// reports printed to PDF files, and a trigger that makes one code of a save fail when tbTestFault
// names its antibiotic.
#include "support/ResultWindowTest.h"

#include "forms/microbiology/frmCS.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"

namespace cs::test {

using qm::forms::FlexGrid;
using qm::forms::Form;
using qm::forms::ScriptedUser;

inline const char* const kFaultFixture = R"(
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');
CREATE TRIGGER trgFaultCSCodes BEFORE INSERT ON tbLabResultCSCodes
WHEN (SELECT What FROM tbTestFault) = NEW.AntibioticCode BEGIN SELECT raise_error('the code was refused'); END;
)";

class CSTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override
    {
        buildSignedIn({QString::fromLatin1(kFaultFixture)});
    }

    using Run = WindowRun;

    // Opens `request` through the entry class; `work` works in the window, then `button` is
    // pressed (none: Exit); the dialog is finished with `paper` (0 half, 1 whole page) or
    // cancelled, and every preview printed.
    Run road(const QString& request, const std::function<void(frmCS&)>& work, const QString& button = QString(),
             int paper = 0, bool cancel = false)
    {
        return ResultWindowTest::road(
            QStringLiteral("frmCS"), [&] { entry->Show_ResultEntry(request, 0); },
            [&](Form& f) { work(static_cast<frmCS&>(f)); }, button, paper, cancel);
    }

    static FlexGrid& grid(Form& w) { return w.Control<FlexGrid>(QStringLiteral("grdTable")); }
    static qm::forms::TextBox& editor(Form& w) { return w.Control<qm::forms::TextBox>(QStringLiteral("txtInput")); }
    static void setText(Form& w, const char* box, const QString& text)
    {
        w.Control(QLatin1String(box)).setProperty("Text", text);
    }
    // The grid's tab shown and the cell entered as a click does it.
    static void enterCell(Form& w, int row, int col)
    {
        w.Control<qm::forms::SSTab>(QStringLiteral("sstbCS")).setTab(1);
        ScriptedUser::settle();
        FlexGrid& g = grid(w);
        g.setFocus();
        g.setRow(row);
        g.setCol(col);
        ScriptedUser::settle();
    }
    // Keys typed one by one into what has the focus (the editor over the cell).
    static void keys(const QString& text)
    {
        for (const QChar ch : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        ScriptedUser::settle();
    }
    static void typeInCell(Form& w, int row, int col, const QString& text)
    {
        enterCell(w, row, col);
        keys(text);
    }
    // The grid row of an antibiotic by its code.
    static int rowOf(Form& w, const QString& code)
    {
        for (int r = 1; r < grid(w).Rows(); ++r)
            if (grid(w).TextMatrix(r, 1) == code)
                return r;
        ADD_FAILURE() << "no row for " << code.toStdString();
        return 1;
    }
    // The request's saved codes as "antibiotic|organism|code|zone", in antibiotic and organism order.
    QStringList savedCodes(const QString& request)
    {
        return column(QStringLiteral("SELECT AntibioticCode || '|' || OrganismNo || '|' || SusceptCode || '|' || "
                                     "isnull(Zone, '') FROM tbLabResultCSCodes WHERE RequestNum = ? "
                                     "ORDER BY AntibioticCode, OrganismNo"),
                      {request});
    }
};

} // namespace cs::test
