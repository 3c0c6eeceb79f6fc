#include "conversion/convertercommand.h"
#include "fakerun.h"

using namespace fakerun;

// Files of a run that fail, each with the reason its line of the closing message gives.
class TestConversionFailures : public QObject
{
    Q_OBJECT
  private slots:
    // Every way one file can fail, with the reason its line of the message gives; the files
    // around it still convert.
    void failures_data()
    {
        QTest::addColumn<int>("startError");
        QTest::addColumn<int>("exitCode"); // -9: killed by signal 9
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cannot start") << ENOENT << 0 << QByteArray() << QStringList{}
                                      << "ffmpeg could not be started: No such file or directory";
        QTest::newRow("damaged input")
            << 0 << 1 << QByteArray()
            << QStringList{"%in: Invalid data found when processing input", "Conversion failed!"}
            << "Invalid data found when processing input";
        QTest::newRow("exits non-zero, says nothing")
            << 0 << 1 << QByteArray("part") << QStringList{} << "ffmpeg ended with code 1";
        QTest::newRow("killed") << 0 << -9 << QByteArray("part") << QStringList{}
                                << "ffmpeg ended by signal 9";
        QTest::newRow("no output left")
            << 0 << 0 << QByteArray() << QStringList{} << "ffmpeg left no output";
        QTest::newRow("write error with exit code 0")
            << 0 << 0 << QByteArray("part") << QStringList{"%tmp: No space left on device"}
            << "No space left on device";
        // Said long before the end, out of the last lines kept; ffmpeg goes on and exits with 0.
        QStringList readFails{"%in: corrupt input packet in stream 0", "%in: Input/output error"};
        for (int i = 0; i < 2 * ChildProcess::TailLines; ++i)
            readFails << QString("frame=%1 fps=0.0 q=2.0 size=  128kB time=00:00:04.00").arg(i);
        QTest::newRow("input fails to read, exit code 0")
            << 0 << 0 << QByteArray("half") << readFails << "Input/output error";
        QTest::newRow("not a video")
            << 0 << 1 << QByteArray()
            << QStringList{QString("[concat @ 0x55913e269980] Format not on whitelist '") +
                               InputFormats + "'",
                           "%in: Invalid argument"}
            << "not a video file";
    }
    void failures()
    {
        QFETCH(int, startError);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, lines);
        QFETCH(QString, reason);
        Run run;
        run.input("good.flv");
        const QString bad = run.input("bad.flv");
        run.input("good2.flv");
        // An earlier result of the failing file survives byte for byte.
        QVERIFY(writeRaw(run.out + "/bad.mpg", "earlier result"));
        run.answer = [&](int index, const FakeChildProcess::Call& call) {
            if (index != 1) {
                run.convert(call);
                return;
            }
            QStringList said;
            for (QString line : lines)
                said << line.replace("%in", bad).replace("%tmp", call.arguments.last());
            if (!written.isNull())
                QVERIFY(writeRaw(call.pathOf(call.arguments.last()), written));
            if (exitCode < 0) {
                ChildProcess::Ended killed;
                killed.signalled = true;
                killed.signal = -exitCode;
                run.child().finish(killed);
            } else {
                run.child().finishWithExitCode(exitCode, said);
            }
            // The next start fails, if that is the case.
            run.child().startError = startError;
        };
        if (startError != 0) {
            run.answer = [&](int index, const FakeChildProcess::Call& call) {
                run.convert(call);
                if (index == 0) {
                    run.child().startError = startError;
                    run.child().startErrorOnce = true;
                }
            };
        }
        QVERIFY(run.press());
        QCOMPARE(run.messageTexts(), QStringList{run.failed(3, {bad + ": " + reason})});
        QCOMPARE(readRaw(run.out + "/good.mpg"), QByteArray("converted"));
        QCOMPARE(readRaw(run.out + "/good2.mpg"), QByteArray("converted"));
        QCOMPARE(readRaw(run.out + "/bad.mpg"), QByteArray("earlier result"));
        // No partial output and no temporary file is left.
        QCOMPARE(entries(run.out), (QStringList{"bad.mpg", "good.mpg", "good2.mpg"}));
        QCOMPARE(run.controls().pointer(), Pointer::Arrow);
        QVERIFY(!run.conversion().isConverting());
    }

    // Files that are never handed to the converter, each with the program's own reason.
    void refusedFiles()
    {
        Run run;
        run.controls().setFormatSelected(OutputFormat::Avi, true);
        run.controls().setLocationSelected(SaveLocation::BesideInput, true);
        const QString own = run.input("own.avi");   // its output is itself
        const QString flv = run.input("clip.flv");  // its output is clip.avi, queued below
        const QString avi = run.input("clip.avi");  // queued, and its own output
        const QString folder = run.in + "/dir.flv"; // not a regular file
        QVERIFY(QDir().mkpath(folder));
        run.list().addPath(folder);
        const QString fine = run.input("fine.flv");
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 1);
        QCOMPARE(inputOf(run.child().calls[0].arguments), fine);
        const QString overwrites = QLatin1String(FailureReason::OverwritesInput);
        QCOMPARE(
            run.messageTexts(),
            QStringList{run.failed(5, {own + ": " + overwrites, flv + ": " + overwrites,
                                       avi + ": " + overwrites, folder + ": not a regular file"})});
        QCOMPARE(readRaw(own), QByteArray("x"));
        QCOMPARE(readRaw(avi), QByteArray("x"));
    }

    void outputOntoInputThroughLink()
    {
        Run run;
        run.controls().setFormatSelected(OutputFormat::Avi, true);
        const QString own = run.input("clip.avi");
        QVERIFY(QFile::link(run.in, run.files.filePath("link")));
        run.controls().setOutputFolder(run.files.filePath("link"));
        QVERIFY(run.press());
        QVERIFY(run.child().calls.isEmpty());
        QCOMPARE(run.messageTexts(),
                 QStringList{run.failed(1, {own + ": " + FailureReason::OverwritesInput})});
        QCOMPARE(readRaw(own), QByteArray("x"));
    }

    void neitherOption()
    {
        Run run;
        run.controls().setLocationSelected(SaveLocation::Folder, false);
        run.controls().setLocationSelected(SaveLocation::BesideInput, false);
        const QString a = run.input("a.flv");
        const QString b = run.input("b.flv");
        QVERIFY(run.press());
        QVERIFY(run.child().calls.isEmpty());
        QCOMPARE(run.messageTexts(),
                 QStringList{run.failed(
                     2, {a + ": no save option is selected", b + ": no save option is selected"})});
    }

    // The same path queued twice converts twice; two inputs of one output name do not.
    void sharedOutputNames()
    {
        Run run;
        const QString a = run.input("a.flv");
        run.list().addPath(a);
        QVERIFY(QDir().mkpath(run.in + "/other"));
        const QString otherA = run.in + "/other/a.flv";
        QVERIFY(writeRaw(otherA, "other"));
        run.list().addPath(otherA);
        int n = 0;
        run.answer = [&](int, const FakeChildProcess::Call& call) {
            run.convert(call, 0, QByteArray("result ") + QByteArray::number(++n));
        };
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 2);
        QCOMPARE(inputOf(run.child().calls[0].arguments), a);
        QCOMPARE(inputOf(run.child().calls[1].arguments), a);
        QCOMPARE(run.messageTexts(),
                 QStringList{run.failed(3, {otherA + ": " + FailureReason::NameTaken})});
        QCOMPARE(readRaw(run.out + "/a.mpg"), QByteArray("result 2"));
    }

    // A link at the output path is replaced by the result; what it pointed at is untouched.
    void linkAtOutputReplaced()
    {
        Run run;
        run.input("clip.flv");
        const QString target = run.files.filePath("precious");
        QVERIFY(writeRaw(target, "precious"));
        QVERIFY(QFile::link(target, run.out + "/clip.mpg"));
        QVERIFY(run.press());
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
        QVERIFY(!QFileInfo(run.out + "/clip.mpg").isSymLink());
        QCOMPARE(readRaw(run.out + "/clip.mpg"), QByteArray("converted"));
        QCOMPARE(readRaw(target), QByteArray("precious"));
    }

    // A temporary file that cannot be removed is named on its file's line, with the reason. A
    // non-empty folder standing in its place refuses to be removed as a file does in a folder
    // the user may no longer write; and being no longer the file made for the converter, it
    // is never moved into place.
    void leftoverNamed()
    {
        Run run;
        const QString in = run.input("a.flv");
        QString temporary;
        run.answer = [&](int, const FakeChildProcess::Call& call) {
            temporary = call.pathOf(call.arguments.last());
            QVERIFY(QFile::remove(temporary) && QDir().mkpath(temporary + "/part"));
            run.child().finishWithExitCode(0);
        };
        QVERIFY(run.press());
        QCOMPARE(run.messageTexts(),
                 QStringList{run.failed(1, {in + ": " + FailureReason::TemporaryReplaced +
                                            "; the temporary file " + temporary +
                                            " could not be removed: Is a directory"})});
        QVERIFY(QFileInfo(temporary).isDir());
        QVERIFY(!QFileInfo::exists(run.out + "/a.mpg"));
    }
};

QTEST_GUILESS_MAIN(TestConversionFailures)
#include "tst_conversionfailures.moc"
