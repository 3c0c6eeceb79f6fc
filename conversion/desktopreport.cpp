/*
 * Tells the desktop about a conversion run. runStarted takes the sleep inhibition and shows
 * progress; fileProgress and fileEnded move a progress value that never falls; runEnded releases
 * the inhibition, sends the final entry and notifies when the window is inactive. Every launcher
 * update passes through send, which drops repeats and, unless forced, any update arriving less
 * than MinIntervalMs after the last one. shown_ records what the launcher has, so setWindowActive
 * and programEnding can clear the urgent flag or hide the display.
 */
#include "conversion/desktopreport.h"

#include "platform/counttext.h"
#include "platform/monotonicclock.h"
#include "platform/notifier.h"
#include "platform/sleepinhibitor.h"

#include <QCoreApplication>

#include <algorithm>

DesktopReport::DesktopReport(SleepInhibitor& inhibitor, LauncherProgress& launcher,
                             Notifier& notifier, const MonotonicClock& clock)
    : inhibitor_(inhibitor), launcher_(launcher), notifier_(notifier), clock_(clock)
{
}

QString DesktopReport::inhibitReason(int files)
{
    return CountText("DesktopReport", "Converting %n files", nullptr, files);
}

QString DesktopReport::summary(bool stopped)
{
    return stopped ? QCoreApplication::translate("DesktopReport", "Conversion stopped")
                   : QCoreApplication::translate("DesktopReport", "Conversion finished");
}

QString DesktopReport::body(int converted, int failed)
{
    const QString done = CountText("DesktopReport", "%n files converted", nullptr, converted);
    if (failed == 0)
        return done;
    const QString failures = CountText("DesktopReport", "%n failed", nullptr, failed);
    if (converted == 0)
        return failures;
    // Chinese and Japanese join the two counts with their own punctuation.
    //: %1: the files converted ("3 files converted"), %2: the files that failed ("2 failed")
    return QCoreApplication::translate("DesktopReport", "%1, %2").arg(done, failures);
}

void DesktopReport::runStarted(int files)
{
    // A run of zero files never counts as running, which keeps files_ above 0 in every later
    // division.
    running_ = files > 0;
    files_ = files;
    ended_ = converted_ = failed_ = 0;
    progress_ = 0;
    if (!running_)
        return;
    inhibitor_.inhibit(inhibitReason(files));
    send(runningEntry(), true);
}

void DesktopReport::fileProgress(double fraction)
{
    if (!running_ || ended_ >= files_)
        return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // With 4 files, 1 ended and fraction 0.5, the value is 1.5 / 4 = 0.375; max keeps it from
    // going back.
    progress_ = std::max(progress_, std::min(1.0, (ended_ + fraction) / files_));
    send(runningEntry(), false);
}

void DesktopReport::fileEnded(bool converted)
{
    if (!running_ || ended_ >= files_)
        return;
    ++ended_;
    // Once ended_ reaches files_, the guard above ignores any further calls.
    ++(converted ? converted_ : failed_);
    progress_ = std::max(progress_, double(ended_) / files_);
    send(runningEntry(), false);
}

void DesktopReport::stopRequested()
{
    if (running_)
        inhibitor_.release();
}

void DesktopReport::runEnded(bool stopped)
{
    if (!running_)
        return;
    running_ = false;
    inhibitor_.release();
    LauncherProgress::Entry entry;
    entry.progress = progress_;
    entry.count = files_ - ended_;
    // The entry is urgent only when files failed and the user is looking elsewhere; count is the
    // files not reached, which is above 0 after a stop.
    entry.urgent = failed_ > 0 && !windowActive_;
    send(entry, true);
    if (!windowActive_)
        notifier_.notify(summary(stopped), body(converted_, failed_));
}

void DesktopReport::programEnding()
{
    inhibitor_.release();
    running_ = false;
    // Clears what is still shown by sending the last progress with every other field false or
    // zero.
    if (anyShown_ && (shown_.progressVisible || shown_.countVisible || shown_.urgent))
        send(LauncherProgress::Entry{shown_.progress, false, 0, false, false}, true);
}

void DesktopReport::setWindowActive(bool active)
{
    windowActive_ = active;
    // The call for attention has been heard.
    if (active && anyShown_ && shown_.urgent) {
        LauncherProgress::Entry entry = shown_;
        entry.urgent = false;
        send(entry, true);
    }
}

LauncherProgress::Entry DesktopReport::runningEntry() const
{
    LauncherProgress::Entry entry;
    entry.progress = progress_;
    entry.progressVisible = true;
    entry.count = files_ - ended_;
    entry.countVisible = true;
    return entry;
}

void DesktopReport::send(const LauncherProgress::Entry& entry, bool now)
{
    if (anyShown_ && entry == shown_)
        return;
    const qint64 at = clock_.elapsedMs();
    // Example: after an update at 1000 ms, a non-forced one at 1100 ms is dropped; the next call
    // rebuilds the entry from the current counts, so no state is lost.
    if (!now && anyShown_ && at - shownAt_ < MinIntervalMs)
        return;
    launcher_.update(entry);
    shown_ = entry;
    anyShown_ = true;
    shownAt_ = at;
}
