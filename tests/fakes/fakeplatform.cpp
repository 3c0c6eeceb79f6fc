/*
 * A start takes the next queued script, or a default one. A script without a start error gets a
 * fresh id, polls as running pollsRunning times, then ends with its exitCode.
 */
#include "fakeplatform.h"

ProcessLauncher::Started FakeProcessLauncher::start(const QString& program,
                                                    const QStringList& arguments, int windowStyle)
{
    calls.append({program, arguments, windowStyle});
    const Script script = scripts.isEmpty() ? Script{} : scripts.dequeue();
    if (script.startError != 0)
        return {false, script.startError, 0};
    const std::int64_t id = nextId_++;
    running_[id] = script;
    return {true, 0, id};
}

ProcessLauncher::Status FakeProcessLauncher::poll(std::int64_t id)
{
    ++pollCount;
    auto it = running_.find(id);
    // An unknown id reads as ended with exit code 0.
    if (it == running_.end())
        return {false, 0};
    if (it->pollsRunning > 0) {
        --it->pollsRunning;
        return {true, 0};
    }
    return {false, it->exitCode};
}
