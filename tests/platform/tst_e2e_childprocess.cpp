#include "platform/pathcodec.h"
#include "platform/posix/posixchildprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

namespace
{

using Ended = ChildProcess::Ended;

constexpr char SleeperOption[] = "--start-sleeper";

// Every child of this process, zombies included, from /proc.
QList<qint64> ChildrenOf(qint64 parent)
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
char ProcessState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const qsizetype at = text.lastIndexOf(')') + 2;
    return at < text.size() ? text.at(at) : 0;
}

bool IsLiveSleep(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "sleep")
        return false;
    const char state = ProcessState(pid);
    return state != 0 && state != 'Z' && state != 'X';
}

qint64 ResidentKiB()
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
std::optional<Ended> RunScriptWith(const QString& script, const QStringList& arguments,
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

std::optional<Ended> RunScript(const QString& script, int timeoutMs = 30000)
{
    return RunScriptWith(script, {}, timeoutMs);
}

QStringList Numbered(int from, int to, const QString& prefix)
{
    QStringList lines;
    for (int i = from; i <= to; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

// Helper run of this program: starts `sleep 30`, writes its id to `pidFile` and dies by
// SIGKILL, so nothing of this process can clean up after it.
int StartSleeperAndDie(const char* pidFile)
{
    PosixChildProcess process;
    if (!process.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}).ok)
        return 2;
    QSaveFile file(QString::fromLocal8Bit(pidFile));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::number(process.processId())) < 0 || !file.commit())
        return 3;
    std::raise(SIGKILL);
    return 4;
}

} // namespace

