// The shared report procedures and the preview window on a real database folder: the sample
// report opened by the name a window gives, its tables re-pointed at LABORATORY with the request
// context's log-on, parameters in order, its sub-report, a direct print to PDF, and the preview
// driven by a scripted user.
#include "platform/report/ReportFixture.h"

#include "entry/modMain.h"
#include "entry/modReport.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedUser.h"
#include "platform/report/ReportViewer.h"
#include "platform/runtime/Conversions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QToolButton>

using namespace qm;
using namespace qm::report::test;
using qm::forms::Form;
using qm::forms::ScriptedUser;

namespace {

// A distinctive text, so that a search through printed pages, error texts and messages finds it if
// it leaks.
const QString kPassword = QStringLiteral("s3cret!pw");

// Text taken from a PDF can have wide gaps between columns. Runs of blanks and tabs shrink to one
// blank, so "Hemoglobin    141.00 g/L" is found as "Hemoglobin 141.00 g/L"; line breaks stay, so a
// phrase must lie on one line.
QString squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The database folder is built once and shared by the whole suite, while the context, print
// setting and current report are set again for each test. A test that writes to the database must
// therefore undo it, as the transaction test does by rolling back.
class ReportProceduresTest : public ReportTest {
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so that the folder lives from suite set-up to tear-down; deleting the
        // QTemporaryDir also removes it from disk.
        s_dir = new QTemporaryDir;
        s_folder = QDir(s_dir->path()).filePath(QStringLiteral("db"));
        QFile fixture(fixtureDir() + QStringLiteral("/sample_fixture.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        // The tables come from the source tree's database folder, and the fixture's SQL is passed
        // along to add the sample rows the tests look for.
        data::BuildDatabaseFolder(s_folder, QStringLiteral(QM_SOURCE_DIR "/database"), false,
                                  {QString::fromUtf8(fixture.readAll())});
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        ReportTest::SetUp();
        prints = scratchFile(QStringLiteral("prints"));
        QDir().mkpath(prints);
        // With this setting a print becomes a PDF file in the folder, which lets the tests count
        // prints and read them back.
        setReportSetting(QStringLiteral("PrintToFile"), prints);
        RequestContext& c = modMain::ctx();
        c.strCompany = QStringLiteral("GENERAL HOSPITAL OF QUENMOOR");
        // The server name is the path of the database folder, so the report's log-on reaches the
        // test data through the same field a real server name would use.
        c.strServer = s_folder;
        c.strUser = QStringLiteral("labuser");
        c.strPassword = kPassword;
        // The current report is shared program state; one left from another test would hide a
        // missing open.
        modMain::rptCurrent().reset();
    }
    void TearDown() override { modMain::rptCurrent().reset(); }

    // As a result window gives it: the application folder, a backslash and the file name.
    static QString sampleFile() { return report::ReportEngine::ReportFolder() + QStringLiteral("\\SAMPLE_Result.RPT"); }

    // The main report must be opened first, since the sub-report is looked up in the current one.
    // The sample report takes two parameters, its sub-report one.
    void openSample(const rt::VariantList& params = {"R-1001", "COMPLETE BLOOD COUNT"},
                    const rt::VariantList& detailParams = {"R-1001"})
    {
        modMain::Open_Report(sampleFile(), QStringLiteral("LABORATORY"), params);
        modMain::Open_SubReport(QStringLiteral("Details"), QStringLiteral("LABORATORY"), detailParams);
    }

    QStringList printedFiles() const { return QDir(prints).entryList(QDir::Files); }
    // Gives text when the folder holds exactly one file and an empty string otherwise, so a test
    // that prints again clears the folder first. An empty string also passes a check that
    // something is absent, so pair such a check with one for text that must be there.
    QString printedText() const
    {
        const QStringList files = printedFiles();
        return files.size() == 1 ? squeezed(pdfText(QDir(prints).filePath(files.first()))) : QString();
    }

    static QStringList parameterState(const report::Report& r)
    {
        QStringList out;
        for (const auto& p : r.ParameterFields())
            out << (p.HasCurrentValue() ? rt::CStr(p.CurrentValue()) : QStringLiteral("<none>"));
        return out;
    }

    // Qt lists hidden top-level widgets as well, so visibility is tested here: a form that is kept
    // but hidden does not count as left open.
    static std::vector<Form*> visibleWindows()
    {
        std::vector<Form*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && f->isVisible())
                out.push_back(f);
        return out;
    }

