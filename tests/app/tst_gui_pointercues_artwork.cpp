#include "app/pointercues.h"
#include "app/pointerimage.h"
#include "app/widgets/pointerimages.h"
#include "pointerfixture.h"

#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <QtTest>

namespace
{

QString programFile(const char* name)
{
    return QStringLiteral(QUORVANE_PROGRAM_DIR "/") + QLatin1String(name);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct IconEntry {
    int width, height, bits;
    bool png;
};

// The entries of an icon file's directory, as a Windows icon holds them.
QList<IconEntry> iconEntries(const QByteArray& file)
{
    QList<IconEntry> out;
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    const int count = qFromLittleEndian<quint16>(p + 4);
    for (int i = 0; i < count; ++i) {
        const uchar* e = p + 6 + 16 * i;
        const quint32 offset = qFromLittleEndian<quint32>(e + 12);
        const bool png = file.mid(offset, 4) == QByteArray("\x89PNG");
        int bits = qFromLittleEndian<quint16>(e + 6);
        if (!png) // the image's own header says it too
            bits = qFromLittleEndian<quint16>(p + offset + 14);
        out.append({e[0] ? e[0] : 256, e[1] ? e[1] : 256, bits, png});
    }
    return out;
}

} // namespace

class TestGuiPointerArtwork : public QObject
{
    Q_OBJECT
  private slots:
    void pointersLoad_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("hand") << programFile("HAND-M.CUR");
        QTest::newRow("carrying") << programFile("drag.ico");
    }
    void pointersLoad()
    {
        QFETCH(QString, file);
        QPixmap fromFile(file);
        QVERIFY(!fromFile.isNull());
        QCOMPARE(fromFile.size(), QSize(32, 32));
        QVERIFY(fromFile.hasAlphaChannel());
        // The window gets the bytes, not the file.
        QPixmap fromBytes;
        QVERIFY(fromBytes.loadFromData(readAll(file)));
        QCOMPARE(fromBytes.toImage(), fromFile.toImage());
        // Some pixels show, most are see-through.
        const QImage image = fromFile.toImage();
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        QVERIFY(opaque > 100 && opaque < 700);
    }

