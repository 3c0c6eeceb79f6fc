#include "benchmarks.h"
#include "childprocess.h"
#include "measure.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// The whole process of the program, from its start until its window is painted and the event
// loop idle (the quitwhenidle plugin, built beside it, makes it end right there), against Qt's
// "Hello world" window built alongside, which ends at the same point.
//
// One start in a hundred opens the maker's home page; the offscreen platform cannot, so that
// start stops at its error report. Such a start is cut off and the round taken again.
int StartupBenchmark(const BenchOptions& options)
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QByteArray program = QFile::encodeName(bin + QStringLiteral("/quorvane"));
    const QByteArray minimal = QFile::encodeName(bin + QStringLiteral("/quorvane-bench-window"));

    // Private settings; the first rounds write what a first start writes.
    QTemporaryDir home;
    const QByteArrayList environment = EnvironmentWith({
        "QT_QPA_PLATFORM=offscreen",
        "QT_ACCESSIBILITY=0",
        "QT_PLUGIN_PATH=" + QFile::encodeName(bin + QStringLiteral("/../plugins")),
        "QT_QPA_GENERIC_PLUGINS=quorvanequitwhenidle",
        "XDG_CONFIG_HOME=" + QFile::encodeName(home.filePath(QStringLiteral("config"))),
    });

    std::vector<double> programMs;
    std::vector<double> minimalMs;
    std::vector<double> ratios;
    // Two rounds warm the caches and are not counted.
    const int warmUp = 2;
    constexpr int TimeoutMs = 3000;
    int failures = 0;
    for (int round = 0; round < warmUp + 3 * options.repeats; ++round) {
        const double own = RunChild({program}, environment, TimeoutMs);
        const double hello = RunChild({minimal}, environment, TimeoutMs);
        if (own < 0 || hello < 0) {
            if (++failures < 5) {
                --round;
                continue;
            }
            std::fprintf(stderr, "startup: %s failed\n",
                         own < 0 ? program.constData() : minimal.constData());
            return 1;
        }
        if (round < warmUp)
            continue;
        programMs.push_back(own);
        minimalMs.push_back(hello);
        ratios.push_back(own / hello);
    }
    report("startup_ms", median(programMs), "ms");
    report("startup_minimal_ms", median(minimalMs), "ms");
    report("startup_ratio", median(ratios), "");
    return 0;
}
