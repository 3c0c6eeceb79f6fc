#pragma once

#include "filelist/walkmailbox.h"
#include "filelist/walkoutput.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class Dialogs;
class InputQueue;
class Worker;

// Runs the folder-based adders' work (walks, listings, look-ups of dropped paths) on the worker,
// one after another in the order asked, and queues what each finds in the order found, in
// bunches, while the window goes on answering. Reports are shown in their place among the rows.
class WalkRunner : public QObject
{
    Q_OBJECT
  public:
    // Runs on the worker; the file system is reached only from here.
    using Work = std::function<void(WalkOutput&)>;

    WalkRunner(Worker& worker, Dialogs& dialogs, InputQueue& queue, QObject* parent = nullptr);
    ~WalkRunner() override;
    WalkRunner(const WalkRunner&) = delete;
    WalkRunner& operator=(const WalkRunner&) = delete;

    // Runs `work` after the work asked before it. `ended` runs on this thread once its last row
    // is queued, also when it was stopped.
    void run(Work work, std::function<void()> ended = {});
    // True from run() until the last work's `ended`.
    bool isWalking() const { return walking_; }
    // Ends the work under way and the work waiting, without waiting for a call that hangs: what
    // was found so far stays queued.
    void stop();
    // For the program's end: drops everything, and nothing more is queued or shown.
    void endNow();

  signals:
    // The last work has ended; nothing waits.
    void walksEnded();

  private:
    struct Request {
        Work work;
        std::function<void()> ended;
    };

    void startNext();
    void woken(const std::shared_ptr<WalkMailbox>& mailbox);
    void takeAndDeliver();
    void deliver();
    // Queues rows of the piece for at most leftNs; true when the piece is done.
    bool deliverRows(WalkMailbox::Piece& piece, qint64 leftNs);
    void endCurrent();
    void deliverLater();

    Worker& worker_;
    Dialogs& dialogs_;
    InputQueue& queue_;
    std::deque<Request> waiting_;
    bool walking_ = false;
    // The work under way: where its finds arrive, and what runs at its end.
    std::shared_ptr<WalkMailbox> mailbox_;
    std::function<void()> ended_;
    // Taken from the mailbox, not delivered yet; rowsDone_ rows of the front piece are.
    std::deque<WalkMailbox::Piece> taken_;
    qsizetype rowsDone_ = 0;
    // When the mailbox was last looked into; the next look waits for takeTimer_ until it is
    // time.
    QElapsedTimer sinceTake_;
    QTimer takeTimer_;
    bool delivering_ = false;
    bool deliveryPosted_ = false;
    bool closed_ = false; // endNow() came
};
