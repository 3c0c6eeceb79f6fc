#include "app/widgets/pointerimages.h"

#include "app/pointercues.h"
#include "app/pointerimage.h"
#include "app/widgets/deferredicon.h"

#include <QBuffer>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace
{

// The image of twice the given size among the file's images, or none.
QImage doubleSizeImage(const QByteArray& bytes, const QSize& size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    for (int i = 1; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        if (reader.size() == 2 * size)
            return reader.read();
    }
    return {};
}

} // namespace

bool HotspotInDeviceIndependentPixels()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QCursor cursorFromImage(const QByteArray& bytes, qreal devicePixelRatio)
{
    QPixmap image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return QCursor(Qt::ArrowCursor);
    // A cursor file keeps its hot spot; an icon has none, and Qt then takes the centre.
    QPoint hotspot = CursorHotspot(bytes);
    if (hotspot.x() >= image.width() || hotspot.y() >= image.height())
        hotspot = {-1, -1};
    if (devicePixelRatio >= 1.5) {
        const QImage sharp = doubleSizeImage(bytes, image.size());
        if (!sharp.isNull()) {
            QPixmap large = QPixmap::fromImage(sharp);
            large.setDevicePixelRatio(2);
            // Wayland shows the image at its ratio and takes the hot spot in the small
            // image's pixels, the screen's device-independent ones; X11 shows the image's
            // own pixels and takes the hot spot in them.
            if (!HotspotInDeviceIndependentPixels())
                hotspot =
                    hotspot.x() < 0 ? QPoint(sharp.width() / 2, sharp.height() / 2) : 2 * hotspot;
            return QCursor(large, hotspot.x(), hotspot.y());
        }
    }
    return QCursor(image, hotspot.x(), hotspot.y());
}

namespace
{

// The sizes of a file's images, read from their headers.
QList<QSize> imageSizes(const QString& file)
{
    QImageReader reader(file);
    QList<QSize> sizes;
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count && (i == 0 || reader.jumpToImage(i)); ++i)
        sizes << reader.size();
    return sizes;
}

// Every size the files hold, each decoded once: files with several images (the .ico) first,
// and a file whose sizes are all there already is left out.
QIcon iconFromFiles(const QStringList& files)
{
    QList<QPair<QString, QList<QSize>>> images;
    for (const QString& file : files)
        images.append({file, imageSizes(file)});
    std::stable_sort(images.begin(), images.end(), [](const auto& a, const auto& b) {
        return a.second.size() > b.second.size();
    });
    QIcon icon;
    QList<QSize> present;
    for (const auto& [file, sizes] : std::as_const(images)) {
        const bool adds = std::any_of(sizes.begin(), sizes.end(), [&](const QSize& size) {
            return !size.isValid() || !present.contains(size);
        });
        if (!adds)
            continue;
        icon.addFile(file);
        present << sizes;
    }
    return icon;
}

} // namespace

QIcon applicationIcon()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/icons"),
                    {QStringLiteral("*.png"), QStringLiteral("*.ico"), QStringLiteral("*.svg")},
                    QDir::Files);
    while (it.hasNext())
        files << it.next();
    if (files.isEmpty())
        return QIcon::fromTheme(QStringLiteral("quorvane"));
    // Decoded when the window system first asks for the images.
    files.sort();
    return QIcon(new DeferredIconEngine([files] { return iconFromFiles(files); }));
}
