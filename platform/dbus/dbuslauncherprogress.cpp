/*
 * Publishes the program's launcher state on the session bus: each update sends one Update signal
 * naming the application URI built from the desktop entry, with progress, count and urgency as
 * properties. Without a session bus, updates are dropped.
 */
#include "platform/dbus/dbuslauncherprogress.h"

#include "platform/dbus/desktopbuses.h"

#include <QDBusMessage>

DbusLauncherProgress::DbusLauncherProgress(DesktopBuses& buses, const QString& desktopEntry)
    : buses_(buses),
      appUri_(QStringLiteral("application://") + desktopEntry + QStringLiteral(".desktop"))
{
}

void DbusLauncherProgress::update(const Entry& entry)
{
    const auto bus = buses_.session();
    if (!bus)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(ObjectPath), QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"));
    const QVariantMap properties{
        {QStringLiteral("progress"), entry.progress},
        {QStringLiteral("progress-visible"), entry.progressVisible},
        {QStringLiteral("count"), entry.count},
        {QStringLiteral("count-visible"), entry.countVisible},
        {QStringLiteral("urgent"), entry.urgent},
    };
    signal << appUri_ << properties;
    bus->send(signal);
}
