#pragma once

#include <QString>

#include <vector>

// Small tools the benchmarks share: a monotonic clock, medians, the resident memory and the
// one-line output format.

// Milliseconds on the monotonic clock.
double nowMs();

// Runs the event loop until what the last action set off has been handled: three loop turns
// driven by zero-timers, so posted events (layout, repaint) queued by each turn are done.
void settle();

double median(std::vector<double> values);

// The process's resident memory in bytes, after handing freed heap back to the system, so
// that what is counted is what is held.
double residentBytes();

// Prints "name: value unit" and flushes, so a long run shows its figures as they come.
void report(const char* name, double value, const char* unit);
