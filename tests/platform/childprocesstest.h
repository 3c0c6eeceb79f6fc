#pragma once

// Helpers of the tests that run real children.

#include "platform/pathcodec.h"
#include "platform/posix/posixchildprocess.h"
#include "rawfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

namespace childprocesstest
{

using Ended = ChildProcess::Ended;

inline constexpr char SleeperOption[] = "--start-sleeper";

// Every child of this process, zombies included, from /proc.
inline QList<qint64> ChildrenOf(qint64 parent)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // After the command's closing parenthesis: state, then the parent's id.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == parent)
            children << pid;
    }
    return children;
}

// The process state letter ('R', 'S', 'Z', ...), or 0 when there is no such process.
inline char ProcessState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const qsizetype at = text.lastIndexOf(')') + 2;
    return at < text.size() ? text.at(at) : 0;
}

inline bool IsLiveSleep(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "sleep")
        return false;
    const char state = ProcessState(pid);
    return state != 0 && state != 'Z' && state != 'X';
}

inline qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Records every end and checks it comes from the event loop, not from inside start.
struct Recorder {
    QList<Ended> ends;
    bool insideStart = false;
    bool calledInsideStart = false;

    std::function<void(const Ended&)> callback()
    {
        return [this](const Ended& ended) {
            calledInsideStart = calledInsideStart || insideStart;
            ends << ended;
        };
    }
    ChildProcess::Started start(ChildProcess& process, const QString& program,
                                const QStringList& arguments)
    {
        insideStart = true;
        const ChildProcess::Started started = process.start(program, arguments, callback());
        insideStart = false;
        return started;
    }
    ChildProcess::Started shell(ChildProcess& process, const QString& script)
    {
        return start(process, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    }
};

// Runs a shell script to its end; the end, or nothing when it did not come.
inline std::optional<Ended> RunScriptWith(const QString& script, const QStringList& arguments,
                                          int timeoutMs = 30000)
{
    PosixChildProcess process;
    Recorder recorder;
    if (!recorder.start(process, QStringLiteral("/bin/sh"), QStringList{"-c", script} + arguments)
             .ok)
        return std::nullopt;
    QElapsedTimer waited;
    waited.start();
    while (recorder.ends.isEmpty() && waited.elapsed() < timeoutMs)
        QTest::qWait(10);
    if (recorder.ends.size() != 1 || recorder.calledInsideStart || process.running())
        return std::nullopt;
    return recorder.ends.first();
}

inline std::optional<Ended> RunScript(const QString& script, int timeoutMs = 30000)
{
    return RunScriptWith(script, {}, timeoutMs);
}

inline QStringList Numbered(int from, int to, const QString& prefix)
{
    QStringList lines;
    for (int i = from; i <= to; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

// Helper run of this program: starts `sleep 30`, writes its id to `pidFile` and dies by
// SIGKILL, so nothing of this process can clean up after it.
inline int StartSleeperAndDie(const char* pidFile)
{
    PosixChildProcess process;
    if (!process.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}).ok)
        return 2;
    if (!support::writeRaw(QString::fromLocal8Bit(pidFile),
                           QByteArray::number(process.processId())))
        return 3;
    std::raise(SIGKILL);
    return 4;
}

} // namespace childprocesstest
