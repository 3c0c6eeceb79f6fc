#include "app/widgets/pointerimages.h"

#include <QDirIterator>
#include <QPixmap>
#include <QtEndian>

QCursor cursorFromImage(const QByteArray& bytes)
{
    QPixmap image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return QCursor(Qt::ArrowCursor);
    int hotX = -1;
    int hotY = -1;
    // A cursor file (type 2) keeps the first image's hot spot where an icon keeps its planes
    // and bit count.
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() >= 22 && qFromLittleEndian<quint16>(p + 2) == 2) {
        hotX = qFromLittleEndian<quint16>(p + 10);
        hotY = qFromLittleEndian<quint16>(p + 12);
        if (hotX >= image.width() || hotY >= image.height())
            hotX = hotY = -1;
    }
    return QCursor(image, hotX, hotY);
}

QIcon applicationIcon()
{
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icons"),
                    {QStringLiteral("*.png"), QStringLiteral("*.ico"), QStringLiteral("*.svg")},
                    QDir::Files);
    while (it.hasNext())
        icon.addFile(it.next());
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("quorvane"));
    return icon;
}
