#include "platform/qt/threadfilecalls.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>

// A call that blocks until the test lets it go: a file-system call in a mount that stopped
// answering.
struct Stuck {
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    FileCalls::Call call()
    {
        return [released = released, started = started, ended = ended] {
            started->store(true);
            released.wait();
            ended->store(true);
        };
    }
};

class TestThreadFileCalls : public QObject
{
    Q_OBJECT
  private slots:
    // Calls run away from the window's thread, in order; answers come on it.
    void answersInOrderOnTheWindowsThread()
    {
        ThreadFileCalls calls;
        QThread* const window = QThread::currentThread();
        auto ranOn = std::make_shared<QList<QThread*>>();
        QList<int> answers;
        for (int i = 0; i < 3; ++i) {
            calls.run([ranOn] { ranOn->append(QThread::currentThread()); },
                      [&answers, window, i] {
                          QCOMPARE(QThread::currentThread(), window);
                          answers << i;
                      });
        }
        QTRY_COMPARE(answers, (QList<int>{0, 1, 2}));
        QCOMPARE(ranOn->size(), 3);
        for (QThread* thread : *ranOn)
            QVERIFY(thread != window);
    }

    // A call that hangs is given up: its answer never comes, even once it returns, and the
    // calls asked after it do not wait for it. Neither does the end of the object.
    void abandonedCallHoldsNothingUp()
    {
        Stuck stuck;
        Stuck again;
        {
            ThreadFileCalls calls;
            bool stuckAnswered = false;
            bool queuedAnswered = false;
            calls.run(stuck.call(), [&] { stuckAnswered = true; });
            calls.run([] {}, [&] { queuedAnswered = true; });
            QTRY_VERIFY(stuck.started->load());
            calls.abandon();

            bool laterAnswered = false;
            calls.run([] {}, [&] { laterAnswered = true; });
            QTRY_VERIFY(laterAnswered);
            QVERIFY(!stuck.ended->load());

            stuck.go.set_value();
            QTRY_VERIFY(stuck.ended->load());
            QTest::qWait(50);
            QVERIFY(!stuckAnswered);
            QVERIFY(!queuedAnswered);

            // The object ends while a call hangs: nothing waits for it.
            calls.run(again.call(), [] { QFAIL("answered after the end"); });
            QTRY_VERIFY(again.started->load());
        }
        again.go.set_value();
        QTRY_VERIFY(again.ended->load());
        QTest::qWait(50);
    }

    // The program's end waits for a quick call, and gives up on one that hangs.
    void runAndWaitIsBounded()
    {
        ThreadFileCalls calls;
        bool ran = false;
        QVERIFY(calls.runAndWait([&ran] { ran = true; }, 5000));
        QVERIFY(ran);

        Stuck stuck;
        QVERIFY(!calls.runAndWait(stuck.call(), 50));
        stuck.go.set_value();
        QTRY_VERIFY(stuck.ended->load());
    }
};

QTEST_GUILESS_MAIN(TestThreadFileCalls)
#include "tst_threadfilecalls.moc"
