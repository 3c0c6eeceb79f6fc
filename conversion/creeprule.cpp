/*
 * Works out how far the progress bar may creep while one file converts: a step of a tenth of one
 * file's share, and a cap at the next file's share less one step, both rounded half to even.
 */
#include "conversion/creeprule.h"

#include <climits>
#include <cmath>

int NearestEven(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below;
    if (fraction > 0.5)
        nearest = below + 1.0;
    else if (fraction == 0.5)
        nearest = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    return nearest >= double(INT_MAX) ? INT_MAX : int(nearest);
}

CreepLimits CreepLimitsFor(int startValue, int itemCount)
{
    const double n = itemCount < 1 ? 1.0 : double(itemCount);
    CreepLimits limits;
    // With 4 items and startValue 25, step is NearestEven(2.5) = 2 and cap is NearestEven(25 + 25
    // - 2) = 48.
    limits.step = NearestEven(100.0 / n / 10.0);
    limits.cap = NearestEven(100.0 / n + double(startValue) - double(limits.step));
    return limits;
}

double CreepValue(int pollCounter, int startValue, int itemCount)
{
    const CreepLimits limits = CreepLimitsFor(startValue, itemCount);
    // Integer division: polls 50 to 199 all give k = 0, so the value stays at startValue until
    // poll 200 adds one step.
    const int k = (pollCounter - 50) / 150;
    const double x = double(k) * double(limits.step) + double(startValue);
    return x >= double(limits.cap) ? double(limits.cap) : x;
}
