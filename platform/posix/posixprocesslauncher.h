#pragma once

#include "platform/processlauncher.h"

// Starts programs with posix_spawn from an argument vector and watches them with waitpid.
class PosixProcessLauncher : public ProcessLauncher
{
public:
    Started start(const QString& program, const QStringList& arguments, int windowStyle) override;
    Status poll(std::int64_t id) override;
};
