#include "benchmarks.h"
#include "benchtree.h"
#include "benchwindow.h"
#include "childprocess.h"
#include "measure.h"
#include "queuetreeround.h"
#include "stallmeter.h"

#include "platform/posix/posixchildprocess.h"

#include <cstdio>

// "Add All FLV File(s) In Folder" over the generated tree, clicked in the shown window, from
// the click until the list shows the last row, against find(1) listing the same files.
int WalkBenchmark(const BenchOptions& options)
{
    const QString tree = options.dataFolder + QStringLiteral("/tree");
    if (!BenchTree::make(tree)) {
        std::fprintf(stderr, "walk: cannot make the tree in %s\n", qPrintable(tree));
        return 1;
    }
    const QByteArrayList find{"find", tree.toUtf8(), "-type", "f", "-iname", "*.flv"};

    PosixChildProcess processes;
    BenchWindow bench(processes);
    bench.dialogs().extension = QStringLiteral("flv");
    bench.dialogs().folder = tree;
    StallMeter meter;

    std::vector<double> findMs;
    std::vector<double> queueMs;
    std::vector<double> stalls;
    // The first round warms the caches and is not counted.
    for (int round = 0; round <= options.repeats; ++round) {
        const double found = RunChild(find);
        if (found < 0) {
            std::fprintf(stderr, "walk: find failed\n");
            return 1;
        }
        const auto measured = QueueTreeRound::run(bench, meter, "walk");
        if (!measured)
            return 1;
        if (round == 0)
            continue;
        findMs.push_back(found);
        queueMs.push_back(measured->queuedMs);
        stalls.push_back(measured->stallMs);
    }
    report("walk_find_ms", median(findMs), "ms");
    report("walk_queue_ms", median(queueMs), "ms");
    std::vector<double> ratios;
    for (size_t i = 0; i < findMs.size(); ++i)
        ratios.push_back(queueMs[i] / findMs[i]);
    report("walk_queue_ratio", median(ratios), "");
    report("ui_stall_walk_ms", median(stalls), "ms");
    return 0;
}
