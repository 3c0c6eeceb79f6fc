#include "platform/posix/posixchildprocess.h"

#include "platform/pathcodec.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/filesystem.h"

#include <QByteArrayList>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace
{

constexpr qsizetype ReadChunk = 64 * 1024;
// Reads per wake-up: a child that writes without pause must not hold the event loop.
constexpr int ReadsPerWake = 4;

// Moves the descriptor above 0..2 so the child's dup2 calls can never overwrite one source
// with another (this program may have been started with a standard stream closed).
bool RaiseAboveStandardStreams(Descriptor& descriptor)
{
    if (descriptor.get() < 0 || descriptor.get() > 2)
        return descriptor.ok();
    descriptor.reset(::fcntl(descriptor.get(), F_DUPFD_CLOEXEC, 3));
    return descriptor.ok();
}

// What the child needs, prepared before fork: after it only async-signal-safe calls are made.
struct ChildSetup {
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    int devNull = -1;
    int errorWrite = -1;
    int reportWrite = -1;
    int workingFolder = -1;
    pid_t parent = 0;
    long maxFd = 1024;
};

[[noreturn]] void FailChild(const ChildSetup& setup, int error)
{
    while (::write(setup.reportWrite, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

[[noreturn]] void RunChild(const ChildSetup& setup)
{
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int number = 1; number < NSIG; ++number)
        ::sigaction(number, &standard, nullptr); // SIGKILL, SIGSTOP and reserved ones refuse
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        FailChild(setup, errno);
    // The parent may have died before the line above; nobody would kill this process then.
    if (::getppid() != setup.parent)
        ::_exit(127);

    if (::dup2(setup.devNull, 0) < 0 || ::dup2(setup.devNull, 1) < 0 ||
        ::dup2(setup.errorWrite, 2) < 0)
        FailChild(setup, errno);
    if (setup.workingFolder >= 0 && ::fchdir(setup.workingFolder) != 0)
        FailChild(setup, errno);
    // Every other descriptor closes on exec; the report pipe must stay open until then.
    if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (long fd = 3; fd < setup.maxFd; ++fd)
            ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    }
    ::execve(setup.argv[0], setup.argv, setup.envp);
    FailChild(setup, errno);
}

// Blocks, but only for a child that has already ended or was just sent SIGKILL.
siginfo_t Reap(pid_t pid)
{
    siginfo_t info = {};
    while (::waitid(P_PID, id_t(pid), &info, WEXITED) != 0 && errno == EINTR) {
    }
    return info;
}

// Absolute, without empty or "." steps. ".." stays: through a symbolic link it is not the
// lexical parent.
QByteArray Absolute(const QByteArray& path)
{
    const QByteArray full =
        path.startsWith('/') ? path : PathCodec::encode(FileSystem::CurrentFolder()) + '/' + path;
    QByteArray result;
    for (const QByteArray& step : full.split('/')) {
        if (step.isEmpty() || step == ".")
            continue;
        result += '/' + step;
    }
    return result.isEmpty() ? QByteArray("/") : result;
}

bool IsProgram(const QByteArray& path)
{
    struct stat status = {};
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::faccessat(AT_FDCWD, path.constData(), X_OK, AT_EACCESS) == 0;
}

QByteArray SearchPath()
{
    if (const char* path = ::getenv("PATH"))
        return QByteArray(path);
    const size_t size = ::confstr(_CS_PATH, nullptr, 0);
    if (size > 1) {
        QByteArray path(qsizetype(size), '\0');
        ::confstr(_CS_PATH, path.data(), size);
        path.truncate(qsizetype(size) - 1);
        return path;
    }
    return QByteArrayLiteral("/usr/bin:/bin");
}

// The program and its arguments as the bytes exec takes; 0, or EINVAL for an argument that
// holds a NUL (cutting it short would run something else).
int EncodeCommand(const QString& program, const QStringList& arguments, QByteArrayList* encoded)
{
    encoded->reserve(arguments.size() + 1);
    *encoded << PathCodec::encode(program);
    for (const QString& argument : arguments)
        *encoded << PathCodec::encode(argument);
    for (const QByteArray& item : *encoded) {
        if (item.contains('\0'))
            return EINVAL;
    }
    return 0;
}

// The child's standard streams, and the pipe that brings exec's errno back when it fails.
struct ChildPipes {
    Descriptor devNull;
    Descriptor errorRead;
    Descriptor errorWrite;
    Descriptor reportRead;
    Descriptor reportWrite;

    // 0 or the errno.
    int open()
    {
        devNull.reset(::open("/dev/null", O_RDWR | O_CLOEXEC));
        if (!RaiseAboveStandardStreams(devNull))
            return errno;
        int errorPipe[2];
        if (::pipe2(errorPipe, O_CLOEXEC) != 0)
            return errno;
        errorRead.reset(errorPipe[0]);
        errorWrite.reset(errorPipe[1]);
        int reportPipe[2];
        if (::pipe2(reportPipe, O_CLOEXEC) != 0)
            return errno;
        reportRead.reset(reportPipe[0]);
        reportWrite.reset(reportPipe[1]);
        if (!RaiseAboveStandardStreams(errorRead) || !RaiseAboveStandardStreams(errorWrite) ||
            !RaiseAboveStandardStreams(reportRead) || !RaiseAboveStandardStreams(reportWrite))
            return errno;
        // Only this end: the child's stderr stays blocking, as programs expect.
        if (::fcntl(errorRead.get(), F_SETFL, ::fcntl(errorRead.get(), F_GETFL) | O_NONBLOCK) != 0)
            return errno;
        return 0;
    }
};

// Forks the child, which runs argv; 0 with *pid set, or the errno of the fork.
int ForkChild(char* const* argv, ChildPipes& pipes, int workingFolder, pid_t* pid)
{
    ChildSetup setup;
    setup.workingFolder = workingFolder;
    setup.argv = argv;
    setup.envp = environ;
    setup.devNull = pipes.devNull.get();
    setup.errorWrite = pipes.errorWrite.get();
    setup.reportWrite = pipes.reportWrite.get();
    setup.parent = ::getpid();
    setup.maxFd = std::max(::sysconf(_SC_OPEN_MAX), 1024L);

    // No handler of this program may run in the child before it resets them.
    sigset_t all;
    sigset_t saved;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &saved);
    *pid = ::fork();
    if (*pid == 0)
        RunChild(setup);
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    return *pid < 0 ? forkError : 0;
}

// Waits for the child's exec: 0 once it ran, else its errno (the child is reaped then).
int AwaitExec(pid_t pid, ChildPipes& pipes)
{
    pipes.devNull.reset();
    pipes.errorWrite.reset();
    pipes.reportWrite.reset();
    // Returns at once: the pipe closes on a successful exec, or brings exec's errno.
    int childError = 0;
    ssize_t got = 0;
    do {
        got = ::read(pipes.reportRead.get(), &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    const int readFailure = errno;
    if (got == 0)
        return 0;
    if (got != sizeof childError)
        ::kill(pid, SIGKILL);
    Reap(pid);
    return got == sizeof childError ? childError : (got < 0 ? readFailure : EIO);
}

} // namespace

PosixChildProcess::PosixChildProcess()
{
    killTimer_.setSingleShot(true);
    QObject::connect(&killTimer_, &QTimer::timeout, &context_, [this] {
        if (pid_ != 0)
            sendSignal(SIGKILL);
    });
}

PosixChildProcess::~PosixChildProcess()
{
    if (running())
        killNow();
}

QString PosixChildProcess::findProgram(const QString& name)
{
    const QByteArray file = PathCodec::encode(name);
    if (file.isEmpty() || file.contains('\0'))
        return {};
    if (file.contains('/'))
        return IsProgram(file) ? PathCodec::decode(Absolute(file)) : QString();
    // An empty entry is the current folder; a relative candidate is checked against it.
    for (const QByteArray& folder : SearchPath().split(':')) {
        const QByteArray candidate = folder.isEmpty() ? file : folder + '/' + file;
        if (IsProgram(candidate))
            return PathCodec::decode(Absolute(candidate));
    }
    return {};
}

ChildProcess::Started PosixChildProcess::start(const QString& program, const QStringList& arguments,
                                               int workingFolder,
                                               std::function<void(const Ended&)> onEnded)
{
    if (running())
        return {false, EBUSY};
    QByteArrayList encoded;
    if (const int error = EncodeCommand(program, arguments, &encoded))
        return {false, error};
    std::vector<char*> argv;
    argv.reserve(size_t(encoded.size()) + 1);
    for (QByteArray& item : encoded)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    ChildPipes pipes;
    if (const int error = pipes.open())
        return {false, error};
    pid_t pid = 0;
    if (const int error = ForkChild(argv.data(), pipes, workingFolder, &pid))
        return {false, error};
    if (const int error = AwaitExec(pid, pipes))
        return {false, error};
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        Reap(pid);
        return {false, error};
    }
    watch(pid, pidFd, pipes.errorRead.release(), std::move(onEnded));
    return {true, 0};
}

void PosixChildProcess::watch(qint64 pid, int pidFd, int errorFd,
                              std::function<void(const Ended&)> onEnded)
{
    ++generation_;
    pid_ = pid;
    {
        const std::lock_guard lock(liveLock_);
        livePid_ = pid;
    }
    pidFd_ = pidFd;
    errorFd_ = errorFd;
    tail_.clear();
    ended_ = Ended();
    onEnded_ = std::move(onEnded);
    exitNotifier_ = std::make_unique<QSocketNotifier>(pidFd_, QSocketNotifier::Read);
    QObject::connect(exitNotifier_.get(), &QSocketNotifier::activated, &context_,
                     [this] { childExited(); });
    errorNotifier_ = std::make_unique<QSocketNotifier>(errorFd_, QSocketNotifier::Read);
    QObject::connect(errorNotifier_.get(), &QSocketNotifier::activated, &context_,
                     [this] { readError(); });
}

bool PosixChildProcess::running() const
{
    return pid_ != 0 || endPending_;
}

void PosixChildProcess::stop(int graceMs)
{
    if (pid_ == 0)
        return;
    sendSignal(SIGTERM);
    if (graceMs <= 0)
        sendSignal(SIGKILL);
    else if (!killTimer_.isActive() || killTimer_.remainingTime() > graceMs)
        killTimer_.start(graceMs);
}

void PosixChildProcess::killNow()
{
    ++generation_; // a delivery already queued is dropped
    if (pid_ != 0) {
        sendSignal(SIGKILL);
        forget();
        Reap(pid_t(pid_));
        pid_ = 0;
    }
    release();
}

void PosixChildProcess::readError()
{
    char buffer[ReadChunk];
    for (int read = 0; read < ReadsPerWake && errorFd_ >= 0; ++read) {
        const ssize_t got = ::read(errorFd_, buffer, sizeof buffer);
        if (got > 0)
            tail_.feed(buffer, got);
        else if (got < 0 && errno == EINTR)
            continue;
        else if (got < 0 && errno == EAGAIN)
            return;
        else
            closeError(); // end of file: nothing more will come
    }
}

void PosixChildProcess::childExited()
{
    siginfo_t info = {};
    int result = 0;
    // Ended, so not reaped yet: it is a zombie nobody can take the id of until the call below.
    forget();
    do {
        result = ::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG);
    } while (result != 0 && errno == EINTR);
    if (result == 0 && info.si_pid == 0) {
        const std::lock_guard lock(liveLock_);
        livePid_ = pid_;
        return; // not ended after all; the notifier fires again when it is
    }

    Ended ended;
    if (result != 0) {
        ended.exitCode = -1; // reaped by someone else: the status is gone
    } else if (info.si_code == CLD_EXITED) {
        ended.exitCode = info.si_status;
    } else {
        ended.signalled = true;
        ended.signal = info.si_status;
    }
    pid_ = 0;
    killTimer_.stop();
    exitNotifier_->setEnabled(false);
    ::close(pidFd_);
    pidFd_ = -1;

    drainError();
    for (const QByteArray& line : tail_.lines())
        ended.lastLines << PathCodec::decode(line);
    tail_.clear();
    ended_ = std::move(ended);
    endPending_ = true;
    // Queued, so the notifiers are deleted outside their own signals and whoever is called
    // may start the next child or delete this object.
    QMetaObject::invokeMethod(
        &context_, [this, generation = generation_] { deliver(generation); }, Qt::QueuedConnection);
}

