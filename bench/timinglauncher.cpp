/*
 * Notes each launch's start time and command at the same index, then passes the call on to the
 * wrapped POSIX launcher.
 */
#include "timinglauncher.h"

#include "measure.h"

ProcessLauncher::Started TimingLauncher::start(const QString& program, const QStringList& arguments,
                                               int windowStyle)
{
    startedAtMs.push_back(nowMs());
    calls.append({program, arguments});
    return real_.start(program, arguments, windowStyle);
}
