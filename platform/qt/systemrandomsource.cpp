/*
 * Seeds from milliseconds since midnight, so starts in the same millisecond repeat one sequence;
 * draws are uniform.
 */
#include "platform/qt/systemrandomsource.h"

#include <QTime>

void SystemRandomSource::seedFromTime()
{
    generator_.seed(std::mt19937::result_type(QTime::currentTime().msecsSinceStartOfDay()));
}

int SystemRandomSource::randomInt(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(generator_);
}
