#pragma once

#include "conversion/convertercommand.h"
#include "platform/childprocess.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class RunProgress;

// Runs one program and watches it without holding the window: the program's end is reported
// from the event loop, and a 100 ms timer animates the progress bar meanwhile. After 50 polls
// the bar's text gains ", Please wait.. N"; every 150 polls after that its value creeps on.
class ProcessRunner : public QObject
{
    Q_OBJECT
  public:
    struct Result {
        bool started = false;
        int startError = 0; // errno when the start failed
        ChildProcess::Ended ended;
    };
    using Done = std::function<void(const Result&)>;

    static constexpr int PollIntervalMs = 100;
    static constexpr int CounterFromPoll = 50;
    static constexpr int CreepEveryPolls = 150;

    explicit ProcessRunner(ChildProcess& child, QObject* parent = nullptr);

    // Starts the command and returns at once. When it cannot start, `done` is not called, the
    // bar is untouched and the result says why. Otherwise `done` comes when the program has
    // ended, after the bar's text was set back to what it was (or the idle text when that
    // was empty). progress may be null: then no text or value is set.
    Result run(const ConverterCommand& command, RunProgress* progress, int itemCount, Done done);

    // The program of that name on PATH, checked that it can run; empty when there is none.
    QString findProgram(const QString& name) { return child_.findProgram(name); }
    bool running() const { return child_.running(); }
    // Asks the program to end, and kills it if it has not ended within graceMs.
    void stop(int graceMs) { child_.stop(graceMs); }
    // Kills the program at once; `done` is not called.
    void killNow();

    // One tick of the 100 ms timer while the program runs.
    void poll();

  private:
    void ended(const ChildProcess::Ended& ended);

    ChildProcess& child_;
    QTimer timer_;
    RunProgress* progress_ = nullptr;
    QString baseText_;
    int startValue_ = 0;
    int itemCount_ = 1;
    int pollCounter_ = 0;
    Done done_;
};
