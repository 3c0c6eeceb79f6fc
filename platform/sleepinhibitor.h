#pragma once

#include <QString>

// Keeps the machine awake while a long job runs: the desktop is asked not to suspend or go
// idle, and told why. Where nobody on the desktop takes the request, nothing happens.
class SleepInhibitor
{
  public:
    virtual ~SleepInhibitor() = default;
    // Holds off suspend and idle, with `reason` shown to the user; while one hold is in place
    // a second call changes nothing.
    virtual void inhibit(const QString& reason) = 0;
    // Lets the machine sleep again; nothing when nothing is held.
    virtual void release() = 0;
};
