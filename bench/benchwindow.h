#pragma once

#include "app/form1.h"
#include "app/widgets/mainwindow.h"
#include "benchdialogs.h"
#include "platform/childprocess.h"
#include "platform/dbus/dbuslauncherprogress.h"
#include "platform/dbus/dbusnotifier.h"
#include "platform/dbus/dbussleepinhibitor.h"
#include "platform/dbus/desktopbuses.h"
#include "platform/elapsedclock.h"
#include "platform/posix/immediateexit.h"
#include "platform/qt/coreeventpump.h"
#include "platform/qt/qtcursorposition.h"
#include "platform/qt/qtstylesheethost.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/systemclock.h"
#include "platform/qt/threadfilecalls.h"
#include "platform/qt/threadworker.h"

#include <QTemporaryDir>

#include <memory>

// The program's main window put together as main() does, on the real child process, clock and
// event loop, with scripted dialogs and the settings in a private file. The program folder is
// the bench's own (the build's bin folder), so the skin and pointers are those of the program.
class BenchWindow
{
  public:
    explicit BenchWindow(ChildProcess& child);

    Form1& form() { return *form_; }
    MainWindow& window() { return *window_; }
    BenchDialogs& dialogs() { return dialogs_; }
    // Clicks the window's button with the given object name, as the user would.
    void click(const char* buttonName);

  private:
    QTemporaryDir dir_;
    BenchDialogs dialogs_;
    BenchDesktop desktop_;
    ThreadFileCalls fileCalls_;
    SystemClock clock_;
    QtCursorPosition cursor_;
    CoreEventPump events_;
    ImmediateExit programExit_;
    QtStyleSheetHost styleSheets_;
    DesktopBuses buses_;
    DbusSleepInhibitor sleepInhibitor_{buses_};
    DbusLauncherProgress launcher_{buses_, QStringLiteral("quorvane")};
    DbusNotifier notifier_{buses_, QStringLiteral("Quorvane"), QStringLiteral("quorvane")};
    ElapsedClock monotonicClock_;
    ThreadWorker worker_;
    SettingsStore settings_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<MainWindow> window_;
};
