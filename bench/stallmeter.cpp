/*
 * start resets the figures and starts the timer that calls tick, so one meter can be reused across
 * rounds.
 */
#include "stallmeter.h"

#include "measure.h"

#include <algorithm>

StallMeter::StallMeter()
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(IntervalMs);
    connect(&timer_, &QTimer::timeout, this, &StallMeter::tick);
}

void StallMeter::start()
{
    longest_ = 0.0;
    turns_ = 0;
    last_ = nowMs();
    timer_.start();
}

double StallMeter::stop()
{
    // The last tick adds the gap from the latest turn up to stop.
    tick();
    timer_.stop();
    return longest_;
}

void StallMeter::tick()
{
    const double now = nowMs();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    ++turns_;
}
