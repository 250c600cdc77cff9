// The floor of bench_host_memory: a bare Qt program showing a dialog with a label in the windows'
// font, loaded as the component loads it, ended once it has been drawn, as the host's option does.
// A program of its own, linked with Qt alone.
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// The windows' font as a plain Qt program finds it: listed by fontconfig, else the file of
// Debian's fonts-wine; 11 pixels.
QFont windowsFont()
{
    const QString family = QStringLiteral("MS Sans Serif");
    if (!QFontDatabase::hasFamily(family)) {
        const QString file =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/ms_sans_serif.ttf"));
        if (!file.isEmpty())
            QFontDatabase::addApplicationFont(file);
    }
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(400, 300);
    dialog.setFont(windowsFont());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Sample Number"), &dialog));
    struct ExitOnPaint : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType())
                QTimer::singleShot(0, [] { ::_exit(0); });
            return false;
        }
    } exiter;
    app.installEventFilter(&exiter);
    dialog.show();
    return app.exec();
}
