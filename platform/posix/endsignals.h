#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the program the way closing its window does. The handler only
// writes the signal's number into a pipe; `cleanUp` runs from the event loop, then the signal
// is raised again with its default action, so the program ends as that signal ends it. A
// signal that was ignored when the program started (nohup) stays ignored.
//
// `cleanUp` also runs when something else ends the program through exit(), as Qt does when
// the connection to the display is lost. One object at a time; it gives the signals back to
// their default action when it goes.
class EndSignals : public QObject
{
  public:
    explicit EndSignals(std::function<void()> cleanUp, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  private:
    void received();
    void cleanUpOnce();
    static void atExit();

    std::function<void()> cleanUp_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int handled_[3] = {0, 0, 0}; // the signals given a handler here
};
