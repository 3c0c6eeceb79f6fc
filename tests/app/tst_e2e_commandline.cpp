#include "app/commandline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QString Program = QStringLiteral(QUORVANE_PROGRAM_DIR "/quorvane");

struct Finished {
    int code = -1; // -1: did not start, crashed or did not end in time
    QByteArray out;
    QByteArray err;
};

// The program with a fresh home and no display of any kind, unless `platform` names one.
Finished runProgram(const QTemporaryDir& home, const QStringList& arguments,
                    const QString& platform = {}, bool quitWhenIdle = false, int timeoutMs = 60000)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (quitWhenIdle) {
        // A plugin ends it once the window is painted and idle (bench/quitwhenidle).
        env.insert(QStringLiteral("QT_PLUGIN_PATH"),
                   QStringLiteral(QUORVANE_BINARY_DIR "/plugins"));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                   QStringLiteral("quorvanequitwhenidle"));
    }
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("TMPDIR"), home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home.path());
    p.start(Program, arguments);
    Finished result;
    if (!p.waitForStarted())
        return result;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return result;
    }
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    if (p.exitStatus() == QProcess::NormalExit)
        result.code = p.exitCode();
    return result;
}

} // namespace

class TestE2eCommandLine : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY2(QFileInfo(Program).isExecutable(), qPrintable(Program)); }

    // Answered before any window: no display is set, and no settings file gets written.
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray usage = UsageText().toUtf8();
        const auto error = [&](const char* option) {
            return QByteArray("quorvane: unknown option '") + option + "'\n" + usage;
        };
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QByteArray();
        QTest::newRow("-h among paths")
            << QStringList{"a.flv", "-h", "b.flv"} << 0 << usage << QByteArray();
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << QByteArray("quorvane 1.0.0\n") << QByteArray();
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << QByteArray() << error("--bogus");
        QTest::newRow("unknown option after a path")
            << QStringList{"a.flv", "-x"} << 2 << QByteArray() << error("-x");
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << 2 << QByteArray() << error("-platform");
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const Finished run = runProgram(home, arguments);
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("config/Pellimor"))));
    }

    // With paths, the window starts, queues them and ends once idle (exit 0). Qt's own options
    // reach Qt, and "--" lets a path look like an option. One start in a hundred stops at the
    // home-page report on the offscreen platform, so a start that does not end is made again.
    void startsWithPaths_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("files and a folder")
            << QStringList{"b.flv", "clips", "a.flv", "gone.flv"} << "offscreen";
        QTest::newRow("-platform given as an argument")
            << QStringList{"-platform", "offscreen", "a.flv", "clips/"} << QString();
        QTest::newRow("paths after --")
            << QStringList{"--", "--bogus", "-h", "a.flv"} << "offscreen";
        // Qt never sees them: "-platform -reverse" would stop the start (no such platform).
        QTest::newRow("Qt's options after -- are paths")
            << QStringList{"--", "-platform", "-reverse", "a.flv"} << "offscreen";
    }
    void startsWithPaths()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("clips/sub")));
        for (const char* name : {"a.flv", "b.flv", "--bogus", "-h", "-platform", "-reverse",
                                 "clips/c.flv", "clips/sub/d.flv"}) {
            QFile f(home.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Finished run;
        for (int start = 1; start <= 3 && run.code != 0; ++start)
            run = runProgram(home, arguments, platform, true);
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(!run.err.contains("unknown option"), run.err.constData());
        QVERIFY(run.out.isEmpty());
        // The load ran: it records the samples in a new user's settings.
        QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/Pellimor/Quorvane.conf"))));
    }
};

QTEST_MAIN(TestE2eCommandLine)
#include "tst_e2e_commandline.moc"
