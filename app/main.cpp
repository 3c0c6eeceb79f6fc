#include "app/commandline.h"
#include "app/form1.h"
#include "app/widgets/mainwindow.h"
#include "app/widgets/pointerimages.h"
#include "platform/dbus/dbuslauncherprogress.h"
#include "platform/dbus/dbusnotifier.h"
#include "platform/dbus/dbussleepinhibitor.h"
#include "platform/dbus/desktopbuses.h"
#include "platform/elapsedclock.h"
#include "platform/posix/endsignals.h"
#include "platform/posix/homefolder.h"
#include "platform/posix/immediateexit.h"
#include "platform/posix/posixchildprocess.h"
#include "platform/programname.h"
#include "platform/qt/boundedsettings.h"
#include "platform/qt/coreeventpump.h"
#include "platform/qt/displaylosswatch.h"
#include "platform/qt/installtranslations.h"
#include "platform/qt/qtcursorposition.h"
#include "platform/qt/qtdesktop.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtstylesheethost.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/systemrandomsource.h"
#include "platform/qt/threadfilecalls.h"
#include "platform/qt/threadworker.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// How long the end waits for settings still being written.
constexpr int SettingsEndWaitMs = 500;

// The platform's services for the real desktop, made once for the program's life.
struct ProgramServices {
    QtDialogs dialogs;
    QtDesktop desktop;
    PosixChildProcess child;
    ThreadFileCalls fileCalls;
    SystemRandomSource random;
    QtCursorPosition cursor;
    CoreEventPump events;
    ImmediateExit programExit;
    QtStyleSheetHost styleSheets;
    DesktopBuses buses;
    DbusSleepInhibitor sleepInhibitor{buses};
    DbusLauncherProgress launcher{buses, QApplication::desktopFileName()};
    DbusNotifier notifier{buses, QApplication::applicationName(), QApplication::desktopFileName()};
    ElapsedClock monotonicClock;
    ThreadWorker worker;
    Services services{dialogs,  desktop,  child,          fileCalls,   random,
                      cursor,   events,   programExit,    styleSheets, sleepInhibitor,
                      launcher, notifier, monotonicClock, worker};

    // The services that show things over or for the window.
    void attach(MainWindow& window)
    {
        dialogs.setOwner(&window);
        notifier.setOnActivated([&window] {
            window.showNormal();
            window.raise();
            window.activateWindow();
        });
        styleSheets.setWindow(&window);
        cursor.setWindow(&window);
    }
};

// Qt sees only its own options: a file named "-reverse" after "--" stays a file.
std::vector<char*> QtArguments(char* argv[], const CommandLine& commandLine)
{
    std::vector<char*> qtArgv{argv[0]};
    for (const int i : commandLine.qtOptions)
        qtArgv.push_back(argv[i + 1]);
    qtArgv.push_back(nullptr);
    return qtArgv;
}

void NameApplication()
{
    QApplication::setOrganizationName(QLatin1String(MakerName));
    QApplication::setApplicationName(QLatin1String(ProgramName));
    QApplication::setDesktopFileName(QStringLiteral("quorvane"));
    const QIcon icon = applicationIcon();
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

// The settings file is read and written on a thread of its own: on a mount that stops
// answering it holds the window a moment, not for good.
std::unique_ptr<BoundedSettings> OpenSettings()
{
    auto store = std::make_unique<SettingsStore>();
    const QString settingsFile = store->fileName();
    return std::make_unique<BoundedSettings>(std::move(store), settingsFile);
}

// A signal, or losing the display, ends the program as closing the window does. When the
// window's thread is stuck, the signal's own thread kills the converter and removes its
// temporary file; this must not wait for the window's thread.
struct ProgramEnds {
    ProgramEnds(PosixChildProcess& child, Form1& form, BoundedSettings& settings)
        : fromAnyThread([&child, &form] {
              child.killFromAnyThread();
              form.conversion().removeTemporaryNow();
          }),
          endSignals(
              [&form, &settings] {
                  form.conversion().endNow();
                  settings.finish(SettingsEndWaitMs);
              },
              fromAnyThread),
          displayLoss(fromAnyThread)
    {
    }

    std::function<void()> fromAnyThread;
    EndSignals endSignals;
    DisplayLossWatch displayLoss;
};

// The window is built hidden and centred, so a report from the load sits where the window
// will appear.
void Centre(QWidget& window)
{
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
}

// --help and a wrong option, read again under the user's catalogue, which needs an application
// object of its own.
int AnswerCommandLine(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    InstallTranslations(core);
    return PrintCommandLineAnswer(ParseCommandLine(ProgramArguments(argc, argv)));
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the application object, so --help, --version and a wrong option need no
    // display.
    const CommandLine commandLine = ParseCommandLine(ProgramArguments(argc, argv));
    if (commandLine.action != CommandLine::Action::Run)
        return AnswerCommandLine(argc, argv);

    // Before anything reads the environment or starts a thread.
    SetHomeFromPasswordDatabase();
    std::vector<char*> qtArgv = QtArguments(argv, commandLine);
    int qtArgc = int(qtArgv.size()) - 1;
    QApplication app(qtArgc, qtArgv.data());
    InstallTranslations(app);
    NameApplication();
    ProgramServices platform;

    const std::unique_ptr<BoundedSettings> settings = OpenSettings();
    platform.programExit.setBeforeEnd([&settings] { settings->finish(SettingsEndWaitMs); });
    Form1 form(platform.services, *settings, QCoreApplication::applicationDirPath());
    const ProgramEnds ends(platform.child, form, *settings);
    MainWindow window(form);
    platform.attach(window);
    Centre(window);
    // The load fills the window before it is shown.
    form.Form_Load();
    window.show();
    // The window first: what the command line names is queued once the window is up, as a
    // drop queues it, under the busy pointer while folders are walked.
    QTimer::singleShot(
        0, &window, [&] { QueueArguments(form.dropAdder(), form.controls(), commandLine.paths); });
    return QApplication::exec();
}
