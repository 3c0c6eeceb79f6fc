/*
 * Shows notifications through the session bus's notification server and reacts to them. notify()
 * first makes sure the ActionInvoked and NotificationClosed signals are connected, then sends
 * Notify asynchronously and stores the id from a successful reply in shown_. The incoming signals
 * are compared against shown_, so only the current notification's default action calls onActivated
 * and only its closing clears the id.
 */
#include "platform/dbus/dbusnotifier.h"

#include "platform/dbus/desktopbuses.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace
{

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DbusNotifier::DbusNotifier(DesktopBuses& buses, QString appName, QString desktopEntry,
                           QObject* parent)
    : QObject(parent), buses_(buses), appName_(std::move(appName)),
      desktopEntry_(std::move(desktopEntry))
{
}

bool DbusNotifier::listen()
{
    auto bus = buses_.session();
    if (!bus)
        return false;
    // Connected only on the first call that finds a bus, so the handlers never run twice for one
    // signal.
    if (!listening_) {
        // Any sender: naming the service would make the bus look up its owner, and wait.
        listening_ = true;
        bus->connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                     SLOT(actionInvoked(uint, QString)));
        bus->connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                     SLOT(notificationClosed(uint, uint)));
    }
    return true;
}

void DbusNotifier::notify(const QString& summary, const QString& body)
{
    if (!listen())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    const QStringList actions{QStringLiteral("default"),
                              QCoreApplication::translate("DBusNotifier", "Show")};
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry_}};
    // Notify's second argument is the id to replace: shown_ (0 asks for a new one) keeps one
    // notification on screen. The desktop entry doubles as icon, and -1 leaves the expiry to the
    // server.
    call << appName_ << shown_ << desktopEntry_ << summary << body << actions << hints << int(-1);
    auto* watcher =
        new QDBusPendingCallWatcher(buses_.session()->asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                QDBusPendingReply<uint> reply = *finished;
                if (!reply.isError())
                    shown_ = reply.value();
            });
}

void DbusNotifier::actionInvoked(uint id, const QString& action)
{
    // Id 0 never matches, since 0 means nothing is shown.
    if (id != 0 && id == shown_ && action == QLatin1String("default") && onActivated_)
        onActivated_();
}

void DbusNotifier::notificationClosed(uint id, uint)
{
    if (id == shown_)
        shown_ = 0;
}
