#pragma once

#include <QtGlobal>

// Time that only moves forward, for spacing out messages; tests move it by hand.
class MonotonicClock
{
  public:
    virtual ~MonotonicClock() = default;
    virtual qint64 elapsedMs() const = 0;
};
