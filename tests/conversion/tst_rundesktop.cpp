/*
 * Tests run whole conversions on fakes from fakerun.h and read back what the desktop fakes saw:
 * launcher progress updates, the sleep inhibitor, the notifier and the window's messages. Each
 * test queues inputs on a Run, sets answer to script what each started converter does, and calls
 * press; the answer lambdas write standard error lines, finish the child or press Escape mid-run.
 * The last test starts with PushButton2_Click instead and closes the window while the child runs.
 */
#include "fakerun.h"

using namespace fakerun;

namespace
{

// A progress line in ffmpeg's layout, carrying only the given time.
QByteArray progressLine(const char* time)
{
    return QByteArray("frame=  100 fps=0.0 q=2.0 size=     512kB time=") + time +
           " bitrate=1048.6kbits/s speed=3.98x";
}

} // namespace

// A run on fakes as the desktop around the window hears it: the converter's standard error
// moves the launcher's progress, the machine is kept awake from the first file to the closing
// message, and the user away from the window is told once at the end.
class TestRunDesktop : public QObject
{
    Q_OBJECT
  private slots:
    void progressFromTheConvertersLines()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        FakeLauncherProgress& launcher = run.t->launcher;
        QList<bool> heldWhileConverting;
        run.answer = [&](int, const FakeChildProcess::Call& call) {
            heldWhileConverting << run.t->sleepInhibitor.held;
            for (const QByteArray& line :
                 {QByteArray("Input #0, flv, from 'x.flv':"),
                  QByteArray("  Duration: 00:00:10.00, start: 0.000000, bitrate: 371 kb/s"),
                  QByteArray("Output #0, mpeg, to 'y.mpg':"), progressLine("00:00:02.50"),
                  progressLine("00:00:07.50")}) {
                // Each line is written one second later on the fake monotonic clock than the one
                // before.
                run.t->monotonicClock.now += 1000;
                QVERIFY(run.child().writeErrorLine(line));
            }
            run.convert(call);
        };
        QVERIFY(run.press());

        QCOMPARE(heldWhileConverting, (QList<bool>{true, true}));
        QVERIFY(!run.t->sleepInhibitor.held);
        // The hold's reason names the run's file count.
        QCOMPARE(run.t->sleepInhibitor.reasons, QStringList{"Converting 2 files"});
        QList<double> progress;
        QList<qint64> counts;
        for (const auto& e : launcher.updates) {
            progress << e.progress;
            counts << e.count;
        }
        // Two files, each half the run: 2.5 s and 7.5 s of a 10 s duration give 0.125 and 0.375 in
        // the first half and 0.625 and 0.875 in the second; 0.5 and 1.0 mark the file ends.
        QCOMPARE(progress, (QList<double>{0.0, 0.125, 0.375, 0.5, 0.625, 0.875, 1.0}));
        // count is the files still to finish; it drops as each file ends.
        QCOMPARE(counts, (QList<qint64>{2, 2, 2, 1, 1, 1, 0}));
        QVERIFY(!launcher.updates.last().progressVisible);
        QVERIFY(!launcher.updates.last().countVisible);
        // The window itself shows what it always did.
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
    }

    void oneNotificationBeforeTheClosingMessage_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("sent");
        QTest::newRow("user elsewhere") << false << 1;
        QTest::newRow("window active") << true << 0;
    }
    void oneNotificationBeforeTheClosingMessage()
    {
        QFETCH(bool, active);
        QFETCH(int, sent);
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.input("c.flv");
        run.t->form->windowActivated(active);
        run.answer = [&](int index, const FakeChildProcess::Call& call) {
            // The second input (index 1) exits 1 with no output and an error line while the other
            // two produce output, hence 2 converted, 1 failed.
            run.convert(call, index == 1 ? 1 : 0, index == 1 ? QByteArray() : "converted",
                        {"Invalid data found when processing input"});
        };
        int sentBeforeTheMessage = -1;
        bool heldDuringTheMessage = true;
        // Records the notification count and the sleep hold at the moment the closing message is
        // shown.
        run.t->dialogs.onMessage = [&](const FakeDialogs::Message&) {
            sentBeforeTheMessage = int(run.t->notifier.sent.size());
            heldDuringTheMessage = run.t->sleepInhibitor.held;
        };
        QVERIFY(run.press());

        QCOMPARE(sentBeforeTheMessage, sent);
        QVERIFY(!heldDuringTheMessage);
        QCOMPARE(run.t->notifier.sent.size(), sent);
        if (sent) {
            QCOMPARE(run.t->notifier.sent[0].summary, "Conversion finished");
            QCOMPARE(run.t->notifier.sent[0].body, "2 files converted, 1 failed");
        }
        // The last launcher update is urgent only when the window was not active.
        QCOMPARE(run.t->launcher.updates.last().urgent, !active);
    }

    void escapeLetsTheMachineSleep()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        bool heldBefore = false;
        bool heldAfter = true;
        run.answer = [&](int, const FakeChildProcess::Call&) {
            heldBefore = run.t->sleepInhibitor.held;
            // Escape during the first conversion drops the sleep hold at once; the child is then
            // finished with exit code 255.
            run.t->form->Form_Escape();
            heldAfter = run.t->sleepInhibitor.held;
            run.child().finishWithExitCode(255);
        };
        QVERIFY(run.press());
        QVERIFY(heldBefore);
        QVERIFY(!heldAfter);
        QCOMPARE(run.t->notifier.sent.size(), 1);
        QCOMPARE(run.t->notifier.sent[0].summary, "Conversion stopped");
        // Nothing had completed before the stop, so the body counts 0 files.
        QCOMPARE(run.t->notifier.sent[0].body, "0 files converted");
        QVERIFY(run.messageTexts().last().startsWith("Stopped."));
    }

    void closingTheWindowLetsTheMachineSleep()
    {
        Run run;
        run.input("a.flv");
        run.t->form->PushButton2_Click();
        // Waits until the fake child runs, so the hold and the visible progress belong to a run
        // underway.
        QTRY_VERIFY(run.t->child.running());
        QVERIFY(run.t->sleepInhibitor.held);
        QVERIFY(run.t->launcher.updates.last().progressVisible);
        // Closing mid-run releases the hold and hides the progress at once, and sends no
        // notification.
        run.t->form->Form_Unload();
        QVERIFY(!run.t->sleepInhibitor.held);
        QVERIFY(!run.t->launcher.updates.last().progressVisible);
        QVERIFY(run.t->notifier.sent.isEmpty());
    }
};

QTEST_MAIN(TestRunDesktop)
#include "tst_rundesktop.moc"
