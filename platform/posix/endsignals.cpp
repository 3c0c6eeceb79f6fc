#include "platform/posix/endsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr int Ending[] = {SIGTERM, SIGINT, SIGHUP};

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

} // namespace

EndSignals::EndSignals(std::function<void()> cleanUp, QObject* parent)
    : QObject(parent), cleanUp_(std::move(cleanUp))
{
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe, no handlers: the signals keep their default action
    current = this;
    if (!atExitRegistered)
        atExitRegistered = std::atexit(&EndSignals::atExit) == 0;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { received(); });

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
    if (current == this)
        current = nullptr;
}

void EndSignals::received()
{
    unsigned char byte = 0;
    if (::read(pipeEnds[0], &byte, 1) != 1)
        return;
    const int number = byte;
    cleanUpOnce();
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
