#include "platform/posix/endsignals.h"
#include "platform/posix/homefolder.h"
#include "platform/posix/posixchildprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr const char* ChildFlag = "--end-signals-child";
constexpr const char* StuckFlag = "--end-signals-stuck";

void writeMarker(const QString& path, const char* text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

// A program whose window's thread gets stuck: it starts `sleep` as its converter would, says
// "ready <pid of sleep>" on standard output, then its main thread sleeps and never returns to
// the event loop. The normal clean-up writes `marker`.normal; the one from the watcher writes
// `marker`.watcher and, with "kill", kills the child itself, else leaves it to die with this
// program.
int stuckChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString marker = QString::fromLocal8Bit(argv[2]);
    const bool kill = argc > 3 && qstrcmp(argv[3], "kill") == 0;
    PosixChildProcess child;
    EndSignals watcher([marker] { writeMarker(marker + ".normal", "cleaned up"); },
                       [marker, kill, &child] {
                           if (kill)
                               child.killFromAnyThread();
                           writeMarker(marker + ".watcher", "cleaned up");
                       });
    QTimer::singleShot(0, [&child] {
        if (!child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")}, [](auto&) {}).ok)
            std::exit(3);
        std::printf("ready %lld\n", static_cast<long long>(child.processId()));
        std::fflush(stdout);
        for (;;)
            ::sleep(3600); // stuck, as in a file system that stops answering
    });
    return QCoreApplication::exec();
}

// True when the process is gone, or only a zombie waiting for whoever adopted it.
bool gone(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) == "Z";
}

// A program with the watcher in place: its clean-up writes `marker`. It reports "ready" on
// standard output once the event loop runs, then waits, or with "exit" calls exit(1) from the
// event loop, as Qt does when the display connection breaks.
int child(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString marker = QString::fromLocal8Bit(argv[2]);
    const bool exitFromLoop = argc > 3 && qstrcmp(argv[3], "exit") == 0;
    EndSignals watcher([marker] {
        QFile f(marker);
        if (f.open(QIODevice::WriteOnly))
            f.write("cleaned up");
    });
    QTimer::singleShot(0, [exitFromLoop] {
        if (exitFromLoop)
            std::exit(1);
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}

// Runs the child until it ends by itself; its exit code, -1 when it crashed or hung.
int runChild(const QStringList& arguments)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), QStringList{ChildFlag} + arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class TestE2EEndSignals : public QObject
{
    Q_OBJECT
  private slots:
    // The clean-up runs, then the program ends by the very signal it got.
    void signalsCleanUpThenEndTheProgram_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalsCleanUpThenEndTheProgram()
    {
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
        const QByteArray markerPath = marker.toLocal8Bit();
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(ready[1], STDOUT_FILENO);
            ::execl(program.constData(), program.constData(), ChildFlag, markerPath.constData(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        char line[6] = {};
        const ssize_t got = ::read(ready[0], line, 5);
        ::close(ready[0]);
        QCOMPARE(got, ssize_t(5));
        ::kill(pid, number);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), number);
        QVERIFY(QFile::exists(marker));
    }

    // With the window's thread stuck, the watcher ends the program after a second: its own
    // clean-up runs, the child goes, and the program ends by the signal it got.
    void aStuckWindowThreadStillEnds_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("kill");
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGINT") << int(SIGINT) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << true;
        QTest::newRow("SIGTERM, the child left to die with the program") << int(SIGTERM) << false;
    }
    void aStuckWindowThreadStillEnds()
    {
        QFETCH(int, number);
        QFETCH(bool, kill);
        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {StuckFlag, marker, kill ? QStringLiteral("kill") : QStringLiteral("leave")});
        QVERIFY(p.waitForReadyRead(30000));
        const QByteArray ready = p.readLine().trimmed();
        QVERIFY2(ready.startsWith("ready "), ready.constData());
        const pid_t sleeper = pid_t(ready.mid(6).toLongLong());
        QVERIFY(sleeper > 0);
        QVERIFY(!gone(sleeper));
        // The main thread is asleep by now, or about to be: the wait below covers both.
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(p.processId()), number);
        QVERIFY(p.waitForFinished(30000));
        const qint64 took = clock.elapsed();
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        // QProcess tells no signal number; the marker tells who ended it.
        QVERIFY(QFile::exists(marker + ".watcher"));
        QVERIFY(!QFile::exists(marker + ".normal"));
        // The window's thread had its second first; generous above for a loaded machine.
        QVERIFY2(took >= EndSignals::EndWaitMs - 50, QByteArray::number(took).constData());
        QVERIFY2(took < 10000, QByteArray::number(took).constData());
        QTRY_VERIFY_WITH_TIMEOUT(gone(sleeper), 10000);
    }

    // The same by the signal's number, seen through waitpid.
    void aStuckWindowThreadEndsByItsSignal()
    {
        QTemporaryDir dir;
        const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
        const QByteArray marker = dir.filePath("marker").toLocal8Bit();
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(ready[1], STDOUT_FILENO);
            ::execl(program.constData(), program.constData(), StuckFlag, marker.constData(), "kill",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        char line[7] = {};
        const ssize_t got = ::read(ready[0], line, 6);
        ::close(ready[0]);
        QCOMPARE(got, ssize_t(6));
        QTest::qWait(200);
        ::kill(pid, SIGHUP);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGHUP);
    }

    // exit() from elsewhere (Qt's answer to a lost display) still cleans up.
    void exitCleansUp()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        QCOMPARE(runChild({marker, "exit"}), 1);
        QVERIFY(QFile::exists(marker));
    }

    // Started with SIGHUP ignored (nohup), the program keeps ignoring it.
    void anIgnoredSignalStaysIgnored()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        QProcess shell;
        shell.start("/bin/sh", {"-c",
                                "trap '' HUP; \"$0\" \"$1\" \"$2\" & p=$!; sleep 1; kill -HUP "
                                "$p; sleep 0.5; kill -TERM $p; wait $p",
                                QCoreApplication::applicationFilePath(), ChildFlag, marker});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.exitCode(), 128 + SIGTERM);
        QVERIFY(QFile::exists(marker));
    }

    // Without $HOME, or with it empty, the home folder comes from the password database.
    void homeFromThePasswordDatabase_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("unset") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
    }
    void homeFromThePasswordDatabase()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        const QByteArray saved = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        if (set)
            qputenv("HOME", value);
        else
            qunsetenv("HOME");
        SetHomeFromPasswordDatabase();
        const QByteArray home = qgetenv("HOME");
        const QString config2 =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        qputenv("HOME", saved);
        qputenv("XDG_CONFIG_HOME", config);
        const passwd* entry = ::getpwuid(::getuid());
        QVERIFY(entry != nullptr);
        QCOMPARE(home, QByteArray(entry->pw_dir));
        QCOMPARE(config2, QString::fromLocal8Bit(entry->pw_dir) + "/.config");
    }
    void aGivenHomeIsKept()
    {
        const QByteArray saved = qgetenv("HOME");
        qputenv("HOME", "/somewhere/else");
        SetHomeFromPasswordDatabase();
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", saved);
        QCOMPARE(home, QByteArray("/somewhere/else"));
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], ChildFlag) == 0)
        return child(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], StuckFlag) == 0)
        return stuckChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestE2EEndSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_endsignals.moc"
