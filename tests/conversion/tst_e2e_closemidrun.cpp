#include "conversion/converterfile.h"
#include "realconversion.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace e2e;

namespace
{

constexpr const char* ChildFlag = "--close-mid-run";

// The program as it runs for the user, closed while its converter works. Arguments after the
// flag: TMPDIR, input, output folder, file for the converter's process id.
int closeMidRunChild(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    QCoreApplication app(argc, argv);
    qputenv("TMPDIR", argv[2]);
    RealForm f(true);
    f.list().append(PathCodec::decode(argv[3]));
    f.controls().setText1(PathCodec::decode(argv[4]));
    f.controls().setOption1(true);
    f.controls().setOptMPG(true);
    const QString pidFile = PathCodec::decode(argv[5]);
    bool started = false;
    f.processes.onStarted = [&](std::int64_t id) {
        writeRaw(pidFile, QByteArray::number(qint64(id)));
        started = true;
    };
    // The window's close arrives with the events the wait lets through.
    f.events.hook = [&] {
        if (started)
            f.form->Form_Unload();
    };
    f.form->PushButton2_Click();
    return 3; // the close did not end the program
}

} // namespace

// Closing the window mid-run ends the program at once; the converter goes on and finishes
// its file. The converter is one left by an earlier run (which the run reuses): it waits on a
// FIFO before it hands on to ffmpeg, so it cannot finish before the test lets it, whatever the
// machine's speed.
class TestE2ECloseMidRun : public QObject
{
    Q_OBJECT
  private slots:
    void converterOutlivesTheProgram()
    {
        // Orphaned converters come to this process, so the test can wait for them.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        QTemporaryDir assets;
        QTemporaryDir tmp;
        QTemporaryDir files;
        const QString clip = assets.filePath("clip.flv");
        QVERIFY(makeClip(clip));
        const QString input = files.filePath("slow.flv");
        QVERIFY(QFile::copy(clip, input));
        const QString fifo = files.filePath("go");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        qputenv("TMPDIR", tmp.path().toUtf8());
        const QString leftover = ConverterFile::privateFolder();
        qunsetenv("TMPDIR");
        QVERIFY(QDir().mkdir(leftover));
        QCOMPARE(::chmod(QFile::encodeName(leftover).constData(), 0700), 0);
        const QByteArray script = "#!/bin/sh\nread go < '" + QFile::encodeName(fifo) + "'\nexec '" +
                                  QFile::encodeName(QStandardPaths::findExecutable("ffmpeg")) +
                                  "' \"$@\"\n";
        QVERIFY(writeRaw(leftover + "/ffmpeg", script, 0700));
        const QString out = files.filePath("out");
        QVERIFY(QDir().mkdir(out));
        const QString pidFile = files.filePath("converter.pid");

        PosixProcessLauncher launcher;
        const auto child = launcher.start(QCoreApplication::applicationFilePath(),
                                          {ChildFlag, tmp.path(), input, out, pidFile}, 0);
        QVERIFY(child.ok);
        QDeadlineTimer deadline(120000);
        ProcessLauncher::Status status{true, 0};
        while ((status = launcher.poll(child.id)).running && !deadline.hasExpired())
            QThread::msleep(20);
        QVERIFY(!status.running);
        QCOMPARE(status.exitCode, 0); // ended by the close, not by finishing the run

        const pid_t converter = pid_t(readRaw(pidFile).toLongLong());
        QVERIFY(converter > 0);
        // Still running (it waits for its input), and now this process's child.
        int st = 0;
        QCOMPARE(::waitpid(converter, &st, WNOHANG), 0);
        // The converter file stays until a later run deletes it.
        qputenv("TMPDIR", tmp.path().toUtf8());
        QVERIFY(existsRaw(ConverterFile::privateFolder() + "/ffmpeg"));
        qunsetenv("TMPDIR");

        int fd = -1;
        while ((fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) < 0 &&
               errno == ENXIO && !deadline.hasExpired())
            QThread::msleep(20);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "go\n", 3), ssize_t(3));
        ::close(fd);
        pid_t done = 0;
        while ((done = ::waitpid(converter, &st, WNOHANG)) == 0 && !deadline.hasExpired())
            QThread::msleep(20);
        QCOMPARE(done, converter);
        QVERIFY(WIFEXITED(st));
        QCOMPARE(WEXITSTATUS(st), 0);
        QVERIFY(isMpeg(out + "/slow.mpg"));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], ChildFlag) == 0)
        return closeMidRunChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestE2ECloseMidRun test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_closemidrun.moc"
