#pragma once

#include "platform/sleepinhibitor.h"

#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class DesktopBuses;
class QDBusPendingCall;

// Holds off suspend and idle through the desktop portal on the session bus, or where there is
// none through logind on the system bus, whose hold lasts while its file descriptor stays
// open. The calls are asynchronous: the window's thread never waits on the desktop. Errors and
// missing services are passed over in silence.
class DbusSleepInhibitor : public QObject, public SleepInhibitor
{
    Q_OBJECT
  public:
    static constexpr int CallTimeoutMs = 5000;
    static constexpr uint SuspendFlag = 4;
    static constexpr uint IdleFlag = 8;

    explicit DbusSleepInhibitor(DesktopBuses& buses, QObject* parent = nullptr);
    ~DbusSleepInhibitor() override;

    void inhibit(const QString& reason) override;
    void release() override;

  private:
    void askPortal(const QString& reason);
    void askLogind(const QString& reason);
    // Calls `done` with the reply unless the hold it was for has been released since.
    void whenAnswered(const QDBusPendingCall& call,
                      std::function<void(const QDBusPendingCall&)> done);
    void closePortalRequest(const QDBusObjectPath& handle);

    DesktopBuses& buses_;
    bool wanted_ = false;
    quint64 hold_ = 0; // counts holds, so a late answer knows whether it is still wanted
    QDBusObjectPath portalRequest_;
    QDBusUnixFileDescriptor logindHold_;
};
