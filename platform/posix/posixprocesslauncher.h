#pragma once

#include "platform/processlauncher.h"

// Starts programs with posix_spawn from an argument vector (no shell, no command line to
// re-parse) and watches them with waitpid. Standard input, output and error go to /dev/null.
// A started program is never signalled: it outlives this object and the whole program.
class PosixProcessLauncher : public ProcessLauncher
{
  public:
    Started start(const QString& program, const QStringList& arguments, int windowStyle) override;
    // A process that cannot be watched (already reaped elsewhere) reads as ended with 0.
    Status poll(std::int64_t id) override;
};
