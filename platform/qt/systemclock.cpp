/*
 * Seeds the generator from milliseconds since midnight and draws uniform integers from low to high
 * inclusive.
 */
#include "platform/qt/systemclock.h"

#include <QTime>

void SystemClock::seedFromTime()
{
    generator_.seed(std::mt19937::result_type(QTime::currentTime().msecsSinceStartOfDay()));
}

int SystemClock::randomInt(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(generator_);
}
