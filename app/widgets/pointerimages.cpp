#include "app/widgets/pointerimages.h"

#include "app/pointercues.h"
#include "app/pointerimage.h"
#include "app/widgets/deferredicon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

QCursor cursorFromImage(const QByteArray& bytes)
{
    QPixmap image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return QCursor(Qt::ArrowCursor);
    // A cursor file keeps its hot spot; an icon has none, and Qt then takes the centre.
    QPoint hotspot = CursorHotspot(bytes);
    if (hotspot.x() >= image.width() || hotspot.y() >= image.height())
        hotspot = {-1, -1};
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
