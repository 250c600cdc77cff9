// The demo list in-process: the window each request opens, and the employee and modes chosen
// above it reaching the component.
#include "DemoDatabase.h"
#include "DemoLauncher.h"
#include "ResultEntry.h"

#include "entry/modMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "support/Files.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qm;

// The values are read inside the modal handler, while the window is up, because OpenSelected comes
// back only after the window has been unloaded. One launcher and one scripted user serve both
// openings, so the count of modals grows from 1 to 2.
TEST(DemoLauncherTest, StartsAsTheDemoEmployeeAndOpensWithTheModesChosen)
{
    // Declared before the entry and the launcher, so the folder with the database is removed after
    // both are gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The demo's settings become the process's; the test's own come back at the end.
    const bool hadConfig = qEnvironmentVariableIsSet("QUENMOOR_CONFIG_DIR");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the flag
    // above decides at the end between putting the value back and unsetting it. Both are read
    // before BuildDemo.
    const QByteArray oldConfig = qgetenv("QUENMOOR_CONFIG_DIR");
    const host::DemoPaths paths = host::BuildDemo(dir.path());
    host::HostProperties props;
    props.employeeCode = QString::fromLatin1(host::kDemoEmployeeCode);
    props.employeeName = QString::fromLatin1(host::kDemoEmployeeName);
    props.canVerify = true;
    {
        // The inner block ends the launcher first and then the entry it was given, both before the
        // environment is put back.
        host::ResultEntry entry(props);
        host::DemoLauncher launcher(host::ListDemoRequests(), paths.database, entry);
        auto* table = launcher.findChild<QTableWidget*>(QStringLiteral("tblRequests"));
        ASSERT_TRUE(table);
        // The checks below address the window column by its number, 4, so its heading is confirmed
        // first.
        EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("Window"));
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("LAB-0001"));
        EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("frmWithNormalValues"));
        EXPECT_EQ(table->item(3, 4)->text(), QStringLiteral("frmUrinalysis"));
        EXPECT_EQ(launcher.findChild<QLineEdit*>(QStringLiteral("txtEmployeeCode"))->text(), QStringLiteral("E1001"));
        EXPECT_TRUE(launcher.findChild<QCheckBox*>(QStringLiteral("chkCanVerify"))->isChecked());
        // The properties grant the right to verify but say nothing of verify mode, so one box
        // starts ticked and the other not. Two boxes wired the wrong way round would show here.
        EXPECT_FALSE(launcher.findChild<QCheckBox*>(QStringLiteral("chkVerifyMode"))->isChecked());

        // Verify mode ticked, another employee typed: the window opens with them.
        launcher.findChild<QCheckBox*>(QStringLiteral("chkVerifyMode"))->setChecked(true);
        launcher.findChild<QLineEdit*>(QStringLiteral("txtEmployeeCode"))->setText(QStringLiteral("E1002"));
        forms::ScriptedUser user;
        // Both flags start false and the employee empty, so the expectations after the opening
        // hold only if the handler ran and found the values in the context.
        bool verifyMode = false, canVerify = false;
        QString employee;
        user.onModal(QStringLiteral("frmWithNormalValues"), [&](forms::Form& f) {
            verifyMode = modMain::ctx().blnVerifyMode;
            canVerify = modMain::ctx().blnCanVerify;
            employee = modMain::ctx().strEmployeeCode;
            f.Unload();
        });
        // Row 0 is LAB-0001, whose window column was checked above, so the handler scripted for
        // frmWithNormalValues is the one that meets it.
        table->selectRow(0);
        launcher.OpenSelected();
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        ASSERT_EQ(user.modals().size(), 1u);
        EXPECT_TRUE(verifyMode);
        EXPECT_TRUE(canVerify);
        EXPECT_EQ(employee, QStringLiteral("E1002"));
        EXPECT_FALSE(entry.Failed());

        // A request of a window no format code opens opens in the window the demo names.
        int cerb = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QLatin1String("LAB-2402"))
                cerb = r;
        // Without a match the row stays -1, for which QTableWidget::item returns null. Stopping
        // here keeps the next line from following that null.
        ASSERT_GE(cerb, 0);
        EXPECT_EQ(table->item(cerb, 4)->text(), QStringLiteral("frmCerb"));
        user.onModal(QStringLiteral("frmCerb"), [&](forms::Form& f) { f.Unload(); });
        table->selectRow(cerb);
        launcher.OpenSelected();
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        // The same user saw the first window, so a total of 2 means this opening added exactly
        // one.
        ASSERT_EQ(user.modals().size(), 2u);
        EXPECT_FALSE(entry.Failed());
    }
    if (hadConfig)
        qputenv("QUENMOOR_CONFIG_DIR", oldConfig);
    else
        qunsetenv("QUENMOOR_CONFIG_DIR");
}


