#include "conversion/processrunner.h"

#include "conversion/creeprule.h"

#include <QPointer>

namespace
{

constexpr int PollIntervalMs = 100;
constexpr int CounterFromPoll = 50;
constexpr int CreepEveryPolls = 150;

// A bar that refuses an update (or is gone) must not leave the converter unwatched.
template <typename Update> void updateBar(const QPointer<FormControls>& bar, Update update)
{
    if (bar.isNull())
        return;
    try {
        update(*bar);
    } catch (...) {
    }
}

} // namespace

int WindowStyleOf(std::optional<int> windowStyle)
{
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return DefaultWindowStyle;
    return *windowStyle;
}

int RunAndWait(Services& services, const QString& program, const QStringList& arguments,
               std::optional<int> windowStyle, FormControls* progressBar, const QString& baseText,
               int startValue, int itemCount)
{
    const int style = WindowStyleOf(windowStyle);
    const ProcessLauncher::Started started = services.processes.start(program, arguments, style);
    if (!started.ok)
        return StartErrorBase + started.error;

    const bool animate = progressBar != nullptr;
    const QPointer<FormControls> bar(progressBar);
    int pollCounter = 0;
    int exitCode = 0;
    bool running = true;
    bool slept = false;
    while (running) {
        const ProcessLauncher::Status status = services.processes.poll(started.id);
        running = status.running;
        if (!running)
            exitCode = status.exitCode;
        services.events.processEvents();
        // The wait lasts one interval at least; once a poll finds the program ended, sleeping
        // out another interval would only hold up the next file.
        if (running || !slept) {
            services.clock.sleepMs(PollIntervalMs);
            slept = true;
        }
        if (animate) {
            services.events.processEvents();
            ++pollCounter;
            if (pollCounter >= CounterFromPoll) {
                services.events.processEvents();
                const int waited = pollCounter - CounterFromPoll;
                QString text = baseText;
                if (!baseText.isEmpty())
                    text += QStringLiteral(", ");
                text += QStringLiteral("Please wait.. ") + QString::number(waited);
                updateBar(bar, [&](FormControls& b) { b.setProgressText(text); });
                if (waited % CreepEveryPolls == 0) {
                    const double value = CreepValue(pollCounter, startValue, itemCount);
                    updateBar(bar, [&](FormControls& b) { b.setProgressValue(value); });
                }
                services.events.processEvents();
            }
            services.events.processEvents();
        }
        services.events.processEvents();
    }

    if (animate) {
        const QString text = baseText.isEmpty() ? QStringLiteral("Progress Bar") : baseText;
        updateBar(bar, [&](FormControls& b) { b.setProgressText(text); });
    }
    return exitCode;
}
