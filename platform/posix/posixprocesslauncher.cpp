#include "platform/posix/posixprocesslauncher.h"

ProcessLauncher::Started PosixProcessLauncher::start(const QString&, const QStringList&, int)
{
    return {};
}

ProcessLauncher::Status PosixProcessLauncher::poll(std::int64_t)
{
    return {};
}
