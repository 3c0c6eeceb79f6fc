/*
 * Checks how PosixChildProcess ends a child early and what it leaves behind. stop sends SIGTERM,
 * sends SIGKILL once the grace runs out, and reports the end through the callback as usual.
 * killNow kills and reaps before it returns and reports no end, and the destructor likewise leaves
 * neither a process nor an end. Other cases check that a child started by a killed helper dies
 * with it, how findProgram resolves a name through PATH, and the real converter's exit codes,
 * progress lines and graceful stop. main doubles as that helper when given SleeperOption.
 */
#include "childprocesstest.h"

using namespace childprocesstest;

class TestE2EChildProcessLifetime : public QObject
{
    Q_OBJECT
  private slots:
    void stop_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("grace");
        QTest::addColumn<int>("signal");
        // sh -c takes the ready file as $0. touch marks that the script has started, and exec
        // turns the pid into the sleep itself, so the signal reaches sleep directly.
        QTest::newRow("ends on SIGTERM") << "touch \"$0\"; exec sleep 30" << 20000 << 15;
        // An ignored signal stays ignored across exec, so sleep ignores SIGTERM, and only the
        // SIGKILL sent after 200 ms ends it.
        QTest::newRow("ignores SIGTERM: killed after the grace")
            << "trap '' TERM; touch \"$0\"; exec sleep 30" << 200 << 9;
        // With a grace of 0, the end reports SIGKILL.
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
        // Both waits make sure the signal reaches sleep after the trap is in place, not the shell
        // part-way through the script.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(IsLiveSleep(pid), 30000);
        process.stop(grace);
        // stop only sends the signal and returns. The child counts as running until its end is
        // delivered.
        QVERIFY(process.running());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QVERIFY(recorder.ends.first().signalled);
        QCOMPARE(recorder.ends.first().signal, signal);
        QVERIFY(!process.running());
        // char(0) means no process with that pid is left, not even a zombie.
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
        // The trap turns SIGTERM into exit 7. Running sleep in the background and waiting lets the
        // trap act at once, because wait returns on a trapped signal.
        QVERIFY(recorder.shell(process, QStringLiteral("trap 'exit 7' TERM; sleep 30 & wait")).ok);
        // The pause lets the shell install the trap before stop sends SIGTERM.
        QTest::qWait(200);
        process.stop(300);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        QCOMPARE(recorder.ends.first().signalled, false);
        QCOMPARE(recorder.ends.first().exitCode, 7);
        // 500 ms is longer than the 300 ms grace, so a kill timer left behind would have fired by
        // now.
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
        // processId drops to 0 once the child is reaped.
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
        // Z means the child has exited but has not been reaped, which is the state killNow must
        // handle here.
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
        // processId turning 0 shows the child was reaped, while its end may still wait in the
        // queue.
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
            // The pid is kept so it can be checked after the process object is gone.
            pid = process.processId();
            QTRY_VERIFY_WITH_TIMEOUT(IsLiveSleep(pid), 30000);
        }
        // Leaving the scope destroyed the process. The sleep is gone at once, and no end reaches
        // the recorder afterwards.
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
        // The helper is this test program again, which main turns into the sleeper starter when
        // given SleeperOption and the pid file.
        QVERIFY(recorder
                    .start(helper, QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(SleeperOption), pidFile})
                    .ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 30000);
        // The helper ends by SIGKILL, and the sleeper whose pid is in the file must then stop
        // being a live sleep within 10 s.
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
        // Both bin and other hold an executable prog, and the first PATH entry wins.
        row("first of two", "@/bin:@/other", "prog", "", "@/bin/prog");
        // An entry whose prog cannot be executed, or is a folder, is passed over for the next
        // entry.
        row("not executable is skipped", "@/noexec:@/other", "prog", "", "@/other/prog");
        row("folder of the name is skipped", "@/folder:@/other", "prog", "", "@/other/prog");
        row("only not executable", "@/noexec", "prog", "", "");
        row("only a folder", "@/folder", "prog", "", "");
        row("missing", "@/bin:@/none", "nothere", "", "");
        // Extra slashes are folded, so @//bin/ with prog resolves to @/bin/prog.
        row("slashes in the entry", "@//bin/:@/other", "prog", "", "@/bin/prog");
        // An empty entry anywhere means the current folder, here @/bin, and the result is still an
        // absolute path.
        row("leading empty entry is the current folder", ":@/other", "prog", "bin", "@/bin/prog");
        row("trailing empty entry", "@/none:", "prog", "bin", "@/bin/prog");
        row("middle empty entry", "@/none::@/other", "prog", "bin", "@/bin/prog");
        row("empty PATH is the current folder", "", "prog", "bin", "@/bin/prog");
        row("dot", ".", "prog", "bin", "@/bin/prog");
        // A relative entry is taken against the current folder, here the root, which gives
        // @/other/prog.
        row("relative entry", "other", "prog", "", "@/other/prog");
        // The current folder is searched only through an empty entry or a dot, never on its own.
        row("current folder only through an empty entry", "@/none", "prog", "bin", "");
        row("non-UTF-8 folder", "@/\xff\xfe", "prog", "", "@/\xff\xfe/prog");
        row("non-UTF-8 name", "@/\xff\xfe", "\xfe", "", "@/\xff\xfe/\xfe");
        // A name containing a slash is not looked up in PATH. It is taken against the current
        // folder or as it stands, and it must be executable.
        row("name with a slash, relative", "@/none", "./prog", "bin", "@/bin/prog");
        row("name with a slash, absolute", "@/none", "@/other/prog", "", "@/other/prog");
        row("name with a slash, not executable", "@/bin", "@/noexec/prog", "", "");
        row("empty name", "@/bin", "", "", "");
        // With PATH unset, a default search list is used, which here finds /bin/sh.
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
        // The canonical path is used so that expected paths match what findProgram returns, even
        // when the temporary folder is reached through a symbolic link.
        const QByteArray root = PathCodec::encode(QFileInfo(dir.path()).canonicalFilePath());
        // Made by the shell, as Qt cannot name non-UTF-8 files.
        const QString make = QStringLiteral(
            "cd \"$0\" && mkdir bin other noexec \"$1\" folder folder/prog && "
            "for d in bin other noexec \"$1\"; do printf '#!/bin/sh\\n' > \"$d/prog\"; done && "
            "cp bin/prog \"$1/$2\" && chmod 755 bin/prog other/prog \"$1/prog\" \"$1/$2\" && "
            "chmod 644 noexec/prog");
        // $0 is the root, $1 the non-UTF-8 folder and $2 the non-UTF-8 name. noexec/prog gets mode
        // 644 and folder/prog is a folder, matching the rows where the entry is skipped.
        const std::optional<Ended> made =
            RunScriptWith(make, {PathCodec::decode(root), PathCodec::decode("\xff\xfe"),
                                 PathCodec::decode("\xfe")});
        // Qt cannot remove the non-UTF-8 names either.
        const auto cleanUp = qScopeGuard(
            [&] { RunScriptWith(QStringLiteral("rm -rf \"$0\"/*"), {PathCodec::decode(root)}); });
        QVERIFY(made.has_value());
        // An empty tail shows that the script wrote no error.
        QCOMPARE(made->lastLines, QStringList());
        QCOMPARE(made->exitCode, 0);

        const QByteArray savedPath = qgetenv("PATH");
        const bool hadPath = qEnvironmentVariableIsSet("PATH");
        const QString savedCwd = QDir::currentPath();
        // The current folder and PATH are changed for this process only, for the lookup, and put
        // back before the comparison.
        QVERIFY(QDir::setCurrent(PathCodec::decode(cwd.isEmpty() ? root : root + '/' + cwd)));
        if (path == "<unset>")
            qunsetenv("PATH");
        else
            qputenv("PATH", path.replace('@', root));
        PosixChildProcess process;
        // '@' is replaced in the name too, for the rows with an absolute name.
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
        // The first run reads a missing input, so ffmpeg exits with 1 and its last line of
        // standard error names the failure.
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
        // A two-second source at 25 frames per second gives 50 frames. The tail must stay within
        // TailLines and include a frame= progress line.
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
                            "testsrc=size=64x48:rate=25", "-flush_packets", "1", "-f", "mpeg", "-y",
                            dir.filePath("running.mpg")})
                    .ok);
        // Stop it only once it writes: before that it may not have set up its own handling.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.filePath("running.mpg")).size() > 0, 60000);
        // The grace is 20000 ms, and an end by signal 9 would mean ffmpeg ignored SIGTERM for that
        // long.
        process.stop(20000);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 3, 30000);
        const Ended& stopped = recorder.ends.last();
        QVERIFY(!(stopped.signalled && stopped.signal == 9));
        // A graceful stop still leaves standard error output in the tail.
        QVERIFY(!stopped.lastLines.isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Given SleeperOption and a pid file, the program acts as the helper for
    // childDiesWithItsParent instead of running the tests.
    if (argc == 3 && qstrcmp(argv[1], SleeperOption) == 0) {
        QCoreApplication app(argc, argv);
        return StartSleeperAndDie(argv[2]);
    }
    QCoreApplication app(argc, argv);
    TestE2EChildProcessLifetime test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_childprocesslifetime.moc"
