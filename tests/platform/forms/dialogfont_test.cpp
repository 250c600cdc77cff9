// The windows' font: the dialog font at 11 pixels whatever the desktop's font and dpi, and the
// sizes a layout gives in points turned into the pixels they had at 96 dpi.
#include "SampleForm.h"

#include "platform/forms/DialogFont.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace qm::forms;

namespace {

// The desktop's font for the length of one test.
struct DesktopFont {
    // The member initialiser takes the old font before the body replaces it. The application font
    // is shared by the whole process, so without the destructor later tests would run with this
    // one.
    explicit DesktopFont(const QFont& f) : saved(QApplication::font()) { QApplication::setFont(f); }
    ~DesktopFont() { QApplication::setFont(saved); }
    QFont saved;
};

} // namespace

TEST(DialogFont, WindowsUseItWhateverTheDesktopsFont)
{
    ASSERT_TRUE(HasDialogFont()) << "the font \"" << kDialogFontFamily << "\" is missing: run scripts/install-deps";
    // Family and size both differ from the dialog font, so a control that merely inherited the
    // desktop's font would fail below.
    const DesktopFont desktop(QFont(QStringLiteral("DejaVu Serif"), 20));
    SampleForm form;
    form.EnsureLoaded();
    for (const QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.ui.lblTitle),
                             static_cast<QWidget*>(form.ui.cmdPrint), static_cast<QWidget*>(form.ui.dtSubmitted)}) {
        EXPECT_EQ(w->font().family(), QString::fromLatin1(kDialogFontFamily)) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pixelSize(), kDialogFontPixels) << w->objectName().toStdString();
        // font() holds what was asked for; QFontInfo reports the font Qt really matched, which
        // shows up a substitute.
        EXPECT_EQ(QFontInfo(w->font()).family(), QString::fromLatin1(kDialogFontFamily)) << w->objectName().toStdString();
    }
}

TEST(DialogFont, ALayoutsOwnPointSizesBecomeTheirPixelsAt96Dpi)
{
    // A point is 1/72 inch, so pixels are points * 96 / 72, rounded: 8 gives 10.67 and so 11, 7
    // gives 9.33 and so 9, 12 gives exactly 16.
    const struct {
        double points;
        int pixels;
    } cases[] = {{8, 11}, {8.25, 11}, {7, 9}, {12, 16}, {6, 8}};
    for (const auto& c : cases) {
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Caption"), &window);
        QFont own;
        own.setPointSizeF(c.points);
        own.setBold(true);
        label->setFont(own);
        // This label has no font of its own, so it must get the standard size beside one that is
        // converted.
        auto* plain = new QLabel(QStringLiteral("Plain"), &window);
        ApplyDialogFont(window);
        EXPECT_EQ(label->font().pixelSize(), c.pixels) << c.points;
        EXPECT_TRUE(label->font().bold()) << c.points;
        EXPECT_EQ(label->font().family(), QString::fromLatin1(kDialogFontFamily)) << c.points;
        EXPECT_EQ(plain->font().pixelSize(), kDialogFontPixels) << c.points;
    }
}
