#include "filelist/namerules.h"
#include "platform/pathcodec.h"

#include <QtTest>

// File names are bytes: every name must come back byte for byte from its text, and a name is
// "not valid UTF-8" exactly when it is not. Rows include what the fuzzers found.
class TestPathCodec : public QObject
{
    Q_OBJECT
  private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // the decoded text, where it is plain UTF-8
        QTest::addColumn<bool>("escaped");
        QTest::newRow("ascii") << QByteArray("clip.flv") << "clip.flv" << false;
        QTest::newRow("empty") << QByteArray() << "" << false;
        QTest::newRow("cyrillic") << QByteArray("\xd0\x92\xd0\xb8") << QStringLiteral("Ви")
                                  << false;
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
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9") << QString() << true;
        QTest::newRow("stray continuation") << QByteArray("\x80") << QString() << true;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString() << true;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QString() << true;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString() << true;
        QTest::newRow("cut short") << QByteArray("ab\xe2\x82") << QString() << true;
        QTest::newRow("escape next to emoji")
            << QByteArray("\xff\xf0\x9f\x92\xa5\xfe") << QString() << true;
    }
    void names()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, escaped);
        const QString decoded = PathCodec::decode(bytes);
        QCOMPARE(PathCodec::encode(decoded), bytes);
        QCOMPARE(PathCodec::hasEscapedBytes(decoded), escaped);
        if (!escaped) {
            QCOMPARE(decoded, text);
            QCOMPARE(PathCodec::encode(text), bytes);
        }
        // A name is unusable for its bytes alone only when they are not UTF-8.
        QCOMPARE(HasUnusableCharacters(decoded), escaped);
    }
};

QTEST_APPLESS_MAIN(TestPathCodec)
#include "tst_pathcodec.moc"
