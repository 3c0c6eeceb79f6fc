#include "platform/pathcodec.h"

#include <QtTest>

// File names as bytes and as text: valid UTF-8 reads as its characters, every other byte as
// an escape of its own, and the bytes always come back unchanged.
class TestPathCodecRoundTrip : public QObject
{
    Q_OBJECT
  private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const auto escape = [](unsigned char byte) { return QString(QChar(0xDC00 + byte)); };
        QTest::newRow("ascii") << QByteArray("/v/clip.flv") << QStringLiteral("/v/clip.flv");
        QTest::newRow("cyrillic") << QByteArray("/v/\xd0\x92\xd0\xb8.flv")
                                  << QStringLiteral("/v/Ви.flv");
        QTest::newRow("four bytes")
            << QByteArray("\xf0\x9f\x8e\xac.flv") << QString::fromUtf8("\xf0\x9f\x8e\xac.flv");
        QTest::newRow("invalid byte") << QByteArray("a\xff.flv") << "a" + escape(0xff) + ".flv";
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escape(0xc0) + escape(0xaf);
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << escape(0xed) + escape(0xa0) + escape(0x80);
        QTest::newRow("cut short") << QByteArray("x\xe2\x82") << "x" + escape(0xe2) + escape(0x82);
        QTest::newRow("valid then invalid")
            << QByteArray("\xd0\x92\xfe") << QStringLiteral("В") + escape(0xfe);
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(PathCodec::decode(bytes), text);
        QCOMPARE(PathCodec::encode(text), bytes);
        // Only escapes keep a name from being plain UTF-8.
        QCOMPARE(PathCodec::hasEscapedBytes(text), text.toUtf8() != bytes);
    }
};

QTEST_GUILESS_MAIN(TestPathCodecRoundTrip)
#include "tst_pathcodecroundtrip.moc"
