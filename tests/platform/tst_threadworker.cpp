#include "platform/qt/threadworker.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>

namespace
{

// A job that blocks until the test lets it go, as in a mount that stopped answering; then it
// posts once more and notes whether it was to carry on.
struct StuckJob {
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    std::promise<bool> carriedOn;
    std::future<bool> finished = carriedOn.get_future();
    std::shared_ptr<std::atomic<int>> posts = std::make_shared<std::atomic<int>>(0);

    Worker::Work work(QList<int>* arrived)
    {
        return [this, arrived, released = released](Worker::Job& job) {
            job.post([arrived] { *arrived << 1; });
            released.wait();
            job.post([arrived] { *arrived << 2; });
            carriedOn.set_value(job.carryOn());
        };
    }
};

} // namespace

class TestThreadWorker : public QObject
{
    Q_OBJECT
  private slots:
    // The work runs away from the window's thread; what it posts runs on it, in order.
    void postsArriveInOrderOnTheWindowsThread()
    {
        ThreadWorker worker;
        QThread* const window = QThread::currentThread();
        auto ranOn = std::make_shared<std::atomic<QThread*>>(nullptr);
        QList<int> arrived;
        QList<QThread*> postedOn;
        worker.start([&, ranOn](Worker::Job& job) {
            ranOn->store(QThread::currentThread());
            for (int i = 0; i < 100 && job.carryOn(); ++i)
                job.post([&arrived, &postedOn, i] {
                    arrived << i;
                    postedOn << QThread::currentThread();
                });
        });
        QTRY_COMPARE(arrived.size(), 100);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(arrived[i], i);
        QCOMPARE(postedOn.count(window), 100);
        QVERIFY(ranOn->load() != window);
    }

    // A job stuck in a call is given up without waiting for it: what it posts afterwards never
    // runs, it is told not to carry on, and a job started after it runs as usual.
    void abandonedJobHoldsNothingUp()
    {
        ThreadWorker worker;
        StuckJob stuck;
        QList<int> arrived;
        worker.start(stuck.work(&arrived));
        QTRY_COMPARE(arrived, QList<int>{1});
        worker.abandon();

        QList<int> next;
        worker.start([&next](Worker::Job& job) {
            if (job.carryOn())
                job.post([&next] { next << 3; });
        });
        QTRY_COMPARE(next, QList<int>{3});

        stuck.go.set_value();
        QCOMPARE(stuck.finished.get(), false);
        QTest::qWait(50);
        QCOMPARE(arrived, QList<int>{1});
    }

    // Nor does the worker's end wait for a stuck job; the job's later posts go nowhere.
    void endingTheWorkerDoesNotWait()
    {
        StuckJob stuck;
        QList<int> arrived;
        {
            ThreadWorker worker;
            worker.start(stuck.work(&arrived));
            QTRY_COMPARE(arrived, QList<int>{1});
        }
        stuck.go.set_value();
        QCOMPARE(stuck.finished.get(), false);
        QTest::qWait(50);
        QCOMPARE(arrived, QList<int>{1});
    }
};

QTEST_GUILESS_MAIN(TestThreadWorker)
#include "tst_threadworker.moc"
