#include "benchmarks.h"
#include "benchtree.h"
#include "benchwindow.h"
#include "measure.h"
#include "queuetreeround.h"
#include "stallmeter.h"

#include "platform/posix/posixchildprocess.h"

#include <QAccessible>
#include <QWidget>

#include <cstdio>

// "Add All FLV File(s) In Folder" over the generated tree (50,000 FLV files), from the click
// until the list shows the last row, in whatever accessibility set-up the process was started:
// scripts/bench runs it once with the bridge to a screen reader on and once with it off, on a
// private display, and reports the difference.
int A11yBenchmark(const BenchOptions& options)
{
    const QString tree = options.dataFolder + QStringLiteral("/tree");
    if (!BenchTree::make(tree)) {
        std::fprintf(stderr, "a11y: cannot make the tree in %s\n", qPrintable(tree));
        return 1;
    }
    PosixChildProcess processes;
    BenchWindow bench(processes);
    bench.dialogs().extension = QStringLiteral("flv");
    bench.dialogs().folder = tree;
    StallMeter meter;
    bench.window().activateWindow();
    if (auto* list = bench.window().findChild<QWidget*>(QStringLiteral("ListView1")))
        list->setFocus();
    settle();
    const bool bridge = QAccessible::isActive();

    std::vector<double> queueMs;
    std::vector<double> stalls;
    // The first round warms the caches and is not counted.
    for (int round = 0; round <= options.repeats; ++round) {
        const auto measured = QueueTreeRound::run(bench, meter, "a11y");
        if (!measured)
            return 1;
        if (round == 0)
            continue;
        queueMs.push_back(measured->queuedMs);
        stalls.push_back(measured->stallMs);
    }
    report(bridge ? "rows_50k_bridge_on_ms" : "rows_50k_bridge_off_ms", median(queueMs), "ms");
    report(bridge ? "ui_stall_bridge_on_ms" : "ui_stall_bridge_off_ms", median(stalls), "ms");
    return 0;
}