namespace {

// The demo built in a folder of the test's own, listed in the launcher as the demo employee.
class DemoListTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture. An ASSERT that fails here skips the test body, but
    // TearDown still runs, so it has to cope with an entry or launcher that was never made.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths = host::BuildDemo(dir.path());
        host::HostProperties props;
        props.employeeCode = QString::fromLatin1(host::kDemoEmployeeCode);
        props.employeeName = QString::fromLatin1(host::kDemoEmployeeName);
        props.canVerify = true;
        entry = std::make_unique<host::ResultEntry>(props);
        // The launcher is built on *entry, so the entry must exist first and outlive it.
        launcher = std::make_unique<host::DemoLauncher>(host::ListDemoRequests(), paths.database, *entry);
        table = launcher->findChild<QTableWidget*>(QStringLiteral("tblRequests"));
        filter = launcher->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
        // findChild returns null when no child has both the name and the type, and the helpers
        // below use the two pointers unchecked.
        ASSERT_TRUE(table && filter);
    }
    // Destroys in the reverse of the order of SetUp. The table and filter pointers die with the
    // launcher, so nothing may use them after the first line.
    void TearDown() override
    {
        launcher.reset();
        entry.reset();
        if (hadConfig)
            qputenv("QUENMOOR_CONFIG_DIR", oldConfig);
        else
            qunsetenv("QUENMOOR_CONFIG_DIR");
    }

    // Compares column 0 exactly, case included, and counts hidden rows too, so a request is found
    // whatever the filter shows. Gives -1 when the list does not hold it.
    int rowOf(const QString& request) const
    {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == request)
                return r;
        return -1;
    }
    // The filter hides rows and does not remove them, so rowCount stays the same and only
    // isRowHidden tells what the user sees. The result keeps the order of the table.
    QStringList shownRequests() const
    {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            if (!table->isRowHidden(r))
                out << table->item(r, 0)->text();
        return out;
    }
    // Looks the column up by heading, so a test does not depend on column order. The request must
    // be in the list, as rowOf's -1 would give a null item. An unknown heading yields a text such
    // as "<no column Status>", which makes the comparison fail with the reason in it.
    QString cell(const QString& request, const QString& heading) const
    {
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)->text() == heading)
                return table->item(rowOf(request), c)->text();
        return QStringLiteral("<no column %1>").arg(heading);
    }
    // Typed as key presses, as a user would. keyClicks adds to what the box holds, so without the
    // clear "okafor" after "lab-240" would search for "lab-240okafor".
    void find(const QString& text)
    {
        filter->clear();
        QTest::keyClicks(filter, text);
    }

    // One way through a window: the request to open, the form it is expected to open in, and the
    // names of the two controls used there. If another form opens, the handler scripted for the
    // named one does not meet it.
    struct Road {
        const char* request;
        const char* window;
        const char* sampleBox;
        const char* button;
    };
    struct Pressed {
        QString medTech;  // as the signatories dialog came up; empty when it did not
        QStringList said; // messages and unscripted windows
    };
    // Opens the request from the list, types a sample number and presses the button; the
    // signatories dialog is finished, the preview closed, and a window still open closed.
    Pressed press(const Road& r)
    {
        Pressed out;
        forms::ScriptedUser user;
        user.onModal(QString::fromLatin1(r.window), [&](forms::Form& f) {
            forms::ScriptedUser::type(f, QString::fromLatin1(r.sampleBox), QStringLiteral("S26-9001"));
            forms::ScriptedUser::click(f, QString::fromLatin1(r.button));
            if (f.IsLoaded())
                f.Unload();
        });
        // The three handlers are registered before OpenSelected because the windows come up while
        // it runs. The name is read before Finish is clicked, so it is what the dialog offered by
        // itself.
        user.onModal(QStringLiteral("frmMedTech"), [&](forms::Form& f) {
            out.medTech = f.Control(QStringLiteral("txtMedTech")).property("Text").toString();
            forms::ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [](forms::Form& f) { f.Unload(); });
        table->selectRow(rowOf(QString::fromLatin1(r.request)));
        launcher->OpenSelected();
        for (const auto& m : user.messages())
            out.said << m.prompt;
        // Failures follow the message prompts in the same list, so an empty list means that no
        // message appeared and the script met nothing unexpected.
        out.said << user.failures();
        return out;
    }

    // Member initialisers run when the fixture is constructed, before SetUp calls BuildDemo, so
    // these two still see the environment as it was.
    const bool hadConfig = qEnvironmentVariableIsSet("QUENMOOR_CONFIG_DIR");
    const QByteArray oldConfig = qgetenv("QUENMOOR_CONFIG_DIR");
    QTemporaryDir dir;
    host::DemoPaths paths;
    // Declared after the folder and before the launcher: members are destroyed in reverse, which
    // gives the same order as TearDown.
    std::unique_ptr<host::ResultEntry> entry;
    std::unique_ptr<host::DemoLauncher> launcher;
    // Both belong to the launcher's widget tree and are not deleted here.
    QTableWidget* table = nullptr;
    QLineEdit* filter = nullptr;
};

} // namespace

