#pragma once

#include <functional>

// Runs long work away from the window's thread, so that a file system that stops answering
// holds only the work, never the window. Each job runs on a thread of its own that nobody ever
// waits for: the program can always end at once.
class Worker
{
  public:
    using Call = std::function<void()>;

    // What a job is handed while it runs on its thread.
    class Job
    {
      public:
        virtual ~Job() = default;
        // Runs `call` on the window's thread from its event loop, after the calls this job
        // posted before it, unless the job is abandoned first.
        virtual void post(Call call) = 0;
        // A point where the job may be given up: false once it has been; it should end then.
        virtual bool carryOn() = 0;
    };
    using Work = std::function<void(Job&)>;

    virtual ~Worker() = default;
    // Starts `work` on a thread of its own.
    virtual void start(Work work) = 0;
    // Gives up every job started so far: carryOn() answers false from now on, and nothing they
    // posted runs any more. A job stuck in the file system is left to end on its own.
    virtual void abandon() = 0;
};
