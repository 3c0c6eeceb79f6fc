#pragma once

#include <QObject>

#include <functional>
#include <thread>

// SIGTERM, SIGINT and SIGHUP end the program the way closing its window does. The handler only
// writes the signal's number into a pipe; a thread of its own reads it and asks the event loop
// to run `cleanUp`, after which the signal is raised again with its default action, so the
// program ends as that signal ends it. A signal that was ignored when the program started
// (nohup) stays ignored.
//
// The window's thread may be stuck (a mount that stops answering, a bus that never replies).
// When it has not ended the program within EndWaitMs, the watching thread runs
// `endFromAnyThread` itself and ends the program as the signal would: that call must be safe
// on any thread and must not wait for the window's.
//
// `cleanUp` also runs when something else ends the program through exit(), as Qt does when
// the connection to the display is lost. One object at a time; it gives the signals back to
// their default action when it goes.
class EndSignals : public QObject
{
  public:
    static constexpr int EndWaitMs = 1000;

    explicit EndSignals(std::function<void()> cleanUp, std::function<void()> endFromAnyThread = {},
                        QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  private:
    void watch();
    void received(int number);
    void cleanUpOnce();
    [[noreturn]] static void endBy(int number);
    static void atExit();

    std::function<void()> cleanUp_;
    std::function<void()> endFromAnyThread_;
    std::thread watcher_;
    int handled_[3] = {0, 0, 0}; // the signals given a handler here
};