    QString prints;
    static QTemporaryDir* s_dir;
    static QString s_folder;
};

QTemporaryDir* ReportProceduresTest::s_dir = nullptr;
QString ReportProceduresTest::s_folder;

} // namespace

TEST_F(ReportProceduresTest, OpenRepointsEveryTableAndLogsOnWithTheContext)
{
    openSample();
    ASSERT_TRUE(modMain::rptCurrent());
    report::Report& r = *modMain::rptCurrent();
    EXPECT_EQ(r.CompanyText(), QStringLiteral("GENERAL HOSPITAL OF QUENMOOR"));
    // Opened as "Details" and asked for as "details": sub-report names match without regard to
    // case.
    const report::Report& details = r.OpenSubreport(QStringLiteral("details"));
    EXPECT_EQ(details.CompanyText(), QStringLiteral("GENERAL HOSPITAL OF QUENMOOR"));
    // The file locates its tables in another database: owner and table stay, LABORATORY comes in.
    std::vector<const report::DatabaseTable*> tables;
    // These are pointers into the reports' own tables, so the report has to stay alive while they
    // are used.
    for (const auto& t : r.Tables())
        tables.push_back(&t);
    for (const auto& t : details.Tables())
        tables.push_back(&t);
    // Two tables belong to the main report and one to the sub-report, gathered in that order.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0]->Location(), QStringLiteral("LABORATORY.dbo.tbSampleRequest"));
    EXPECT_EQ(tables[1]->Location(), QStringLiteral("LABORATORY.dbo.tbSampleRows"));
    EXPECT_EQ(tables[2]->Location(), QStringLiteral("LABORATORY.dbo.Lab_Sample_Notes"));
    for (const auto* t : tables) {
        EXPECT_TRUE(t->HasLogOnInfo());
        EXPECT_EQ(t->LogOnServer(), s_folder);
        EXPECT_EQ(t->LogOnDatabase(), QStringLiteral("LABORATORY"));
        EXPECT_EQ(t->LogOnUser(), QStringLiteral("labuser"));
    }
    EXPECT_EQ(parameterState(r), QStringList({"R-1001", "COMPLETE BLOOD COUNT"}));
    EXPECT_EQ(parameterState(details), QStringList({"R-1001"}));

    // A second Open_Report replaces the first: nothing of the last one's values stays.
    auto first = modMain::rptCurrent();
    modMain::Open_Report(sampleFile(), QStringLiteral("LABORATORY"), {"R-1002"});
    // The old report is still held by first, so its address cannot be reused and different
    // pointers really mean a different report.
    EXPECT_NE(modMain::rptCurrent(), first);
    // With one value given, the second parameter must be unset; "COMPLETE BLOOD COUNT" here would
    // mean that the earlier report's value had survived.
    EXPECT_EQ(parameterState(*modMain::rptCurrent()), QStringList({"R-1002", "<none>"}));
}

TEST_F(ReportProceduresTest, ParametersAreGivenInOrderAsFarAsBothGo)
{
    struct Case {
        rt::VariantList params;
        QStringList main;
        QStringList details;
    };
    // The same list goes to both reports, and each takes as many values as it has parameters. With
    // three values the main report takes "R-1001" and "CBC", the sub-report takes "R-1001", and
    // the surplus raises no error; parameters beyond the end of the list stay unset.
    const Case cases[] = {
        {{"R-1001"}, {"R-1001", "<none>"}, {"R-1001"}},
        {{"R-1001", "CBC", "EXTRA VALUE"}, {"R-1001", "CBC"}, {"R-1001"}},
        {{}, {"<none>", "<none>"}, {"<none>"}},
    };
    for (const Case& c : cases) {
        openSample(c.params, c.params);
        EXPECT_EQ(parameterState(*modMain::rptCurrent()), c.main) << c.main.join(',').toStdString();
        EXPECT_EQ(parameterState(modMain::rptCurrent()->OpenSubreport(QStringLiteral("Details"))), c.details)
            << c.main.join(',').toStdString();
    }
}

