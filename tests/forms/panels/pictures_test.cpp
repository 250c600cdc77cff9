// Pictures to look at: each tab of the package and the panel window with a saved request loaded
// (its captions fitting), and the pages of their reports, written beside the build as PNG files.
#include "PanelsFixture.h"
#include "support/Captions.h"

using namespace panels::test;

namespace {

class PicturesTest : public PanelsTest {};

TEST_F(PicturesTest, EachTabOfBothWindows)
{
    // QM_BUILD_DIR has to be a string literal, because it is joined to the rest of the path when
    // compiling.
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    const auto pictures = [&](Form& f) {
        for (int t = 0; t < tabs(f).Tabs(); ++t) {
            // A hidden tab has no picture to take, which is why one panel request is not enough
            // for all three panel tabs.
            if (!tabs(f).TabVisible(t))
                continue;
            // The tab has to be current and its events handled before the captions are measured
            // and the picture is taken, or the page before it could still be showing.
            tabs(f).setTab(t);
            ScriptedUser::settle();
            forms_support::test::ExpectShownCaptionsFit(f);
            forms_support::test::ExpectShownCaptionsFit(f);
        const QImage picture = f.Picture();
            EXPECT_FALSE(picture.isNull());
            QString caption = tabs(f).TabCaption(t);
            // The ampersand marks the shortcut key and would end up in the file name: "&CBC" of
            // frmPanel gives frmPanel_CBC.png.
            caption.remove(QLatin1Char('&'));
            EXPECT_TRUE(picture.save(QStringLiteral("%1/%2_%3.png").arg(out, f.Name(), caption)));
        }
    };
    const Run executive = road(QStringLiteral("LAB-0452"), 1, [&](Form& f) {
        clickCell(f, 2, 10);
        pictures(f);
    }, QString());
    ASSERT_TRUE(executive.failures.isEmpty()) << executive.failures.join('\n').toStdString();
    const Run panel = panelRoad(QStringLiteral("LAB-0456"), QStringLiteral("589"), pictures, QString());
    ASSERT_TRUE(panel.failures.isEmpty()) << panel.failures.join('\n').toStdString();
    exec("DELETE FROM tbLabResultExecutiveCBC WHERE RequestNum = 'LAB-0457'");
    const Run all = panelRoad(QStringLiteral("LAB-0457"), QStringLiteral("310"), [&](Form& f) {
        // Exam 589 hides the urinalysis tab, so its picture comes from exam 310, where it is the
        // third tab, index 2.
        tabs(f).setTab(2);
        forms_support::test::ExpectShownCaptionsFit(f);
        const QImage picture = f.Picture();
        EXPECT_TRUE(picture.save(out + QStringLiteral("/frmPanel_Urinalysis.png")));
    }, QString());
    ASSERT_TRUE(all.failures.isEmpty()) << all.failures.join('\n').toStdString();
    // These names repeat the form names and tab captions used above; changing either one changes
    // the files expected here.
    for (const char* name : {"frmExecutive_Test", "frmExecutive_CBC", "frmExecutive_Urinalysis", "frmExecutive_Stool",
                             "frmPanel_Test", "frmPanel_CBC", "frmPanel_Urinalysis"})
        EXPECT_TRUE(QFile::exists(out + "/" + name + ".png")) << name;
}

TEST_F(PicturesTest, ThePrintedPagesOfBothReports)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    const auto page = [&](const QString& name) {
        // Only the first printed file is converted, so there must be exactly one. The removal at
        // the end of this lambda keeps that true for the second report.
        ASSERT_EQ(printedFiles().size(), 1);
        QProcess p;
        // Needs the pdftoppm program on the search path. It takes the last argument as the start
        // of the name and adds the page number and ".png" itself, at 70 dots per inch.
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                             QDir(prints.path()).filePath(printedFiles()[0]), out + "/" + name});
        // The wait also returns false when the program could not be started, so a missing tool
        // fails here and not at the exit code.
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        QFile::remove(QDir(prints.path()).filePath(printedFiles()[0]));
    };
    const Run executive = road(QStringLiteral("LAB-0452"), 1, [](Form&) {});
    ASSERT_TRUE(executive.failures.isEmpty()) << executive.failures.join('\n').toStdString();
    page(QStringLiteral("ExecutivePanel"));
    const Run panel = panelRoad(QStringLiteral("LAB-0456"), QStringLiteral("589"), [](Form&) {});
    ASSERT_TRUE(panel.failures.isEmpty()) << panel.failures.join('\n').toStdString();
    page(QStringLiteral("OtherPanel"));
}

} // namespace
