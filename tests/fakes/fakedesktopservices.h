#pragma once

#include "platform/launcherprogress.h"
#include "platform/monotonicclock.h"
#include "platform/notifier.h"
#include "platform/sleepinhibitor.h"

#include <QList>
#include <QStringList>

// Records every hold and release; `held` is what the desktop would see now.
class FakeSleepInhibitor : public SleepInhibitor
{
  public:
    QStringList reasons; // of every hold taken
    int releases = 0;    // releases of a hold
    bool held = false;

    void inhibit(const QString& reason) override
    {
        if (held)
            return;
        held = true;
        reasons << reason;
    }
    void release() override
    {
        if (!held)
            return;
        held = false;
        ++releases;
    }
};

// Records every launcher update, oldest first.
class FakeLauncherProgress : public LauncherProgress
{
  public:
    QList<Entry> updates;
    void update(const Entry& entry) override { updates << entry; }
};

class FakeNotifier : public Notifier
{
  public:
    struct Sent {
        QString summary;
        QString body;
    };
    QList<Sent> sent;
    void notify(const QString& summary, const QString& body) override
    {
        sent << Sent{summary, body};
    }
};

// Time moves only when the test says.
class FakeMonotonicClock : public MonotonicClock
{
  public:
    qint64 now = 0;
    qint64 elapsedMs() const override { return now; }
};

// The four together, for tests that build the services by hand.
struct FakeDesktopServices {
    FakeSleepInhibitor sleepInhibitor;
    FakeLauncherProgress launcher;
    FakeNotifier notifier;
    FakeMonotonicClock monotonicClock;
};