TEST_F(ReportProceduresTest, DirectPrintWritesThePagesAndLeavesNoReportOpen)
{
    // The scripted user is in place before the print, so a window or message that should not
    // appear is recorded.
    ScriptedUser user;
    openSample({"R-1001", "COMPLETE BLOOD COUNT", "IGNORED"}, {"R-1001"});
    // The last argument chooses the way out: true prints directly, false opens the preview.
    modMain::Show_Report(false, QStringLiteral("Sample Result"), true);

    EXPECT_FALSE(modMain::rptCurrent());
    EXPECT_TRUE(user.shown().empty());
    EXPECT_TRUE(visibleWindows().empty());
    const QString text = printedText();
    // Puts the whole extracted text beside a failed check, which otherwise would say just that a
    // phrase was not found.
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("GENERAL HOSPITAL OF QUENMOOR")));
    EXPECT_TRUE(text.contains(QStringLiteral("COMPLETE BLOOD COUNT")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hemoglobin 141.00 g/L")));
    EXPECT_TRUE(text.contains(QStringLiteral("1. Specimen slightly hemolyzed")));
    EXPECT_FALSE(text.contains(QStringLiteral("IGNORED")));
    // This name belongs to request R-1002, so its absence shows that the rows were selected by the
    // request parameter.
    EXPECT_FALSE(text.contains(QStringLiteral("SANTOS")));
    EXPECT_FALSE(text.contains(kPassword));
}

// A print reads on the component's connection, so it sees what that connection has written and
// not yet committed; once that connection is closed, a print opens its own.
TEST_F(ReportProceduresTest, PrintsReadOnTheComponentsOpenConnection)
{
    ScriptedUser user;
    auto cn = std::make_shared<data::Connection>();
    // The same folder and database as the report's log-on, so the two prints below differ by
    // connection and not by data source.
    cn->Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + s_folder);
    modMain::SetConnection(cn);
    cn->BeginTrans();
    // The spelling is the marker: the stored row says "Hemoglobin", and "Haemoglobin" exists just
    // inside this open transaction. A print on a connection of its own would not show it.
    cn->Execute(QStringLiteral("UPDATE tbSampleRows SET ExamName = ? WHERE RequestNum = ? AND LineNo = ?"),
                {"Haemoglobin", "R-1001", 1});
    openSample();
    modMain::Show_Report(false, QStringLiteral("Sample Result"), true);
    QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Haemoglobin 141.00 g/L"))) << text.toStdString();
    // Rolling back restores the row for the second print and for the other tests that share the
    // database.
    cn->RollbackTrans();
    cn->Close();

    // The first print has to go, because printedText() returns nothing when there are two files.
    for (const QString& file : printedFiles())
        QFile::remove(QDir(prints).filePath(file));
    // The closed connection is still the one set in modMain, so the print has to notice that it is
    // closed and not merely that one exists.
    openSample();
    modMain::Show_Report(false, QStringLiteral("Sample Result"), true);
    text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Hemoglobin 141.00 g/L"))) << text.toStdString();
    // Drops the shared pointer, so that later tests do not inherit this connection.
    modMain::SetConnection(nullptr);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
}

