// Pictures to look at: the blood gas, urine Wright stain, stone, body fluid, semen and sperm count
// windows with a saved request loaded, their captions fitting, written beside the build as PNG
// files.
#include "MicroscopyFixture.h"
#include "support/Captions.h"

#include "forms/microscopy/frmBodyFluid.h"
#include "platform/forms/SSTab.h"

#include <QDir>
#include <QFile>

using namespace microscopy::test;

namespace {

// The test opens six request windows one after another, handing each a callback that settles it,
// checks that its captions fit and saves its picture under the window's own name. A road's
// failures are checked before the next one starts, and at the end the files are looked for on
// disk.
class MicroscopyPicturesTest : public MicroscopyTest {};

TEST_F(MicroscopyPicturesTest, EachWindowWithASavedRequest)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    // The window is settled first, so that captions and picture show its final layout. The ASSERT
    // leaves only this lambda: a null image skips the save, and the windows after it are still
    // opened.
    const auto picture = [&](Form& f) {
        ScriptedUser::settle();
        forms_support::test::ExpectShownCaptionsFit(f);
        const QImage image = f.Picture();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out + QLatin1Char('/') + f.Name() + QStringLiteral(".png")));
    };
    Run run = abg(QStringLiteral("LAB-1802"), [&](frmABG& w) { picture(w); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    run = urineWright(QStringLiteral("LAB-1804"), [&](frmUrineWright& w) { picture(w); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    run = stone(QStringLiteral("LAB-2102"), [&](frmStone& w) { picture(w); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    run = roadOf<frmBodyFluid>(QStringLiteral("frmBodyFluid"), QStringLiteral("LAB-2151"), [&](frmBodyFluid& w) { picture(w); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    // The semen window has a second page, and tabs count from 0, so setTab(1) shows it. It is
    // settled and measured again, and saved under a name ending in _2, since the plain window name
    // would overwrite the first page's picture.
    run = semen(QStringLiteral("LAB-2111"), [&](frmSemenAnalysis& w) {
        picture(w);
        w.Control<qm::forms::SSTab>(QStringLiteral("sstbMain")).setTab(1);
        ScriptedUser::settle();
        forms_support::test::ExpectShownCaptionsFit(w);
        EXPECT_TRUE(w.Picture().save(out + QStringLiteral("/frmSemenAnalysis_2.png")));
    });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    run = spermCount(QStringLiteral("LAB-2121"), [&](frmSpermCount& w) { picture(w); });
    EXPECT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    for (const char* name : {"frmABG", "frmUrineWright", "frmStone", "frmBodyFluid", "frmSemenAnalysis", "frmSpermCount"})
        EXPECT_TRUE(QFile::exists(out + "/" + name + ".png")) << name;
}

} // namespace