// The real child process service: real programs, real signals, the real event loop.
class TestE2EChildProcess : public QObject
{
    Q_OBJECT
  private slots:
    void ends_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("signalled");
        QTest::addColumn<int>("code");
        QTest::newRow("success") << "exit 0" << false << 0;
        QTest::newRow("failure") << "exit 3" << false << 3;
        QTest::newRow("large exit code") << "exit 255" << false << 255;
        QTest::newRow("killed") << "kill -9 $$" << true << 9;
        QTest::newRow("terminated") << "kill -TERM $$" << true << 15;
    }
    void ends()
    {
        QFETCH(QString, script);
        QFETCH(bool, signalled);
        QFETCH(int, code);
        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder.shell(process, script).ok);
        QVERIFY(process.running());
        QVERIFY(recorder.ends.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QVERIFY(!recorder.calledInsideStart);
        QVERIFY(!process.running());
        const Ended& ended = recorder.ends.first();
        QCOMPARE(ended.signalled, signalled);
        QCOMPARE(signalled ? ended.signal : ended.exitCode, code);
        if (signalled)
            QCOMPARE(ended.exitCode, 0);
        // Once only, and the child is reaped.
        QTest::qWait(50);
        QCOMPARE(recorder.ends.size(), 1);
        QVERIFY(ChildrenOf(QCoreApplication::applicationPid()).isEmpty());
    }

    void startErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "missing" << ENOENT;
        QTest::newRow("empty program") << "empty" << ENOENT;
        // Even root needs one execute bit.
        QTest::newRow("not executable") << "noexec" << EACCES;
        QTest::newRow("a folder") << "folder" << EACCES;
        // No shell takes over a file that is not a program.
        QTest::newRow("not a program") << "garbage" << ENOEXEC;
        QTest::newRow("argument with NUL") << "nul" << EINVAL;
    }
    void startErrors()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString program = dir.filePath(QStringLiteral("prog"));
        QStringList arguments;
        if (kind == "empty") {
            program.clear();
        } else if (kind == "noexec" || kind == "garbage") {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == "noexec" ? "#!/bin/sh\nexit 0\n" : "not a program\n");
            file.close();
            QVERIFY(file.setPermissions(kind == "noexec" ? QFile::ReadOwner | QFile::WriteOwner
                                                         : QFile::ReadOwner | QFile::ExeOwner));
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("prog")));
        } else if (kind == "nul") {
            program = QStringLiteral("/bin/true");
            arguments << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        }
        PosixChildProcess process;
        Recorder recorder;
        const ChildProcess::Started started = recorder.start(process, program, arguments);
        QVERIFY(!started.ok);
        QCOMPARE(started.error, error);
        QVERIFY(!process.running());
        QTest::qWait(100);
        QVERIFY(recorder.ends.isEmpty());
        // The child that failed to exec is reaped: no zombie is left.
        QVERIFY(ChildrenOf(QCoreApplication::applicationPid()).isEmpty());
        // And the service is free for the next start.
        QVERIFY(recorder.shell(process, QStringLiteral("exit 0")).ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
    }

    void oneAtATime()
    {
        PosixChildProcess process;
        Recorder first;
        Recorder second;
        QVERIFY(first.shell(process, QStringLiteral("sleep 0.3; echo first >&2")).ok);
        const ChildProcess::Started busy = second.shell(process, QStringLiteral("exit 0"));
        QVERIFY(!busy.ok);
        QCOMPARE(busy.error, EBUSY);
        QTRY_COMPARE_WITH_TIMEOUT(first.ends.size(), 1, 30000);
        QCOMPARE(first.ends.first().lastLines, QStringList{QStringLiteral("first")});
        QTest::qWait(50);
        QVERIFY(second.ends.isEmpty());
    }

    // The conversion run starts the next file from the previous one's end.
    void nextStartsFromTheEnd()
    {
        PosixChildProcess process;
        QList<int> codes;
        std::function<void(const Ended&)> next = [&](const Ended& ended) {
            codes << ended.exitCode;
            if (codes.size() < 4)
                QVERIFY(
                    process
                        .start(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("exit %1").arg(codes.size())},
                               next)
                        .ok);
        };
        QVERIFY(process
                    .start(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("exit 0")}, next)
                    .ok);
        QTRY_COMPARE_WITH_TIMEOUT(codes.size(), 4, 30000);
        QCOMPARE(codes, (QList<int>{0, 1, 2, 3}));
        QVERIFY(!process.running());
    }

    void streams_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("lines");
        // A child that reads standard input ends at once: it is /dev/null.
        QTest::newRow("stdin is empty") << "cat; echo done >&2" << QStringList{"done"};
        QTest::newRow("stdin and stdout are /dev/null")
            << "in=$(readlink /proc/$$/fd/0); out=$(readlink /proc/$$/fd/1); echo $in >&2; echo "
               "$out >&2"
            << QStringList{"/dev/null", "/dev/null"};
        QTest::newRow("stdout is discarded")
            << "echo out; echo err >&2; echo out2" << QStringList{"err"};
        QTest::newRow("stderr is a pipe")
            << "err=$(readlink /proc/$$/fd/2); echo $err | cut -c1-5 >&2" << QStringList{"pipe:"};
        // Only the three standard descriptors reach the child.
        QTest::newRow("no descriptor leaks")
            << "cd /proc/$$/fd && for f in *; do [ $f -gt 2 ] && [ -e $f ] && "
               "echo \"leak $f $(readlink $f)\" >&2; done; echo checked >&2"
            << QStringList{"checked"};
        QTest::newRow("no signal blocked or ignored")
            << "grep -E '^Sig(Blk|Ign)' /proc/$$/status | tr '\\t' ' ' >&2"
            << QStringList{"SigBlk: 0000000000000000", "SigIgn: 0000000000000000"};
    }
    void streams()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, lines);
        // Bait: a descriptor without close-on-exec and an ignored signal in this program.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::FILE* open = std::fopen(QFile::encodeName(dir.filePath("bait")).constData(), "w");
        QVERIFY(open != nullptr);
        const auto previous = std::signal(SIGINT, SIG_IGN);
        const std::optional<Ended> ended = RunScript(script);
        std::signal(SIGINT, previous);
        std::fclose(open);
        QVERIFY(ended.has_value());
        QCOMPARE(ended->lastLines, lines);
        QCOMPARE(ended->exitCode, 0);
    }

    void lastLines_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("100 lines, the last 16 kept")
            << "i=1; while [ $i -le 100 ]; do echo \"line $i\" >&2; i=$((i+1)); done"
            << Numbered(85, 100, "line ");
        QTest::newRow("fewer than 16") << "echo one >&2; echo two >&2" << QStringList{"one", "two"};
        QTest::newRow("nothing") << "true" << QStringList{};
        QTest::newRow("progress rewritten with CR")
            << "printf 'frame=1\\rframe=2\\rframe=3\\r\\nsize=9\\r\\n\\n\\r\\rend' >&2"
            << QStringList{"frame=1", "frame=2", "frame=3", "size=9", "end"};
        QTest::newRow("100 progress updates")
            << "i=1; while [ $i -le 100 ]; do printf 'frame=%d\\r' $i >&2; i=$((i+1)); done; "
               "echo 'muxing done' >&2"
            << Numbered(86, 100, "frame=") + QStringList{"muxing done"};
        QTest::newRow("last line without an end") << "printf 'no end' >&2" << QStringList{"no end"};
        QTest::newRow("long line cut")
            << "head -c 10000 /dev/zero | tr '\\0' a >&2; echo >&2; echo after >&2"
            << QStringList{QString(ChildProcess::MaxLineBytes, 'a'), "after"};
        QTest::newRow("long line cut, no end")
            << "echo before >&2; head -c 200000 /dev/zero | tr '\\0' b >&2"
            << QStringList{"before", QString(ChildProcess::MaxLineBytes, 'b')};
        // Written just before the end, read after it.
        QTest::newRow("written at the end")
            << "head -c 60000 /dev/zero | tr '\\0' '\\n' >&2; echo last >&2; exec true"
            << QStringList{"last"};
    }
    void lastLines()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, lines);
        const std::optional<Ended> ended = RunScript(script);
        QVERIFY(ended.has_value());
        QCOMPARE(ended->exitCode, 0);
        QCOMPARE(ended->lastLines, lines);
    }

    // Whatever is written, what is kept stays bounded.
    void boundedMemory_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("100 MB of lines")
            << "yes 'frame= 1234 fps=25 q=2.0 size=  1024kB' | head -n 2300000 >&2; echo end >&2"
            << "end";
        QTest::newRow("100 MB of CR updates")
            << "yes 'frame= 1234 fps=25' | head -n 5300000 | tr '\\n' '\\r' >&2"
            << "frame= 1234 fps=25";
        QTest::newRow("100 MB in one line") << "head -c 100000000 /dev/zero | tr '\\0' x >&2"
                                            << QString(ChildProcess::MaxLineBytes, 'x');
    }
    void boundedMemory()
    {
        QFETCH(QString, script);
        QFETCH(QString, lastLine);
        // Warm-up, so what the first run allocates once is not counted.
        QVERIFY(RunScript(QStringLiteral("echo warm >&2")).has_value());
        const qint64 before = ResidentKiB();
        QVERIFY(before > 0);
        const std::optional<Ended> ended = RunScript(script, 300000);
        const qint64 after = ResidentKiB();
        QVERIFY(ended.has_value());
        QVERIFY(!ended->signalled);
        QCOMPARE(ended->exitCode, 0);
        QVERIFY(!ended->lastLines.isEmpty());
        QVERIFY(ended->lastLines.size() <= ChildProcess::TailLines);
        for (const QString& line : ended->lastLines)
            QVERIFY(PathCodec::encode(line).size() <= ChildProcess::MaxLineBytes);
        QCOMPARE(ended->lastLines.last(), lastLine);
        // 100 MB went through; what is kept is a few kilobytes.
        QVERIFY2(after - before < 20 * 1024,
                 qPrintable(QStringLiteral("RSS grew by %1 KiB").arg(after - before)));
    }

    void loopTurnsMeanwhile()
    {
        PosixChildProcess process;
        int ticks = 0;
        int ticksAtEnd = -1;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        bool insideStart = true;
        bool calledInsideStart = false;
        const ChildProcess::Started started =
            process.start(QStringLiteral("/bin/sleep"), {QStringLiteral("1")}, [&](const Ended&) {
                calledInsideStart = insideStart;
                ticksAtEnd = ticks;
            });
        insideStart = false;
        QVERIFY(started.ok);
        QCOMPARE(ticks, 0); // start returned without turning the loop or waiting
        QTRY_VERIFY_WITH_TIMEOUT(ticksAtEnd >= 0, 30000);
        QVERIFY(!calledInsideStart);
        // A second of sleep: a blocked loop would have fired the timer once at most.
        QVERIFY2(ticksAtEnd >= 5, qPrintable(QString::number(ticksAtEnd)));
    }

    void stop_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("grace");
        QTest::addColumn<int>("signal");
        QTest::newRow("ends on SIGTERM") << "touch \"$0\"; exec sleep 30" << 20000 << 15;
        QTest::newRow("ignores SIGTERM: killed after the grace")
            << "trap '' TERM; touch \"$0\"; exec sleep 30" << 200 << 9;
        QTest::newRow("no grace") << "trap '' TERM; touch \"$0\"; exec sleep 30" << 0 << 9;
    }
    void stop()
    {
        QFETCH(QString, script);
        QFETCH(int, grace);
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ready = dir.filePath(QStringLiteral("ready"));
        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder.start(process, QStringLiteral("/bin/sh"), {"-c", script, ready}).ok);
        const qint64 pid = process.processId();
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(IsLiveSleep(pid), 30000);
        process.stop(grace);
        QVERIFY(process.running());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QVERIFY(recorder.ends.first().signalled);
        QCOMPARE(recorder.ends.first().signal, signal);
        QVERIFY(!process.running());
        QCOMPARE(ProcessState(pid), char(0));
        // A stop after the end does nothing, and no second end comes.
        process.stop(0);
        QTest::qWait(300);
        QCOMPARE(recorder.ends.size(), 1);
    }

    void stopAfterOwnEnd()
    {
        // The child ends by itself within the grace: its own code is reported and the kill timer
        // does not fire on what is no longer ours.
        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder.shell(process, QStringLiteral("trap 'exit 7' TERM; sleep 30 & wait")).ok);
        QTest::qWait(200);
        process.stop(300);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QCOMPARE(recorder.ends.first().signalled, false);
        QCOMPARE(recorder.ends.first().exitCode, 7);
        QTest::qWait(500);
        QCOMPARE(recorder.ends.size(), 1);
    }

    void killNow()
    {
        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder
                    .start(process, QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("trap '' TERM; exec sleep 30")})
                    .ok);
        const qint64 pid = process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(IsLiveSleep(pid), 30000);
        process.killNow();
        // Reaped before killNow returned: not even a zombie is left.
        QCOMPARE(ProcessState(pid), char(0));
        QVERIFY(!process.running());
        QCOMPARE(process.processId(), qint64(0));
        QTest::qWait(200);
        QVERIFY(recorder.ends.isEmpty());
        // Usable again afterwards.
        QVERIFY(recorder.shell(process, QStringLiteral("exit 5")).ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QCOMPARE(recorder.ends.first().exitCode, 5);
    }

    // The child has ended but nothing has read it yet: killNow reaps it and no end comes.
    void killNowAfterTheChildEnded()
    {
        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder.shell(process, QStringLiteral("exit 4")).ok);
        const qint64 pid = process.processId();
        QElapsedTimer waited;
        waited.start();
        while (ProcessState(pid) != 'Z' && waited.elapsed() < 30000)
            QThread::msleep(5); // no event processing meanwhile
        QCOMPARE(ProcessState(pid), 'Z');
        process.killNow();
        QCOMPARE(ProcessState(pid), char(0));
        QVERIFY(!process.running());
        QTest::qWait(200);
        QVERIFY(recorder.ends.isEmpty());
    }

    // Reaped, its end queued but not yet delivered: killNow drops the delivery.
    void killNowWithTheEndQueued()
    {
        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder.shell(process, QStringLiteral("exit 0")).ok);
        QElapsedTimer waited;
        waited.start();
        while (process.processId() != 0 && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCOMPARE(process.processId(), qint64(0));
        // The same turn of the loop may have delivered it already; both ways end once at most.
        const bool queued = process.running();
        process.killNow();
        QVERIFY(!process.running());
        QTest::qWait(200);
        QCOMPARE(recorder.ends.size(), queued ? 0 : 1);
    }

    void destructorKills()
    {
        qint64 pid = 0;
        Recorder recorder;
        {
            PosixChildProcess process;
            QVERIFY(
                recorder.start(process, QStringLiteral("/bin/sleep"), {QStringLiteral("30")}).ok);
            pid = process.processId();
            QTRY_VERIFY_WITH_TIMEOUT(IsLiveSleep(pid), 30000);
        }
        QCOMPARE(ProcessState(pid), char(0));
        QTest::qWait(100);
        QVERIFY(recorder.ends.isEmpty());
    }

    // SIGKILL leaves no chance to clean up; the child still goes with its parent.
    void childDiesWithItsParent()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pidFile = dir.filePath(QStringLiteral("sleeper"));
        PosixChildProcess helper;
        Recorder recorder;
        QVERIFY(recorder
                    .start(helper, QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(SleeperOption), pidFile})
                    .ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QVERIFY(recorder.ends.first().signalled);
        QCOMPARE(recorder.ends.first().signal, 9);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 sleeper = file.readAll().toLongLong();
        QVERIFY(sleeper > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!IsLiveSleep(sleeper), 10000);
    }

    void findProgram_data()
    {
        // @ is the temporary folder; PATH "<unset>" unsets it; cwd is under the temporary folder.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("cwd");
        QTest::addColumn<QByteArray>("found");
        const auto row = [](const char* title, const char* path, const char* name, const char* cwd,
                            const char* found) {
            QTest::newRow(title) << QByteArray(path) << QByteArray(name) << QByteArray(cwd)
                                 << QByteArray(found);
        };
        row("in the folder", "@/bin", "prog", "", "@/bin/prog");
        row("first of two", "@/bin:@/other", "prog", "", "@/bin/prog");
        row("not executable is skipped", "@/noexec:@/other", "prog", "", "@/other/prog");
        row("folder of the name is skipped", "@/folder:@/other", "prog", "", "@/other/prog");
        row("only not executable", "@/noexec", "prog", "", "");
        row("only a folder", "@/folder", "prog", "", "");
        row("missing", "@/bin:@/none", "nothere", "", "");
        row("slashes in the entry", "@//bin/:@/other", "prog", "", "@/bin/prog");
        row("leading empty entry is the current folder", ":@/other", "prog", "bin", "@/bin/prog");
        row("trailing empty entry", "@/none:", "prog", "bin", "@/bin/prog");
        row("middle empty entry", "@/none::@/other", "prog", "bin", "@/bin/prog");
        row("empty PATH is the current folder", "", "prog", "bin", "@/bin/prog");
        row("dot", ".", "prog", "bin", "@/bin/prog");
        row("relative entry", "other", "prog", "", "@/other/prog");
        row("current folder only through an empty entry", "@/none", "prog", "bin", "");
        row("non-UTF-8 folder", "@/\xff\xfe", "prog", "", "@/\xff\xfe/prog");
        row("non-UTF-8 name", "@/\xff\xfe", "\xfe", "", "@/\xff\xfe/\xfe");
        row("name with a slash, relative", "@/none", "./prog", "bin", "@/bin/prog");
        row("name with a slash, absolute", "@/none", "@/other/prog", "", "@/other/prog");
        row("name with a slash, not executable", "@/bin", "@/noexec/prog", "", "");
        row("empty name", "@/bin", "", "", "");
        row("unset PATH: the system's", "<unset>", "sh", "", "/bin/sh");
    }
    void findProgram()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, cwd);
        QFETCH(QByteArray, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray root = PathCodec::encode(QFileInfo(dir.path()).canonicalFilePath());
        // Made by the shell, as Qt cannot name non-UTF-8 files.
        const QString make = QStringLiteral(
            "cd \"$0\" && mkdir bin other noexec \"$1\" folder folder/prog && "
            "for d in bin other noexec \"$1\"; do printf '#!/bin/sh\\n' > \"$d/prog\"; done && "
            "cp bin/prog \"$1/$2\" && chmod 755 bin/prog other/prog \"$1/prog\" \"$1/$2\" && "
            "chmod 644 noexec/prog");
        const std::optional<Ended> made =
            RunScriptWith(make, {PathCodec::decode(root), PathCodec::decode("\xff\xfe"),
                                 PathCodec::decode("\xfe")});
        // Qt cannot remove the non-UTF-8 names either.
        const auto cleanUp = qScopeGuard(
            [&] { RunScriptWith(QStringLiteral("rm -rf \"$0\"/*"), {PathCodec::decode(root)}); });
        QVERIFY(made.has_value());
        QCOMPARE(made->lastLines, QStringList());
        QCOMPARE(made->exitCode, 0);

        const QByteArray savedPath = qgetenv("PATH");
        const bool hadPath = qEnvironmentVariableIsSet("PATH");
        const QString savedCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(PathCodec::decode(cwd.isEmpty() ? root : root + '/' + cwd)));
        if (path == "<unset>")
            qunsetenv("PATH");
        else
            qputenv("PATH", path.replace('@', root));
        PosixChildProcess process;
        const QString result = process.findProgram(PathCodec::decode(name.replace('@', root)));
        if (hadPath)
            qputenv("PATH", savedPath);
        QDir::setCurrent(savedCwd);
        QCOMPARE(PathCodec::encode(result), found.replace('@', root));
    }

    void findsTheRealConverter()
    {
        PosixChildProcess process;
        const QString ffmpeg = process.findProgram(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        QVERIFY(QFileInfo(ffmpeg).isAbsolute());
        QVERIFY(QFileInfo(ffmpeg).isExecutable());
        QCOMPARE(QFileInfo(ffmpeg).fileName(), QStringLiteral("ffmpeg"));
    }

    // The real converter: progress written with '\r', the error it ends with, a graceful stop.
    void realConverter()
    {
        PosixChildProcess process;
        const QString ffmpeg = process.findProgram(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("missing.flv"));

        Recorder recorder;
        QVERIFY(recorder
                    .start(process, ffmpeg,
                           {"-nostdin", "-hide_banner", "-i", missing, dir.filePath("out.avi")})
                    .ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 60000);
        QVERIFY(!recorder.ends.last().signalled);
        QCOMPARE(recorder.ends.last().exitCode, 1);
        QVERIFY2(recorder.ends.last().lastLines.last().contains("No such file or directory"),
                 qPrintable(recorder.ends.last().lastLines.join('|')));

        // Without -nostdin ffmpeg reads keys from standard input; /dev/null must not stop it.
        QVERIFY(recorder
                    .start(process, ffmpeg,
                           {"-hide_banner", "-stats", "-f", "lavfi", "-i",
                            "testsrc=duration=2:size=64x48:rate=25", "-f", "mpeg", "-y",
                            dir.filePath("out.mpg")})
                    .ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 2, 120000);
        const Ended& converted = recorder.ends.last();
        QCOMPARE(converted.exitCode, 0);
        QVERIFY(!converted.lastLines.isEmpty());
        QVERIFY(converted.lastLines.size() <= ChildProcess::TailLines);
        bool progress = false;
        for (const QString& line : converted.lastLines)
            progress = progress || line.startsWith(QStringLiteral("frame="));
        QVERIFY2(progress, qPrintable(converted.lastLines.join('|')));
        QVERIFY(QFileInfo(dir.filePath("out.mpg")).size() > 0);

        // ffmpeg ends cleanly on SIGTERM, well within the grace.
        QVERIFY(recorder
                    .start(process, ffmpeg,
                           {"-nostdin", "-hide_banner", "-re", "-f", "lavfi", "-i",
                            "testsrc=size=64x48:rate=25", "-f", "null", "-"})
                    .ok);
        QTest::qWait(500);
        process.stop(20000);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 3, 30000);
        const Ended& stopped = recorder.ends.last();
        QVERIFY(!(stopped.signalled && stopped.signal == 9));
        QVERIFY(!stopped.lastLines.isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], SleeperOption) == 0) {
        QCoreApplication app(argc, argv);
        return StartSleeperAndDie(argv[2]);
    }
    QCoreApplication app(argc, argv);
    TestE2EChildProcess test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_childprocess.moc"
