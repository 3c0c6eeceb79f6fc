/*
 * Tests FfmpegProgress, which reads ffmpeg's standard error line by line and reports the share of
 * the current input done as an optional fraction. Streams go through the program's own LineTail,
 * whose line callback forwards each line to feedLine, so line endings, partial lines and oversize
 * lines are handled as in a run. Data rows build streams from a fixed ffmpeg banner with a chosen
 * duration plus progress lines; the expected fraction is empty where no usable duration is known.
 * Other cases check timestamp parsing alone, reset between inputs, and a megabyte without a line
 * end.
 */
#include "conversion/ffmpegprogress.h"

#include "platform/childprocess.h"
#include "platform/linetail.h"

#include <QtTest>

#include <optional>

using Fraction = std::optional<double>;
// Registers std::optional<double> so it can be a QTest data column; an empty Fraction means no
// fraction is known.
Q_DECLARE_METATYPE(Fraction)

namespace
{

// The head of what ffmpeg writes for one input, with its duration line.
QByteArray head(const QByteArray& duration)
{
    // The Duration line sits under Input #0; an Output block follows so cases can show that only
    // the input's duration counts.
    return "ffmpeg version 5.1.4 Copyright (c) 2000-2023 the FFmpeg developers\n"
           "Input #0, flv, from 'in.flv':\n"
           "  Metadata:\n"
           "    encoder         : Lavf59.27.100\n"
           "  Duration: " +
           duration +
           ", start: 0.000000, bitrate: 371 kb/s\n"
           "  Stream #0:0: Video: flv1, yuv420p, 320x240, 200 kb/s, 25 fps, 25 tbr, 1k tbn\n"
           "Output #0, mpeg, to '.quorvane-Ab12Cd34.mpg':\n"
           "  Metadata:\n"
           "    encoder         : Lavf59.27.100\n";
}

QByteArray progressLine(const QByteArray& time)
{
    // No line ending: callers append CR, LF or CRLF, or nothing to leave the line partial.
    return "frame=  100 fps=0.0 q=2.0 size=     512kB time=" + time +
           " bitrate=1048.6kbits/s speed=3.98x";
}

// ffmpeg's standard error as the program reads it: split into the lines given to feedLine.
LineTail LinesInto(FfmpegProgress& progress)
{
    // Uses the same line limits as the child process. The callback holds progress by reference, so
    // the FfmpegProgress must outlive the returned LineTail.
    LineTail tail(ChildProcess::TailLines, ChildProcess::MaxLineBytes);
    tail.setOnLine([&progress](const QByteArray& line) { progress.feedLine(line); });
    return tail;
}

} // namespace

