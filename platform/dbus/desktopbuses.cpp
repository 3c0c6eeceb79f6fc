#include "platform/dbus/desktopbuses.h"

#include <QFileInfo>

namespace
{

// Without an address, the bus library would start a bus of its own for an X display; only a
// bus the desktop runs is wanted.
bool sessionBusAdvertised()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

std::optional<QDBusConnection> connected(QDBusConnection connection)
{
    if (!connection.isConnected())
        return std::nullopt;
    return connection;
}

} // namespace

std::optional<QDBusConnection> DesktopBuses::session()
{
    if (!sessionTried_) {
        sessionTried_ = true;
        if (sessionBusAdvertised())
            session_ = connected(QDBusConnection::sessionBus());
    }
    return session_;
}

std::optional<QDBusConnection> DesktopBuses::system()
{
    if (!systemTried_) {
        systemTried_ = true;
        system_ = connected(QDBusConnection::systemBus());
    }
    return system_;
}
