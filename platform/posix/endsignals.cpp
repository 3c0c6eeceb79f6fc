#include "platform/posix/endsignals.h"

#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{

constexpr int Ending[] = {SIGTERM, SIGINT, SIGHUP};
// Written by the destructor: the watcher stops.
constexpr unsigned char StopWatching = 0;

// Shared with the handler, which may run on any thread: only the pipe is touched there.
int pipeEnds[2] = {-1, -1};
EndSignals* current = nullptr;
bool atExitRegistered = false;

void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Non-blocking: with the pipe full, a signal is already waiting to be handled.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

// The next byte from the pipe, waiting at most waitMs (forever when negative); -1 when none
// came in time.
int nextByte(int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int timeout = -1;
        if (waitMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            timeout = int(std::max<long long>(0, left.count()));
        }
        pollfd readable = {pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, timeout);
        if (ready == 0)
            return -1;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        unsigned char byte = 0;
        const ssize_t got = ::read(pipeEnds[0], &byte, 1);
        if (got == 1)
            return byte;
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return StopWatching; // the pipe is gone: nothing more can come
    }
}

} // namespace

EndSignals::EndSignals(std::function<void()> cleanUp, std::function<void()> endFromAnyThread,
                       QObject* parent)
    : QObject(parent), cleanUp_(std::move(cleanUp)), endFromAnyThread_(std::move(endFromAnyThread))
{
    if (pipeEnds[0] < 0) {
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return; // no pipe, no handlers: the signals keep their default action
        // Only the handler's end: the watcher sleeps in poll on its own.
        ::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) | O_NONBLOCK);
        ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    }
    current = this;
    if (!atExitRegistered)
        atExitRegistered = std::atexit(&EndSignals::atExit) == 0;
    watcher_ = std::thread([this] { watch(); });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        struct sigaction before = {};
        if (::sigaction(Ending[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(Ending[i], &action, nullptr) == 0)
            handled_[i] = Ending[i];
    }
}

EndSignals::~EndSignals()
{
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int number : handled_) {
        if (number != 0)
            ::sigaction(number, &standard, nullptr);
    }
    if (watcher_.joinable()) {
        const unsigned char stop = StopWatching;
        while (::write(pipeEnds[1], &stop, 1) < 0 && errno == EINTR) {
        }
        watcher_.join();
    }
    if (current == this)
        current = nullptr;
}

void EndSignals::watch()
{
    const int number = nextByte(-1);
    if (number == StopWatching || number < 0)
        return;
    // The normal way: the window's thread cleans up and ends the program from its event loop.
    QMetaObject::invokeMethod(
        this, [this, number] { received(number); }, Qt::QueuedConnection);
    // Further signals add nothing; only the destructor's word stops the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EndWaitMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        const int next = nextByte(int(left.count()));
        if (next == StopWatching)
            return;
        if (next < 0)
            break;
    }
    // The window's thread did not answer: it is stuck, and the program ends from here.
    if (endFromAnyThread_)
        endFromAnyThread_();
    endBy(number);
}

void EndSignals::received(int number)
{
    cleanUpOnce();
    endBy(number);
}

void EndSignals::endBy(int number)
{
    // With the default action back, the signal ends the program as it would have from the
    // start: the parent sees "killed by SIGTERM", a shell prints nothing odd.
    ::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    ::_exit(128 + number); // not reached
}

void EndSignals::cleanUpOnce()
{
    if (current != this)
        return;
    current = nullptr;
    if (cleanUp_)
        cleanUp_();
}

void EndSignals::atExit()
{
    if (current != nullptr)
        current->cleanUpOnce();
}