// The share of one input done, read from ffmpeg's standard error.
class TestFfmpegProgress : public QObject
{
    Q_OBJECT
  private slots:
    void fraction_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Fraction>("fraction");
        const QByteArray ten = head("00:00:10.00");
        // Nothing fed means no duration, so no fraction at all rather than zero.
        QTest::newRow("nothing yet") << QByteArray() << Fraction();
        QTest::newRow("duration, no progress yet") << ten << Fraction(0.0);
        // The latest time, 2.5 s of 10 s, gives 0.25.
        QTest::newRow("progress lines separated by CR")
            << ten + progressLine("00:00:01.00") + "\r" + progressLine("00:00:02.50") + "\r"
            << Fraction(0.25);
        // The 7.5 s line lacks its CR, so it never reaches feedLine and the fraction stays at
        // 2.5/10.
        QTest::newRow("the last line still partial")
            << ten + progressLine("00:00:02.50") + "\r" + progressLine("00:00:07.5")
            << Fraction(0.25);
        QTest::newRow("LF and CRLF end lines too")
            << ten + progressLine("00:00:01.00") + "\r\n" + progressLine("00:00:05.00") + "\n"
            << Fraction(0.5);
        // 12.04 s over a 10 s duration is capped at 1.0.
        QTest::newRow("time beyond the duration clamps")
            << ten + progressLine("00:00:12.04") + "\r" << Fraction(1.0);
        // 3 s after 6 s is not taken; the fraction keeps 6/10 = 0.6.
        QTest::newRow("time never goes back")
            << ten + progressLine("00:00:06.00") + "\r" + progressLine("00:00:03.00") + "\r"
            << Fraction(0.6);
        QTest::newRow("Duration: N/A")
            << head("N/A") + progressLine("00:00:03.00") + "\r" << Fraction();
        QTest::newRow("no duration line")
            << QByteArray("Input #0, flv, from 'in.flv':\nOutput #0, mpeg, to 'o.mpg':\n") +
                   progressLine("00:00:03.00") + "\r"
            << Fraction();
        // A zero duration gives no fraction rather than a division by zero.
        QTest::newRow("a zero duration")
            << head("00:00:00.00") + progressLine("00:00:01.00") + "\r" << Fraction();
        // A Duration line after Output #0 belongs to the output and is not read, so no duration is
        // known.
        QTest::newRow("an output's duration is not the input's")
            << QByteArray("Input #0, flv, from 'in.flv':\nOutput #0, mpeg, to 'o.mpg':\n"
                          "  Duration: 00:00:04.00, bitrate: 1 kb/s\n") +
                   progressLine("00:00:01.00") + "\r"
            << Fraction();
        // time=N/A and a negative time leave the fraction at 0 of the known duration.
        QTest::newRow("time=N/A") << ten + progressLine("N/A") + "\r" << Fraction(0.0);
        QTest::newRow("negative time ignored")
            << ten + progressLine("-00:00:00.04") + "\r" << Fraction(0.0);
        // 50 of 100 hours gives 0.5; the hours field may be wider than two digits.
        QTest::newRow("hours beyond two digits")
            << head("100:00:00.00") + progressLine("50:00:00.00") + "\r" << Fraction(0.5);
        // time= inside the quoted input name is not a progress line; only the duration is read,
        // giving 0.0.
        QTest::newRow("a file name holding time= is no progress")
            << QByteArray("Input #0, flv, from 'time=00:00:09.00 x.flv':\n") +
                   "  Duration: 00:00:10.00, start: 0.000000, bitrate: 371 kb/s\n"
            << Fraction(0.0);
        // Only a Duration line of its own counts: 5 s of 10 s gives 0.5, not a share of the 1 s
        // inside the name.
        QTest::newRow("a file name holding Duration: is no duration")
            << QByteArray("Input #0, flv, from 'Duration: 00:00:01.00.flv':\n") +
                   "  Duration: 00:00:10.00, start: 0.000000, bitrate: 371 kb/s\n" +
                   progressLine("00:00:05.00") + "\r"
            << Fraction(0.5);
        // Without video the progress line starts with size=; 2 s of 10 gives 0.2.
        QTest::newRow("audio only: size= starts the line")
            << ten + "size=      12kB time=00:00:02.00 bitrate=  48.0kbits/s speed=20x\r"
            << Fraction(0.2);
    }
    void fraction()
    {
        QFETCH(QByteArray, stream);
        QFETCH(Fraction, fraction);
        // Whole, byte by byte and in uneven pieces: the same answer.
        for (int piece : {int(std::max<qsizetype>(stream.size(), 1)), 1, 7}) {
            FfmpegProgress progress;
            LineTail lines = LinesInto(progress);
            for (qsizetype at = 0; at < stream.size(); at += piece)
                lines.feed(stream.constData() + at, std::min<qsizetype>(piece, stream.size() - at));
            // Presence is compared first so an empty expected fraction is never dereferenced; the
            // values then compare with QCOMPARE's fuzzy double match.
            QCOMPARE(progress.fraction().has_value(), fraction.has_value());
            if (fraction)
                QCOMPARE(*progress.fraction(), *fraction);
        }
    }

    void timestamps_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("ms"); // -1: not a timestamp
        // 1 h 2 min 3.45 s = 3600000 + 120000 + 3450 = 3723450 ms.
        QTest::newRow("centiseconds") << QByteArray("01:02:03.45") << qint64(3723450);
        QTest::newRow("no fraction") << QByteArray("00:00:07") << qint64(7000);
        // Digits past milliseconds are cut, not rounded: .234567 gives 234 ms.
        QTest::newRow("microseconds") << QByteArray("00:00:01.234567") << qint64(1234);
        // One fraction digit is tenths: .5 is 500 ms.
        QTest::newRow("one digit of fraction") << QByteArray("00:00:01.5") << qint64(1500);
        QTest::newRow("N/A") << QByteArray("N/A") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
        // Minutes must be two digits below 60, and an hour count too large to hold is refused.
        QTest::newRow("minutes beyond 59") << QByteArray("00:60:00.00") << qint64(-1);
        QTest::newRow("one-digit minutes") << QByteArray("00:1:00.00") << qint64(-1);
        QTest::newRow("letters") << QByteArray("00:0a:00.00") << qint64(-1);
        QTest::newRow("empty fraction") << QByteArray("00:00:01.") << qint64(-1);
        QTest::newRow("negative") << QByteArray("-00:00:01.00") << qint64(-1);
        QTest::newRow("huge hours") << QByteArray("99999999999:00:00.00") << qint64(-1);
    }
    void timestamps()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, ms);
        const auto parsed = FfmpegProgress::parseTimestamp(text);
        // -1 stands for an empty optional, so both outcomes compare in one column.
        QCOMPARE(parsed.value_or(-1), ms);
    }

    void resetForTheNextInput()
    {
        FfmpegProgress progress;
        LineTail lines = LinesInto(progress);
        // 9 s of 10 gives 0.9.
        lines.feed(head("00:00:10.00") + progressLine("00:00:09.00") + "\r");
        QCOMPARE(*progress.fraction(), 0.9);
        // reset clears the duration as well as the time, so the next input's own 4 s duration
        // gives 1/4 = 0.25.
        progress.reset();
        QVERIFY(!progress.fraction());
        lines.feed(head("00:00:04.00") + progressLine("00:00:01.00") + "\r");
        QCOMPARE(*progress.fraction(), 0.25);
    }

    void longLinesStayBounded()
    {
        FfmpegProgress progress;
        LineTail lines = LinesInto(progress);
        lines.feed(head("00:00:10.00"));
        // A 1 MiB stretch with no line ending must not keep the next progress line from being
        // read: after the CR, 2 s of 10 gives 0.2.
        lines.feed(QByteArray(1 << 20, 'x'));
        lines.feed("\r" + progressLine("00:00:02.00") + "\r");
        QCOMPARE(*progress.fraction(), 0.2);
    }
};

QTEST_APPLESS_MAIN(TestFfmpegProgress)
#include "tst_ffmpegprogress.moc"
