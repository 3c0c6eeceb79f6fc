/*
 * Checks LineTail, which splits a byte stream into lines at CR, LF or CR LF and keeps only the
 * last few, each cut to a byte cap (the two constructor arguments). The data-driven test feeds
 * each stream whole and in pieces of 1, 3 and 7 bytes and expects the same kept lines, so the
 * splitting must not depend on where chunks break. Other slots follow the per-line callback, the
 * bounds under very large input, and clear(). Calls go as feed any number of times, then finish to
 * turn a pending partial line into a line.
 */
#include "platform/linetail.h"

#include <QtTest>

// The kept tail of a stream, whatever the pieces it arrives in.
class TestLineTail : public QObject
{
    Q_OBJECT
  private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QList<QByteArray>>("lines");
        // Says whether finish() is called before reading. Without it, a trailing partial line is
        // not part of the result.
        QTest::addColumn<bool>("finished");
        using L = QList<QByteArray>;
        QTest::newRow("empty") << QByteArray() << L{} << true;
        QTest::newRow("one line") << QByteArray("abc\n") << L{"abc"} << false;
        // Without finish, "de" stays pending and is not returned.
        QTest::newRow("partial kept apart") << QByteArray("abc\nde") << L{"abc"} << false;
        QTest::newRow("partial ends with the stream")
            << QByteArray("abc\nde") << L{"abc", "de"} << true;
        QTest::newRow("CR ends a line") << QByteArray("a\rb\rc\n") << L{"a", "b", "c"} << false;
        // Counts once even when CR and LF arrive in different pieces, which the one-byte feeding
        // in lines() exercises.
        QTest::newRow("CRLF is one end") << QByteArray("a\r\nb\r\n") << L{"a", "b"} << false;
        // Empty lines from any mix of CR and LF never take one of the four kept places.
        QTest::newRow("empty lines dropped")
            << QByteArray("\n\n\ra\n\r\n\nb\n\n") << L{"a", "b"} << true;
        QTest::newRow("last four of six")
            << QByteArray("1\n2\n3\n4\n5\n6\n") << L{"3", "4", "5", "6"} << false;
        // finish turns the partial "6" into a line, which pushes out the oldest one as well.
        QTest::newRow("last four, the partial one included")
            << QByteArray("1\n2\n3\n4\n5\n6") << L{"3", "4", "5", "6"} << true;
        // The thirteen bytes are cut to their first eight. The rest up to the newline is dropped,
        // not started as a new line.
        QTest::newRow("cut at eight bytes")
            << QByteArray("0123456789abc\nxy\n") << L{"01234567", "xy"} << false;
        QTest::newRow("exactly eight bytes") << QByteArray("01234567\n") << L{"01234567"} << false;
        // finish emits the pending line, still cut to eight bytes.
        QTest::newRow("cut, no end") << QByteArray("0123456789abc") << L{"01234567"} << true;
        // "é" is two bytes: the cut would leave half of it.
        QTest::newRow("cut inside a character")
            << QByteArray("0123456\xc3\xa9z\n") << L{"0123456"} << false;
        // Six bytes plus the two-byte character make exactly eight, so the character is kept whole
        // and only "z" is cut.
        QTest::newRow("cut after a character")
            << QByteArray("012345\xc3\xa9z\n") << L{"012345\xc3\xa9"} << false;
        // Five bytes plus four would be nine, so the whole character goes and five bytes remain.
        QTest::newRow("cut inside a 4-byte character")
            << QByteArray("01234\xf0\x9f\x98\x80z\n") << L{"01234"} << false;
        // Bytes that are not UTF-8 are kept as they are. Character boundaries only matter where a
        // line is cut.
        QTest::newRow("invalid bytes kept") << QByteArray("\xff\xfe\n") << L{"\xff\xfe"} << false;
    }
    void lines()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, finished);
        // Whole, byte by byte, and in uneven pieces: the same lines.
        for (int piece : {int(stream.size()), 1, 3, 7}) {
            // A fresh tail for each split, so each pass starts from nothing.
            LineTail tail(4, 8);
            for (qsizetype at = 0; at < stream.size(); at += piece)
                tail.feed(stream.mid(at, piece));
            if (finished)
                tail.finish();
            QCOMPARE(tail.lines(), lines);
        }
    }

    // The observer hears each kept line once, as it ends.
    void linesAsTheyEnd()
    {
        LineTail tail(2, 8);
        QList<QByteArray> heard;
        tail.setOnLine([&](const QByteArray& line) { heard << line; });
        // "b" has no end yet, so only "a" is heard.
        tail.feed("a\rb");
        QCOMPARE(heard, QList<QByteArray>{"a"});
        // The newline ends "b", the blank line after it is not reported, and the ten-byte line is
        // heard already cut to eight. "last" stays pending.
        tail.feed("\n\n0123456789\nlast");
        QCOMPARE(heard, (QList<QByteArray>{"a", "b", "01234567"}));
        tail.finish();
        QCOMPARE(heard, (QList<QByteArray>{"a", "b", "01234567", "last"}));
        // Only two lines are kept, though the callback heard four.
        QCOMPARE(tail.lines(), (QList<QByteArray>{"01234567", "last"}));
    }

    void boundedWhateverIsFed()
    {
        LineTail tail(16, 4096);
        const QByteArray line(1000, 'x');
        // 20000 lines of 1000 bytes, each ended by CR, come to about 20 MB, yet only sixteen lines
        // are kept.
        for (int i = 0; i < 20000; ++i) {
            tail.feed(line);
            tail.feed("\r", 1);
        }
        QCOMPARE(tail.lines().size(), 16);
        // One endless line: the unfinished line stops growing at the cap.
        const QByteArray chunk(65536, 'y');
        // 200 chunks of 65536 bytes make about 13 MB with no line end, while the pending line
        // stays at 4096 bytes.
        for (int i = 0; i < 200; ++i)
            tail.feed(chunk);
        QCOMPARE(tail.partialSize(), qsizetype(4096));
        // Ending the long line moves the capped partial into the kept lines. "last" follows, and
        // nothing is left pending.
        tail.feed("\nlast\n", 6);
        QCOMPARE(tail.lines().size(), 16);
        // Index 14 is the second-to-last of sixteen: the long line, cut to 4096 bytes.
        QCOMPARE(tail.lines().at(14), QByteArray(4096, 'y'));
        QCOMPARE(tail.lines().last(), QByteArray("last"));
        QCOMPARE(tail.partialSize(), qsizetype(0));
    }

    void clearStartsAfresh()
    {
        LineTail tail(2, 8);
        tail.feed("a\nb\nc\npart");
        // Drops both the kept lines and the pending "part". Otherwise "part" would join "d" into
        // one line.
        tail.clear();
        tail.feed("d\n");
        QCOMPARE(tail.lines(), QList<QByteArray>{"d"});
        // The bound of two still holds after clear, pushing "d" out.
        tail.feed("e\nf\n");
        QCOMPARE(tail.lines(), (QList<QByteArray>{"e", "f"}));
    }
};

// Runs with a QCoreApplication and no widgets.
QTEST_GUILESS_MAIN(TestLineTail)
#include "tst_linetail.moc"
