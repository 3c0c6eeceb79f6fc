#include "benchmarks.h"
#include "benchtree.h"
#include "benchwindow.h"
#include "measure.h"

#include "filelist/inputqueue.h"
#include "platform/posix/posixchildprocess.h"

#include <cstdio>

// 100,000 rows appended through addPath with the list shown in the window, until the list
// shows them; one ContainsPath over them; the memory they hold.
int RowsBenchmark(const BenchOptions& options)
{
    // The tree's file paths; the files themselves are not needed.
    const QString root = options.dataFolder + QStringLiteral("/tree");

    PosixChildProcess processes;
    BenchWindow bench(processes);
    InputQueue& list = bench.form().queue();

    std::vector<double> appendMs;
    std::vector<double> showMs;
    std::vector<double> addMs;
    double heldMb = 0.0;
    for (int round = 0; round < options.repeats; ++round) {
        bench.click("PushButton7"); // Clear List
        settle();
        const double before = residentBytes();
        // Built ahead, so only the appending is timed; afterwards the rows hold the only copy.
        QStringList paths = BenchTree::files(root);
        const double start = nowMs();
        for (const QString& path : std::as_const(paths))
            list.addPath(path);
        const double appended = nowMs();
        settle();
        const double shown = nowMs();
        paths = QStringList();
        if (list.count() != BenchTree::Files) {
            std::fprintf(stderr, "rows: %d rows\n", list.count());
            return 1;
        }
        // The first round starts from a window that never held rows.
        if (round == 0)
            heldMb = (residentBytes() - before) / (1024.0 * 1024.0);
        appendMs.push_back(appended - start);
        showMs.push_back(shown - appended);
        addMs.push_back(shown - start);
    }
    report("rows_100k_append_ms", median(appendMs), "ms");
    report("rows_100k_show_ms", median(showMs), "ms");
    report("rows_100k_add_ms", median(addMs), "ms");

    // Not there, and as long as the rows, so each comparison reads up to the last character.
    QString absent = list.text(list.count() - 1);
    absent[absent.size() - 1] = QLatin1Char('x');
    std::vector<double> containsMs;
    bool found = false;
    for (int i = 0; i < 21; ++i) {
        const double start = nowMs();
        found = list.containsPath(absent) || found;
        containsMs.push_back(nowMs() - start);
    }
    if (found) {
        std::fprintf(stderr, "rows: ContainsPath found a path that is not listed\n");
        return 1;
    }
    report("contains_100k_ms", median(containsMs), "ms");
    report("rows_100k_rss_mb", heldMb, "MB");
    return 0;
}
