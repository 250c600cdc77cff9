// Pictures of the culture and sensitivity window, each of its tabs with a saved result (each with
// its captions fitting), and of its printed report, written to the build folder (pictures/) for a
// person to look at.
#include "CSFixture.h"
#include "support/Captions.h"

#include <QFile>

using namespace cs::test;

namespace {

class CSPicturesTest : public CSTest {};

TEST_F(CSPicturesTest, TheWindowsTabsAndThePrintedPage)
{
    const QString out = QStringLiteral(QM_BUILD_DIR "/pictures");
    QDir().mkpath(out);
    const Run run = road(QStringLiteral("LAB-2202"), [&](frmCS& w) {
        const char* const names[] = {"frmCS_Results", "frmCS_Antibiotics", "frmCS_Remarks"};
        for (int tab = 0; tab < 3; ++tab) {
            w.Control<qm::forms::SSTab>(QStringLiteral("sstbCS")).setTab(tab);
            ScriptedUser::settle();
            if (tab == 1)
                enterCell(w, 2, 3);
            forms_support::test::ExpectShownCaptionsFit(w);
            const QImage picture = w.Picture();
            ASSERT_FALSE(picture.isNull());
            EXPECT_TRUE(picture.save(out + "/" + names[tab] + ".png"));
        }
    }, QStringLiteral("cmdSave"));
    ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join('\n').toStdString();
    ASSERT_EQ(printedFiles().size(), 1);
    savePrintedPages(QStringLiteral("LabPrint_CS"));
    for (const char* name : {"frmCS_Results", "frmCS_Antibiotics", "frmCS_Remarks"})
        EXPECT_TRUE(QFile::exists(out + "/" + name + ".png")) << name;
}

} // namespace
