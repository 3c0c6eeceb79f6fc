#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Starts a program from an argument vector (never through a shell) and reports on it.
class ProcessLauncher
{
  public:
    struct Started {
        bool ok = false;
        int error = 0;       // errno of a failed start
        std::int64_t id = 0; // process identifier
    };
    struct Status {
        bool running = false;
        int exitCode = 0; // valid once running is false
    };

    virtual ~ProcessLauncher() = default;
    // windowStyle is carried for the record; a console program has no window here.
    virtual Started start(const QString& program, const QStringList& arguments,
                          int windowStyle) = 0;
    // Non-blocking look at the process.
    virtual Status poll(std::int64_t id) = 0;
};
