/*
 * Starts one program through ChildProcess and animates the bar while it runs. run hands the child
 * a callback into ended, keeps the bar, its text and starting value, and starts the timer. poll
 * draws from that state on each tick, and ended stops the timer, restores the text and passes the
 * result to the stored callback. Every bar update goes through updateBar, which swallows any
 * exception.
 */
#include "conversion/processrunner.h"

#include "conversion/creeprule.h"
#include "conversion/runprogress.h"

#include <QCoreApplication>

namespace
{

// A bar that refuses an update must not leave the program unwatched.
template <typename Update> void updateBar(RunProgress* bar, Update update)
{
    if (bar == nullptr)
        return;
    try {
        update(*bar);
    } catch (...) {
    }
}

} // namespace

ProcessRunner::ProcessRunner(ChildProcess& child, QObject* parent) : QObject(parent), child_(child)
{
    timer_.setInterval(PollIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ProcessRunner::poll);
}

ProcessRunner::Result ProcessRunner::run(const ConverterCommand& command, RunProgress* progress,
                                         int itemCount, Done done)
{
    Result result;
    const ChildProcess::Started started =
        child_.start(command.program, command.arguments, command.workingFolder,
                     [this](const ChildProcess::Ended& how) { ended(how); });
    if (!started.ok) {
        result.startError = started.error;
        return result;
    }
    result.started = true;
    progress_ = progress;
    baseText_ = progress ? progress->progressText() : QString();
    // CreepValue advances from this rounded start, not from the bar's live value.
    startValue_ = progress ? NearestEven(progress->progressValue()) : 0;
    itemCount_ = itemCount;
    pollCounter_ = 0;
    done_ = std::move(done);
    timer_.start();
    return result;
}

void ProcessRunner::poll()
{
    if (progress_ == nullptr)
        return;
    ++pollCounter_;
    if (pollCounter_ < CounterFromPoll)
        return;
    // The first tick to get here is poll 50: waited is 0, so the text ends in "Please wait.. 0"
    // and the value creeps at once (0 % 150 is 0). The next creeps come at polls 200 and 350.
    const int waited = pollCounter_ - CounterFromPoll;
    QString text = baseText_;
    if (!baseText_.isEmpty())
        text += QStringLiteral(", ");
    text +=
        QCoreApplication::translate("ProcessRunner", "Please wait.. ") + QString::number(waited);
    updateBar(progress_, [&](RunProgress& bar) { bar.setProgressText(text); });
    if (waited % CreepEveryPolls == 0) {
        const double value = CreepValue(pollCounter_, startValue_, itemCount_);
        updateBar(progress_, [&](RunProgress& bar) { bar.setProgressValue(value); });
    }
}

void ProcessRunner::ended(const ChildProcess::Ended& how)
{
    // Stopped first, so no later tick touches the bar once the program has ended.
    timer_.stop();
    if (progress_ != nullptr) {
        const QString text = baseText_.isEmpty()
                                 ? QCoreApplication::translate("RunProgress", RunProgress::IdleText)
                                 : baseText_;
        updateBar(progress_, [&](RunProgress& bar) { bar.setProgressText(text); });
    }
    progress_ = nullptr;
    Result result;
    result.started = true;
    result.ended = how;
    // Taken out first: the callback may start the next program.
    const Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(result);
}

void ProcessRunner::killNow()
{
    timer_.stop();
    // Cleared before the kill: if the child still reports an end, ended finds no bar and no
    // callback, so nothing is reported.
    progress_ = nullptr;
    done_ = nullptr;
    child_.killNow();
}
