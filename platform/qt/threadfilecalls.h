#pragma once

#include "platform/filecalls.h"

#include <QObject>

#include <memory>

// FileCalls on a thread of their own. Abandoning leaves the thread to finish its call alone and
// starts a new one for the next call: a call stuck in a dead mount holds nothing else up, and
// the program can still end at once (the thread is never waited for).
class ThreadFileCalls : public FileCalls
{
  public:
    ThreadFileCalls();
    ~ThreadFileCalls() override;
    ThreadFileCalls(const ThreadFileCalls&) = delete;
    ThreadFileCalls& operator=(const ThreadFileCalls&) = delete;

    void run(Call call, Call answer) override;
    void abandon() override;
    bool runAndWait(Call call, int waitMs) override;

    struct Lane;

  private:
    // Where answers are delivered: lives on the thread that made this object.
    QObject receiver_;
    std::shared_ptr<Lane> lane_;
};
