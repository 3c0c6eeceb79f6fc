#pragma once

#include "platform/filecalls.h"

#include <QList>
#include <QObject>

#include <utility>

// FileCalls on the window's own thread, in order: each call and its answer run together from
// the event loop, as a worker's answer would arrive. With `hold` set, calls wait until
// release() lets them go: a call stuck in a mount that stopped answering.
class FakeFileCalls : public FileCalls
{
  public:
    bool hold = false;
    int abandoned = 0;
    // Calls waiting while held.
    QList<std::pair<Call, Call>> held;

    void run(Call call, Call answer) override
    {
        if (hold) {
            held << std::pair{std::move(call), std::move(answer)};
            return;
        }
        post(std::move(call), std::move(answer));
    }
    void abandon() override
    {
        ++abandoned;
        ++generation_;
        // A stuck call still ends some day; only its answer is never given. Later calls go on
        // a lane of their own, which does not hang.
        hold = false;
        for (const auto& [call, answer] : std::exchange(held, {}))
            call();
    }
    bool runAndWait(Call call, int) override
    {
        call();
        return true;
    }
    // Lets the held calls go, as a mount that answers again.
    void release()
    {
        hold = false;
        const auto calls = std::exchange(held, {});
        for (const auto& [call, answer] : calls)
            post(call, answer);
    }

  private:
    void post(Call call, Call answer)
    {
        QMetaObject::invokeMethod(
            &receiver_,
            [this, call = std::move(call), answer = std::move(answer), asked = generation_] {
                call();
                if (asked == generation_)
                    answer();
            },
            Qt::QueuedConnection);
    }

    QObject receiver_;
    int generation_ = 0;
};
