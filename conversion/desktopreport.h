#pragma once

#include "platform/launcherprogress.h"

#include <QString>

class LauncherProgress;
class MonotonicClock;
class Notifier;
class SleepInhibitor;

// What the desktop around the window learns of a run: the machine is kept awake from the first
// file to the closing message, the launcher shows the batch's progress and the files left, and
// a run that ends while the user is elsewhere says so once, in a notification, and asks for
// attention when files failed.
//
// The launcher hears at most one update per MinIntervalMs while files convert; the start and
// the end of a run are always sent.
class DesktopReport
{
  public:
    static constexpr qint64 MinIntervalMs = 250;

    DesktopReport(SleepInhibitor& inhibitor, LauncherProgress& launcher, Notifier& notifier,
                  const MonotonicClock& clock);

    void runStarted(int files);
    // The file under way is `fraction` (0..1) done.
    void fileProgress(double fraction);
    // The file under way, or one that could not start, is over.
    void fileEnded(bool converted);
    // Escape: the machine may sleep at once, while the converter is still being ended.
    void stopRequested();
    // The closing message is about to show.
    void runEnded(bool stopped);
    // The window is closing, in a run or not.
    void programEnding();
    void setWindowActive(bool active);

    static QString inhibitReason(int files);
    static QString summary(bool stopped);
    static QString body(int converted, int failed);

  private:
    LauncherProgress::Entry runningEntry() const;
    // Sends `entry` unless it is what the launcher shows already; unless `now`, only once
    // MinIntervalMs have passed since the last one, the newest state going with a later call.
    void send(const LauncherProgress::Entry& entry, bool now);

    SleepInhibitor& inhibitor_;
    LauncherProgress& launcher_;
    Notifier& notifier_;
    const MonotonicClock& clock_;

    bool running_ = false;
    bool windowActive_ = false;
    int files_ = 0;
    int ended_ = 0;
    int converted_ = 0;
    int failed_ = 0;
    double progress_ = 0; // never goes back within a run

    LauncherProgress::Entry shown_;
    bool anyShown_ = false;
    qint64 shownAt_ = 0;
};
