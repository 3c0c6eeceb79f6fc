#pragma once

#include <QString>

// The benchmarks; each prints its figures and returns 0, or 1 when it could not measure what
// it claims (a missing tool, an error report, a wrong row count).
struct BenchOptions {
    QString dataFolder; // generated trees and clips live here between runs
    int repeats = 5;
};

int WalkBenchmark(const BenchOptions& options);
int ConvertBenchmark(const BenchOptions& options);
int RowsBenchmark(const BenchOptions& options);
int StartupBenchmark(const BenchOptions& options);
int A11yBenchmark(const BenchOptions& options);
