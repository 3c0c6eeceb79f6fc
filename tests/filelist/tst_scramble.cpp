/*
 * Tests the key-based byte scrambling that stores paths in the settings file. Each output byte is
 * the input byte plus the key byte at the same position, cycling through the key. A sum above 255
 * drops by 255, so the output is never zero. The text functions encode the path to bytes with
 * PathCodec and store one Latin-1 character per byte. They call the event pump once per byte. The
 * stored text must come back unchanged from a SettingsStore file.
 */
#include "fakeplatform.h"
#include "filelist/scramble.h"
#include "platform/pathcodec.h"
#include "platform/qt/settingsstore.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QByteArray Key = QByteArrayLiteral("marigold");

// Each int is cut to a char, so codes 128–255 give the raw byte of that value.
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray out;
    for (const int c : codes)
        out.append(char(c));
    return out;
}

} // namespace

class TestScramble : public QObject
{
    Q_OBJECT
  private slots:
    // Byte rules, both directions: each row is plain -> scrambled with the key "marigold"
    // (m 109, a 97, r 114, i 105, g 103, o 111, l 108, d 100).
    void byteRules_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // 146 + 109 = 255 is the only sum kept at 255; from 256 up, 255 is taken off, so 256
        // becomes 1 and no byte becomes 0.
        QTest::newRow("sum 255 is kept") << bytes({146}) << bytes({255});
        QTest::newRow("sum 256 becomes 1") << bytes({147}) << bytes({1});
        QTest::newRow("largest sum") << bytes({255}) << bytes({109});
        QTest::newRow("smallest code") << bytes({1}) << bytes({110});
        QTest::newRow("key wraps after 8")
            << QByteArray(9, 'a') << bytes({206, 194, 211, 202, 200, 208, 205, 197, 206});
        QTest::newRow("path") << QByteArray("/a|b")
                              << bytes({47 + 109, 97 + 97, 124 + 114, 98 + 105});
    }
    void byteRules()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        QCOMPARE(ScrambleBytes(plain, Key), scrambled);
        QCOMPARE(UnscrambleBytes(scrambled, Key), plain);
    }

    // Each round has 255 bytes, and 255 mod 8 = 7. Each round therefore moves every byte value
    // back one key position, so over 8 rounds each value meets all 8 key bytes.
    void everyByteRoundTripsAtEveryKeyPosition()
    {
        QByteArray all;
        for (int round = 0; round < 8; ++round) {
            for (int c = 1; c <= 255; ++c)
                all.append(char(c));
        }
        const QByteArray scrambled = ScrambleBytes(all, Key);
        QCOMPARE(scrambled.size(), all.size());
        // A zero byte cannot come out, because the lowest sum over 255 is 256, which becomes 1.
        QVERIFY(!scrambled.contains('\0'));
        QCOMPARE(UnscrambleBytes(scrambled, Key), all);
    }

    // Paths with letters outside ASCII, and a name whose bytes are not UTF-8 at all.
    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << QStringLiteral("/opt/quorvane/Samples/Colour Bars.flv");
        QTest::newRow("accents") << QStringLiteral("/home/zoë/Vidéos/Samples/Ünïcode.flv");
        QTest::newRow("cyrillic and cjk")
            << QStringLiteral("/home/иван/видео/動画|/srv/Samples/ёжик 🎬.flv");
        // These bytes are not valid UTF-8; PathCodec must still give back the same bytes on
        // encode.
        QTest::newRow("latin-1 bytes")
            << PathCodec::decode(QByteArray("/tmp/caf\xe9/\xe9t\xe9.flv"));
    }
    void textRoundTrip()
    {
        QFETCH(QString, plain);
        FakeEventPump pump;
        const QString stored = ScrambleText(plain, QLatin1String(SnapshotKey), &pump);
        const QByteArray plainBytes = PathCodec::encode(plain);
        // One stored character for each encoded byte, not for each character of the path.
        QCOMPARE(stored.size(), plainBytes.size());
        QCOMPARE(pump.count, plainBytes.size());
        for (const QChar c : stored)
            QVERIFY(c.unicode() >= 1 && c.unicode() <= 255);
        QCOMPARE(stored.toLatin1(), ScrambleBytes(plainBytes, Key));

        pump.count = 0;
        QCOMPARE(UnscrambleText(stored, QLatin1String(SnapshotKey), &pump), plain);
        QCOMPARE(pump.count, plainBytes.size());

        // The stored form survives the settings file.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Quorvane.conf"));
        SettingsStore(file).Save(QStringLiteral("Snapshot"), stored);
        const QString readBack = SettingsStore(file).Get(QStringLiteral("Snapshot"), QString());
        QCOMPARE(readBack, stored);
        QCOMPARE(UnscrambleText(readBack, QLatin1String(SnapshotKey)), plain);
    }

    // Code 0 is left out because scrambling never produces it.
    void everyLatin1CharacterSurvivesTheSettingsFile()
    {
        QString all;
        for (int c = 1; c <= 255; ++c)
            all.append(QChar(c));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Quorvane.conf"));
        SettingsStore(file).Save(QStringLiteral("Snapshot"), all);
        QCOMPARE(SettingsStore(file).Get(QStringLiteral("Snapshot"), QString()), all);
    }

    void emptyTextAndNoPump()
    {
        QCOMPARE(ScrambleText(QString(), QLatin1String(SnapshotKey)), QString());
        QCOMPARE(UnscrambleText(QString(), QLatin1String(SnapshotKey)), QString());
        // A null pump, or none, is allowed. "/a" gives 47 + 109 = 156 and 97 + 97 = 194.
        QCOMPARE(ScrambleText(QStringLiteral("/a"), QLatin1String(SnapshotKey), nullptr),
                 QString::fromLatin1(bytes({156, 194})));
    }
};

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
