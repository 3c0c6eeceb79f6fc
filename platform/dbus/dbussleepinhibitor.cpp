#include "platform/dbus/dbussleepinhibitor.h"

#include "platform/dbus/desktopbuses.h"
#include "platform/programname.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace
{

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Where the portal puts the request for `token` asked by the connection `uniqueName`: known
// before the call, so its Response cannot come before anyone listens.
QString RequestPath(QString uniqueName, const QString& token)
{
    if (uniqueName.startsWith(QLatin1Char(':')))
        uniqueName.remove(0, 1);
    uniqueName.replace(QLatin1Char('.'), QLatin1Char('_'));
    return PortalPath + QStringLiteral("/request/") + uniqueName + QLatin1Char('/') + token;
}

} // namespace

DbusSleepInhibitor::DbusSleepInhibitor(DesktopBuses& buses, QObject* parent)
    : QObject(parent), buses_(buses)
{
    responseTimer_.setSingleShot(true);
    responseTimer_.setInterval(ResponseTimeoutMs);
    connect(&responseTimer_, &QTimer::timeout, this, &DbusSleepInhibitor::portalRefused);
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
    reason_ = reason;
    ++hold_;
    if (buses_.session())
        askPortal();
    else
        askLogind();
}

void DbusSleepInhibitor::release()
{
    if (!wanted_)
        return;
    wanted_ = false;
    ++hold_;
    responseTimer_.stop();
    stopListening();
    if (!portalRequest_.isEmpty())
        closePortalRequest(portalRequest_);
    portalRequest_.clear();
    // Closing our copy of the descriptor ends logind's hold.
    logindHold_ = QDBusUnixFileDescriptor();
}

void DbusSleepInhibitor::askPortal()
{
    const auto bus = buses_.session();
    portalRequest_ = RequestPath(bus->baseService(), QStringLiteral("quorvane%1").arg(hold_));
    listenTo(portalRequest_);
    responseTimer_.start();
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Inhibit"),
        QStringLiteral("Inhibit"));
    const QVariantMap options{
        {QStringLiteral("reason"), reason_},
        {QStringLiteral("handle_token"), QStringLiteral("quorvane%1").arg(hold_)}};
    call << QString() << (SuspendFlag | IdleFlag) << options;
    whenAnswered(bus->asyncCall(call, CallTimeoutMs), [this](const QDBusPendingCall& answer) {
        QDBusPendingReply<QDBusObjectPath> reply = answer;
        if (reply.isError()) {
            portalRefused();
            return;
        }
        // A portal older than handle_token puts the request elsewhere.
        const QString request = reply.value().path();
        if (request != portalRequest_ && !listening_.isEmpty()) {
            stopListening();
            portalRequest_ = request;
            listenTo(request);
        }
    });
}

void DbusSleepInhibitor::portalResponded(const QDBusMessage& signal)
{
    if (!wanted_ || listening_.isEmpty() || signal.path() != listening_)
        return;
    const QVariantList args = signal.arguments();
    const bool held = !args.isEmpty() && args.first().metaType() == QMetaType::fromType<uint>() &&
                      args.first().toUInt() == 0;
    if (!held) {
        portalRefused();
        return;
    }
    // Held: the request now stands for the hold until it is closed.
    responseTimer_.stop();
    stopListening();
}

void DbusSleepInhibitor::portalRefused()
{
    if (!wanted_)
        return;
    responseTimer_.stop();
    stopListening();
    // A request that never answered may still grant a hold later; end it first.
    if (!portalRequest_.isEmpty())
        closePortalRequest(portalRequest_);
    portalRequest_.clear();
    ++hold_; // the portal's call, if still out, no longer counts
    askLogind();
}

void DbusSleepInhibitor::askLogind()
{
    const auto bus = buses_.system();
    if (!bus)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QLatin1String(ProgramName) << reason_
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
                // Released (or refused) before the answer came: let go of what it gave at once.
                // A descriptor from logind closes with the reply.
                QDBusPendingReply<QDBusObjectPath> portal = *finished;
                if (!portal.isError() && portal.reply().signature() == QLatin1String("o"))
                    closePortalRequest(portal.value().path());
            });
}

void DbusSleepInhibitor::listenTo(const QString& request)
{
    // Any sender, as for notifications: naming the portal would make Qt look its owner up
    // with a blocking call.
    if (auto bus = buses_.session()) {
        bus->connect(QString(), request, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(portalResponded(QDBusMessage)));
        listening_ = request;
    }
}

void DbusSleepInhibitor::stopListening()
{
    if (listening_.isEmpty())
        return;
    if (auto bus = buses_.session())
        bus->disconnect(QString(), listening_, RequestInterface, QStringLiteral("Response"), this,
                        SLOT(portalResponded(QDBusMessage)));
    listening_.clear();
}

void DbusSleepInhibitor::closePortalRequest(const QString& request)
{
    const auto bus = buses_.session();
    if (!bus)
        return;
    bus->send(QDBusMessage::createMethodCall(PortalService, request, RequestInterface,
                                             QStringLiteral("Close")));
}
