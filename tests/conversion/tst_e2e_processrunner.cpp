#include "conversion/processrunner.h"

#include "fakedialogs.h"
#include "fakeplatform.h"
#include "platform/pathcodec.h"
#include "platform/posix/coreeventpump.h"
#include "platform/posix/posixprocesslauncher.h"
#include "platform/posix/systemclock.h"
#include "realconversion.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Real processes, real time, real event loop.
struct RealRig {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    PosixProcessLauncher processes;
    SystemClock clock;
    FakeCursorPosition cursor;
    CoreEventPump events;
    FakeProgramExit programExit;
    FakeStyleSheetHost styleSheets;
    Services services{dialogs, desktop, processes, clock, cursor, events, programExit, styleSheets};
};

} // namespace

// RunAndWait with the real launcher: exit codes, start errors, the exact argument vector.
class TestE2EProcessRunner : public QObject
{
    Q_OBJECT
  private slots:
    void exitCodes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("expected");
        QTest::newRow("success") << "exit 0" << 0;
        QTest::newRow("failure") << "exit 3" << 3;
        QTest::newRow("killed") << "kill -9 $$" << 128 + 9;
        // The converter has no console: its standard streams are /dev/null.
        QTest::newRow("streams are /dev/null")
            << "for f in 0 1 2; do [ \"$(readlink /proc/$$/fd/$f)\" = /dev/null ] || exit 1; done"
            << 0;
        QTest::newRow("nothing to read") << "read line && exit 1; exit 0" << 0;
    }
    void exitCodes()
    {
        QFETCH(QString, script);
        QFETCH(int, expected);
        RealRig rig;
        QCOMPARE(RunAndWait(rig.services, "/bin/sh", {"-c", script}, 0, nullptr, "", 0, 1),
                 expected);
    }

    void startErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "missing" << ENOENT;
        QTest::newRow("empty program") << "empty" << ENOENT;
        // Even root needs one execute bit.
        QTest::newRow("not executable") << "noexec" << EACCES;
        QTest::newRow("not a program") << "garbage" << ENOEXEC;
        QTest::newRow("argument with NUL") << "nul" << EINVAL;
    }
    void startErrors()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        QString program = dir.filePath("prog");
        QStringList arguments;
        if (kind == "missing") {
            program = dir.filePath("missing");
        } else if (kind == "empty") {
            program.clear();
        } else {
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kind == "nul" ? "#!/bin/sh\nexit 0\n" : "\x01\x02garbage\n");
            f.close();
            f.setPermissions(kind == "noexec" ? QFile::ReadOwner | QFile::WriteOwner
                                              : QFile::ReadOwner | QFile::ExeOwner);
            if (kind == "nul")
                arguments << QString("a") + QChar(0) + "b";
        }
        RealRig rig;
        FormControls bar;
        bar.setProgressText("Processing: a.flv");
        int changes = 0;
        connect(&bar, &FormControls::progressChanged, &bar, [&] { ++changes; });
        QCOMPARE(RunAndWait(rig.services, program, arguments, 0, &bar, "Processing: a.flv", 0, 1),
                 -2147221504 + error);
        QCOMPARE(changes, 0);
    }

    // Every argument arrives exactly as given: no shell, no splitting, no quoting.
    void argumentsArriveIntact()
    {
        QTemporaryDir dir;
        const QString record = dir.filePath("args");
        const QStringList arguments{"-i",
                                    "/v/say \"hi\" it's a:b.flv",
                                    "-r",
                                    "29.97",
                                    "-y",
                                    "/o/-x\nnext line $(touch " + dir.filePath("pwned") +
                                        ") `id` ; | & Видео.mpg",
                                    PathCodec::decode("/o/\xff\xfe bytes.mpg"),
                                    "",
                                    "  "};
        RealRig rig;
        const int code =
            RunAndWait(rig.services, "/bin/sh",
                       QStringList{"-c", "printf '%s\\0' \"$@\" > \"$0\"", record} + arguments, 0,
                       nullptr, "", 0, 1);
        QCOMPARE(code, 0);
        QByteArray expected;
        for (const QString& a : arguments)
            expected += PathCodec::encode(a) + '\0';
        QCOMPARE(e2e::readRaw(record), expected);
        QVERIFY(!QFileInfo::exists(dir.filePath("pwned")));
    }

    // About six seconds of real waiting shows the counter behind the file's text.
    void counterAfterFiveSeconds()
    {
        RealRig rig;
        FormControls bar;
        const QString base = "Processing: clip.flv";
        bar.setProgressText(base);
        QStringList texts;
        connect(&bar, &FormControls::progressChanged, &bar, [&] {
            if (texts.isEmpty() || texts.last() != bar.progressText())
                texts << bar.progressText();
        });
        QCOMPARE(RunAndWait(rig.services, "/bin/sleep", {"6"}, 0, &bar, base, 33, 3), 0);
        QVERIFY2(texts.size() >= 3, qPrintable(texts.join(" | ")));
        QCOMPARE(texts.first(), base + ", Please wait.. 0");
        QCOMPARE(texts[1], base + ", Please wait.. 1");
        QVERIFY(texts[texts.size() - 2].startsWith(base + ", Please wait.. "));
        QCOMPARE(texts.last(), base);
        QCOMPARE(bar.progressText(), base);
        QCOMPARE(bar.progressValue(), 33.0);
    }
};

QTEST_GUILESS_MAIN(TestE2EProcessRunner)
#include "tst_e2e_processrunner.moc"
