/*
 * Drives ProcessRunner against real child processes through PosixChildProcess, each test waiting
 * in the event loop for the runner's end callback. A shell script records the arguments it
 * received, a missing program checks the start failure, and a six-second sleep lets the counter
 * text appear. TextBar stands in for the window's bar and keeps each distinct text it is given, so
 * a test can compare the whole sequence of texts.
 */
#include "conversion/processrunner.h"

#include "conversion/runprogress.h"
#include "platform/pathcodec.h"
#include "platform/posix/posixchildprocess.h"
#include "realconversion.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

class TextBar : public RunProgress
{
  public:
    QStringList texts;
    QString text;
    double value = 0;
    void setConverting(bool) override {}
    void setBusy(bool) override {}
    double progressValue() const override { return value; }
    void setProgressValue(double v) override { value = v; }
    QString progressText() const override { return text; }
    void setProgressText(const QString& t) override
    {
        text = t;
        // Consecutive repeats are dropped, so texts holds each change of text once, in order.
        if (texts.isEmpty() || texts.last() != t)
            texts << t;
    }
};

// Runs the command on the real child process and waits for its end in the event loop.
ProcessRunner::Result runToEnd(const ConverterCommand& command, RunProgress* bar, int items)
{
    // The child and runner live on this stack frame, so the wait below must end before returning.
    PosixChildProcess child;
    ProcessRunner runner(child);
    ProcessRunner::Result result;
    bool ended = false;
    // run returns at once; the callback, when it comes, replaces result with the final one. When
    // started is false no callback is awaited and the start error in the returned result is what
    // the test sees.
    result = runner.run(command, bar, items, [&](const ProcessRunner::Result& r) {
        result = r;
        ended = true;
    });
    if (result.started) {
        // Waits at most 60 seconds; on expiry the result held so far is returned as it is.
        QDeadlineTimer deadline(60000);
        while (!ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return result;
}

} // namespace

// The wait on real processes, in real time, on the real event loop.
class TestE2EProcessRunner : public QObject
{
    Q_OBJECT
  private slots:
    // Every argument arrives exactly as given: no shell, no splitting, no quoting.
    void argumentsArriveIntact()
    {
        QTemporaryDir dir;
        const QString record = dir.filePath("args");
        // Quotes, a newline, shell substitutions and operators, Cyrillic, raw bytes through
        // PathCodec, an empty string and a blanks-only string: each must reach the child as one
        // argument.
        const QStringList arguments{"-i",
                                    "/v/say \"hi\" it's a:b.flv",
                                    "-r",
                                    "29.97",
                                    "-y",
                                    "/o/-x\nnext line $(touch " + dir.filePath("pwned") +
                                        ") `id` ; | & Видео.mpg",
                                    PathCodec::decode("/o/\xff\xfe bytes.mpg"),
                                    "",
                                    "  "};
        // sh -c takes record as $0 and the rest as $@; printf writes each argument followed by a
        // NUL byte into the record file, so argument boundaries survive in the bytes.
        const ProcessRunner::Result result = runToEnd(
            {"/bin/sh", QStringList{"-c", "printf '%s\\0' \"$@\" > \"$0\"", record} + arguments},
            nullptr, 1);
        QVERIFY(result.started && !result.ended.signalled);
        QCOMPARE(result.ended.exitCode, 0);
        // Each argument encoded back to bytes through PathCodec plus a NUL, the same framing
        // printf wrote.
        QByteArray expected;
        for (const QString& a : arguments)
            expected += PathCodec::encode(a) + '\0';
        QCOMPARE(e2e::readRaw(record), expected);
        // The $(touch ...) text would create this file only if some shell evaluated the argument.
        QVERIFY(!QFileInfo::exists(dir.filePath("pwned")));
    }

    void startFailure()
    {
        TextBar bar;
        bar.text = "Processing: a.flv";
        // A missing program fails at start with ENOENT, and the bar's text is never written: no
        // counter and no restore.
        const ProcessRunner::Result result = runToEnd({"/nonexistent/ffmpeg", {}}, &bar, 1);
        QVERIFY(!result.started);
        QCOMPARE(result.startError, ENOENT);
        QVERIFY(bar.texts.isEmpty());
    }

    // About six seconds of real waiting shows the counter behind the file's text.
    void counterAfterFiveSeconds()
    {
        TextBar bar;
        const QString base = "Processing: clip.flv";
        bar.text = base;
        bar.value = 33;
        // Three items and a six-second sleep; the value 33 set here must be the one left at the
        // end.
        const ProcessRunner::Result result = runToEnd({"/bin/sleep", {"6"}}, &bar, 3);
        QVERIFY(result.started && !result.ended.signalled);
        QCOMPARE(result.ended.exitCode, 0);
        // The counter starts about five seconds in and rises by one per tick; how many ticks fit
        // depends on timing, so only the first two, the shape of the second-to-last and the
        // restored base text are checked.
        QVERIFY2(bar.texts.size() >= 3, qPrintable(bar.texts.join(" | ")));
        QCOMPARE(bar.texts.first(), base + ", Please wait.. 0");
        QCOMPARE(bar.texts[1], base + ", Please wait.. 1");
        QVERIFY(bar.texts[bar.texts.size() - 2].startsWith(base + ", Please wait.. "));
        QCOMPARE(bar.texts.last(), base);
        QCOMPARE(bar.value, 33.0);
    }
};

QTEST_GUILESS_MAIN(TestE2EProcessRunner)
#include "tst_e2e_processrunner.moc"
