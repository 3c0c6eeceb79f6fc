#pragma once

// Root reads and writes anything, so permission cases run this test program again as user
// "nobody" (through setpriv) with arguments that pick the case.

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

struct ChildRun {
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline bool CanRunAsNobody()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

inline ChildRun RunAsNobody(const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess child;
    child.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups"),
                            QCoreApplication::applicationFilePath()} +
                    arguments);
    ChildRun run;
    run.started = child.waitForStarted() && child.waitForFinished(timeoutMs);
    run.exitCode = child.exitCode();
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}
