#pragma once

#include "platform/childprocess.h"

#include <QList>
#include <QObject>

// A scripted child for logic tests. Starts are recorded; the test says what findProgram
// answers and whether a start fails, and ends the running child with finish(), whose onEnded
// is queued through the event loop (QTimer::singleShot(0)) like the real one's.
class FakeChildProcess : public ChildProcess
{
  public:
    struct Call {
        QString program;
        QStringList arguments;
        int workingFolder = SameWorkingFolder;
        // The path a name in the arguments leads to from the working folder, where that folder
        // stands now (while the child runs).
        QString pathOf(const QString& name) const;
    };

    // Script.
    QString foundProgram;        // what findProgram returns, for any name
    int startError = 0;          // non-zero: the next starts fail with this errno
    bool startErrorOnce = false; // only the next start fails
    // Record.
    QStringList lookedUp;       // names given to findProgram
    QList<Call> calls;          // every start, failed ones included
    QList<int> stopGraces;      // the grace of every stop() while running
    bool stopRequested = false; // stop() was called for the running child
    int killNowCount = 0;

    QString findProgram(const QString& name) override;
    using ChildProcess::start;
    Started start(const QString& program, const QStringList& arguments, int workingFolder,
                  std::function<void(const Ended&)> onEnded) override;
    bool running() const override { return running_; }
    void stop(int graceMs) override;
    void killNow() override;
    void setErrorLineHandler(std::function<void(const QByteArray& line)> onLine) override
    {
        onErrorLine_ = std::move(onLine);
    }

    // Ends the running child; its onEnded comes from the event loop. False when none runs.
    // The lastLines given are all it wrote on standard error: each goes through the line
    // handler first, and the end keeps the last TailLines of them.
    bool finish(const Ended& ended);
    bool finishWithExitCode(int exitCode, const QStringList& lastLines = {});
    // The running child writes a line on its standard error. False when none runs.
    bool writeErrorLine(const QByteArray& line)
    {
        if (!running_ || ending_ || !onErrorLine_)
            return false;
        onErrorLine_(line);
        return true;
    }

  private:
    bool running_ = false;
    bool ending_ = false;
    quint64 generation_ = 0; // a start or killNow outdates a queued end
    std::function<void(const Ended&)> onEnded_;
    std::function<void(const QByteArray&)> onErrorLine_;
    QObject context_; // a queued end dies with this object
};
