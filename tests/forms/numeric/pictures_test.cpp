// Pictures to look at: the window with a loaded request and a typed result (its captions
// fitting), and its printed page, written beside the build as PNG files.
#include "NumericFixture.h"
#include "support/Captions.h"

#include "platform/report/ReportViewer.h"

#include <QToolButton>

using namespace numeric::test;
using W = frmWithNormalValues;

namespace {

// Runs one request from the entry window to the printed page and leaves PNG files of both. The
// handlers are queued first; Show_ResultEntry then drives them in turn, and the PDF it leaves in
// the prints folder is converted afterwards.
class PicturesTest : public NumericTest {};

TEST_F(PicturesTest, TheWindowAndItsPage)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);

    ScriptedUser user;
    user.onModal(QStringLiteral("frmWithNormalValues"), [&](Form& f) {
        f.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QStringLiteral("S26-0211"));
        typeInCell(f, 1, W::colSResult, QStringLiteral("5.6"));
        typeInCell(f, 2, W::colSResult, QStringLiteral("1.9"));
        forms_support::test::ExpectShownCaptionsFit(f);
        // The picture must be taken before cmdVerify is clicked, because a successful save closes
        // the window.
        const QImage picture = f.Picture();
        EXPECT_EQ(picture.width(), 773);
        EXPECT_TRUE(picture.save(out + QStringLiteral("/frmWithNormalValues.png")));
        ScriptedUser::click(f, QStringLiteral("cmdVerify"));
    });
    user.onModal(QStringLiteral("frmMedTech"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdFinish")); });
    user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
        f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
    });
    entry->Show_ResultEntry(QStringLiteral("LAB-0101"), 0);
    // A window that failed to appear is reported here, before the missing PDF would confuse
    // matters.
    ASSERT_TRUE(user.failures().isEmpty()) << user.failures().join('\n').toStdString();
    ASSERT_EQ(printedFiles().size(), 1);

    QProcess p;
    // pdftoppm must be installed and on the search path. It draws the page at 80 dots per inch.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QDir(prints.path()).filePath(printedFiles()[0]),
                                         out + QStringLiteral("/LabPrint_With_NormalValues")});
    // This is also false when the program could not be started.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    // pdftoppm adds a page number to the name it is given, hence the wildcard.
    EXPECT_FALSE(QDir(out).entryList({QStringLiteral("LabPrint_With_NormalValues*.png")}).isEmpty());
}

} // namespace
