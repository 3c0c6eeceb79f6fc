#pragma once

#include "platform/posix/posixchildprocess.h"

#include <QList>
#include <QStringList>

#include <vector>

// The program's own child process, noting when each converter was started and with what, so a
// conversion run can be cut into its files and the same commands can be run again directly.
class TimingChild : public PosixChildProcess
{
  public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    std::vector<double> startedAtMs;
    QList<Call> calls;

    using ChildProcess::start;
    Started start(const QString& program, const QStringList& arguments, int workingFolder,
                  std::function<void(const Ended&)> onEnded) override;
};
