#pragma once
// The demo database with its packages and panels (LAB-0451 to LAB-0457), reports printed to PDF
// files, and the package and panel windows opened through Show_ResultEntry with a scripted user
// working in them.
#include "entry/EntryFixture.h"
#include "support/Files.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/Signatories.h"
#include "forms/panels/frmExecutive.h"
#include "forms/panels/frmPanel.h"
#include "platform/data/Connection.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/forms/TextBox.h"
#include "platform/report/ReportViewer.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace panels::test {

using qm::forms::FlexGrid;
using qm::forms::Form;
using qm::forms::ScriptedUser;
using qm::forms::TextBox;

// The box columns as the tables hold them, in the order of the statements.
inline const char* const kCbcColumns =
    "HGB, HCT, WBC, Diff, Band, Segmenter, Basophil, Eosinophil, Lymphocyte, Monocyte, Total, Platelets, MCV, MCH, "
    "MCHC, Remarks, RBC, MPV, RDW, Reticulocyte, ESR";
inline const char* const kUrineColumns =
    "Quantity, Color, Appearance, Reaction, Gravity, Protein, Glucose, Ketones, Blood, Leucocytes, Nitrite, "
    "Urobilinogen, Bilirubin, RBC, WBC, Epith, Mucus, Crystals, Bacteria, MicroCast, Remarks";
inline const char* const kStoolColumns =
    "Color, Consistency, Mucus, Pus, Undigested, Blood, Parasites, RBC, WBC, Ova, Occult, Fat, Urobilinogen, "
    "Bilirubin, Remarks";