TEST_F(DemoListTest, TheFilterShowsTheRequestsWhoseNumberPatientExamOrWindowHoldsWhatIsTyped)
{
    // Hidden rows count in rowCount, so this is the total the label has to name under any filter.
    const int all = table->rowCount();
    struct Case {
        const char* typed;
        const char* shows;
        const char* hides;
    };
    // The typed text differs in case from the cells. In the last case both numbers begin with
    // LAB-240, so only the window column can tell LAB-2403 from LAB-2400.
    const Case cases[] = {
        {"lab-240", "LAB-2402", "LAB-0001"},   // request number
        {"okafor", "LAB-0005", "LAB-0001"},    // patient
        {"URINALYSIS", "LAB-0004", "LAB-0003"}, // exam
        {"frmcerb", "LAB-2403", "LAB-2400"},   // window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        find(QString::fromLatin1(c.typed));
        const QStringList shown = shownRequests();
        EXPECT_TRUE(shown.contains(QLatin1String(c.shows))) << shown.join(' ').toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String(c.hides))) << shown.join(' ').toStdString();
        for (const QString& r : shown) {
            // The separator keeps a match from spanning two cells, where the end of one and the
            // start of the next would happen to form the typed text.
            const QString row = QStringList{cell(r, "Request"), cell(r, "Patient"), cell(r, "Exam"), cell(r, "Window")}.join('|');
            EXPECT_TRUE(row.contains(QLatin1String(c.typed), Qt::CaseInsensitive)) << row.toStdString();
        }
        // With 3 rows shown out of 40, for instance, the label reads "3 of 40 requests".
        EXPECT_EQ(launcher->findChild<QLabel*>(QStringLiteral("lblShown"))->text(),
                  QStringLiteral("%1 of %2 requests").arg(shown.size()).arg(all));
        // The selection is on a request the list shows, so Open opens what the user sees.
        ASSERT_GE(table->currentRow(), 0);
        EXPECT_FALSE(table->isRowHidden(table->currentRow()));
    }
    find(QStringLiteral("no such request"));
    EXPECT_TRUE(shownRequests().isEmpty());
    // Nothing is scripted yet, and the same user stays in use to the end of the test, so the final
    // count of 1 also covers this attempt.
    forms::ScriptedUser user;
    launcher->OpenSelected(); // nothing shown, nothing opens
    EXPECT_TRUE(user.modals().empty());
    filter->clear();
    EXPECT_EQ(shownRequests().size(), all);

    // Enter in the box opens the one request found.
    launcher->show();
    find(QStringLiteral("LAB-2402"));
    EXPECT_EQ(shownRequests(), QStringList{QStringLiteral("LAB-2402")});
    user.onModal(QStringLiteral("frmCerb"), [](forms::Form& f) { f.Unload(); });
    // One window in total shows that Return opened the request once and not twice.
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    EXPECT_EQ(user.modals().size(), 1u);
}

