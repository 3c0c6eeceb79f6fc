#include "filelist/walkrunner.h"

#include "filelist/inputqueue.h"
#include "filelist/mailboxoutput.h"
#include "platform/errorreport.h"
#include "platform/worker.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

// How long one turn of the window may spend queueing found rows before the window has its
// turn again: a tree of 100,000 files must not freeze it.
constexpr qint64 DeliverySliceNs = 4'000'000;
// Rows queued between two looks at the clock.
constexpr qsizetype RowsPerClockCheck = 256;
// The least time between two looks into the mailbox while a walk finds things.
constexpr qint64 MinTakeIntervalMs = 15;

} // namespace

WalkRunner::WalkRunner(Worker& worker, Dialogs& dialogs, InputQueue& queue, QObject* parent)
    : QObject(parent), worker_(worker), dialogs_(dialogs), queue_(queue)
{
    takeTimer_.setSingleShot(true);
    connect(&takeTimer_, &QTimer::timeout, this, &WalkRunner::takeAndDeliver);
}

WalkRunner::~WalkRunner()
{
    // Nothing posted by the work may reach this object once it is gone.
    worker_.abandon();
}

void WalkRunner::run(Work work, std::function<void()> ended)
{
    if (closed_)
        return;
    waiting_.push_back({std::move(work), std::move(ended)});
    if (!walking_)
        startNext();
}

void WalkRunner::startNext()
{
    if (waiting_.empty()) {
        walking_ = false;
        emit walksEnded();
        return;
    }
    Request request = std::move(waiting_.front());
    waiting_.pop_front();
    walking_ = true;
    ended_ = std::move(request.ended);
    // The view hears of the rows in bunches while the work lasts.
    queue_.beginBatch();
    auto mailbox = std::make_shared<WalkMailbox>();
    mailbox_ = mailbox;
    Worker::Call wake = [this, mailbox] { woken(mailbox); };
    worker_.start(
        [mailbox, wake = std::move(wake), work = std::move(request.work)](Worker::Job& job) {
            MailboxOutput out(job, mailbox, wake);
            try {
                work(out);
            } catch (const WalkEnded&) {
                // Stopped: what was found is in the mailbox already.
            } catch (...) {
                // The steps report their own failures; nothing else may end the program here.
            }
            try {
                out.finish();
            } catch (...) {
            }
        });
}

void WalkRunner::woken(const std::shared_ptr<WalkMailbox>& mailbox)
{
    if (closed_ || mailbox != mailbox_)
        return; // a work that was stopped
    // Taken in bunches: the mailbox wakes the window only once until it is taken, so a walk of
    // many small folders does not wake it at every folder.
    const qint64 waitMs = sinceTake_.isValid() ? MinTakeIntervalMs - sinceTake_.elapsed() : 0;
    if (waitMs > 0) {
        if (!takeTimer_.isActive())
            takeTimer_.start(int(waitMs));
        return;
    }
    takeAndDeliver();
}

void WalkRunner::takeAndDeliver()
{
    takeTimer_.stop();
    if (closed_ || !mailbox_)
        return;
    sinceTake_.start();
    for (WalkMailbox::Piece& piece : mailbox_->take())
        taken_.push_back(std::move(piece));
    deliver();
}

void WalkRunner::deliver()
{
    // A report's dialog is open further up: that delivery goes on once it is closed.
    if (delivering_)
        return;
    delivering_ = true;
    QElapsedTimer clock;
    clock.start();
    while (!closed_ && !taken_.empty()) {
        WalkMailbox::Piece& piece = taken_.front();
        if (piece.kind == WalkMailbox::Piece::Kind::Rows) {
            if (!deliverRows(piece, DeliverySliceNs - clock.nsecsElapsed())) {
                deliverLater();
                break;
            }
            rowsDone_ = 0;
            taken_.pop_front();
        } else if (piece.kind == WalkMailbox::Piece::Kind::Report) {
            const WalkMailbox::Piece report = std::move(piece);
            taken_.pop_front();
            ErrorReport::show(dialogs_, report.description, report.location, report.line);
        } else {
            taken_.pop_front();
            endCurrent();
        }
    }
    delivering_ = false;
}

bool WalkRunner::deliverRows(WalkMailbox::Piece& piece, qint64 leftNs)
{
    QElapsedTimer clock;
    clock.start();
    // A copy (shared, not copied): whoever hears of a row may end the runner meanwhile.
    const QStringList rows = piece.rows;
    const qsizetype count = rows.size();
    while (rowsDone_ < count) {
        if (closed_ || clock.nsecsElapsed() > leftNs)
            return false;
        const qsizetype until = std::min(count, rowsDone_ + RowsPerClockCheck);
        for (; rowsDone_ < until; ++rowsDone_)
            queue_.addPath(rows.at(rowsDone_));
    }
    return true;
}

void WalkRunner::deliverLater()
{
    if (deliveryPosted_ || closed_)
        return;
    deliveryPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        deliveryPosted_ = false;
        deliver();
    });
}

void WalkRunner::endCurrent()
{
    mailbox_.reset();
    takeTimer_.stop();
    queue_.endBatch();
    if (auto ended = std::exchange(ended_, {}))
        ended();
    startNext();
}

void WalkRunner::stop()
{
    if (!walking_ || !mailbox_)
        return;
    worker_.abandon();
    takeTimer_.stop();
    // What was found so far is queued; the work itself may hang in a call for a long while yet.
    for (WalkMailbox::Piece& piece : mailbox_->take())
        taken_.push_back(std::move(piece));
    mailbox_.reset();
    const bool ended = !taken_.empty() && taken_.back().kind == WalkMailbox::Piece::Kind::End;
    if (!ended) {
        WalkMailbox::Piece end;
        end.kind = WalkMailbox::Piece::Kind::End;
        taken_.push_back(std::move(end));
    }
    // The work waiting ends before it began; what it was to do at its end is still done.
    std::vector<std::function<void()>> endings;
    if (ended_)
        endings.push_back(std::move(ended_));
    for (Request& request : waiting_) {
        if (request.ended)
            endings.push_back(std::move(request.ended));
    }
    waiting_.clear();
    ended_ = [endings = std::move(endings)] {
        for (const auto& ending : endings)
            ending();
    };
    deliver();
}

void WalkRunner::endNow()
{
    worker_.abandon();
    // Left in place: a delivery further up may still hold them; it ends at its next look.
    closed_ = true;
    takeTimer_.stop();
    if (std::exchange(walking_, false))
        queue_.endBatch();
}
