#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>

// What a walk on the worker has found and the window's thread has not taken yet, in the order
// it was found. The worker puts, the window's thread takes; either may come first.
class WalkMailbox
{
  public:
    struct Piece {
        enum class Kind { Rows, Report, End };
        Kind kind = Kind::Rows;
        QStringList rows;    // Rows
        QString description; // Report
        QString location;
        int line = 0;
    };

    // True when the window's thread is to be woken for it: nothing put since it last took.
    bool put(Piece piece);
    // Everything put so far, oldest first.
    std::deque<Piece> take();

  private:
    std::mutex mutex_;
    std::deque<Piece> pieces_;
    bool woken_ = false; // a wake is on its way, and the pieces are not taken yet
};