// The launcher is not rebuilt between the steps, so the status cell has to follow the database by
// itself when a window closes.
TEST_F(DemoListTest, TheStatusSaysSavedOrVerifiedAsTheDatabaseDoesAfterEachWindow)
{
    // The starting point: the two requests used below begin as "Not saved", so a later "Saved" or
    // "Verified" is the work of a step.
    EXPECT_EQ(cell(QStringLiteral("LAB-0001"), QStringLiteral("Status")), QStringLiteral("Saved"));
    EXPECT_EQ(cell(QStringLiteral("LAB-0801"), QStringLiteral("Status")), QStringLiteral("Not saved"));
    EXPECT_EQ(cell(QStringLiteral("LAB-2301"), QStringLiteral("Status")), QStringLiteral("Not saved"));

    // A save, then a verification, each from the list; a window closed unsaved changes nothing.
    const std::pair<Road, const char*> steps[] = {
        {{"LAB-0801", "frmWithCutOff", "txtAccNum", "cmdExam"}, "Not saved"},
        {{"LAB-0801", "frmWithCutOff", "txtAccNum", "cmdSave"}, "Saved"},
        {{"LAB-2301", "frmHistopath", "txtHistopathNum", "cmdVerify"}, "Verified"},
    };
    // The order matters, as the steps share one database: the unsaved closing of LAB-0801 must
    // come before its save, or the status would already be "Saved". LAB-2301 goes to "Verified"
    // with no save step between.
    for (const auto& [road, status] : steps) {
        SCOPED_TRACE(std::string(road.request) + " " + road.button);
        const Pressed p = press(road);
        EXPECT_TRUE(p.said.isEmpty()) << p.said.join('\n').toStdString();
        EXPECT_EQ(cell(QString::fromLatin1(road.request), QStringLiteral("Status")).toStdString(), status);
    }
}

TEST_F(DemoListTest, TheSignatoriesNameTheSignedInEmployeeOnTheFirstShowingOfEveryRoad)
{
    // An employee code typed alone: the list finds the name.
    auto* code = launcher->findChild<QLineEdit*>(QStringLiteral("txtEmployeeCode"));
    auto* name = launcher->findChild<QLineEdit*>(QStringLiteral("txtEmployeeName"));
    launcher->show();
    launcher->activateWindow();
    // Keyboard focus takes effect only in an active window, and the Tab below depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(launcher.get()));
    code->setFocus();
    // Selected text is replaced by the first key typed, otherwise the new code would join the one
    // already there.
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("E1002"));
    // Leaving the box is what ends the edit for a QLineEdit, and the name is expected right after
    // it.
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(name->text().toStdString(), "Joris Bakker");

    // A first save and a first verification: the performer is the employee, and Finish records
    // without a word.
    const Road roads[] = {
        {"LAB-0801", "frmWithCutOff", "txtAccNum", "cmdVerify"},
        {"LAB-0804", "frmWithCutOff", "txtAccNum", "cmdSave"},
        {"LAB-2301", "frmHistopath", "txtHistopathNum", "cmdVerify"},
        {"LAB-2302", "frmHistopath", "txtHistopathNum", "cmdPrint"},
    };
    // Each road has a request of its own, so none of them finds signatories that an earlier road
    // recorded.
    for (const Road& r : roads) {
        SCOPED_TRACE(std::string(r.request) + " " + r.button);
        const Pressed p = press(r);
        EXPECT_EQ(p.medTech.toStdString(), "Joris Bakker, RMT");
        EXPECT_TRUE(p.said.isEmpty()) << p.said.join('\n').toStdString();
        // The buttons lead to different statuses, so the check asks only that something was
        // recorded. Printing counts as well.
        EXPECT_NE(cell(QString::fromLatin1(r.request), QStringLiteral("Status")).toStdString(), "Not saved");
    }
}

// The demo's folders hold the patients' data and the password: the owner's alone, whatever the
// umask, like the prints made there.
TEST(DemoLauncherTest, EveryFolderTheDemoMakesIsTheOwnersAlone)
{
    const bool hadConfig = qEnvironmentVariableIsSet("QUENMOOR_CONFIG_DIR");
    const QByteArray oldConfig = qgetenv("QUENMOOR_CONFIG_DIR");
    // A folder made with default permissions would get 0777 less the mask: 0755 under 022 and 0777
    // under 0. Getting 0700 under both means the mode does not come from the umask.
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        // A new folder for each mask, so the second round does not meet folders made in the first.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ScopedUmask umask(mask);
        // Neither "data" nor "demo" exists yet, so the parent made on the way is checked too.
        const QString demo = dir.filePath(QStringLiteral("data/demo"));
        const host::DemoPaths paths = host::BuildDemo(demo);
        for (const QString& folder : {dir.filePath(QStringLiteral("data")), demo, paths.database, paths.config, paths.prints})
            EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
    }
    if (hadConfig)
        qputenv("QUENMOOR_CONFIG_DIR", oldConfig);
    else
        qunsetenv("QUENMOOR_CONFIG_DIR");
}
