#include "app/form1.h"
#include "app/settingsstore.h"
#include "app/widgets/mainwindow.h"
#include "app/widgets/pointerimages.h"
#include "platform/posix/coreeventpump.h"
#include "platform/posix/immediateexit.h"
#include "platform/posix/posixprocesslauncher.h"
#include "platform/posix/systemclock.h"
#include "platform/qt/qtcursorposition.h"
#include "platform/qt/qtdesktop.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtstylesheethost.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pellimor"));
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setDesktopFileName(QStringLiteral("quorvane"));
    const QIcon icon = applicationIcon();
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);

    QtDialogs dialogs;
    QtDesktop desktop;
    PosixProcessLauncher processes;
    SystemClock clock;
    QtCursorPosition cursor;
    CoreEventPump events;
    ImmediateExit programExit;
    QtStyleSheetHost styleSheets;
    Services services{dialogs, desktop, processes, clock, cursor, events, programExit, styleSheets};

    SettingsStore settings;
    Form1 form(services, settings, QCoreApplication::applicationDirPath());
    MainWindow window(form);
    dialogs.setOwner(&window);
    styleSheets.setWindow(&window);

    // The window is built hidden and centred, so a report from the load sits where the
    // window will appear; the load fills it before it is shown.
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    form.Form_Load();
    window.show();
    // For timing the start from outside (scripts/bench): end as soon as the shown window
    // leaves the event loop idle.
    if (qEnvironmentVariableIsSet("QUORVANE_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
