/*
 * Starts a monotonic timer at construction and reports milliseconds since then.
 */
#include "platform/elapsedclock.h"

ElapsedClock::ElapsedClock()
{
    timer_.start();
}

qint64 ElapsedClock::elapsedMs() const
{
    return timer_.elapsed();
}
