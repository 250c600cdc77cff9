#include "platform/forms/StyleImages.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace qm::forms {

namespace {

// Hex digits of `value`'s bytes, low nibble first: the way QPixmap spells numbers in its keys.
template <typename T>
QString keyHex(T value)
{
    static constexpr char16_t digits[] = u"0123456789abcdef";
    QString text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QChar(digits[bytes[i] & 0xf]);
        text += QChar(digits[bytes[i] >> 4]);
    }
    return text;
}

} // namespace

// The Fusion style draws a group box's frame from a PNG in Qt's resources, read by file name: the
// image reader then loads every image format plugin (and their codec libraries) to ask each about
// the file, although Qt reads PNG itself. Read here as PNG alone and put where QPixmap's load of
// that file looks first, so the plugins stay unloaded; with another key the style reads it as before.
void PreloadStyleImages()
{
    static bool done = false;
    if (done || !qApp || !qApp->style() || qApp->style()->name() != QLatin1String("fusion"))
        return;
    done = true;
    const QFileInfo info(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QImageReader reader(info.filePath(), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    const QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath()
                        + keyHex(uint(info.lastModified().toUTC().toSecsSinceEpoch())) + keyHex(quint64(info.size()))
                        + keyHex(uint(0)); // a plain pixmap's pixel type
    QPixmapCache::insert(key, QPixmap::fromImage(image));
}

} // namespace qm::forms
