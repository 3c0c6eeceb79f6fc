#pragma once

#include <QString>

// Thrown by WalkOutput::turn() once the walk has been stopped, and caught where the walk began.
// Not an std::exception, so no step's error handling takes it for a failure of its own.
struct WalkEnded {
};

// Where the work of the folder-based adders goes while it runs: the paths it queues, the errors
// it reports, and its turns between steps, where it may be stopped.
class WalkOutput
{
  public:
    virtual ~WalkOutput() = default;
    virtual void addPath(const QString& path) = 0;
    // The "Application Error" report of the step at `line` of the routine at `location`.
    virtual void report(const QString& description, const QString& location, int line) = 0;
    // Between two steps; throws WalkEnded once the walk has been stopped.
    virtual void turn() = 0;
};
