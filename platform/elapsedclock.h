#pragma once

#include "platform/monotonicclock.h"

#include <QElapsedTimer>

// Milliseconds since the clock was made, from the system's monotonic clock.
class ElapsedClock : public MonotonicClock
{
  public:
    ElapsedClock();
    qint64 elapsedMs() const override;

  private:
    QElapsedTimer timer_;
};
