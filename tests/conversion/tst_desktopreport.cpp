/*
 * Checks what DesktopReport tells the desktop during a conversion run. Its events are run start,
 * file progress, file end, run end, stop, program end and window focus, and it turns them into
 * calls on a sleep inhibitor, launcher progress entries and a notifier, with a clock spacing the
 * launcher updates. Each test builds a Desk of fakes, sends events in order and reads back what
 * the fakes recorded. Judging by the values checked, a launcher entry holds progress, whether the
 * bar is shown, the count of files left, whether the count is shown, and urgent.
 */
#include "conversion/desktopreport.h"
#include "fakedesktopservices.h"

#include <QtTest>

using Entry = LauncherProgress::Entry;

// What the desktop hears of a run, decided from the run's events.
class TestDesktopReport : public QObject
{
    Q_OBJECT

    struct Desk {
        FakeSleepInhibitor inhibitor;
        FakeLauncherProgress launcher;
        FakeNotifier notifier;
        FakeMonotonicClock clock;
        // Declared after the fakes it is given, so they are built before it and destroyed after
        // it.
        DesktopReport report{inhibitor, launcher, notifier, clock};
        // Moves the clock past the spacing of launcher updates.
        void later() { clock.now += DesktopReport::MinIntervalMs; }
    };

  private slots:
    void keepsTheMachineAwakeForTheRun()
    {
        Desk d;
        d.report.runStarted(3);
        // The reason names the file count, and the run of one file below shows the singular form.
        QCOMPARE(d.inhibitor.reasons, QStringList{"Converting 3 files"});
        QVERIFY(d.inhibitor.held);
        d.report.fileProgress(0.5);
        d.report.fileEnded(true);
        // A file ending does not release the hold; only the end of the run does.
        QVERIFY(d.inhibitor.held);
        d.report.runEnded(false);
        QVERIFY(!d.inhibitor.held);
        QCOMPARE(d.inhibitor.releases, 1);

        d.report.runStarted(1);
        QCOMPARE(d.inhibitor.reasons.last(), "Converting 1 file");
    }

    void releasedByEscapeAndByClosing()
    {
        Desk d;
        d.report.runStarted(2);
        // Escape releases the hold at once. The runEnded that follows must not release it again,
        // so releases stays at one.
        d.report.stopRequested();
        QVERIFY(!d.inhibitor.held);
        d.report.runEnded(true);
        QCOMPARE(d.inhibitor.releases, 1);

        d.report.runStarted(2);
        // Closing the program mid-run releases the hold and hides both the bar and the count.
        d.report.programEnding();
        QVERIFY(!d.inhibitor.held);
        QVERIFY(!d.launcher.updates.last().progressVisible);
        QVERIFY(!d.launcher.updates.last().countVisible);
    }

    void anEmptyRunSaysNothing()
    {
        Desk d;
        // A run of zero files takes no hold, sends no launcher entry and no notification, even
        // when it ends.
        d.report.runStarted(0);
        d.report.runEnded(false);
        QVERIFY(d.inhibitor.reasons.isEmpty());
        QVERIFY(d.launcher.updates.isEmpty());
        QVERIFY(d.notifier.sent.isEmpty());
    }

    void progressCountsTheFileUnderWay()
    {
        Desk d;
        // Progress is (files ended + fraction of the current file) / files, and count is the files
        // not yet ended. Each later() lets the next update past the spacing.
        d.report.runStarted(4);
        QCOMPARE(d.launcher.updates.last(), (Entry{0.0, true, 4, true, false}));
        d.later();
        d.report.fileProgress(0.5);
        // Half of the first of four files: (0 + 0.5) / 4 = 0.125.
        QCOMPARE(d.launcher.updates.last(), (Entry{0.125, true, 4, true, false}));
        d.later();
        d.report.fileEnded(true);
        QCOMPARE(d.launcher.updates.last(), (Entry{0.25, true, 3, true, false}));
        d.later();
        d.report.fileEnded(false); // a file that could not start
        // A file that failed still counts as ended: (2 + 0) / 4 = 0.5, with two left.
        QCOMPARE(d.launcher.updates.last(), (Entry{0.5, true, 2, true, false}));
        d.later();
        d.report.fileProgress(2.0); // clamped to the file
        // (2 + 1) / 4 = 0.75, because the fraction is capped at one whole file.
        QCOMPARE(d.launcher.updates.last().progress, 0.75);
        d.later();
        d.report.fileEnded(true);
        d.later();
        d.report.fileEnded(true);
        d.report.runEnded(false);
        // After the end both bar and count are hidden, and urgent is set because one of the four
        // files failed.
        QCOMPARE(d.launcher.updates.last(), (Entry{1.0, false, 0, false, true}));
    }

    void progressNeverGoesBack()
    {
        Desk d;
        d.report.runStarted(2);
        // With two files, a fraction f of the first shows f / 2: 0.1, then 0.3. After that, 0.2
        // and 0.0 fall below what is shown and send nothing, then 0.35.
        for (double f : {0.2, 0.6, 0.4, 0.0, 0.7}) {
            d.later();
            d.report.fileProgress(f);
        }
        d.later();
        d.report.fileEnded(true);
        d.later();
        // 0.1 of the second file is (1 + 0.1) / 2 = 0.55, above the 0.5 sent when the first file
        // ended.
        d.report.fileProgress(0.1);
        QList<double> sent;
        for (const Entry& e : d.launcher.updates)
            sent << e.progress;
        QCOMPARE(sent, (QList<double>{0.0, 0.1, 0.3, 0.35, 0.5, 0.55}));
    }