class PanelsTest : public entry::test::EntryTest {
protected:
    void SetUp() override
    {
        fresh();
        ASSERT_TRUE(prints.isValid());
        const auto report = [](const QString& key, const QString& value) {
            qm::settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), key, value);
        };
        report(QStringLiteral("Folder"), QString());
        report(QStringLiteral("PrintToFile"), prints.path());
    }
    // A new database and entry class; `fixture` is SQL run after the demo data.
    void fresh(const QString& fixture = {})
    {
        entry.reset();
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
        build(fixture.isEmpty() ? QStringList{} : QStringList{fixture});
        Forget_Signatories();
        entry->setProperty("EmployeeCode", QStringLiteral("E1002"));
        entry->setProperty("EmployeeName", QStringLiteral("Joris Bakker"));
        entry->setProperty("CanVerify", true);
        for (const QString& f : printedFiles())
            QFile::remove(QDir(prints.path()).filePath(f));
    }
    void TearDown() override
    {
        Forget_Signatories();
        modMain::rptCurrent().reset();
        entry::test::EntryTest::TearDown();
    }

    struct Run {
        std::vector<ScriptedUser::Shown> messages;
        QStringList failures;
        int signatoryShowings = 0;
        int previews = 0;
        bool stayedOpen = false; // the window was still loaded after the button
    };

    // Opens `request` as the host does (the panel exam named first when `examID` is given), lets
    // `work` type into the window, presses `button`; the signatories dialog is closed with
    // `dialogButton` and the preview printed. A window still open afterwards is left by Exit.
    // Without `examID` the package window is expected.
    Run road(const QString& request, int intResult, const std::function<void(Form&)>& work,
             const QString& button = QStringLiteral("cmdSave"), const QString& dialogButton = QStringLiteral("cmdFinish"),
             const QString* examID = nullptr)
    {
        Run run;
        ScriptedUser user;
        const auto window = [&](Form& f) {
            work(f);
            if (button.isEmpty())
                return f.Unload();
            ScriptedUser::click(f, button);
            ScriptedUser::settle();
            if (f.IsLoaded()) {
                run.stayedOpen = true;
                ScriptedUser::click(f, QStringLiteral("cmdExam"));
            }
        };
        user.onModal(examID ? QStringLiteral("frmPanel") : QStringLiteral("frmExecutive"), window);
        user.onModal(QStringLiteral("frmMedTech"), [&](Form& f) {
            ++run.signatoryShowings;
            ScriptedUser::click(f, dialogButton);
        });
        user.onModal(QStringLiteral("frmReportViewer"), [&](Form& f) {
            ++run.previews;
            f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
        });
        if (examID)
            entry->Get_ExamID(*examID);
        entry->Show_ResultEntry(request, intResult);
        run.messages = user.messages();
        run.failures = user.failures();
        return run;
    }
    Run panelRoad(const QString& request, const QString& examID, const std::function<void(Form&)>& work,
                  const QString& button = QStringLiteral("cmdSave"), const QString& dialogButton = QStringLiteral("cmdFinish"))
    {
        return road(request, 0, work, button, dialogButton, &examID);
    }

    static FlexGrid& grid(Form& f) { return f.Control<FlexGrid>(QStringLiteral("grdTest")); }
    static TextBox& editor(Form& f) { return f.Control<TextBox>(QStringLiteral("txtEntry")); }
    static TextBox& box(Form& f, const char* array, int index) { return f.Control<TextBox>(QLatin1String(array), index); }
    static qm::forms::ComboBox& combo(Form& f, const char* name) { return f.Control<qm::forms::ComboBox>(QLatin1String(name)); }
    static qm::forms::SSTab& tabs(Form& f) { return f.Control<qm::forms::SSTab>(QStringLiteral("SSTab2")); }

    // A click of the user on a grid cell (the test tab brought forward first).
    static void clickCell(Form& f, int row, int col)
    {
        tabs(f).setTab(0);
        ScriptedUser::settle();
        FlexGrid& g = grid(f);
        g.scrollToItem(g.item(row, col));
        const QRect r = g.visualRect(g.model()->index(row, col));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        ScriptedUser::settle();
    }
    // Clicks the cell and types `text` after what it holds, key by key.
    static void typeInCell(Form& f, int row, int col, const QString& text)
    {
        clickCell(f, row, col);
        ASSERT_TRUE(editor(f).isVisible());
        ASSERT_TRUE(ScriptedUser::type(f, QStringLiteral("txtEntry"), text));
        ScriptedUser::settle();
    }
    static void typeInBox(Form& f, const char* array, int index, const QString& text)
    {
        for (int t = 0; t < tabs(f).Tabs(); ++t)
            if (tabs(f).Page(t)->isAncestorOf(&box(f, array, index)))
                tabs(f).setTab(t);
        ScriptedUser::settle();
        ASSERT_TRUE(ScriptedUser::type(f, QLatin1String(array), text, index));
    }
    // The test names of the grid's rows, each checked for its tint.
    static QStringList tintedNames(Form& f)
    {
        FlexGrid& g = grid(f);
        QStringList names;
        for (int r = 1; r < g.Rows(); ++r) {
            names << g.TextMatrix(r, 2);
            g.setCol(2);
            g.setRow(r);
            EXPECT_EQ(g.CellBackColor(), 0xBAD5ED) << r;
        }
        return names;
    }
    static QStringList rowOf(Form& f, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << grid(f).TextMatrix(row, c);
        return out;
    }

    // Every column of the first row, joined by "|".
    QString rowText(const QString& sql, const qm::rt::VariantList& params = {})
    {
        auto rs = cn().Execute(sql, params);
        if (rs->EOF_())
            return QStringLiteral("(none)");
        QStringList out;
        for (int i = 0; i < rs->FieldNames().size(); ++i)
            out << qm::rt::TextOf(rs->Fields(i));
        return out.join(QLatin1Char('|'));
    }
    // The saved boxes of a request in the statements' order, "|" between them.
    QString cbc(const QString& request)
    {
        return rowText(QStringLiteral("SELECT %1 FROM tbLabResultExecutiveCBC WHERE RequestNum = ?").arg(QLatin1String(kCbcColumns)), {request});
    }
    QString urine(const QString& request)
    {
        return rowText(QStringLiteral("SELECT %1 FROM tbLabResultExecutiveUrine WHERE RequestNum = ?").arg(QLatin1String(kUrineColumns)), {request});
    }
    QString stool(const QString& request)
    {
        return rowText(QStringLiteral("SELECT %1 FROM tbLabResultExecutiveStool WHERE RequestNum = ?").arg(QLatin1String(kStoolColumns)), {request});
    }

    QStringList printedFiles() const { return QDir(prints.path()).entryList(QDir::Files); }
    QString printedText() const { return PrintedText(prints.path()); }

    QTemporaryDir prints;
};

} // namespace panels::test
