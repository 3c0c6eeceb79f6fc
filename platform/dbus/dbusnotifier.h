#pragma once

#include "platform/notifier.h"

#include <QObject>
#include <QString>

#include <functional>

class DesktopBuses;

// Notifications through the desktop's notification server on the session bus. Each one
// replaces the program's previous one, names the desktop entry and carries a default action;
// invoking it calls onActivated (which brings the window forward).
class DbusNotifier : public QObject, public Notifier
{
    Q_OBJECT
  public:
    static constexpr int CallTimeoutMs = 5000;

    DbusNotifier(DesktopBuses& buses, QString appName, QString desktopEntry,
                 QObject* parent = nullptr);
    void setOnActivated(std::function<void()> onActivated)
    {
        onActivated_ = std::move(onActivated);
    }

    void notify(const QString& summary, const QString& body) override;

  private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

  private:
    bool listen();

    DesktopBuses& buses_;
    QString appName_;
    QString desktopEntry_;
    std::function<void()> onActivated_;
    bool listening_ = false;
    uint shown_ = 0; // the server's id of our notification on screen, 0 for none
};