    void atMostOneUpdatePerInterval()
    {
        Desk d;
        d.report.runStarted(1);
        // Thirty-nine progress lines in just under a second.
        for (int i = 1; i <= 39; ++i) {
            // 39 steps of 25 ms span 975 ms. One update per MinIntervalMs, plus the one from
            // runStarted, allows at most 1 + 1000 / MinIntervalMs entries.
            d.clock.now += 25;
            d.report.fileProgress(i / 40.0);
        }
        const int updates = int(d.launcher.updates.size());
        QVERIFY2(updates >= 4 && updates <= 1 + 1000 / DesktopReport::MinIntervalMs,
                 qPrintable(QString::number(updates)));
        // The last progress line came too soon after an update and was held back, not dropped.
        QVERIFY(d.launcher.updates.last().progress < 39 / 40.0);
        // The newest state goes out with the first event after the pause.
        d.later();
        // 0.0 is below what is shown and adds nothing itself, yet the event still flushes the held
        // 39/40.
        d.report.fileProgress(0.0);
        QCOMPARE(d.launcher.updates.last().progress, 39 / 40.0);
        // The end is sent at once, however soon it comes.
        d.report.fileEnded(true);
        d.report.runEnded(false);
        // urgent stays clear because the only file converted.
        QCOMPARE(d.launcher.updates.last(), (Entry{1.0, false, 0, false, false}));
    }

    void nothingRepeatsWhatIsShown()
    {
        Desk d;
        d.report.runStarted(2);
        d.later();
        // The same 0.0 the run started with is not sent again, so only the entry from runStarted
        // exists.
        d.report.fileProgress(0.0);
        d.later();
        d.report.fileProgress(0.0);
        QCOMPARE(d.launcher.updates.size(), 1);
    }

    void notifiesOnceWhenTheUserIsElsewhere_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QList<bool>>("files"); // converted or not, in order
        // The run is started with four files but only the listed ones end, so each row ends the
        // run early and leaves the rest in the count.
        QTest::addColumn<QString>("summary");   // empty: no notification
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("urgent");
        using B = QList<bool>;
        QTest::newRow("all converted") << false << false << B{true, true} << "Conversion finished"
                                       << "2 files converted" << false;
        QTest::newRow("one file") << false << false << B{true} << "Conversion finished"
                                  << "1 file converted" << false;
        QTest::newRow("some failed")
            << false << false << B{true, false, true, false} << "Conversion finished"
            << "2 files converted, 2 failed" << true;
        QTest::newRow("all failed") << false << false << B{false, false} << "Conversion finished"
                                    << "2 failed" << true;
        QTest::newRow("stopped") << false << true << B{true} << "Conversion stopped"
                                 << "1 file converted" << false;
        QTest::newRow("stopped before any") << false << true << B{} << "Conversion stopped"
                                            << "0 files converted" << false;
        // With the window active no notification is sent and the launcher is not marked urgent,
        // even though a file failed.
        QTest::newRow("window active") << true << false << B{true, false} << ""
                                       << "" << false;
    }
    void notifiesOnceWhenTheUserIsElsewhere()
    {
        QFETCH(bool, active);
        QFETCH(bool, stopped);
        QFETCH(QList<bool>, files);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(bool, urgent);
        Desk d;
        d.report.setWindowActive(active);
        d.report.runStarted(4);
        for (bool converted : files) {
            d.report.fileProgress(0.5);
            d.report.fileEnded(converted);
            // Nothing is notified while files end; the single notification comes at runEnded.
            QVERIFY(d.notifier.sent.isEmpty());
        }
        d.report.runEnded(stopped);
        if (summary.isEmpty()) {
            QVERIFY(d.notifier.sent.isEmpty());
        } else {
            QCOMPARE(d.notifier.sent.size(), 1);
            QCOMPARE(d.notifier.sent[0].summary, summary);
            QCOMPARE(d.notifier.sent[0].body, body);
        }
        QCOMPARE(d.launcher.updates.last().urgent, urgent);
        // Count and progress keep the values reached at the end. For example, two of four files
        // ended gives count 2 and progress 0.5.
        QCOMPARE(d.launcher.updates.last().count, 4 - files.size());
        QCOMPARE(d.launcher.updates.last().progress, files.size() / 4.0);
    }

    void theUserComingBackClearsTheCallForAttention()
    {
        Desk d;
        d.report.runStarted(1);
        d.report.fileEnded(false);
        d.report.runEnded(false);
        // A failure while the window was inactive leaves the launcher urgent.
        QVERIFY(d.launcher.updates.last().urgent);
        d.report.setWindowActive(true);
        QVERIFY(!d.launcher.updates.last().urgent);
        const auto sent = d.launcher.updates.size();
        d.report.setWindowActive(false);
        d.report.setWindowActive(true);
        // Leaving and coming back again sends nothing, since urgent is already clear.
        QCOMPARE(d.launcher.updates.size(), sent);
    }

    void eventsOutsideARunAreIgnored()
    {
        Desk d;
        // Without runStarted every event is dropped, stopRequested included, so no hold that was
        // never taken is released.
        d.report.fileProgress(0.5);
        d.report.fileEnded(true);
        d.report.runEnded(false);
        d.report.stopRequested();
        QVERIFY(d.launcher.updates.isEmpty());
        QVERIFY(d.notifier.sent.isEmpty());
        QCOMPARE(d.inhibitor.releases, 0);
    }
};

// No application object is created: the tests move time through the clock and run no event loop.
QTEST_APPLESS_MAIN(TestDesktopReport)
#include "tst_desktopreport.moc"
