#include "platform/displaytext.h"

#include <QtTest>

class TestDisplayText : public QObject
{
    Q_OBJECT
  private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("plain") << "/v/clip.flv" << "/v/clip.flv";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letters of any script") << "/v/Ünïcødé видео 映像 🎞.flv" << "/v/Ünïcødé видео 映像 🎞.flv";
        QTest::newRow("right-to-left override") << QString("/v/report") + QChar(0x202E) + "gpj.flv" << "/v/report\\u202Egpj.flv";
        QTest::newRow("line break and tab") << "/v/a\nb\tc.flv" << "/v/a\\u000Ab\\u0009c.flv";
        QTest::newRow("carriage return") << "a\r\nb" << "a\\u000D\\u000Ab";
        QTest::newRow("NUL, DEL and C1") << QString("a") + QChar(0) + QChar(0x7F) + QChar(0x85) + QChar(0x9F) << "a\\u0000\\u007F\\u0085\\u009F";
        QTest::newRow("marks") << QString(QChar(0x200E)) + QChar(0x200F) << "\\u200E\\u200F";
        QTest::newRow("embeddings and overrides") << QString("x") + QChar(0x202A) + QChar(0x202B) + QChar(0x202C) + QChar(0x202D) << "x\\u202A\\u202B\\u202C\\u202D";
        QTest::newRow("isolates") << QString(QChar(0x2066)) + QChar(0x2067) + QChar(0x2068) + QChar(0x2069) << "\\u2066\\u2067\\u2068\\u2069";
        QTest::newRow("line and paragraph separators") << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) << "a\\u2028b\\u2029";
        // Code points just beside each escaped range (U+200D, U+2030, U+2065, U+206A) and the
        // no-break space U+00A0 must come through unchanged.
        QTest::newRow("neighbours kept") << QString(QChar(0x200D)) + QChar(0x2030) + QChar(0x2065) + QChar(0x206A) + QChar(0xA0) << QString(QChar(0x200D)) + QChar(0x2030) + QChar(0x2065) + QChar(0x206A) + QChar(0xA0);
        QTest::newRow("a backslash is kept") << "a\\u202Eb" << "a\\u202Eb";
        // Low surrogates from U+DC80 to U+DCFF stand for bytes, so U+DCFF is shown as \xFF and
        // U+DC80 as \x80.
        QTest::newRow("bytes that are not UTF-8") << QString("/v/a") + QChar(0xDCFF) + QChar(0xDC80) + ".flv" << "/v/a\\xFF\\x80.flv";
        // Only a low surrogate with no high one before it counts as a byte. The first U+DCA5
        // completes the pair and is kept, and the second becomes \xA5.
        QTest::newRow("a pair beside a byte") << QString(QChar(0xD83D)) + QChar(0xDCA5) + QChar(0xDCA5) << QString(QChar(0xD83D)) + QChar(0xDCA5) + "\\xA5";
        QTest::newRow("an unpaired surrogate") << QString("a") + QChar(0xD83D) + "b" + QChar(0xDC00) << "a\\uD83Db\\uDC00";
        // clang-format on
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(DisplayText(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestDisplayText)
#include "tst_displaytext.moc"
