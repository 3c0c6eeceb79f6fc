#pragma once

#include <optional>

class BenchWindow;
class StallMeter;

// One round of "Add All FLV File(s) In Folder" over the generated tree (the window's dialogs
// answer with it), timed from the click until the list shows the last row.
struct QueueTreeRound {
    double queuedMs = 0.0;
    double stallMs = 0.0; // the longest the event loop went without a turn meanwhile

    // Clears the list, then runs and times one round. Nothing, after a line on stderr under
    // the benchmark's name, when the list does not end up with the tree's FLV files or a
    // message came up: the figures would not be of the walk.
    static std::optional<QueueTreeRound> run(BenchWindow& bench, StallMeter& meter,
                                             const char* benchmark);
};
