#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Starts one program at a time from an argument vector (never through a shell) and tells
// when it ends, from the event loop. Its standard input is /dev/null, its standard output
// is discarded and the last lines of its standard error are kept.
class ChildProcess
{
  public:
    struct Ended {
        bool signalled = false; // ended by a signal
        int exitCode = 0;       // valid when !signalled; -1 when the status was lost
        int signal = 0;         // valid when signalled
        QStringList lastLines;  // last lines of standard error, oldest first, at most TailLines
    };
    static constexpr int TailLines = 16;
    static constexpr int MaxLineBytes = 4096; // longer lines are cut

    struct Started {
        bool ok = false;
        int error = 0; // errno when the start failed
    };

    virtual ~ChildProcess() = default;
    // The absolute path of `name` found on PATH, a regular file this user may execute; empty
    // when none. A name holding '/' is checked as it is, against the current folder.
    virtual QString findProgram(const QString& name) = 0;
    // No working folder of its own: the child starts in this program's.
    static constexpr int SameWorkingFolder = -1;

    // Starts the program, a path (PATH is not searched: see findProgram); onEnded is called once,
    // later, from the event loop (never from inside start, never when the start failed). Only one
    // child at a time: a second start before the first's onEnded fails with EBUSY.
    // workingFolder is a folder held open by the caller (WorkFolder::descriptor()) that the child
    // starts in, so it reaches that very folder whatever happens to its path meanwhile.
    virtual Started start(const QString& program, const QStringList& arguments, int workingFolder,
                          std::function<void(const Ended&)> onEnded) = 0;
    Started start(const QString& program, const QStringList& arguments,
                  std::function<void(const Ended&)> onEnded)
    {
        return start(program, arguments, SameWorkingFolder, std::move(onEnded));
    }
    // True from a successful start until its onEnded is called (or killNow).
    virtual bool running() const = 0;
    // Asks the child to end (SIGTERM) and kills it (SIGKILL) if it has not ended within graceMs;
    // onEnded still comes, from the event loop.
    virtual void stop(int graceMs) = 0;
    // For the program's own end: kills the child at once and reaps it before returning; onEnded
    // is not called.
    virtual void killNow() = 0;
    // Called from the event loop with each line of standard error as it arrives (cut to
    // MaxLineBytes; '\r' ends a line too), for every child started from now on, up to its
    // onEnded.
    virtual void setErrorLineHandler(std::function<void(const QByteArray& line)> onLine) = 0;
};
