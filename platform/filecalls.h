#pragma once

#include <functional>

// Runs a conversion's calls to the file system away from the window's thread, so that a mount
// that stops answering never holds the window. Calls run one at a time, in the order asked;
// each answer comes back on the window's thread, from its event loop.
class FileCalls
{
  public:
    using Call = std::function<void()>;

    virtual ~FileCalls() = default;
    // Runs `call` after those asked before it, then `answer` on the window's thread, unless
    // abandon() came first. Neither may refer to anything that could be gone by then.
    virtual void run(Call call, Call answer) = 0;
    // Gives up the calls under way and waiting: no answer of theirs comes. A call stuck in the
    // file system is left to end on its own; the calls asked after this do not wait for it.
    virtual void abandon() = 0;
    // For the program's last moments, when the event loop turns no more: runs `call` away from
    // the window's thread and waits for it at most waitMs. False when it did not end in time.
    // May be called from any thread.
    virtual bool runAndWait(Call call, int waitMs) = 0;
};
