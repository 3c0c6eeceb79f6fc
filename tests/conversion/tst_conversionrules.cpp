/*
 * Table-driven checks of the free functions and the input watch behind a conversion run, each fed
 * fixed values with no process, files or event loop. Every _data slot lists rows of inputs and
 * expected results, and its paired slot fetches one row and compares it with a single call, so a
 * new case needs only a new row. The strings mirror converter output: a path, ': ' and an error,
 * bracketed demuxer or muxer lines, progress lines and metadata. The rows pin which shapes count
 * as a failure and which are ignored.
 */
#include "conversion/convertercommand.h"
#include "conversion/converterinputwatch.h"
#include "conversion/creeprule.h"
#include "conversion/failurereason.h"
#include "conversion/failuresummary.h"
#include "conversion/outputname.h"
#include "platform/pathcodec.h"

#include <QtTest>

#include <cerrno>

// The pure rules of a conversion run: names, paths, the command, the creep and the summary.
class TestConversionRules : public QObject
{
    Q_OBJECT
  private slots:
    // Ties go to the even neighbour on both sides of zero, and values above and below a half round
    // to the nearer whole number. A value beyond int, 1e300 here, saturates at INT_MAX, and NaN
    // gives 0.
    void nearestEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 goes down") << 2.5 << 2;
        QTest::newRow("3.5 goes up") << 3.5 << 4;
        QTest::newRow("0.5 goes down") << 0.5 << 0;
        QTest::newRow("-2.5 goes up") << -2.5 << -2;
        QTest::newRow("-3.5 goes down") << -3.5 << -4;
        QTest::newRow("below half") << 3.333 << 3;
        QTest::newRow("above half") << 63.34 << 63;
        QTest::newRow("above half up") << 66.67 << 67;
        QTest::newRow("whole") << 48.0 << 48;
        QTest::newRow("huge clamps") << 1e300 << INT_MAX;
        QTest::newRow("not a number") << qQNaN() << 0;
    }
    void nearestEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(NearestEven(value), expected);
    }

    // Each row pairs a file count and the bar's starting percent with the step and cap that
    // CreepLimitsFor returns. The cap may pass 100, as the one-file row with 190 shows, and a
    // count of 0 gives the limits of one file. With many files, 20 and 25 here, the step reaches
    // 0.
    void creepLimits_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("cap");
        QTest::newRow("3 files from 33") << 3 << 33 << 3 << 63;
        // The row name records that a step of 2.5 is rounded to 2, by the tie-to-even rule tested
        // above.
        QTest::newRow("4 files from 25, 2.5 goes to 2") << 4 << 25 << 2 << 48;
        QTest::newRow("20 files") << 20 << 5 << 0 << 10;
        QTest::newRow("25 files") << 25 << 4 << 0 << 8;
        QTest::newRow("1 file last") << 1 << 100 << 10 << 190;
        QTest::newRow("no files counts as one") << 0 << 0 << 10 << 90;
    }
    void creepLimits()
    {
        QFETCH(int, files);
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(int, cap);
        const CreepLimits limits = CreepLimitsFor(start, files);
        QCOMPARE(limits.step, step);
        QCOMPARE(limits.cap, cap);
    }

    // Values are read at a first argument of 50, 200, 350 and so on. The first already gives the
    // start, each later one adds one step, and once the cap is reached it holds.
    void creepValues_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<double>>("values"); // at polls 50, 200, 350, ...
        QTest::newRow("3 files from 33")
            << 3 << 33 << QList<double>{33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63, 63, 63};
        // With step 2 from 25, the thirteenth value would be 49, so the cap of 48 clips it and
        // every value after it.
        QTest::newRow("4 files from 25")
            << 4 << 25 << QList<double>{25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 48, 48};
        // A step of 0 keeps the bar at its start for every poll.
        QTest::newRow("25 files stay put") << 25 << 4 << QList<double>{4, 4, 4, 4, 4, 4};
        QTest::newRow("last of 25") << 25 << 100 << QList<double>{100, 100, 100};
        // A single file's values rise past 100, ten per poll, toward its cap of 190.
        QTest::newRow("one file beyond the bar") << 1 << 100 << QList<double>{100, 110, 120};
    }
    void creepValues()
    {
        QFETCH(int, files);
        QFETCH(int, start);
        QFETCH(QList<double>, values);
        for (int k = 0; k < values.size(); ++k)
            QCOMPARE(CreepValue(50 + 150 * k, start, files), values[k]);
    }

    // Only the part after the last dot of the last path component is dropped before the new
    // extension is added. The separator depends on the PathStyle, so a slash inside a Windows name
    // stays part of the name. A trailing dot leaves an empty extension to drop, and a name without
    // a dot just gains one. A leading-dot name such as .clip loses everything after its dot,
    // giving .avi.
    void outputName_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        // PathStyle travels through the table as an int and is cast back in outputName.
        const int w = int(PathStyle::Windows);
        const int p = int(PathStyle::Posix);
        QTest::newRow("win plain") << w << R"(C:\Videos\clip.flv)"
                                   << "avi"
                                   << "clip.avi";
        QTest::newRow("win two dots") << w << R"(C:\Videos\my.trip.flv)"
                                      << "avi"
                                      << "my.trip.avi";
        QTest::newRow("win ends in dot") << w << R"(C:\clip.)"
                                         << "avi"
                                         << "clip.avi";
        QTest::newRow("win dots at end") << w << R"(C:\clip..flv)"
                                         << "avi"
                                         << "clip..avi";
        QTest::newRow("win slash is no separator") << w << R"(C:\a/b.flv)"
                                                   << "mpg"
                                                   << "a/b.mpg";
        QTest::newRow("posix plain") << p << "/home/u/clip.flv"
                                     << "mpg"
                                     << "clip.mpg";
        QTest::newRow("posix no dot") << p << "/home/u/clip"
                                      << "avi"
                                      << "clip.avi";
        QTest::newRow("posix dot folder") << p << "/home/u.v/clip"
                                          << "avi"
                                          << "clip.avi";
        QTest::newRow("posix hidden") << p << "/home/u/.clip"
                                      << "avi"
                                      << ".avi";
        // The stem keeps its case, and an upper-case extension is still dropped.
        QTest::newRow("posix upper case") << p << "/v/CLIP.FLV"
                                          << "mpg"
                                          << "CLIP.mpg";
        // Quotes, spaces, newlines, a leading dash and non-Latin letters all pass through
        // unchanged; converterCommand checks that such a path stays a single argument.
        QTest::newRow("posix quotes and spaces") << p << "/v/say \"hi\" it's.flv"
                                                 << "avi"
                                                 << "say \"hi\" it's.avi";
        QTest::newRow("posix newline") << p << "/v/a\nb.flv"
                                       << "avi"
                                       << "a\nb.avi";
        QTest::newRow("posix leading dash") << p << "/v/-y.flv"
                                            << "avi"
                                            << "-y.avi";
        QTest::newRow("posix cyrillic") << p << "/v/Видео.flv"
                                        << "mpg"
                                        << "Видео.mpg";
    }
    void outputName()
    {
        QFETCH(int, style);
        QFETCH(QString, input);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(OutputName(input, extension, PathStyle(style)), expected);
    }

    void outputPath_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<SaveLocation>("location");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected"); // "<none>" when no path
        const SaveLocation folder = SaveLocation::Folder;
        const SaveLocation beside = SaveLocation::BesideInput;
        // clang-format off
        QTest::newRow("folder") << "/v/clip.flv" << "clip.avi" << folder << "/out"
                                << "/out/clip.avi";
        QTest::newRow("folder with separator") << "/v/clip.flv" << "clip.avi" << folder << "/out/"
                                               << "/out/clip.avi";
        QTest::newRow("root folder") << "/v/clip.flv" << "clip.avi" << folder << "/"
                                     << "/clip.avi";
        QTest::newRow("beside") << "/v/w/clip.flv" << "clip.mpg" << beside << "/out"
                                << "/v/w/clip.mpg";
        QTest::newRow("beside in root") << "/clip.flv" << "clip.mpg" << beside << ""
                                        << "/clip.mpg";
        QTest::newRow("none") << "/v/clip.flv" << "clip.avi" << SaveLocation::None << "/out"
                              << "<none>";
        // clang-format on
    }
    void outputPath()
    {
        QFETCH(QString, input);
        QFETCH(QString, name);
        QFETCH(SaveLocation, location);
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        const std::optional<QString> path = OutputPath(input, name, location, folder);
        QCOMPARE(path.value_or(QStringLiteral("<none>")), expected);
    }

    // The output path is the last argument, which the fakes read back with arguments.last(). The
    // whitelist string here is the one a refusal line must quote for the input watch to read it as
    // not a video file.
    void converterCommand()
    {
        // Quotes, newlines and dashes stay inside their own argument.
        const QString input = "/v/-a \" b\nc.flv";
        const QString output = "/o/-a \" b\nc.mpg";
        const ConverterCommand command = MakeConverterCommand("/usr/bin/ffmpeg", input, output);
        QCOMPARE(command.program, QString("/usr/bin/ffmpeg"));
        // Before -i, what the input may be read as; after it, the command as ever.
        QCOMPARE(
            command.arguments,
            (QStringList{"-format_whitelist",
                         "flv,live_flv,mov,mp4,m4a,3gp,3g2,mj2,avi,mpeg,mpegts,asf",
                         "-protocol_whitelist", "file", "-i", input, "-r", "29.97", "-y", output}));
    }

    // What ffmpeg says against its input, from its lines of a fixed shape only.
    void inputFailure_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("failure"); // empty: nothing against the input
        // Only a line that begins with the whole input path followed by ': ' is read against the
        // input, and the first such error is kept. Corrupt-packet and corrupt-frame warnings are
        // passed over.
        const QString in = "/v/clip.flv";
        const QString refusal = "[hls @ 0x55d5c8a0f980] Format not on whitelist "
                                "'flv,live_flv,mov,mp4,m4a,3gp,3g2,mj2,avi,mpeg,mpegts,asf'";
        const QStringList opened{"Input #0, flv, from '" + in + "':", "  Duration: 00:00:10.00",
                                 "Output #0, mpeg, to '/o/.quorvane-abcdefgh.mpg':"};
        // Progress lines like this one carry no path, so they are skipped and do not hide a later
        // error.
        const QString frame = "frame=  120 fps=0.0 q=2.0 size=  128kB time=00:00:04.00";
        // clang-format off
        QTest::newRow("read fails halfway")
            << in << opened + QStringList{frame, in + ": Input/output error", "video:144kB"}
            << "Input/output error";
        QTest::newRow("tolerated warnings first, then the read fails")
            << in << opened + QStringList{in + ": corrupt input packet in stream 0",
                                          in + ": corrupt decoded frame in stream 0",
                                          in + ": Input/output error"}
            << "Input/output error";
        QTest::newRow("the first error is the one")
            << in << QStringList{in + ": Input/output error", in + ": Invalid argument"}
            << "Input/output error";
        QTest::newRow("cannot be opened") << in
            << QStringList{in + ": Invalid data found when processing input"}
            << "Invalid data found when processing input";
        // The name itself holds ': ', so the match must use the whole path, not the first ': ' on
        // the line.
        QTest::newRow("': ' inside the name") << "/v/a: b.flv"
            << QStringList{"/v/a: b.flv: Input/output error"} << "Input/output error";
        // A whitelist refusal quoting the full list, seen before any Input #0 line, gives the
        // fixed reason "not a video file" in place of the Invalid argument line after it.
        QTest::newRow("refused by the whitelist")
            << in << QStringList{refusal, in + ": Invalid argument"} << "not a video file";
        const QString latin1 = PathCodec::decode("/v/caf\xe9.flv"); // not UTF-8
        QTest::newRow("a name with bytes that are not UTF-8")
            << latin1 << QStringList{latin1 + ": Input/output error"} << "Input/output error";
        // Tolerated: ffmpeg conceals the damage and goes on.
        QTest::newRow("corrupt decoded frame") << in
            << opened + QStringList{"[flv @ 0x55d5c8a0] Error at MB: 73",
                                    "[flv @ 0x55d5c8a0] concealing 80 DC, 80 AC, 80 MV errors",
                                    in + ": corrupt decoded frame in stream 0"}
            << "";
        QTest::newRow("corrupt input packet") << in
            << opened + QStringList{"[flv @ 0x55d5c8a0] Packet corrupt (stream = 0, dts = 4960).",
                                    in + ": corrupt input packet in stream 1"}
            << "";
        // This line carries an error text but does not start with the input path, so it is
        // tolerated.
        QTest::newRow("error while decoding") << in
            << opened + QStringList{"Error while decoding stream #0:1: Invalid data found when "
                                    "processing input"}
            << "";
        QTest::newRow("the demuxer's own words") << in
            << QStringList{"[flv @ 0x55d5c8a0] Input/output error",
                           "[flv @ 0x55d5c8a0] Packet mismatch -563015447 620 145114"}
            << "";
        // Paths and metadata hold any words: they are never read as errors.
        QTest::newRow("title holding an error") << in
            << QStringList{"Input #0, flv, from '" + in + "':", "  Metadata:",
                           "    title           : Input/output error",
                           "                    : " + in + ": Input/output error"}
            << "";
        // Neither line starts with /v/clip followed by ': ', so a longer path sharing that prefix
        // is not the input.
        QTest::newRow("the input's path is a prefix of another's") << "/v/clip"
            << QStringList{"/v/clip.flv: Input/output error", "/v/clip/x: Input/output error"}
            << "";
        QTest::newRow("the output's error") << in
            << QStringList{"/o/.quorvane-abcdefgh.mpg: No space left on device"} << "";
        // The input path must begin the line. In the middle of a line, or after a leading space,
        // it is not read as the input's error.
        QTest::newRow("the path inside a line") << in
            << QStringList{"Error closing file " + in + ": Input/output error",
                           " " + in + ": Input/output error"}
            << "";
        // Once the Input #0 line has been seen, a refusal no longer counts.
        QTest::newRow("a refusal once the input is open") << in
            << QStringList{"Input #0, flv, from '" + in + "':", refusal} << "";
        // A refusal of a different list, or one without the "@ address" form, is not read as the
        // input being refused.
        QTest::newRow("a refusal of another list") << in
            << QStringList{"[hls @ 0x55d5c8a0f980] Format not on whitelist 'flv'",
                           "[hls] Format not on whitelist "
                           "'flv,live_flv,mov,mp4,m4a,3gp,3g2,mj2,avi,mpeg,mpegts,asf'"}
            << "";
        QTest::newRow("nothing said") << in << QStringList{} << "";
        // clang-format on
    }
    void inputFailure()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        QFETCH(QString, failure);
        ConverterInputWatch watch;
        // A watch used for another file first starts afresh.
        watch.reset("/v/other.flv");
        watch.feedLine("/v/other.flv: Input/output error");
        // The other file's Input/output error would be the first error if reset kept it, so rows
        // expecting an empty failure also prove that it is dropped.
        watch.reset(input);
        for (const QString& line : lines)
            watch.feedLine(PathCodec::encode(line));
        QCOMPARE(watch.failure(), failure);
    }

    // ConverterErrorText is given both the input and the temporary output path. A line starting
    // with either and ': ' yields the text after it, and the earliest such line wins. With none,
    // the last line that says more than the Conversion failed! summary is taken whole, so an
    // unknown path stays in the text. No lines give a null string.
    void converterErrorText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        const QString in = "/v/clip.flv";
        const QString tmp = "/o/.quorvane-abcdefgh.mpg";
        QTest::newRow("input named")
            << QStringList{"Input #0 ...", in + ": Invalid data found when processing input"}
            << "Invalid data found when processing input";
        QTest::newRow("output named, summary after")
            << QStringList{tmp + ": No space left on device", "Conversion failed!"}
            << "No space left on device";
        QTest::newRow("path named earlier wins over later noise")
            << QStringList{in + ": Permission denied", "Exiting normally"} << "Permission denied";
        QTest::newRow("no path: last that says more than the summary")
            << QStringList{"[mpeg @ 0x1] Error writing trailer", "Conversion failed!"}
            << "[mpeg @ 0x1] Error writing trailer";
        QTest::newRow("another path's prefix is kept")
            << QStringList{"/elsewhere/x.flv: No such file or directory"}
            << "/elsewhere/x.flv: No such file or directory";
        QTest::newRow("nothing said") << QStringList{} << QString();
    }
    void converterErrorText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QCOMPARE(
            FailureReason::ConverterErrorText(lines, {"/v/clip.flv", "/o/.quorvane-abcdefgh.mpg"}),
            expected);
    }

    void writeErrors_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error"); // "<none>" when the line tells of no failed write
        const QString tmp = "/o/.quorvane-abcdefgh.mpg";
        // clang-format off
        QTest::newRow("full") << tmp + ": No space left on device" << "No space left on device";
        QTest::newRow("quota") << "av_interleaved_write_frame(): Disk quota exceeded"
                               << "Disk quota exceeded";
        QTest::newRow("trailer") << "Error writing trailer of " + tmp + ": Input/output error"
                                 << "Input/output error";
        QTest::newRow("closing") << "Error closing file " + tmp + ": Operation not permitted"
                                 << "Operation not permitted";
        QTest::newRow("muxer") << "[mpeg @ 0x55d5c8a0] Error writing trailer"
                               << "Error writing trailer";
        // A progress line ends in a size, not an error, so it reports no failed write.
        QTest::newRow("progress") << "frame=   25 fps=0.0 q=2.0 Lsize=     112kB" << "<none>";
        QTest::newRow("bad input") << "/v/x.flv: Invalid data found when processing input"
                                   << "<none>";
        // Paths and metadata hold any words: they are never read as errors.
        QTest::newRow("folder named like an error")
            << "Output #0, mpeg, to '/o/File too large to email/.quorvane-abcdefgh.mpg':"
            << "<none>";
        QTest::newRow("title named like an error") << "    title           : Input/output error"
                                                   << "<none>";
        // Only the temporary output given in ConverterOutput counts; the same error against
        // another path does not.
        QTest::newRow("another file's path") << "/o/x.mpg: No space left on device" << "<none>";
        // Bracketed lines count only for the muxer named in ConverterOutput, not for the flv
        // demuxer.
        QTest::newRow("the input's demuxer") << "[flv @ 0x55d5c8a0] Input/output error"
                                             << "<none>";
        // clang-format on
    }
    void writeErrors()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        const FailureReason::ConverterOutput output{"/o/.quorvane-abcdefgh.mpg", "mpeg"};
        // The Input #0 line placed before each row checks that an unrelated first line neither
        // matches nor hides the row's line.
        QCOMPARE(FailureReason::WriteErrorText({"Input #0, flv", line}, output)
                     .value_or(QStringLiteral("<none>")),
                 error);
    }

    // Each reason puts the errno's or signal's text after a fixed prefix naming ffmpeg or the
    // output.
    void programReasons()
    {
        QCOMPARE(FailureReason::EndedBySignal(9), QString("ffmpeg ended by signal 9"));
        QCOMPARE(FailureReason::CouldNotStart(ENOENT),
                 QString("ffmpeg could not be started: No such file or directory"));
        QCOMPARE(FailureReason::CouldNotWrite(EACCES),
                 QString("the output could not be written: Permission denied"));
    }

    // A stopped run first reports how many of all files converted, then adds the failed list in
    // the form FailureSummary uses.
    void stoppedSummary_data()
    {
        QTest::addColumn<int>("converted");
        QTest::addColumn<int>("files");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none yet") << 0 << 3 << QStringList{} << "Stopped.\n0 of 3 files converted.";
        QTest::newRow("with failures")
            << 1 << 4 << QStringList{"/v/b.flv: ffmpeg ended by signal 9"}
            << "Stopped.\n1 of 4 files converted.\n1 of 4 files failed:\n/v/b.flv: ffmpeg "
               "ended by signal 9";
    }
    void stoppedSummary()
    {
        QFETCH(int, converted);
        QFETCH(int, files);
        QFETCH(QStringList, failed);
        QFETCH(QString, expected);
        QCOMPARE(StoppedSummary(converted, files, failed), expected);
    }

    void failureSummary_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all converted") << 3 << QStringList{} << "Done.";
        QTest::newRow("one of one")
            << 1 << QStringList{"/v/a.flv"} << "Done.\n1 of 1 file failed:\n/v/a.flv";
        QTest::newRow("two of five") << 5 << QStringList{"/v/a.flv", "/v/b.flv"}
                                     << "Done.\n2 of 5 files failed:\n/v/a.flv\n/v/b.flv";
        QTest::newRow("control characters shown escaped")
            << 2 << QStringList{"/v/a\nb\tc.flv"}
            << "Done.\n1 of 2 files failed:\n/v/a\\u000Ab\\u0009c.flv";
        QTest::newRow("a right-to-left override shown escaped")
            << 1 << QStringList{QString("/v/report") + QChar(0x202E) + "gpj.flv: reason"}
            << "Done.\n1 of 1 file failed:\n/v/report\\u202Egpj.flv: reason";
        QStringList twenty;
        QString twentyText = "Done.\n20 of 30 files failed:";
        for (int i = 1; i <= 20; ++i) {
            twenty << QString("/v/%1.flv").arg(i);
            twentyText += QString("\n/v/%1.flv").arg(i);
        }
        QTest::newRow("twenty listed in full") << 30 << twenty << twentyText;
        QStringList many = twenty;
        many << "/v/21.flv"
             << "/v/22.flv"
             << "/v/23.flv";
        // With 23 failures the header says 23 of 30, the first twenty are listed, and 23 - 20 = 3
        // are counted in the closing line.
        QTest::newRow("beyond twenty counted")
            << 30 << many
            << QString(twentyText).replace("20 of 30", "23 of 30") + "\n... and 3 more.";
    }
    void failureSummary()
    {
        QFETCH(int, files);
        QFETCH(QStringList, failed);
        QFETCH(QString, expected);
        QCOMPARE(FailureSummary(files, failed), expected);
    }
};

QTEST_GUILESS_MAIN(TestConversionRules)
#include "tst_conversionrules.moc"
