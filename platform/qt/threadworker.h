#pragma once

#include "platform/worker.h"

#include <QObject>

#include <memory>

// Worker on plain threads that are never joined: abandoning one leaves it to finish its call
// alone, and the program can still end at once.
class ThreadWorker : public Worker
{
  public:
    ThreadWorker();
    // Abandons every job: nothing they post runs after this.
    ~ThreadWorker() override;
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    void start(Work work) override;
    void abandon() override;

    struct Shared;

  private:
    // Where posted calls are delivered: lives on the thread that made this object.
    QObject receiver_;
    std::shared_ptr<Shared> shared_;
};
