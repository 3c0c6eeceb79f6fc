#include "realconversion.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

using namespace e2e;

namespace
{

constexpr const char* ChildFlag = "--close-mid-run";

// The program as it runs for the user, closed while its converter works. Arguments after the
// flag: input, output folder, file for the converter's process id.
int closeMidRunChild(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    QCoreApplication app(argc, argv);
    RealForm f(true);
    f.list().addPath(PathCodec::decode(argv[2]));
    f.controls().setOutputFolder(PathCodec::decode(argv[3]));
    f.controls().setLocationSelected(SaveLocation::Folder, true);
    f.controls().setFormatSelected(OutputFormat::Mpeg, true);
    const QString pidFile = PathCodec::decode(argv[4]);
    f.processes.onStarted = [&](qint64 id) {
        writeRaw(pidFile, QByteArray::number(id));
        // The window is closed while ffmpeg writes its file.
        QTimer::singleShot(500, [&] { f.form->Form_Unload(); });
    };
    f.form->PushButton2_Click();
    QCoreApplication::exec();
    return 3; // the close did not end the program
}

} // namespace

// Closing the window mid-file ends the program at once, and ffmpeg with it: nothing goes on
// writing after the program has gone, and no temporary file is left behind.
class TestE2ECloseMidRun : public QObject
{
    Q_OBJECT
  private slots:
    void converterEndsWithTheProgram()
    {
        // Orphans would come to this process, so the test sees one if it were left running.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        QTemporaryDir files;
        const QString input = files.filePath("long.flv");
        QVERIFY(makeClip(input, 120, ClipSize::Large));
        const QByteArray before = readRaw(input);
        const QString out = files.filePath("out");
        QVERIFY(QDir().mkdir(out));
        const QString pidFile = files.filePath("converter.pid");

        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {ChildFlag, input, out, pidFile});
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0); // ended by the close, not by finishing the run

        const pid_t converter = pid_t(readRaw(pidFile).toLongLong());
        QVERIFY(converter > 0);
        // Gone, not orphaned: a converter left running would now be this process's child.
        int status = 0;
        const pid_t reaped = ::waitpid(converter, &status, WNOHANG);
        QVERIFY2(reaped == -1 && errno == ECHILD, "ffmpeg outlived the program");
        QCOMPARE(::kill(converter, 0), -1);
        QCOMPARE(namesIn(out), QStringList{});
        QCOMPARE(readRaw(input), before);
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