    // For screens of twice the density: a 64-pixel image after the 32-pixel one, the same
    // picture, with the hand's hotspot on the same fingertip.
    void pointersCarryADoubleImage_data() { pointersLoad_data(); }
    void pointersCarryADoubleImage()
    {
        QFETCH(QString, file);
        const QByteArray bytes = readAll(file);
        const QList<IconEntry> entries = iconEntries(bytes);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].width, 32);
        QCOMPARE(entries[1].width, 64);
        QImageReader reader(file);
        QCOMPARE(reader.imageCount(), 2);
        const QImage small = reader.read();
        QVERIFY(reader.jumpToImage(1));
        const QImage large = reader.read();
        QCOMPARE(large.size(), QSize(64, 64));
        // Each pixel of the small image is drawn where its 2x2 block is, at least in part.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                int drawn = 0;
                for (int d = 0; d < 4; ++d)
                    drawn += qAlpha(large.pixel(2 * x + d % 2, 2 * y + d / 2)) == 255;
                if (qAlpha(small.pixel(x, y)) == 255)
                    QVERIFY2(drawn > 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        if (file.endsWith(QLatin1String(".CUR"))) {
            const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 6 + 16;
            const QPoint largeHotspot(qFromLittleEndian<quint16>(p + 4),
                                      qFromLittleEndian<quint16>(p + 6));
            QCOMPARE(largeHotspot, 2 * CursorHotspot(bytes));
            // The fingertip's pixel became a block of four, its corners rounded.
            int drawn = 0;
            for (int d = 0; d < 4; ++d)
                drawn += qAlpha(large.pixel(largeHotspot + QPoint(d % 2, d / 2))) == 255;
            QVERIFY(drawn >= 2);
        }
    }

    // The window picks the image for the screen's density: the 64-pixel one from a ratio of
    // 1.5, shown at the 32-pixel one's size with its hot spot on the same fingertip.
    void cursorForTheScreenDensity_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1x") << qreal(1.0) << 32;
        QTest::newRow("1.25x") << qreal(1.25) << 32;
        QTest::newRow("1.5x") << qreal(1.5) << 64;
        QTest::newRow("2x") << qreal(2.0) << 64;
        QTest::newRow("3x") << qreal(3.0) << 64;
    }
    void cursorForTheScreenDensity()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        const QByteArray bytes = readAll(programFile("HAND-M.CUR"));
        const QCursor cursor = cursorFromImage(bytes, ratio);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(pixels, pixels));
        QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
        // This platform, like X11, takes the hot spot in the image's own pixels.
        QVERIFY(!HotspotInDeviceIndependentPixels());
        QCOMPARE(cursor.hotSpot(), CursorHotspot(bytes) * (pixels / 32));

        const QCursor carrying = cursorFromImage(readAll(programFile("drag.ico")), ratio);
        QCOMPARE(carrying.pixmap().size(), QSize(pixels, pixels));
        QCOMPARE(carrying.hotSpot(), QPoint(pixels / 2, pixels / 2));
    }

    // A pointer file of one image still serves at every density.
    void singleImageFileAtAnyDensity()
    {
        const QByteArray ico = tinyIcon(32);
        for (const qreal ratio : {1.0, 2.0}) {
            const QCursor cursor = cursorFromImage(ico, ratio);
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        }
        QCOMPARE(cursorFromImage(QByteArray("not an image"), 2.0).shape(), Qt::ArrowCursor);
    }

    void handHotspotIsOnTheFingertip()
    {
        const QByteArray bytes = readAll(programFile("HAND-M.CUR"));
        const QPoint hotspot = CursorHotspot(bytes);
        QImage image;
        QVERIFY(image.loadFromData(bytes));
        // The hotspot pixel is drawn, and nothing above it in its column.
        QCOMPARE(qAlpha(image.pixel(hotspot)), 255);
        for (int y = 0; y < hotspot.y(); ++y)
            QCOMPARE(qAlpha(image.pixel(hotspot.x(), y)), 0);
        const QCursor cursor(QPixmap::fromImage(image), hotspot.x(), hotspot.y());
        QCOMPARE(cursor.hotSpot(), hotspot);
    }

    // One icon with 256, 128 and 48 at 32 bits and 32 at 24 bits.
    void applicationIcon()
    {
        const QByteArray file = readAll(QStringLiteral(":/icons/quorvane.ico"));
        QVERIFY(!file.isEmpty());
        const QList<IconEntry> entries = iconEntries(file);
        QCOMPARE(entries.size(), 4);
        QSet<QString> seen;
        for (const IconEntry& e : entries) {
            QCOMPARE(e.width, e.height);
            seen << QStringLiteral("%1@%2").arg(e.width).arg(e.bits);
        }
        QCOMPARE(seen, QSet<QString>({"256@32", "128@32", "48@32", "32@24"}));

        QImageReader reader(QStringLiteral(":/icons/quorvane.ico"));
        QSet<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sizes << image.width();
        }
        QCOMPARE(sizes, QSet<int>({256, 128, 48, 32}));

        const QIcon icon(QStringLiteral(":/icons/quorvane.ico"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(48, 48).size(), QSize(48, 48));
    }

    // The window's icon offers every size of the artwork once; the images are made on demand.
    void windowIconSizes()
    {
        const QIcon icon = ::applicationIcon();
        QVERIFY(!icon.isNull());
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{32, 32}, {48, 48}, {128, 128}, {256, 256}}));
        for (const int size : {32, 48, 128, 256}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        }
        // Copies share what was made.
        const QIcon copy = icon;
        QCOMPARE(copy.pixmap(48, 48).size(), QSize(48, 48));
    }

    void desktopIcons_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("48") << 48;
        QTest::newRow("128") << 128;
        QTest::newRow("256") << 256;
    }
    void desktopIcons()
    {
        QFETCH(int, size);
        const QImage image(QStringLiteral(":/icons/quorvane-%1.png").arg(size));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // rounded corners
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        const QImage installed(
            QStringLiteral(QUORVANE_SOURCE_DIR "/resources/icons/hicolor/%1x%1/apps/quorvane.png")
                .arg(size));
        QCOMPARE(installed, image);
    }
};

QTEST_MAIN(TestGuiPointerArtwork)
#include "tst_gui_pointercues_artwork.moc"