void PosixChildProcess::drainError()
{
    if (errorFd_ < 0)
        return;
    // All the child wrote is in the pipe now; more can only come from a descendant that still
    // holds it, and that one is not waited for.
    const int pipeSize = ::fcntl(errorFd_, F_GETPIPE_SZ);
    qsizetype budget = std::max(pipeSize, 0) + ReadChunk;
    char buffer[ReadChunk];
    while (budget > 0) {
        const ssize_t got = ::read(errorFd_, buffer, sizeof buffer);
        if (got > 0) {
            tail_.feed(buffer, got);
            budget -= got;
        } else if (!(got < 0 && errno == EINTR)) {
            break;
        }
    }
    closeError();
}

void PosixChildProcess::closeError()
{
    if (errorFd_ < 0)
        return;
    errorNotifier_->setEnabled(false);
    ::close(errorFd_);
    errorFd_ = -1;
    tail_.finish();
}

void PosixChildProcess::deliver(quint64 generation)
{
    if (generation != generation_ || !endPending_)
        return;
    endPending_ = false;
    exitNotifier_.reset();
    errorNotifier_.reset();
    const auto onEnded = std::move(onEnded_);
    onEnded_ = nullptr;
    const Ended ended = std::move(ended_);
    ended_ = Ended();
    // Nothing of this object is touched after the call.
    if (onEnded)
        onEnded(ended);
}

void PosixChildProcess::killFromAnyThread()
{
    // The window's thread holds the lock only for an assignment; a lock that does not come
    // means something is badly wrong there, and the child dies with this program anyway.
    std::unique_lock lock(liveLock_, std::chrono::milliseconds(200));
    if (lock.owns_lock() && livePid_ != 0)
        ::kill(pid_t(livePid_), SIGKILL);
}

void PosixChildProcess::forget()
{
    const std::lock_guard lock(liveLock_);
    livePid_ = 0;
}

void PosixChildProcess::sendSignal(int signal)
{
    if (pidFd_ >= 0)
        ::syscall(SYS_pidfd_send_signal, pidFd_, signal, nullptr, 0U);
}

void PosixChildProcess::release()
{
    endPending_ = false;
    killTimer_.stop();
    exitNotifier_.reset();
    errorNotifier_.reset();
    if (pidFd_ >= 0)
        ::close(pidFd_);
    pidFd_ = -1;
    if (errorFd_ >= 0)
        ::close(errorFd_);
    errorFd_ = -1;
    onEnded_ = nullptr;
    ended_ = Ended();
    tail_.clear();
}