TEST_F(ReportProceduresTest, PreviewShowsTheReportFittedUnderTheTitle)
{
    ScriptedUser user;
    openSample();
    auto opened = modMain::rptCurrent();
    // Registered before Show_Report, which does not return until the preview is closed; the checks
    // run while the window is up.
    user.onModal(QStringLiteral("frmReportViewer"), [&](Form& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Sample Result Preview"));
        EXPECT_TRUE(f.KeyPreview());
        auto& viewer = f.Control<report::ReportViewer>(QStringLiteral("crViewer1"));
        EXPECT_EQ(viewer.reportSource(), opened);
        EXPECT_EQ(viewer.zoom(), 1);
        EXPECT_EQ(viewer.currentPage(), 1);
        EXPECT_GE(viewer.pageCount(), 1);
        EXPECT_EQ(viewer.geometry(), QRect(QPoint(0, 0), f.size()));
        // As it opens, the page fills the window's width: its text at a readable size (at least
        // 80 pixels an inch, 10 points about 11 pixels), ink on white paper.
        const QRect page = viewer.pageRect();
        // 8.5 inches at 80 pixels an inch is 680 pixels, the least width accepted for the page.
        EXPECT_GE(page.width(), 8.5 * 80) << page.width();
        EXPECT_LE(page.width(), f.width());
        const QImage shot = f.grab().toImage();
        QDir().mkpath(QStringLiteral(QM_BUILD_DIR "/pictures"));
        // Saved for a person to look at; no check depends on the file.
        shot.save(QStringLiteral(QM_BUILD_DIR "/pictures/preview-as-opened.png"));
        const QWidget* area = viewer.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
        // pageRect() is relative to the scroll area's viewport, while the picture is of the whole
        // form. The rectangle is moved into form coordinates and then clipped to the picture, so
        // the pixel reads below stay inside it.
        const QRect onShot = page.translated(area->mapTo(&f, QPoint(0, 0))).intersected(shot.rect());
        int ink = 0;
        // Counts dark pixels in the top third of the page, a comparison adding 0 or 1 for each. A
        // blank or unpainted white page would give about zero, so more than 200 means that text
        // was drawn.
        for (int y = onShot.top(); y < onShot.top() + onShot.height() / 3; ++y)
            for (int x = onShot.left(); x < onShot.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 100;
        EXPECT_GT(ink, 200);
        f.resize(640, 420);
        // The viewer follows the form's size after opening too, not just at the start.
        EXPECT_EQ(viewer.geometry(), QRect(0, 0, 640, 420));
        // The design's three buttons are there, hidden.
        const std::pair<const char*, const char*> buttons[] = {
            {"cmdPrint", "Verify/Save/ &Print"}, {"cmdVerify", "&Verify/Save"}, {"cmdEdit", "&Edit"}};
        for (const auto& [name, caption] : buttons) {
            auto& b = f.Control<forms::CommandButton>(QString::fromLatin1(name));
            EXPECT_EQ(b.Caption(), QString::fromLatin1(caption));
            EXPECT_FALSE(b.isVisible()) << name;
        }
        // This ends the modal showing, so it has to come after the checks on the window.
        ScriptedUser::pressKey(f, Qt::Key_Escape);
    });
    modMain::Show_Report(false, QStringLiteral("Sample Result Preview"), false);

    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    ASSERT_EQ(user.modals().size(), 1u);
    EXPECT_TRUE(printedFiles().isEmpty()); // Esc prints nothing
    // Closing released the report: nothing is left to prepare or show.
    EXPECT_FALSE(modMain::rptCurrent());
    // With no current report, both procedures raise the runtime's "object not set" error to the
    // caller instead of using a null pointer.
    EXPECT_EQ(errorOf([] { modMain::Open_SubReport(QStringLiteral("Details"), QStringLiteral("LABORATORY"), {"R-1001"}); }),
              rt::errObjectNotSet);
    EXPECT_EQ(errorOf([] { modMain::Show_Report(false, QStringLiteral("Again"), true); }), rt::errObjectNotSet);
    EXPECT_TRUE(visibleWindows().empty());
}

TEST_F(ReportProceduresTest, EveryWayOutOfThePreviewReleasesTheReport)
{
    struct Case {
        const char* way;
        std::function<void(Form&)> close;
        int printed;
    };
    // Each entry closes the preview its own way and states how many files it should leave. The
    // Edit button is pressed by setting its value, which works although it is hidden, and closes
    // without printing. The viewer's print button prints one file and closes the preview too,
    // since nothing else here would let Show_Report return.
    const Case cases[] = {
        {"Esc", [](Form& f) { ScriptedUser::pressKey(f, Qt::Key_Escape); }, 0},
        {"close box", [](Form& f) { f.close(); }, 0},
        {"hidden Edit button", [](Form& f) { f.Control<forms::CommandButton>(QStringLiteral("cmdEdit")).setValue(true); }, 0},
        {"viewer's print button",
         [](Form& f) { f.Control<report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The count is per way out, so files from the entry before are removed first.
        for (const QString& file : printedFiles())
            QFile::remove(QDir(prints).filePath(file));
        // A new user for each entry keeps failures and messages from one way out of the next one's
        // checks.
        ScriptedUser user;
        openSample();
        user.onModal(QStringLiteral("frmReportViewer"), c.close);
        modMain::Show_Report(false, QStringLiteral("Title"), false);
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        EXPECT_TRUE(user.messages().empty());
        EXPECT_FALSE(modMain::rptCurrent());
        EXPECT_EQ(printedFiles().size(), c.printed);
        if (c.printed)
            EXPECT_TRUE(printedText().contains(QStringLiteral("Hemoglobin 141.00"))) << printedText().toStdString();
    }
}

TEST_F(ReportProceduresTest, FailuresReachTheCallerWithoutThePassword)
{
    ScriptedUser user;
    QString text;
    // A report file that is not there: the open fails, and the one open before is gone.
    openSample();
    EXPECT_EQ(errorOf([] { modMain::Open_Report(QStringLiteral("\\NoSuchReport.rpt"), QStringLiteral("LABORATORY"), {}); },
                      &text),
              report::errReport);
    // The old report is let go even though the new one could not be opened, so a caller cannot
    // print the earlier report by mistake.
    EXPECT_FALSE(modMain::rptCurrent());
    // A sub-report the report does not have.
    openSample();
    EXPECT_EQ(errorOf([] { modMain::Open_SubReport(QStringLiteral("CBC"), QStringLiteral("LABORATORY"), {}); }, &text),
              report::errReport);
    // A wrong sub-report name is less drastic: the main report stays open.
    EXPECT_TRUE(modMain::rptCurrent());

    // A log-on that cannot succeed fails when the report is printed or viewed; no text shows the
    // password.
    modMain::ctx().strServer = scratchFile(QStringLiteral("no-such-server"));
    // Opening succeeds with the bad server, because the log-on is merely recorded at this point.
    // The error comes when Show_Report needs the data.
    openSample();
    EXPECT_NE(errorOf([] { modMain::Show_Report(false, QStringLiteral("T"), true); }, &text), 0);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
    EXPECT_TRUE(printedFiles().isEmpty());

    // Opened afresh, so that the preview is tested on its own and not on what the failed print
    // left behind.
    openSample();
    EXPECT_NE(errorOf([] { modMain::Show_Report(false, QStringLiteral("T"), false); }, &text), 0);
    EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
    EXPECT_TRUE(user.modals().empty()); // the preview never came up
    EXPECT_TRUE(visibleWindows().empty());
    // The password must stay out of messages on screen as well as out of the error text.
    for (const auto& shown : user.shown())
        EXPECT_FALSE(shown.prompt.contains(kPassword));
}

TEST_F(ReportProceduresTest, PrintsToFilesAreNamedByReportAndRequestAndNeverReplaceAnEarlierOne)
{
    ScriptedUser user;
    // The same request is printed twice, once directly and once from the preview, so both routes
    // have to share one naming rule. The first gives Sample_Result.R-1001.pdf and the second,
    // finding that name taken, gets "-2".
    openSample();
    modMain::Show_Report(false, QStringLiteral("Sample"), true);
    openSample();
    user.onModal(QStringLiteral("frmReportViewer"),
                 [](Form& f) { f.Control<report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click(); });
    modMain::Show_Report(false, QStringLiteral("Sample"), false);
    openSample({"R-1002", "CHEMISTRY"}, {"R-1002"});
    modMain::Show_Report(false, QStringLiteral("Sample"), true);
    // A request number that would lead out of the folder names a file inside it.
    openSample({"../R-1001", "X"}, {"R-1001"});
    modMain::Show_Report(false, QStringLiteral("Sample"), true);
    EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();

    QStringList files = printedFiles();
    // Sorted by character code: "-" comes before ".", which puts the "-2" file first, and "_"
    // comes after "R", which puts the underscored name last.
    files.sort();
    ASSERT_EQ(files, QStringList({"Sample_Result.R-1001-2.pdf", "Sample_Result.R-1001.pdf", "Sample_Result.R-1002.pdf",
                                  "Sample_Result.___R-1001.pdf"}));
    // Both files are read, to show that the later print left the earlier one whole.
    for (const QString& file : {QStringLiteral("Sample_Result.R-1001.pdf"), QStringLiteral("Sample_Result.R-1001-2.pdf")}) {
        const QString text = squeezed(pdfText(QDir(prints).filePath(file)));
        EXPECT_TRUE(text.contains(QStringLiteral("Hemoglobin 141.00 g/L"))) << file.toStdString() << ": " << text.toStdString();
    }
    EXPECT_TRUE(squeezed(pdfText(QDir(prints).filePath(QStringLiteral("Sample_Result.R-1002.pdf")))).contains(QStringLiteral("SANTOS")));
}

TEST_F(ReportProceduresTest, EachPreviewStartsAsTheFirstDidAndShowsItsOwnReport)
{
    // What a preview looked like as it opened. The report is held weakly, so that expired() tells
    // whether the program let go of it; a shared pointer here would keep it alive and spoil that
    // test.
    struct Opened {
        QSize size;
        QRect page;
        QImage picture;
        std::weak_ptr<report::Report> report;
    };
    // Runs one complete preview and records its state before handing the window to then, which has
    // to close it. The first parameter also goes to the sub-report, so params must not be empty.
    const auto preview = [&](const rt::VariantList& params, const std::function<void(Form&)>& then) {
        ScriptedUser user;
        openSample(params, {params.front()});
        Opened seen;
        seen.report = modMain::rptCurrent();
        user.onModal(QStringLiteral("frmReportViewer"), [&](Form& f) {
            auto& viewer = f.Control<report::ReportViewer>(QStringLiteral("crViewer1"));
            seen.size = f.size();
            seen.page = viewer.pageRect();
            // One fixed pixel format, so that pictures from different previews can be compared
            // directly.
            seen.picture = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(viewer.reportSource(), seen.report.lock());
            EXPECT_EQ(viewer.zoom(), 1);
            EXPECT_EQ(viewer.currentPage(), 1);
            EXPECT_EQ(viewer.geometry(), QRect(QPoint(0, 0), f.size()));
            // Comes last, because then may resize, zoom or close the form.
            then(f);
        });
        modMain::Show_Report(false, QStringLiteral("Sample"), false);
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
        EXPECT_EQ(user.modals().size(), 1u);
        EXPECT_TRUE(visibleWindows().empty());
        return seen;
    };
    // The first preview is zoomed, resized and maximized by its user, then closed.
    const Opened first = preview({"R-1001", "COMPLETE BLOOD COUNT"}, [](Form& f) {
        auto& viewer = f.Control<report::ReportViewer>(QStringLiteral("crViewer1"));
        // Zoom, size and window state are all changed, since a value kept from this showing would
        // make the next preview open differently.
        viewer.Zoom(2);
        f.resize(500, 380);
        f.setWindowState(Qt::WindowMaximized);
        ScriptedUser::pressKey(f, Qt::Key_Escape);
    });
    // The user closed it normally, so no owner of the report may remain.
    EXPECT_TRUE(first.report.expired());
    // The next one opens as the first did, on its own report, and prints that one.
    const Opened second = preview({"R-1002", "CHEMISTRY"}, [](Form& f) {
        f.Control<report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
    });
    EXPECT_EQ(second.size, first.size);
    EXPECT_EQ(second.page, first.page);
    // The second preview's print is the one file in the folder, and SANTOS identifies request
    // R-1002, so the viewer did not print the first preview's report.
    EXPECT_TRUE(printedText().contains(QStringLiteral("SANTOS"))) << printedText().toStdString();
    // A preview ended without its unload keeps nothing of its report once the report is let go.
    const Opened forced = preview({"R-1001", "COMPLETE BLOOD COUNT"}, [](Form& f) { f.ForceUnload(); });
    // The current report is released by hand here. Whatever still kept the report alive after that
    // would have to be the window or its viewer.
    modMain::rptCurrent().reset();
    EXPECT_TRUE(forced.report.expired());
    // A preview whose start-up failed leaves the next one to open as usual.
    const QString server = modMain::ctx().strServer;
    // The server is changed just for this failing start and put back before the next preview,
    // which needs the real data.
    modMain::ctx().strServer = scratchFile(QStringLiteral("no-such-server"));
    openSample();
    EXPECT_NE(errorOf([] { modMain::Show_Report(false, QStringLiteral("T"), false); }), 0);
    modMain::ctx().strServer = server;
    // Closed by Unload this time, after a start that failed: size and page must still equal those
    // of the first preview.
    const Opened after = preview({"R-1001", "COMPLETE BLOOD COUNT"}, [](Form& f) { f.Unload(); });
    EXPECT_EQ(after.size, first.size);
    EXPECT_EQ(after.page, first.page);
    // The same report looks the same as it did in the first.
    EXPECT_EQ(after.picture, first.picture);
    // Both pictures show R-1001 as the first did, and were taken before the user touched the
    // window, so they must match pixel for pixel. The second preview is left out because it shows
    // another request.
    EXPECT_EQ(forced.picture, first.picture);
}
