// The windows' layouts carry fonts and palettes, never style sheets: a style sheet makes Qt
// style the widget and all it holds through its style-sheet engine, which makes a window slower
// to build and draw (scripts/ui-styles-to-properties turns simple ones into properties).
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

TEST(WindowLayouts, NoLayoutCarriesAStyleSheet)
{
    QStringList found;
    QDirIterator it(QStringLiteral(QM_SOURCE_DIR "/src"), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    int layouts = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++layouts;
        if (f.readAll().contains("name=\"styleSheet\""))
            found << f.fileName();
    }
    EXPECT_GT(layouts, 0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
