#include "filelist/namerules.h"
#include "platform/pathcodec.h"

#include <QtTest>

// File names are bytes: valid UTF-8 reads as its characters, every other byte as an escape of
// its own, every name comes back byte for byte from its text, and a name is "not valid UTF-8"
// exactly when it is not. Rows include what the fuzzers found.
class TestPathCodec : public QObject
{
    Q_OBJECT
  private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("escaped");
        const auto escape = [](unsigned char byte) { return QString(QChar(0xDC00 + byte)); };
        QTest::newRow("ascii") << QByteArray("clip.flv") << QStringLiteral("clip.flv") << false;
        QTest::newRow("ascii path")
            << QByteArray("/v/clip.flv") << QStringLiteral("/v/clip.flv") << false;
        QTest::newRow("empty") << QByteArray() << QString() << false;
        QTest::newRow("cyrillic") << QByteArray("/v/\xd0\x92\xd0\xb8.flv")
                                  << QStringLiteral("/v/Ви.flv") << false;
        // A BOM is a character of the name like any other, at its start too.
        QTest::newRow("byte order mark first") << QByteArray("\xef\xbb\xbf"
                                                             "clip.flv")
                                               << QStringLiteral("\uFEFFclip.flv") << false;
        QTest::newRow("byte order mark inside") << QByteArray("a\xef\xbb\xbf"
                                                              "b")
                                                << QStringLiteral("a\uFEFFb") << false;
        QTest::newRow("two byte order marks")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") << QStringLiteral("\uFEFF\uFEFF") << false;
        // U+1F4A5 is the pair D83D DCA5: its second half lies where escaped bytes live.
        QTest::newRow("emoji, low half DC80..DCFF")
            << QByteArray("\xf0\x9f\x92\xa5") << QStringLiteral("\U0001F4A5") << false;
        QTest::newRow("emoji, low half DC80")
            << QByteArray("x\xf0\x9f\x92\x80") << QStringLiteral("x\U0001F480") << false;
        QTest::newRow("four bytes")
            << QByteArray("\xf0\x9f\x8e\xac.flv") << QStringLiteral("\U0001F3AC.flv") << false;
        QTest::newRow("invalid byte")
            << QByteArray("a\xff.flv") << "a" + escape(0xff) + ".flv" << true;
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9") << "caf" + escape(0xe9) << true;
        QTest::newRow("stray continuation") << QByteArray("\x80") << escape(0x80) << true;
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << escape(0xed) + escape(0xa0) + escape(0x80) << true;
        QTest::newRow("overlong slash")
            << QByteArray("\xc0\xaf") << escape(0xc0) + escape(0xaf) << true;
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80")
            << escape(0xf4) + escape(0x90) + escape(0x80) + escape(0x80) << true;
        QTest::newRow("cut short")
            << QByteArray("ab\xe2\x82") << "ab" + escape(0xe2) + escape(0x82) << true;
        QTest::newRow("valid then invalid")
            << QByteArray("\xd0\x92\xfe") << QStringLiteral("В") + escape(0xfe) << true;
        QTest::newRow("escape next to emoji")
            << QByteArray("\xff\xf0\x9f\x92\xa5\xfe")
            << escape(0xff) + QStringLiteral("\U0001F4A5") + escape(0xfe) << true;
    }
    void names()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, escaped);
        QCOMPARE(PathCodec::decode(bytes), text);
        QCOMPARE(PathCodec::encode(text), bytes);
        QCOMPARE(PathCodec::hasEscapedBytes(text), escaped);
        // A name is unusable for its bytes alone only when they are not UTF-8.
        QCOMPARE(HasUnusableCharacters(text), escaped);
    }
};

QTEST_APPLESS_MAIN(TestPathCodec)
#include "tst_pathcodec.moc"
