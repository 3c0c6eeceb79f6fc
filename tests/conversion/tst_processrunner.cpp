/*
 * Tests ProcessRunner on FakeChildProcess, where the test ends the child by hand and calls poll in
 * place of timer ticks. Rig owns the fake child, the runner built on it and a RecordingBar; start
 * launches a run whose end callback appends to results, ticks calls poll a given number of times,
 * and end finishes the child and spins the event loop until the callback has fired. From the tick
 * counts checked here, the counter text appears on the 50th tick, about five seconds in, and the
 * bar's value creeps on a slower step after that.
 */
#include "conversion/processrunner.h"

#include "conversion/runprogress.h"
#include "fakechildprocess.h"

#include <QtTest>

#include <cerrno>
#include <stdexcept>

namespace
{

// A progress bar that records every change of its text and value.
class RecordingBar : public RunProgress
{
  public:
    // texts and values log every write in order, repeats included; value and text hold what the
    // bar shows now.
    QStringList texts;
    QList<double> values;
    double value = 0;
    QString text = QStringLiteral("Progress Bar");
    // When set, both setters throw before storing anything, to check that the runner survives a
    // failing bar.
    bool refuse = false;

    void setConverting(bool) override {}
    void setBusy(bool) override {}
    double progressValue() const override { return value; }
    void setProgressValue(double v) override
    {
        if (refuse)
            throw std::runtime_error("bar refused");
        value = v;
        values << v;
    }
    QString progressText() const override { return text; }
    void setProgressText(const QString& t) override
    {
        if (refuse)
            throw std::runtime_error("bar refused");
        text = t;
        texts << t;
    }
};

} // namespace

// The wait on a scripted child: the timer's ticks are driven by hand, the end comes from the
// event loop as the real one's does.
class TestProcessRunner : public QObject
{
    Q_OBJECT

    struct Rig {
        FakeChildProcess child;
        ProcessRunner runner{child};
        RecordingBar bar;
        QList<ProcessRunner::Result> results;
        ProcessRunner::Result started;

        void start(RunProgress* progress, int items,
                   const ConverterCommand& command = {"/bin/conv", {"-i", "x"}})
        {
            // run's own return value is kept in started; the end result only comes later, through
            // the callback.
            started = runner.run(command, progress, items,
                                 [this](const ProcessRunner::Result& r) { results << r; });
        }
        void ticks(int n)
        {
            for (int i = 0; i < n; ++i)
                runner.poll();
        }
        bool end(int exitCode)
        {
            // Fails at once if the fake will not finish.
            if (!child.finishWithExitCode(exitCode))
                return false;
            QElapsedTimer timer;
            timer.start();
            // Spins the event loop for up to 5 s; true only if exactly one result arrived.
            while (results.isEmpty() && !timer.hasExpired(5000))
                QCoreApplication::processEvents();
            return results.size() == 1;
        }
    };

  private slots:
    // The end is reported the moment the child ends: no interval is slept out, no tick needed.
    void endsWithTheConverter()
    {
        Rig rig;
        rig.bar.value = 33.3;
        rig.bar.text = "Processing: clip.flv";
        rig.start(&rig.bar, 3);
        QVERIFY(rig.started.started);
        QCOMPARE(rig.child.calls.size(), 1);
        QCOMPARE(rig.child.calls[0].program, QString("/bin/conv"));
        QCOMPARE(rig.child.calls[0].arguments, (QStringList{"-i", "x"}));
        QVERIFY(rig.results.isEmpty()); // never from inside the start

        // Finishing the child and one pass of the event loop are enough: no poll is called before
        // the result arrives.
        QVERIFY(rig.child.finishWithExitCode(7));
        QCoreApplication::processEvents();
        QCOMPARE(rig.results.size(), 1);
        QCOMPARE(rig.results[0].ended.exitCode, 7);
        // The bar's text is set back to what it showed; its value was never touched.
        QCOMPARE(rig.bar.texts, QStringList{"Processing: clip.flv"});
        QVERIFY(rig.bar.values.isEmpty());
        QVERIFY(!rig.runner.running());
    }

    void withoutBar()
    {
        Rig rig;
        // The runner gets a null bar, so rig.bar is never passed in and its log must stay empty
        // through ticks and end.
        rig.start(nullptr, 2);
        rig.ticks(80);
        QVERIFY(rig.end(0));
        QCOMPARE(rig.results[0].ended.exitCode, 0);
        QVERIFY(rig.bar.texts.isEmpty());
    }

