// Pictures to look at: the urinalysis window with a saved request on each of its four screens,
// and the reference-range editor, each with its captions fitting, written beside the build as PNG files.
#include "UrinalysisFixture.h"
#include "support/Captions.h"

#include <QDir>
#include <QFile>

using namespace urinalysis::test;

namespace {

class UrinalysisPicturesTest : public UrinalysisTest {};

TEST_F(UrinalysisPicturesTest, EachScreenAndTheEditor)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    const auto picture = [&out](Form& f, const QString& name) {
        ScriptedUser::settle();
        forms_support::test::ExpectShownCaptionsFit(f);
        const QImage image = f.Picture();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out + QLatin1Char('/') + name + QStringLiteral(".png")));
    };
    Run run = urinalysis(QStringLiteral("LAB-1901"), [&](frmUrinalysis& w) {
        for (int tab = 0; tab < 4; ++tab) {
            tabs(w).setTab(tab);
            picture(w, QStringLiteral("frmUrinalysis-%1").arg(tab + 1));
        }
        EXPECT_TRUE(ScriptedUser::click(w, QStringLiteral("cmdUpdateRefRange"))); // on the fourth screen
    }, QString(), 0, [&](ScriptedUser& user) {
        user.onModal(QStringLiteral("frmUrinalysisRefRange"), [&](Form& f) {
            picture(f, QStringLiteral("frmUrinalysisRefRange"));
            ScriptedUser::click(f, QStringLiteral("cmdExit"));
        });
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    for (const char* name : {"frmUrinalysis-1", "frmUrinalysis-4", "frmUrinalysisRefRange"})
        EXPECT_TRUE(QFile::exists(out + "/" + name + ".png")) << name;
}

} // namespace
