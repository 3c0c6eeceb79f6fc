#include "platform/qt/displaylosswatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstdio>

// Qt gives no signal when its Wayland connection breaks: its plugin warns and ends the program
// on the spot, and DisplayLossWatch knows that warning by its words. Here Qt says it for real:
// a copy of this program shows a window on weston's headless compositor, the compositor is
// killed, and the copy's cleanup must have run before Qt ended it. A Qt that words its warning
// differently fails this test.

namespace
{

const char* const OnWaylandOption = "--window-on-wayland";

// The copy: shows a window, says so on standard output, and waits for Qt to end it. The
// cleanup leaves `marker` behind.
int ShowWindowUntilQtEnds(int argc, char* argv[], const QString& marker)
{
    QApplication app(argc, argv);
    DisplayLossWatch watch([marker] {
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly))
            file.write("cleaned up\n");
    });
    QWidget window;
    window.resize(200, 100);
    window.show();
    QTimer::singleShot(0, &window, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

} // namespace

class TestE2eDisplayLoss : public QObject
{
    Q_OBJECT
  private slots:
    void qtsWarningOfALostCompositorIsKnown()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            QSKIP("weston is not installed (apt-get install weston)");
        const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platforms"));
        if (platforms.entryList({QStringLiteral("libqwayland-*.so")}).isEmpty())
            QSKIP("Qt's Wayland plugin is not installed (apt-get install qt6-wayland)");

        QTemporaryDir runtime; // private to this user, as Wayland wants it
        QVERIFY(runtime.isValid());
        const QString socket = QStringLiteral("quorvane-displayloss");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

        QProcess compositor;
        compositor.setProcessEnvironment(env);
        // Its log is not read: a compositor that blocks on a full pipe never draws.
        compositor.setStandardOutputFile(QProcess::nullDevice());
        compositor.setStandardErrorFile(QProcess::nullDevice());
        compositor.start(weston,
                         {QStringLiteral("--backend=headless-backend.so"),
                          QStringLiteral("--socket=") + socket, QStringLiteral("--idle-time=0")});
        QVERIFY(compositor.waitForStarted());
        const QString socketPath = runtime.filePath(socket);
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(socketPath) || compositor.state() == QProcess::NotRunning, 30000);
        if (!QFile::exists(socketPath))
            QSKIP("weston's headless compositor did not start");

        const QString marker = runtime.filePath(QStringLiteral("cleaned-up"));
        QProcess copy;
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        copy.setProcessEnvironment(env);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QLatin1String(OnWaylandOption), marker});
        QVERIFY(copy.waitForStarted());
        QByteArray out;
        const auto shown = [&] {
            out += copy.readAllStandardOutput();
            return out.contains("shown");
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown() || copy.state() == QProcess::NotRunning, 60000);
        QVERIFY2(copy.state() == QProcess::Running, copy.readAllStandardError().constData());

        compositor.kill();
        QVERIFY(compositor.waitForFinished());
        const bool ended = copy.waitForFinished(60000);
        const QByteArray said = copy.readAllStandardError();
        if (!ended) {
            copy.kill();
            copy.waitForFinished();
        }
        QVERIFY2(ended, "the window's program did not end with its compositor");
        // Qt ended it, not our code: the cleanup ran on its words alone.
        QVERIFY2(QFile::exists(marker), said.constData());
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], OnWaylandOption) == 0) {
        int copyArgc = 1;
        return ShowWindowUntilQtEnds(copyArgc, argv, QFile::decodeName(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestE2eDisplayLoss test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_displayloss.moc"
