#include "platform/qt/boundedsettings.h"

#include "platform/settingsnotsaved.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

// The worker's side: the store, the calls waiting for it and their answers. Shared with the
// worker thread, so it outlives a BoundedSettings whose last call is stuck.
struct BoundedSettings::Lane {
    struct Call {
        quint64 id = 0;
        bool write = false;
        QString key;
        QString value; // what is written, or the default of a read
    };
    struct Answer {
        QString value;
        std::exception_ptr error;
    };

    std::unique_ptr<Settings> store;
    QString fileName;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Call> calls;
    std::map<quint64, Answer> answers; // for the callers still waiting
    std::set<quint64> awaited;
    std::map<QString, QString> writing; // the newest value of each key waiting or being written
    std::map<QString, int> writes;      // how many writes of each key are waiting or under way
    quint64 lastId = 0;
    bool busy = false;
    bool stuck = false; // a caller gave up waiting for the call under way
    bool ending = false;
    QPointer<QObject> receiver;
    std::function<void(const QString&)> lateFailure; // runs on the receiver's thread

    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return ending || !calls.empty(); });
            if (calls.empty())
                break;
            Call call = std::move(calls.front());
            calls.pop_front();
            busy = true;
            lock.unlock();
            Answer answer;
            try {
                if (call.write)
                    store->Save(call.key, call.value);
                else
                    answer.value = store->Get(call.key, call.value);
            } catch (...) {
                answer.error = std::current_exception();
            }
            lock.lock();
            busy = false;
            stuck = false;
            if (call.write && --writes[call.key] == 0) {
                writes.erase(call.key);
                writing.erase(call.key);
            }
            if (awaited.erase(call.id) != 0)
                answers[call.id] = std::move(answer);
            else if (call.write && answer.error)
                tellLate(answer.error);
            changed.notify_all();
        }
    }

    // With the mutex held: the receiver cannot go meanwhile.
    void tellLate(const std::exception_ptr& error)
    {
        QString reason;
        try {
            std::rethrow_exception(error);
        } catch (const SettingsNotSaved& notSaved) {
            reason = notSaved.reason();
        } catch (...) {
            reason = QCoreApplication::translate("SettingsStore", "the file could not be written");
        }
        if (receiver && lateFailure)
            QMetaObject::invokeMethod(
                receiver.data(), [tell = lateFailure, reason] { tell(reason); },
                Qt::QueuedConnection);
    }

    // Adds a call; a write replaces a write of the same key that has not begun. Its id.
    quint64 add(bool write, const QString& key, const QString& value)
    {
        if (write) {
            writing[key] = value;
            for (Call& waiting : calls) {
                if (waiting.write && waiting.key == key) {
                    waiting.value = value;
                    waiting.id = ++lastId;
                    return waiting.id;
                }
            }
            ++writes[key];
        }
        calls.push_back(Call{++lastId, write, key, value});
        changed.notify_all();
        return lastId;
    }

    // The answer to call `id` if it comes within waitMs; none when it does not, and then the
    // calls after it do not wait until the store answers again.
    std::optional<Answer> await(std::unique_lock<std::mutex>& lock, quint64 id, int waitMs)
    {
        awaited.insert(id);
        const bool answered = changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                                               [this, id] { return answers.count(id) != 0; });
        if (!answered) {
            awaited.erase(id);
            stuck = true;
            return std::nullopt;
        }
        Answer answer = std::move(answers[id]);
        answers.erase(id);
        return answer;
    }
};

BoundedSettings::BoundedSettings(std::unique_ptr<Settings> store, QString fileName,
                                 int answerWaitMs)
    : lane_(std::make_shared<Lane>()), fileName_(std::move(fileName)), answerWaitMs_(answerWaitMs)
{
    lane_->store = std::move(store);
    lane_->receiver = &receiver_;
    lane_->lateFailure = [this](const QString& reason) {
        if (tellNotSaved_)
            tellNotSaved_(fileName_, reason);
    };
    std::thread([lane = lane_] { lane->work(); }).detach();
}

BoundedSettings::~BoundedSettings()
{
    // What is still being written gets its moment; a stuck call is left to end on its own.
    finish(answerWaitMs_);
    const std::lock_guard lock(lane_->mutex);
    lane_->ending = true;
    lane_->receiver = nullptr;
    lane_->lateFailure = nullptr;
    lane_->changed.notify_all();
}

QString BoundedSettings::Get(const QString& key, const QString& defaultValue)
{
    if (const auto found = kept_.find(key); found != kept_.end())
        return found->second;
    std::unique_lock lock(lane_->mutex);
    if (const auto found = lane_->writing.find(key); found != lane_->writing.end())
        return found->second;
    std::optional<Lane::Answer> answer;
    if (!lane_->stuck)
        answer = lane_->await(lock, lane_->add(false, key, defaultValue), answerWaitMs_);
    if (!answer) {
        guessed_.insert(key);
        return defaultValue;
    }
    guessed_.erase(key);
    if (answer->error)
        std::rethrow_exception(answer->error);
    return answer->value;
}

bool BoundedSettings::keepGuessed(const QString& key, const QString& value)
{
    if (guessed_.count(key) == 0)
        return false;
    kept_[key] = value;
    if (!toldKept_) {
        toldKept_ = true;
        tell(QLatin1String(NotAnswering));
    }
    return true;
}

void BoundedSettings::SaveLater(const QString& key, const QString& value)
{
    if (keepGuessed(key, value))
        return;
    const std::lock_guard lock(lane_->mutex);
    lane_->add(true, key, value);
}

void BoundedSettings::Save(const QString& key, const QString& value)
{
    if (keepGuessed(key, value))
        return;
    std::unique_lock lock(lane_->mutex);
    const quint64 id = lane_->add(true, key, value);
    if (lane_->stuck)
        return;
    const std::optional<Lane::Answer> answer = lane_->await(lock, id, answerWaitMs_);
    if (answer && answer->error)
        std::rethrow_exception(answer->error);
}

void BoundedSettings::onNotSavedLater(std::function<void(const QString&, const QString&)> tell)
{
    tellNotSaved_ = std::move(tell);
}

bool BoundedSettings::finish(int waitMs)
{
    std::unique_lock lock(lane_->mutex);
    return lane_->changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                                   [this] { return lane_->calls.empty() && !lane_->busy; });
}

void BoundedSettings::tell(const QString& reason)
{
    // Later, from the event loop: the caller may be in the middle of a step.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, reason] {
            if (tellNotSaved_)
                tellNotSaved_(fileName_, reason);
        },
        Qt::QueuedConnection);
}
