/*
 * Scripts a child process for logic tests. Each start is recorded, is refused while a child runs,
 * and may fail with a scripted errno. Otherwise it raises a generation counter and keeps onEnded.
 * finish passes the given lines to the error-line handler and queues the end on the event loop.
 * killNow also raises the generation, so a queued end that finds a different generation drops
 * itself.
 */
#include "fakechildprocess.h"

#include "platform/pathcodec.h"

#include <QFileInfo>
#include <QTimer>

#include <cerrno>

QString FakeChildProcess::findProgram(const QString& name)
{
    lookedUp << name;
    return foundProgram;
}

QString FakeChildProcess::Call::pathOf(const QString& name) const
{
    // A negative working folder, or an absolute name, leaves the name as it is. Otherwise the
    // folder's descriptor is read back through /proc/self/fd, and a link that cannot be read
    // yields an empty path.
    if (workingFolder < 0 || name.startsWith(QLatin1Char('/')))
        return name;
    const QString folder =
        QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(workingFolder)).symLinkTarget();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

ChildProcess::Started FakeChildProcess::start(const QString& program, const QStringList& arguments,
                                              int workingFolder,
                                              std::function<void(const Ended&)> onEnded)
{
    calls << Call{program, arguments, workingFolder};
    // The call is already recorded, so a start refused here still shows in calls.
    if (running_)
        return {false, EBUSY};
    if (startError != 0) {
        const int error = startError;
        // With startErrorOnce the error is cleared, so only this start fails.
        if (startErrorOnce)
            startError = 0;
        return {false, error};
    }
    ++generation_;
    running_ = true;
    ending_ = false;
    stopRequested = false;
    onEnded_ = std::move(onEnded);
    return {true, 0};
}

void FakeChildProcess::stop(int graceMs)
{
    if (!running_ || ending_)
        return;
    stopGraces << graceMs;
    stopRequested = true;
}

void FakeChildProcess::killNow()
{
    ++killNowCount;
    ++generation_;
    running_ = false;
    ending_ = false;
    onEnded_ = nullptr;
}

bool FakeChildProcess::finish(const Ended& said)
{
    if (!running_ || ending_)
        return false;
    // As from the real child: each line comes through the line handler, and the end keeps
    // only the last TailLines.
    for (const QString& line : said.lastLines)
        writeErrorLine(PathCodec::encode(line));
    Ended ended = said;
    // With five lines and a TailLines of 3, mid(2) keeps the last three.
    if (ended.lastLines.size() > TailLines)
        ended.lastLines = ended.lastLines.mid(ended.lastLines.size() - TailLines);
    ending_ = true;
    // The generation captured now is compared when the end runs, so a start or killNow in between
    // cancels it.
    QTimer::singleShot(0, &context_, [this, ended, generation = generation_] {
        if (generation != generation_)
            return; // killNow came first
        running_ = false;
        ending_ = false;
        // onEnded_ is moved out and cleared before the call, so a start made from inside onEnded
        // keeps its own handler.
        const auto onEnded = std::move(onEnded_);
        onEnded_ = nullptr;
        if (onEnded)
            onEnded(ended);
    });
    return true;
}

bool FakeChildProcess::finishWithExitCode(int exitCode, const QStringList& lastLines)
{
    Ended ended;
    ended.exitCode = exitCode;
    ended.lastLines = lastLines;
    return finish(ended);
}
