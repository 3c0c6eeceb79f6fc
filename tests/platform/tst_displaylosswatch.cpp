#include "platform/qt/displaylosswatch.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

class TestDisplayLossWatch : public QObject
{
    Q_OBJECT
  private slots:
    void tellsOfLoss_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loss");
        QTest::newRow("compositor gone")
            << int(QtWarningMsg) << "The Wayland connection broke. Did the Wayland compositor die?"
            << true;
        QTest::newRow("protocol error")
            << int(QtWarningMsg)
            << "The Wayland connection experienced a fatal error: Protocol error" << true;
        QTest::newRow("other warning")
            << int(QtWarningMsg) << "This plugin does not support propagateSizeHints()" << false;
        QTest::newRow("a debug line quoting it")
            << int(QtDebugMsg) << "The Wayland connection broke. Did the Wayland compositor die?"
            << false;
    }
    void tellsOfLoss()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, loss);
        QCOMPARE(DisplayLossWatch::TellsOfLoss(QtMsgType(type), message), loss);
    }

    // Qt says it from its Wayland event thread and ends the program right after, maybe while
    // the window's thread waits on that one: the cleanup has run there, once, before the saying
    // returns, without the window's thread.
    void cleansUpBeforeQtGoesOn()
    {
        QThread* ranOn = nullptr;
        int runs = 0;
        DisplayLossWatch watch([&] {
            ranOn = QThread::currentThread();
            ++runs;
        });
        int runsWhenReturned = -1;
        QThread* events = nullptr;
        std::thread thread([&] {
            events = QThread::currentThread();
            qWarning("The Wayland connection broke. Did the Wayland compositor die?");
            runsWhenReturned = runs;
            qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        });
        thread.join();
        QCOMPARE(runsWhenReturned, 1);
        QCOMPARE(runs, 1);
        QCOMPARE(ranOn, events);
    }

    // The window's thread finds the connection broken too, while the event thread cleans up:
    // it must not go on (and end the program) before the cleanup is over.
    void aSecondSayingWaitsForTheCleanup()
    {
        std::promise<void> go;
        std::shared_future<void> released = go.get_future().share();
        std::atomic<bool> cleaning{false};
        std::atomic<bool> cleaned{false};
        DisplayLossWatch watch([&] {
            cleaning = true;
            released.wait();
            cleaned = true;
        });
        std::thread events(
            [] { qWarning("The Wayland connection broke. Did the Wayland compositor die?"); });
        QTRY_VERIFY(cleaning.load());
        std::atomic<bool> secondReturned{false};
        bool cleanedBeforeSecondReturned = false;
        std::thread window([&] {
            qWarning("The Wayland connection broke. Did the Wayland compositor die?");
            cleanedBeforeSecondReturned = cleaned;
            secondReturned = true;
        });
        QTest::qWait(100);
        QVERIFY(!secondReturned.load());
        go.set_value();
        events.join();
        window.join();
        QVERIFY(cleanedBeforeSecondReturned);
    }
};

QTEST_GUILESS_MAIN(TestDisplayLossWatch)
#include "tst_displaylosswatch.moc"
