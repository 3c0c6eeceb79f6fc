#pragma once

#include <QDBusConnection>

#include <optional>

// The user's session bus and the system bus, each connected the first time it is needed and
// kept. A bus that is not there is tried once; nobody is started to provide one.
class DesktopBuses
{
  public:
    std::optional<QDBusConnection> session();
    std::optional<QDBusConnection> system();

  private:
    bool sessionTried_ = false;
    bool systemTried_ = false;
    std::optional<QDBusConnection> session_;
    std::optional<QDBusConnection> system_;
};
