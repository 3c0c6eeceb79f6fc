#pragma once

#include "filelist/walkmailbox.h"
#include "filelist/walkoutput.h"
#include "platform/worker.h"

#include <memory>

// A walk's output on the worker: the paths found go to the mailbox at every turn, so nothing
// found waits behind a call that hangs; the window's thread is woken when something is there.
class MailboxOutput : public WalkOutput
{
  public:
    MailboxOutput(Worker::Job& job, std::shared_ptr<WalkMailbox> mailbox, Worker::Call wake)
        : job_(job), mailbox_(std::move(mailbox)), wake_(std::move(wake))
    {
    }

    void addPath(const QString& path) override { rows_.append(path); }
    void report(const QString& description, const QString& location, int line) override;
    void turn() override;
    // The walk is over: what is left, then its end.
    void finish();

  private:
    void sendRows();
    void put(WalkMailbox::Piece piece);

    Worker::Job& job_;
    std::shared_ptr<WalkMailbox> mailbox_;
    Worker::Call wake_;
    QStringList rows_;
};
