#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Qt ends the program outright (_exit, no exit handler runs) when its connection to a Wayland
// compositor breaks, saying so first, often from its own event thread while the window's
// thread waits on it. This hears Qt say it and runs `cleanUp` there and then, once, on that
// thread: it must be safe on any thread and must not wait for the window's. Another thread
// saying it meanwhile waits until the cleanup is over. Messages still reach the handler that
// was there before. One object at a time.
class DisplayLossWatch
{
  public:
    explicit DisplayLossWatch(std::function<void()> cleanUp);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    // True for Qt's words on a display connection that broke for good.
    static bool TellsOfLoss(QtMsgType type, const QString& message);

  private:
    static void onMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message);
    void lost();

    std::function<void()> cleanUp_;
    QtMessageHandler previous_ = nullptr;
};
