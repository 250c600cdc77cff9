#pragma once
// The bacteriology report window on a fresh demo database, opened by its name through the entry
// class with a scripted user clicking its grids and pickers, the component's own signatories
// dialog, reports printed to PDF files, and a trigger that makes a save fail when tbTestFault
// names the row key being written.
#include "support/ResultWindowTest.h"

#include "forms/microbiology/frmMicrobiology.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"

namespace bacteriology::test {

using qm::forms::FlexGrid;
using qm::forms::Form;
using qm::forms::ScriptedUser;

inline const QString kTick = QString(QChar(0x00FC));

inline const char* const kFaultFixture = R"(
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');
CREATE TRIGGER trgFaultMicrobiology BEFORE INSERT ON tbLABResultMicrobiologyAdd
WHEN (SELECT What FROM tbTestFault) = NEW.RowKey BEGIN SELECT raise_error('the antibiotic was refused'); END;
)";

class BacteriologyTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override
    {
        buildSignedIn({QString::fromLatin1(kFaultFixture)});
    }

    using Run = WindowRun;

    // Opens `request` in the window by its name; `work` works in it, then `button` is pressed
    // (none: Exit); the dialog is finished and every preview printed.
    Run road(const QString& request, const std::function<void(frmMicrobiology&)>& work, const QString& button = QString(),
             const std::function<void(ScriptedUser&)>& answers = {})
    {
        return ResultWindowTest::road(
            QStringLiteral("frmMicrobiology"), [&] { entry->Show_ResultWindow(request, QStringLiteral("frmMicrobiology")); },
            [&](Form& f) { work(static_cast<frmMicrobiology&>(f)); }, button, 0, false, answers);
    }

    static void settle() { ScriptedUser::settle(); }
    static void setText(Form& w, const char* box, const QString& text)
    {
        w.Control<qm::forms::TextBox>(QLatin1String(box)).setText(text);
    }
    static QString text(Form& w, const char* box) { return w.Control<qm::forms::TextBox>(QLatin1String(box)).Text(); }
    static qm::forms::CheckBox& box(Form& w, const char* array, int index)
    {
        return w.Control<qm::forms::CheckBox>(QLatin1String(array), index);
    }
    static qm::forms::OptionButton& option(Form& w, int index)
    {
        return w.Control<qm::forms::OptionButton>(QStringLiteral("Option1"), index);
    }
    static QString heading(Form& w, int side, int tab)
    {
        return w.Control<qm::forms::Label>(QStringLiteral("lblHeading%1").arg(side), tab).Caption();
    }

    // Column `c` of the data rows of a grid.
    static QStringList cells(const FlexGrid& g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, c);
        return out;
    }
    // The growth tab and the group tab of grid `gridNumber` shown.
    static void showGridTab(frmMicrobiology& w, int gridNumber)
    {
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab1")).setTab(2);
        w.Control<qm::forms::SSTab>(QStringLiteral("SSTab2")).setTab((gridNumber - 1) / 2);
        settle();
    }
    // The tab of the grid shown and its cell clicked with the mouse.
    static void clickCell(frmMicrobiology& w, int gridNumber, int row, int col)
    {
        showGridTab(w, gridNumber);
        FlexGrid& g = w.GroupGrid(gridNumber);
        g.scrollTo(g.model()->index(row, col));
        const QPoint at = g.visualRect(g.model()->index(row, col)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    // Picks the antibiotic whose name begins with `typed` into grid `gridNumber` through its Add button.
    static void pickAntibiotic(frmMicrobiology& w, int gridNumber, const QString& typed)
    {
        static const char* const buttons[] = {"Command1", "Command2", "Command4", "Command3",
                                              "Command6", "Command5", "Command8", "Command7"};
        showGridTab(w, gridNumber);
        ASSERT_TRUE(ScriptedUser::click(w, QLatin1String(buttons[gridNumber - 1])));
        ASSERT_TRUE(ScriptedUser::type(w, QStringLiteral("txtAntibiotics"), typed));
        ASSERT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdSelectAnti")));
    }

    // The request's saved rows as "key|S|I|R", in key order.
    QStringList savedTicks(const QString& request)
    {
        return column(QStringLiteral("SELECT RowKey || '|' || isnull(ResultS, '') || '|' || isnull(ResultI, '') || '|' || "
                                     "isnull(ResultR, '') FROM tbLABResultMicrobiology WHERE RequestNum = ? ORDER BY RowKey"),
                      {request});
    }
    // One report field of every saved row of the request, distinct.
    QStringList savedField(const QString& request, const char* name)
    {
        return column(QStringLiteral("SELECT DISTINCT isnull(%1, '') FROM tbLABResultMicrobiology WHERE RequestNum = ?")
                          .arg(QLatin1String(name)),
                      {request});
    }
    QStringList addedRows(const QString& request)
    {
        return column(QStringLiteral("SELECT RowKey || '|' || AntibioticCode || '|' || Description || '|' || GridNo || '|' || "
                                     "GroupLetter FROM tbLABResultMicrobiologyAdd WHERE RequestNum = ? ORDER BY RowKey"),
                      {request});
    }
};

} // namespace bacteriology::test
