#include "platform/qt/threadworker.h"

#include <QMetaObject>

#include <mutex>
#include <thread>
#include <utility>

// What the jobs' threads and their owner share; it outlives whichever of them goes last.
struct ThreadWorker::Shared {
    std::mutex mutex;
    QObject* receiver = nullptr; // none once the owner is gone
    // Jobs started before the latest abandon() are given up.
    int generation = 0;

    bool current(int asked)
    {
        std::lock_guard lock(mutex);
        return receiver != nullptr && generation == asked;
    }
};

namespace
{

class ThreadJob : public Worker::Job
{
  public:
    ThreadJob(std::shared_ptr<ThreadWorker::Shared> shared, int generation)
        : shared_(std::move(shared)), generation_(generation)
    {
    }

    void post(Worker::Call call) override
    {
        // Under the lock, so the receiver cannot go meanwhile.
        std::lock_guard lock(shared_->mutex);
        if (shared_->receiver == nullptr || shared_->generation != generation_)
            return;
        QMetaObject::invokeMethod(
            shared_->receiver,
            [shared = shared_, asked = generation_, call = std::move(call)] {
                if (shared->current(asked))
                    call();
            },
            Qt::QueuedConnection);
    }

    bool carryOn() override { return shared_->current(generation_); }

  private:
    std::shared_ptr<ThreadWorker::Shared> shared_;
    const int generation_;
};

} // namespace

ThreadWorker::ThreadWorker() : shared_(std::make_shared<Shared>())
{
    shared_->receiver = &receiver_;
}

ThreadWorker::~ThreadWorker()
{
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
    ++shared_->generation;
}

void ThreadWorker::start(Work work)
{
    int generation = 0;
    {
        std::lock_guard lock(shared_->mutex);
        generation = shared_->generation;
    }
    std::thread([shared = shared_, generation, work = std::move(work)] {
        ThreadJob job(shared, generation);
        work(job);
    }).detach();
}

void ThreadWorker::abandon()
{
    std::lock_guard lock(shared_->mutex);
    ++shared_->generation;
}
