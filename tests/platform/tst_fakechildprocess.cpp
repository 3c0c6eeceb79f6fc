/*
 * Checks that FakeChildProcess keeps the rules the logic tests count on. A scripted end reaches
 * the callback only from the event loop, and only once per child. A failed or refused start
 * reports an errno and never ends. Stop requests and killNow calls are recorded, and findProgram
 * returns whatever the test scripted. Every call to start is logged in calls, failed ones
 * included, so a test can check the program and arguments that were asked for.
 */
#include "fakechildprocess.h"

#include <QtTest>

#include <cerrno>

// The fake behaves as the real service does where logic tests lean on it.
class TestFakeChildProcess : public QObject
{
    Q_OBJECT
  private slots:
    void endComesFromTheLoop()
    {
        FakeChildProcess process;
        QList<ChildProcess::Ended> ends;
        QVERIFY(process.start("ffmpeg", {"-i", "a.flv"}, [&](const auto& e) { ends << e; }).ok);
        QVERIFY(process.running());
        // finishWithExitCode only queues the end: the callback list stays empty and running()
        // stays true until the event loop runs, which QTRY_COMPARE lets happen.
        QVERIFY(process.finishWithExitCode(1, {"bad"}));
        QVERIFY(ends.isEmpty());
        QVERIFY(process.running());
        QVERIFY(!process.finishWithExitCode(0)); // one end per child
        QTRY_COMPARE(ends.size(), 1);
        QCOMPARE(ends.first().exitCode, 1);
        QCOMPARE(ends.first().lastLines, QStringList{"bad"});
        QVERIFY(!process.running());
        QCOMPARE(process.calls.size(), 1);
        QCOMPARE(process.calls.first().program, QStringLiteral("ffmpeg"));
        QCOMPARE(process.calls.first().arguments, (QStringList{"-i", "a.flv"}));
    }

    void failedStartsAndBusy()
    {
        FakeChildProcess process;
        int ends = 0;
        // With startError set, start fails with that errno and nothing runs, so finishWithExitCode
        // then has no child to end.
        process.startError = ENOENT;
        const ChildProcess::Started failed = process.start("x", {}, [&](const auto&) { ++ends; });
        QVERIFY(!failed.ok);
        QCOMPARE(failed.error, ENOENT);
        QVERIFY(!process.running());
        QVERIFY(!process.finishWithExitCode(0));
        process.startError = 0;
        QVERIFY(process.start("x", {}, [&](const auto&) { ++ends; }).ok);
        // A second start while a child runs is refused with EBUSY. It is still logged, which makes
        // three calls: the failed start, the good one and the refused one.
        QCOMPARE(process.start("y", {}, [&](const auto&) { ++ends; }).error, EBUSY);
        QCOMPARE(process.calls.size(), 3);
        // The wait gives the loop time to deliver any stray end; none comes, because no child was
        // finished.
        QTest::qWait(20);
        QCOMPARE(ends, 0);
    }

    void stopAndKillNow()
    {
        FakeChildProcess process;
        int ends = 0;
        process.stop(100); // nothing runs: not recorded
        QVERIFY(process.stopGraces.isEmpty());
        QVERIFY(process.start("x", {}, [&](const auto&) { ++ends; }).ok);
        process.stop(3000);
        QVERIFY(process.stopRequested);
        QCOMPARE(process.stopGraces, QList<int>{3000});
        QVERIFY(process.running()); // until the test ends it
        QVERIFY(process.finishWithExitCode(0));
        process.killNow(); // before the queued end: it never comes
        QCOMPARE(process.killNowCount, 1);
        QVERIFY(!process.running());
        QVERIFY(process.start("x", {}, [&](const auto&) { ++ends; }).ok);
        // killNow dropped the queued end, so the second child's callback stays silent through the
        // wait and that child keeps running.
        QTest::qWait(20);
        QCOMPARE(ends, 0);
        QVERIFY(process.running());
    }

    void findProgramAnswersAsScripted()
    {
        FakeChildProcess process;
        // Until foundProgram is set, findProgram answers with an empty string; each lookup is
        // logged, answered or not.
        QCOMPARE(process.findProgram("ffmpeg"), QString());
        process.foundProgram = "/usr/bin/ffmpeg";
        QCOMPARE(process.findProgram("ffmpeg"), QStringLiteral("/usr/bin/ffmpeg"));
        QCOMPARE(process.lookedUp, (QStringList{"ffmpeg", "ffmpeg"}));
    }
};

QTEST_GUILESS_MAIN(TestFakeChildProcess)
#include "tst_fakechildprocess.moc"
