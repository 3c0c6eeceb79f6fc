#pragma once

#include "platform/childprocess.h"
#include "platform/linetail.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <mutex>

class QSocketNotifier;

// fork + execve with the end learnt through a pidfd on the event loop, so no SIGCHLD handler
// competes for other children. The child is killed when this program dies (PR_SET_PDEATHSIG),
// which fires when the thread that started it ends: start it from the main thread.
//
// Not QProcess: it encodes each argument from its QString itself, so a file name whose bytes
// are not UTF-8 (kept in the QString as PathCodec's escaped bytes) reaches the converter
// changed. Here the arguments go to execve as PathCodec::encode gives them.
// tst_e2e_argumentbytes shows both sides.
class PosixChildProcess : public ChildProcess
{
  public:
    PosixChildProcess();
    ~PosixChildProcess() override;
    PosixChildProcess(const PosixChildProcess&) = delete;
    PosixChildProcess& operator=(const PosixChildProcess&) = delete;

    QString findProgram(const QString& name) override;
    using ChildProcess::start;
    Started start(const QString& program, const QStringList& arguments, int workingFolder,
                  std::function<void(const Ended&)> onEnded) override;
    bool running() const override;
    void stop(int graceMs) override;
    void killNow() override;
    void setErrorLineHandler(std::function<void(const QByteArray& line)> onLine) override
    {
        tail_.setOnLine(std::move(onLine));
    }

    // Kills the running child from any thread, whatever the window's thread is doing (a signal
    // it does not answer): never a process that has taken over the child's id after its end.
    void killFromAnyThread();

    // The running child's process id, 0 when there is none (for tests).
    qint64 processId() const { return pid_; }

  private:
    // Watches the started child: its end and its standard error come through the event loop.
    void watch(qint64 pid, int pidFd, int errorFd, std::function<void(const Ended&)> onEnded);
    void readError();
    void childExited();
    void drainError();
    void closeError();
    void deliver(quint64 generation);
    void sendSignal(int signal);
    // Takes the child away from killFromAnyThread, before it is reaped.
    void forget();
    void release();

    qint64 pid_ = 0; // set while the child is not yet reaped
    // The child's id for killFromAnyThread, cleared under the lock before it is reaped.
    std::timed_mutex liveLock_;
    qint64 livePid_ = 0;
    int pidFd_ = -1;
    int errorFd_ = -1;
    std::unique_ptr<QSocketNotifier> exitNotifier_;
    std::unique_ptr<QSocketNotifier> errorNotifier_;
    QTimer killTimer_;
    QObject context_; // queued deliveries die with this object
    LineTail tail_{TailLines, MaxLineBytes};
    std::function<void(const Ended&)> onEnded_;
    Ended ended_;
    bool endPending_ = false;
    quint64 generation_ = 0;
};
