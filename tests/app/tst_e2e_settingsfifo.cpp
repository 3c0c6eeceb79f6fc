#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// True when some process has the FIFO open for reading (or is waiting in open() to read it).
// Opening to write without blocking fails with ENXIO while there is no reader.
bool hasReader(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != ENXIO;
    ::close(fd);
    return true;
}

} // namespace

// The real program with a FIFO where its settings file belongs. QSettings would open it to
// read and wait there forever, before the window is ever shown.
class TestSettingsFifo : public QObject
{
    Q_OBJECT
  private slots:
    // Where the settings file belongs, and where Qt would look for settings the user's file
    // lacks: the program reads only its own file, and that only when it is a regular one.
    void programStartsWithoutTouchingTheFifo_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("the settings file") << QStringLiteral("Pellimor/Quorvane.conf");
        QTest::newRow("the organisation's file beside it") << QStringLiteral("Pellimor.conf");
    }
    void programStartsWithoutTouchingTheFifo()
    {
        QFETCH(QString, where);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Pellimor")));
        const QString fifo = config + QLatin1Char('/') + where;
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("BROWSER"), QStringLiteral("/bin/true"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(QUORVANE_PROGRAM_DIR "/quorvane"), {});
        QVERIFY(program.waitForStarted());

        // The load reads its settings first thing; a reader on the FIFO means it went there.
        // (Checking ends the wait of a program that did, so it cannot hang the test.)
        bool opened = false;
        for (int i = 0; i < 30 && !opened && program.state() == QProcess::Running; ++i) {
            QTest::qWait(100);
            opened = hasReader(fifo);
        }
        const bool running = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        QVERIFY2(!opened, "the program opened the FIFO in place of a settings file");
        QVERIFY2(running, program.readAll().constData());
        // The FIFO is left as it was.
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFifo)
#include "tst_e2e_settingsfifo.moc"
