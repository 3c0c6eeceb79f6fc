/*
 * Shared clock, event-loop settling, median, memory and output helpers that every benchmark calls.
 */
#include "measure.h"

#include <QEventLoop>
#include <QTimer>

#include <functional>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

double nowMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

void settle()
{
    QEventLoop loop;
    int turns = 3;
    std::function<void()> next;
    // next captures itself by reference and puts itself back on the loop with a zero timer until
    // turns runs out: 3 to 2 and 2 to 1 reschedule, and 1 to 0 quits.
    next = [&] {
        if (--turns == 0)
            loop.quit();
        else
            QTimer::singleShot(0, &loop, next);
    };
    QTimer::singleShot(0, &loop, next);
    loop.exec();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // For an even count it averages the middle two: {1, 3, 5, 9} gives (3+5)/2 = 4.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double residentBytes()
{
    ::malloc_trim(0);
    long size = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // statm's second field is resident pages. A failed read leaves 0, so the result is 0
        // bytes.
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE));
}

void report(const char* name, double value, const char* unit)
{
    // Below 10 it prints two decimals, otherwise one: 3.14159 gives "3.14" and 123.46 gives
    // "123.5". An empty unit leaves no trailing space.
    std::printf("%s: %.*f%s%s\n", name, value < 10.0 ? 2 : 1, value, *unit ? " " : "", unit);
    std::fflush(stdout);
}
