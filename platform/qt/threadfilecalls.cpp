#include "platform/qt/threadfilecalls.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

// One worker thread and the calls waiting for it. Shared by the thread and its owner, so it
// outlives whichever of them goes first.
struct ThreadFileCalls::Lane : std::enable_shared_from_this<Lane> {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<Call, Call>> calls;
    bool abandoned = false;
    QPointer<QObject> receiver;

    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return abandoned || !calls.empty(); });
            if (abandoned)
                break;
            auto [call, answer] = std::move(calls.front());
            calls.pop_front();
            lock.unlock();
            call();
            lock.lock();
            if (abandoned)
                break;
            deliver(std::move(answer));
        }
        // Given up: what waits is dropped here, on this thread, not on the window's.
        auto dropped = std::move(calls);
        lock.unlock();
    }

    // Called with the mutex held, so the receiver cannot go meanwhile.
    void deliver(Call answer)
    {
        if (!receiver)
            return;
        QMetaObject::invokeMethod(
            receiver.data(),
            [self = shared_from_this(), answer = std::move(answer)] {
                {
                    std::lock_guard lock(self->mutex);
                    if (self->abandoned)
                        return;
                }
                answer();
            },
            Qt::QueuedConnection);
    }
};

namespace
{

std::shared_ptr<ThreadFileCalls::Lane> startLane(QObject* receiver)
{
    auto lane = std::make_shared<ThreadFileCalls::Lane>();
    lane->receiver = receiver;
    std::thread([lane] { lane->work(); }).detach();
    return lane;
}

void giveUp(const std::shared_ptr<ThreadFileCalls::Lane>& lane)
{
    if (!lane)
        return;
    std::lock_guard lock(lane->mutex);
    lane->abandoned = true;
    lane->receiver = nullptr;
    lane->wake.notify_all();
}

} // namespace

ThreadFileCalls::ThreadFileCalls() = default;

ThreadFileCalls::~ThreadFileCalls()
{
    giveUp(lane_);
}

void ThreadFileCalls::run(Call call, Call answer)
{
    if (!lane_)
        lane_ = startLane(&receiver_);
    std::lock_guard lock(lane_->mutex);
    lane_->calls.emplace_back(std::move(call), std::move(answer));
    lane_->wake.notify_one();
}

void ThreadFileCalls::abandon()
{
    giveUp(lane_);
    lane_.reset();
}

bool ThreadFileCalls::runAndWait(Call call, int waitMs)
{
    // A thread of its own: the lane may be stuck.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([call = std::move(call), done] {
        call();
        done->set_value();
    }).detach();
    return ended.wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready;
}
