/*
 * Collects found paths locally and sends them as one rows piece before every report, turn and end,
 * so the window's thread gets rows and reports in the order they arose.
 */
#include "filelist/mailboxoutput.h"

#include <utility>

void MailboxOutput::report(const QString& description, const QString& location, int line)
{
    sendRows();
    WalkMailbox::Piece piece;
    piece.kind = WalkMailbox::Piece::Kind::Report;
    piece.description = description;
    piece.location = location;
    piece.line = line;
    put(std::move(piece));
}

void MailboxOutput::turn()
{
    // What was found before the stop was found: it goes first.
    sendRows();
    if (!job_.carryOn())
        throw WalkEnded();
}

void MailboxOutput::finish()
{
    sendRows();
    WalkMailbox::Piece piece;
    piece.kind = WalkMailbox::Piece::Kind::End;
    put(std::move(piece));
}

void MailboxOutput::sendRows()
{
    if (rows_.isEmpty())
        return;
    WalkMailbox::Piece piece;
    piece.rows = std::exchange(rows_, {});
    put(std::move(piece));
}

void MailboxOutput::put(WalkMailbox::Piece piece)
{
    // The window's thread is woken only when the mailbox's put returns true.
    if (mailbox_->put(std::move(piece)))
        job_.post(wake_);
}
