/*
 * Sleeps, seeds a Mersenne Twister from the milliseconds since midnight, and draws uniform
 * integers with both bounds included.
 */
#include "platform/posix/systemclock.h"

#include <QTime>

#include <thread>

void SystemClock::sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SystemClock::seedFromTime()
{
    generator_.seed(std::mt19937::result_type(QTime::currentTime().msecsSinceStartOfDay()));
}

int SystemClock::randomInt(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(generator_);
}
