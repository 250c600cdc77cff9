/*
 * Finds the windows' font and applies it with sizes in pixels, so that text does not grow or
 * shrink with the screen's DPI. The search tries the installed families, then a Wine font file,
 * then the system's general font, and found() keeps the result. ApplyDialogFont sets the window's
 * font first and then converts the child widgets' own point sizes.
 */
#include "platform/forms/DialogFont.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QWidget>
#include <cmath>
#include <cstdio>

namespace qm::forms {

namespace {

struct Found {
    QFont font;
    bool exact = false;
};

Found findDialogFont()
{
    const QString family = QString::fromLatin1(kDialogFontFamily);
    // The families as listed, without fontconfig's aliases: asking for an alias costs a
    // substitution and would take another font for this one.
    const auto listed = [&] { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); };
    bool exact = listed();
    if (!exact) {
        const QString file =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/ms_sans_serif.ttf"));
        // The families are listed again after loading, since a file that loads may still carry
        // another family name.
        if (!file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0)
            exact = listed();
    }
    QFont font(exact ? family : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    font.setPixelSize(kDialogFontPixels);
    if (!exact)
        std::fprintf(stderr,
                     "quenmoor: the font \"%s\" is not installed (Debian package fonts-wine); the windows use "
                     "\"%s\" instead, and some captions may not fit their controls\n",
                     kDialogFontFamily, qPrintable(font.family()));
    return {font, exact};
}

const Found& found()
{
    // Searched on the first call only, so the warning is printed at most once per run. That call
    // needs the Qt application object to exist.
    static const Found f = findDialogFont();
    return f;
}

// A point is 1/72 inch: 8 points give 10.67, rounded to 11 pixels. The minimum of 1 is there
// because Qt refuses a pixel size of 0.
int pixelsAt96Dpi(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

} // namespace

QFont DialogFont() { return found().font; }

bool HasDialogFont() { return found().exact; }

void ApplyDialogFont(QWidget& window)
{
    const QFont own = window.font();
    QFont font = DialogFont();
    if (window.testAttribute(Qt::WA_SetFont)) {
        // What the window set itself, such as bold, wins over the dialog font; the family is then
        // replaced in any case.
        font = own.resolve(font);
        font.setFamily(DialogFont().family());
        if (own.resolveMask() & QFont::SizeResolved)
            font.setPixelSize(own.pixelSize() > 0 ? own.pixelSize() : pixelsAt96Dpi(own.pointSizeF()));
        else
            font.setPixelSize(kDialogFontPixels);
    }
    window.setFont(font);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets without a font of their own inherit the window's, and nested windows are left
        // alone.
        if (w->isWindow() || !w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont f = w->font();
        // pixelSize() is -1 for a font sized in points, so sizes already in pixels stay as they
        // are.
        if ((f.resolveMask() & QFont::SizeResolved) && f.pixelSize() <= 0) {
            f.setPixelSize(pixelsAt96Dpi(f.pointSizeF()));
            w->setFont(f);
        }
    }
}

} // namespace qm::forms
