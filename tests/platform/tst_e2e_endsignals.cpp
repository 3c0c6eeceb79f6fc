#include "platform/posix/endsignals.h"
#include "platform/posix/homefolder.h"

#include <QCoreApplication>
#include <QDir>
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
    QCoreApplication app(argc, argv);
    TestE2EEndSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_endsignals.moc"
