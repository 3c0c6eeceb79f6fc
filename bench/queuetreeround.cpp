/*
 * Clears the list, times the folder command from the click until the walk has ended and its rows
 * are settled, and accepts the round only with exactly the tree's FLV rows and no messages.
 */
#include "queuetreeround.h"

#include "benchtree.h"
#include "benchwindow.h"
#include "measure.h"
#include "stallmeter.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

std::optional<QueueTreeRound> QueueTreeRound::run(BenchWindow& bench, StallMeter& meter,
                                                  const char* benchmark)
{
    bench.click("PushButton7"); // Clear List
    // Settling after the clear keeps the removal and repaint of the previous round's rows out of
    // the timing.
    settle();

    meter.start();
    const double start = nowMs();
    bench.click("PushButton3");
    // The walk runs on the worker; the window's thread queues its rows as they come.
    while (bench.form().walks().isWalking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The walk can end while rows it produced are still queued for the window, so the loop settles
    // before the clock stops.
    settle();
    QueueTreeRound round;
    round.queuedMs = nowMs() - start;
    round.stallMs = meter.stop();

    // The expected count is 50,000: the walk queues only the FLV half of the tree.
    if (bench.form().queue().count() != BenchTree::FlvFiles ||
        !bench.dialogs().messages.isEmpty()) {
        std::fprintf(stderr, "%s: %d rows queued, %d messages shown\n", benchmark,
                     bench.form().queue().count(), int(bench.dialogs().messages.size()));
        return std::nullopt;
    }
    return round;
}
