/*
 * Runs real children through PosixChildProcess and checks what reaches the end callback that
 * Recorder and RunScript collect: the exit code or signal, and the last lines of standard error. A
 * start returns Started, carrying ok or an errno. Only one child runs at a time, and the end
 * arrives later from the event loop, not inside start. Other cases check what the child inherits
 * (standard streams, descriptors, signal state), how standard error is split into lines, and that
 * memory stays bounded however much the child writes.
 */
#include "childprocesstest.h"

using namespace childprocesstest;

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
        // The shell kills itself, so the end reports the signal number instead of an exit code,
        // and the exit code is then 0.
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
        // start returns while the child still runs, and no end has been recorded yet because it
        // only comes through the event loop.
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
        // Each kind builds one failing start: no program name, a script without an execute bit
        // (0600), an executable file that is not a program (0500), a folder, or an argument that
        // no exec can carry.
        if (kind == "empty") {
            program.clear();
        } else if (kind == "noexec" || kind == "garbage") {
            QVERIFY(support::writeRaw(program,
                                      kind == "noexec" ? "#!/bin/sh\nexit 0\n" : "not a program\n",
                                      kind == "noexec" ? 0600 : 0500));
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("prog")));
        } else if (kind == "nul") {
            program = QStringLiteral("/bin/true");
            // A C string cannot hold a NUL, so this argument cannot reach exec, and start refuses
            // it with EINVAL.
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
        // The sleep keeps the first child running while the second start is tried.
        QVERIFY(first.shell(process, QStringLiteral("sleep 0.3; echo first >&2")).ok);
        const ChildProcess::Started busy = second.shell(process, QStringLiteral("exit 0"));
        QVERIFY(!busy.ok);
        // The refused start leaves the second recorder empty, even after the first child has
        // ended.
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
        // The callback starts the next child from inside the end callback and passes itself on.
        // Each run exits with the count of codes seen so far, so the ends come as 0, 1, 2, 3, and
        // the fourth end starts nothing.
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
        // Only standard error is read, so both lines written to standard output are lost.
        QTest::newRow("stdout is discarded")
            << "echo out; echo err >&2; echo out2" << QStringList{"err"};
        // readlink shows a pipe as pipe:[inode]. Cutting to five characters drops the inode, which
        // differs from run to run.
        QTest::newRow("stderr is a pipe")
            << "err=$(readlink /proc/$$/fd/2); echo $err | cut -c1-5 >&2" << QStringList{"pipe:"};
        // Only the three standard descriptors reach the child.
        QTest::newRow("no descriptor leaks")
            << "cd /proc/$$/fd && for f in *; do [ $f -gt 2 ] && [ -e $f ] && "
               "echo \"leak $f $(readlink $f)\" >&2; done; echo checked >&2"
            << QStringList{"checked"};
        // Tabs become spaces so each line matches one expected string. Both masks must be all
        // zero, even though this program ignores SIGINT during the run.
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
        // fopen with "w" sets no close-on-exec, so a child that inherited every open descriptor
        // would see this one.
        std::FILE* open = std::fopen(QFile::encodeName(dir.filePath("bait")).constData(), "w");
        QVERIFY(open != nullptr);
        const auto previous = std::signal(SIGINT, SIG_IGN);
        const std::optional<Ended> ended = RunScript(script);
        // SIGINT handling is restored and the bait closed right after the run, so later tests
        // inherit neither.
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
        // Trace: \r, \r\n and \n each end a line, and \r\n counts once. The empty lines made by
        // \n\r\r are dropped, which gives five lines.
        QTest::newRow("progress rewritten with CR")
            << "printf 'frame=1\\rframe=2\\rframe=3\\r\\nsize=9\\r\\n\\n\\r\\rend' >&2"
            << QStringList{"frame=1", "frame=2", "frame=3", "size=9", "end"};
        // Each update ends with \r and so counts as a line. 100 updates and the closing line leave
        // frame=86 to frame=100 plus muxing done, 16 in all.
        QTest::newRow("100 progress updates")
            << "i=1; while [ $i -le 100 ]; do printf 'frame=%d\\r' $i >&2; i=$((i+1)); done; "
               "echo 'muxing done' >&2"
            << Numbered(86, 100, "frame=") + QStringList{"muxing done"};
        QTest::newRow("last line without an end") << "printf 'no end' >&2" << QStringList{"no end"};
        // A 10000-byte line is cut to MaxLineBytes, and the line after the newline starts fresh.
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
        // Each yes line is 39 bytes with its newline, so 2300000 of them make about 90 MB before
        // the short final line.
        QTest::newRow("100 MB of lines")
            << "yes 'frame= 1234 fps=25 q=2.0 size=  1024kB' | head -n 2300000 >&2; echo end >&2"
            << "end";
        // 19 bytes per update times 5300000 is about 100 MB, with no newline at all, only \r.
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
        // The limit is checked in bytes after encoding, since MaxLineBytes counts bytes, not
        // characters.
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
        // A 10 ms interval gives about 100 ticks during the one-second sleep if the loop keeps
        // turning.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        // insideStart is true only while start runs, so calledInsideStart records whether the
        // callback came synchronously.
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
};

QTEST_GUILESS_MAIN(TestE2EChildProcess)
#include "tst_e2e_childprocess.moc"
