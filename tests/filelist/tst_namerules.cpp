/*
 * Tests the name rules used by the file list. HasUnusableCharacters rejects names with control
 * characters, DEL, C1 characters, a question mark, or bytes that PathCodec decodes as escapes.
 * Wildcard matches whole names without regard to case, and SortNames and NameLess give a total
 * order. Each data function supplies rows to its test slot, which makes one call and compares the
 * result.
 */
#include "filelist/namerules.h"
#include "filelist/wildcard.h"
#include "platform/pathcodec.h"

#include <QtTest>

class TestNameRules : public QObject
{
    Q_OBJECT
  private slots:
    void unusable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unusable");
        QTest::newRow("plain") << "videos" << false;
        // An empty name counts as usable.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space and punctuation") << "my clips (2021) & more!" << false;
        QTest::newRow("cyrillic") << QStringLiteral("Видео") << false;
        QTest::newRow("cjk") << QStringLiteral("動画") << false;
        QTest::newRow("emoji pair") << QStringLiteral("clips \U0001F3AC") << false;
        // Its second half, DCA5, lies where escaped bytes live; it is still a letter.
        QTest::newRow("emoji pair, low half DC80..DCFF")
            << QStringLiteral("clips \U0001F4A5") << false;
        // Decoding valid UTF-8 bytes gives the same letter as the literal, so no escaped byte is
        // involved.
        QTest::newRow("same emoji as bytes")
            << PathCodec::decode(QByteArray("clips \xf0\x9f\x92\xa5")) << false;
        QTest::newRow("latin-1 letter") << QStringLiteral("café") << false;
        // Character 160 lies just past the C1 range 128..159 and is allowed.
        QTest::newRow("160 nbsp") << QStringLiteral("a\u00A0b") << false;
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("newline") << "a\nb" << true;
        QTest::newRow("char 1") << QStringLiteral("a\u0001") << true;
        QTest::newRow("char 31") << QStringLiteral("\u001Fa") << true;
        QTest::newRow("del 127") << QStringLiteral("a\u007Fb") << true;
        QTest::newRow("c1 128") << QStringLiteral("a\u0080") << true;
        QTest::newRow("c1 133 nel") << QStringLiteral("a\u0085b") << true;
        QTest::newRow("c1 159") << QStringLiteral("\u009F") << true;
        QTest::newRow("question mark") << "what?" << true;
        // Bytes that are not valid UTF-8 come back from decode as escaped characters, and those
        // count as unusable.
        QTest::newRow("invalid utf-8 byte") << PathCodec::decode(QByteArray("clips\xff")) << true;
        QTest::newRow("lone continuation byte")
            << PathCodec::decode(QByteArray("\x80videos")) << true;
        QTest::newRow("latin-1 encoded e-acute")
            << PathCodec::decode(QByteArray("caf\xe9")) << true;
    }
    void unusable()
    {
        QFETCH(QString, name);
        QFETCH(bool, unusable);
        QCOMPARE(HasUnusableCharacters(name), unusable);
    }

    void wildcard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("extension") << "clip.flv"
                                   << "*.flv" << true;
        QTest::newRow("upper name") << "CLIP.FLV"
                                    << "*.flv" << true;
        QTest::newRow("upper pattern") << "clip.flv"
                                       << "*.FLV" << true;
        QTest::newRow("mixed") << "Clip.Flv"
                               << "*.fLv" << true;
        QTest::newRow("cyrillic case")
            << QStringLiteral("ВИДЕО.flv") << QStringLiteral("видео.*") << true;
        QTest::newRow("other extension") << "clip.mp4"
                                         << "*.flv" << false;
        // The pattern must cover the whole name, so a longer extension, or more text after ".flv",
        // fails.
        QTest::newRow("extension prefix") << "clip.flvx"
                                          << "*.flv" << false;
        QTest::newRow("extension inside") << "clip.flv.bak"
                                          << "*.flv" << false;
        QTest::newRow("no extension") << "flv"
                                      << "*.flv" << false;
        QTest::newRow("only extension") << ".flv"
                                        << "*.flv" << true;
        QTest::newRow("two dots") << "a.b.flv"
                                  << "*.flv" << true;
        // "*.*" matches every name, even one without a dot.
        QTest::newRow("all: dotted") << "clip.flv"
                                     << "*.*" << true;
        QTest::newRow("all: no dot") << "README"
                                     << "*.*" << true;
        QTest::newRow("all: dot name") << ".hidden"
                                       << "*.*" << true;
        QTest::newRow("all: tilde") << "~clip"
                                    << "*.*" << true;
        // A doubled dot in the pattern needs two literal dots in the name.
        QTest::newRow("dot dot extension") << "clip.flv"
                                           << "*..flv" << false;
        QTest::newRow("dot dot matches two dots") << "clip..flv"
                                                  << "*..flv" << true;
        QTest::newRow("dot is literal") << "clipxflv"
                                        << "clip.flv" << false;
        QTest::newRow("question one") << "a1.flv"
                                      << "a?.flv" << true;
        QTest::newRow("question not zero") << "a.flv"
                                           << "a?.flv" << false;
        QTest::newRow("question not two") << "a12.flv"
                                          << "a?.flv" << false;
        // "?" takes a whole character even when it is a surrogate pair in the QString.
        QTest::newRow("question astral") << QStringLiteral("a\U0001F3AC.flv") << "a?.flv" << true;
        QTest::newRow("name dot star with ext") << "clip.txt"
                                                << "clip.*" << true;
        // "clip.*" also accepts the bare name with no dot, just as "*.*" does.
        QTest::newRow("name dot star bare") << "clip"
                                            << "clip.*" << true;
        QTest::newRow("name dot star longer") << "clips"
                                              << "clip.*" << false;
        QTest::newRow("star in middle") << "abcXYZdef"
                                        << "abc*def" << true;
        QTest::newRow("star backtracks") << "aXbXc.flv"
                                         << "a*b*.flv" << true;
        // The name has no b, so the match must fail after going back over many stars.
        QTest::newRow("many stars no match") << QString(60, 'a') << "*a*a*a*a*a*a*b" << false;
        QTest::newRow("empty name") << ""
                                    << "*" << true;
        // Two different undecodable bytes stay different, so case folding does not merge them.
        QTest::newRow("escaped bytes differ") << PathCodec::decode(QByteArray("\xff.flv"))
                                              << PathCodec::decode(QByteArray("\xfe.flv")) << false;
    }
    void wildcard()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(Wildcard(pattern).matches(name), matches);
    }

    void order()
    {
        QStringList names{"b.flv",  "a.flv", "B.flv", "A.flv",  "_x",
                          "10.flv", "9.flv", "ä.flv", "Ab.flv", "aB.flv"};
        // Digits compare as text, so "10" comes before "9", then "_" and the letters. Names equal
        // but for case put the upper case first, and the non-ASCII letter comes last.
        SortNames(names);
        QCOMPARE(names, (QStringList{"10.flv", "9.flv", "_x", "A.flv", "a.flv", "Ab.flv", "aB.flv",
                                     "B.flv", "b.flv", "ä.flv"}));
        // The order is total: no two different names compare as equal.
        QVERIFY(NameLess("A", "a"));
        QVERIFY(!NameLess("a", "A"));
        QVERIFY(!NameLess("a", "a"));
    }
};

QTEST_GUILESS_MAIN(TestNameRules)
#include "tst_namerules.moc"
