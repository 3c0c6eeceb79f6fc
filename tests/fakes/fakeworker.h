#pragma once

#include "platform/worker.h"

#include <QObject>

#include <utility>

// Worker on the test's own thread: a job runs from the event loop, in one go, and what it
// posts arrives from the event loop after it, as from a real worker. At every turn of a job
// (carryOn) onTurn lets a test act "during" the work, as a user would: press Escape, remove a
// folder, or let the window's events through (QCoreApplication::processEvents) so that the
// rows found so far arrive while the job goes on.
class FakeWorker : public Worker
{
  public:
    int started = 0;
    int abandoned = 0;
    int turns = 0;
    std::function<void(int turn)> onTurn;

    void start(Work work) override
    {
        ++started;
        QMetaObject::invokeMethod(
            &receiver_,
            [this, work = std::move(work), asked = generation_] {
                FakeJob job(*this, asked);
                work(job);
            },
            Qt::QueuedConnection);
    }
    void abandon() override
    {
        ++abandoned;
        ++generation_;
    }

  private:
    class FakeJob : public Job
    {
      public:
        FakeJob(FakeWorker& worker, int generation) : worker_(worker), generation_(generation) {}
        void post(Call call) override
        {
            QMetaObject::invokeMethod(
                &worker_.receiver_,
                [&worker = worker_, asked = generation_, call = std::move(call)] {
                    if (asked == worker.generation_)
                        call();
                },
                Qt::QueuedConnection);
        }
        bool carryOn() override
        {
            ++worker_.turns;
            if (worker_.onTurn)
                worker_.onTurn(worker_.turns);
            return generation_ == worker_.generation_;
        }

      private:
        FakeWorker& worker_;
        const int generation_;
    };

    QObject receiver_;
    int generation_ = 0;
};
