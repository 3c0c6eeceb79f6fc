#include "platform/dbus/dbussleepinhibitor.h"

#include "platform/dbus/desktopbuses.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace
{

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

DbusSleepInhibitor::DbusSleepInhibitor(DesktopBuses& buses, QObject* parent)
    : QObject(parent), buses_(buses)
{
}

DbusSleepInhibitor::~DbusSleepInhibitor()
{
    release();
}

void DbusSleepInhibitor::inhibit(const QString& reason)
{
    if (wanted_)
        return;
    wanted_ = true;
    ++hold_;
    if (buses_.session())
        askPortal(reason);
    else
        askLogind(reason);
}

void DbusSleepInhibitor::release()
{
    if (!wanted_)
        return;
    wanted_ = false;
    ++hold_;
    if (!portalRequest_.path().isEmpty())
        closePortalRequest(portalRequest_);
    portalRequest_ = QDBusObjectPath();
    // Closing our copy of the descriptor ends logind's hold.
    logindHold_ = QDBusUnixFileDescriptor();
}

void DbusSleepInhibitor::askPortal(const QString& reason)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Inhibit"),
        QStringLiteral("Inhibit"));
    const QVariantMap options{
        {QStringLiteral("reason"), reason},
        {QStringLiteral("handle_token"), QStringLiteral("quorvane%1").arg(hold_)}};
    call << QString() << (SuspendFlag | IdleFlag) << options;
    whenAnswered(buses_.session()->asyncCall(call, CallTimeoutMs),
                 [this, reason](const QDBusPendingCall& answer) {
                     QDBusPendingReply<QDBusObjectPath> reply = answer;
                     if (reply.isError())
                         askLogind(reason);
                     else
                         portalRequest_ = reply.value();
                 });
}

void DbusSleepInhibitor::askLogind(const QString& reason)
{
    const auto bus = buses_.system();
    if (!bus)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Quorvane") << reason
         << QStringLiteral("block");
    whenAnswered(bus->asyncCall(call, CallTimeoutMs), [this](const QDBusPendingCall& answer) {
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = answer;
        if (!reply.isError())
            logindHold_ = reply.value();
    });
}

void DbusSleepInhibitor::whenAnswered(const QDBusPendingCall& call,
                                      std::function<void(const QDBusPendingCall&)> done)
{
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    const quint64 hold = hold_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, hold, done](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (hold == hold_) {
                    done(*finished);
                    return;
                }
                // Released before the answer came: let go of what it gave at once.
                QDBusPendingReply<QDBusObjectPath> portal = *finished;
                if (!portal.isError() && portal.reply().signature() == QLatin1String("o"))
                    closePortalRequest(portal.value());
            });
}

void DbusSleepInhibitor::closePortalRequest(const QDBusObjectPath& handle)
{
    const auto bus = buses_.session();
    if (!bus)
        return;
    bus->send(QDBusMessage::createMethodCall(PortalService, handle.path(),
                                             QStringLiteral("org.freedesktop.portal.Request"),
                                             QStringLiteral("Close")));
}
