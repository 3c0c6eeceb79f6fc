/*
 * Notes each child's start time and command at the same index, then starts it through the POSIX
 * base class unchanged.
 */
#include "timingchild.h"

#include "measure.h"

ChildProcess::Started TimingChild::start(const QString& program, const QStringList& arguments,
                                         int workingFolder,
                                         std::function<void(const Ended&)> onEnded)
{
    startedAtMs.push_back(nowMs());
    calls.append({program, arguments});
    return PosixChildProcess::start(program, arguments, workingFolder, std::move(onEnded));
}