    void counterText_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("endText");
        QTest::newRow("with base") << "Processing: clip.flv"
                                   << "Processing: clip.flv, "
                                   << "Processing: clip.flv";
        // An empty text gets no separator before the counter, and the end writes Progress Bar
        // instead of the empty string.
        QTest::newRow("empty base") << ""
                                    << ""
                                    << "Progress Bar";
    }
    void counterText()
    {
        QFETCH(QString, base);
        QFETCH(QString, prefix);
        QFETCH(QString, endText);
        Rig rig;
        rig.bar.text = base;
        rig.start(&rig.bar, 3);
        // About six seconds: 61 ticks.
        rig.ticks(49);
        QVERIFY(rig.bar.texts.isEmpty());
        // Ticks 50 through 61 write counters 0 to 11, one per tick; the end then writes endText.
        rig.ticks(12);
        QVERIFY(rig.end(0));
        QStringList expected;
        for (int n = 0; n <= 11; ++n)
            expected << prefix + "Please wait.. " + QString::number(n);
        expected << endText;
        QCOMPARE(rig.bar.texts, expected);
        // The 50th tick writes the start value itself (the bar showed 0 here).
        QCOMPARE(rig.bar.values, QList<double>{0});
    }

    void creepOverTime_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<double>>("values");
        // As given: 3 files climbs from 33 by 3 a step and holds at 63; 4 files climbs by 2 and
        // tops out at 48; with 25 files the value never moves; a single file climbs from 100 to
        // 190.
        QTest::newRow("3 files from 33")
            << 3 << 33 << QList<double>{33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63, 63, 63, 63, 63};
        QTest::newRow("4 files from 25")
            << 4 << 25 << QList<double>{25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 48, 48, 48};
        // QList(15, 4) is fifteen entries of 4.
        QTest::newRow("25 files") << 25 << 4 << QList<double>(15, 4);
        QTest::newRow("last file stays full")
            << 1 << 100 << QList<double>{100, 110, 120, 130, 140, 150, 160, 170,
                                         180, 190, 190, 190, 190, 190, 190};
    }
    void creepOverTime()
    {
        QFETCH(int, files);
        QFETCH(int, start);
        QFETCH(QList<double>, values);
        Rig rig;
        rig.bar.value = start;
        rig.start(&rig.bar, files);
        // 15 creep steps: ticks 50, 200, ..., 2150.
        rig.ticks(2200);
        QVERIFY(rig.end(0));
        QCOMPARE(rig.bar.values, values);
    }

    void startFailure()
    {
        Rig rig;
        rig.bar.text = "Processing: a.flv";
        rig.bar.value = 50;
        // The fake refuses to start with ENOENT: run reports it in its return value, no end
        // callback follows even after the event loop runs, and the bar is untouched.
        rig.child.startError = ENOENT;
        rig.start(&rig.bar, 2);
        QVERIFY(!rig.started.started);
        QCOMPARE(rig.started.startError, ENOENT);
        QCoreApplication::processEvents();
        QVERIFY(rig.results.isEmpty());
        QVERIFY(rig.bar.texts.isEmpty());
        QVERIFY(rig.bar.values.isEmpty());
    }

    void signalledEnd()
    {
        Rig rig;
        rig.start(nullptr, 1);
        // A kill by signal 9 arrives as signalled with its signal number, not as an exit code.
        ChildProcess::Ended killed;
        killed.signalled = true;
        killed.signal = 9;
        QVERIFY(rig.child.finish(killed));
        QTRY_COMPARE(rig.results.size(), 1);
        QVERIFY(rig.results[0].ended.signalled);
        QCOMPARE(rig.results[0].ended.signal, 9);
    }

    // A bar that throws on every update never ends the wait early.
    void barFailuresDoNotBreakTheWait()
    {
        Rig rig;
        rig.bar.refuse = true;
        rig.start(&rig.bar, 1);
        // 400 ticks pass the counter start and several creep steps, each write throwing; the
        // runner must still be running and report the later exit code 3.
        rig.ticks(400);
        QVERIFY(rig.runner.running());
        QVERIFY(rig.end(3));
        QCOMPARE(rig.results[0].ended.exitCode, 3);
    }

    // killNow ends the child at once and reports nothing afterwards.
    void killNowReportsNothing()
    {
        Rig rig;
        rig.start(&rig.bar, 1);
        // The child has ended but its end report waits in the event loop; killNow drops it, so the
        // events processed afterwards deliver nothing.
        QVERIFY(rig.child.finishWithExitCode(0));
        rig.runner.killNow();
        QCOMPARE(rig.child.killNowCount, 1);
        QCoreApplication::processEvents();
        QVERIFY(rig.results.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
