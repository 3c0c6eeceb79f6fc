#pragma once

#include "platform/launcherprogress.h"

#include <QString>

class DesktopBuses;

// Sends the launcher entry's Update signal on the session bus, which docks and task managers
// (KDE Plasma's, Dash to Dock, Ubuntu's, Plank and others) read for the program's desktop entry.
class DbusLauncherProgress : public LauncherProgress
{
  public:
    static constexpr const char* ObjectPath = "/com/canonical/unity/launcherentry/quorvane";

    // `desktopEntry` without ".desktop", as the program names itself to the desktop.
    DbusLauncherProgress(DesktopBuses& buses, const QString& desktopEntry);
    void update(const Entry& entry) override;

  private:
    DesktopBuses& buses_;
    QString appUri_;
};
