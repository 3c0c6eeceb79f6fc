#pragma once

#include "platform/posix/posixprocesslauncher.h"

#include <QList>
#include <QStringList>

#include <vector>

// The program's own launcher, noting when each process was started and with what, so a
// conversion run can be cut into its files and the same commands can be run again directly.
class TimingLauncher : public ProcessLauncher
{
  public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    std::vector<double> startedAtMs;
    QList<Call> calls;

    Started start(const QString& program, const QStringList& arguments, int windowStyle) override;
    Status poll(std::int64_t id) override { return real_.poll(id); }

  private:
    PosixProcessLauncher real_;
};
