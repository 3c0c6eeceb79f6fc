#pragma once

#include "platform/sleepinhibitor.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QTimer>

#include <functional>

class DesktopBuses;
class QDBusMessage;
class QDBusPendingCall;

// Holds off suspend and idle through the desktop portal on the session bus, or where there is
// none, or it refuses, through logind on the system bus, whose hold lasts while its file
// descriptor stays open. The portal answers its call with a request at once and tells the
// outcome later by the request's Response signal; only a response of 0 is a hold. The calls
// are asynchronous: the window's thread never waits on the desktop. Errors and missing
// services are passed over in silence.
class DbusSleepInhibitor : public QObject, public SleepInhibitor
{
    Q_OBJECT
  public:
    static constexpr int CallTimeoutMs = 5000;
    // A portal that has not told its outcome by then counts as refusing.
    static constexpr int ResponseTimeoutMs = 5000;
    static constexpr uint SuspendFlag = 4;
    static constexpr uint IdleFlag = 8;

    explicit DbusSleepInhibitor(DesktopBuses& buses, QObject* parent = nullptr);
    ~DbusSleepInhibitor() override;

    void inhibit(const QString& reason) override;
    void release() override;

  private slots:
    void portalResponded(const QDBusMessage& signal);

  private:
    void askPortal();
    void portalRefused();
    void askLogind();
    // Calls `done` with the reply unless the hold it was for has been released since.
    void whenAnswered(const QDBusPendingCall& call,
                      std::function<void(const QDBusPendingCall&)> done);
    void listenTo(const QString& request);
    void stopListening();
    void closePortalRequest(const QString& request);

    DesktopBuses& buses_;
    bool wanted_ = false;
    QString reason_;
    quint64 hold_ = 0;      // counts asks, so a late answer knows whether it is still wanted
    QString portalRequest_; // the portal's request for this hold, until it is closed
    QString listening_;     // the request whose Response is awaited
    QTimer responseTimer_;
    QDBusUnixFileDescriptor logindHold_;
};
