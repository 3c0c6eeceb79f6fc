/*
 * Hands a walk's finds from the worker to the window's thread under one lock, asking for a wake
 * only once per take.
 */
#include "filelist/walkmailbox.h"

#include <utility>

bool WalkMailbox::put(Piece piece)
{
    std::lock_guard lock(mutex_);
    pieces_.push_back(std::move(piece));
    return !std::exchange(woken_, true);
}

std::deque<WalkMailbox::Piece> WalkMailbox::take()
{
    std::lock_guard lock(mutex_);
    // Cleared under the same lock as the take, so the next put asks for a fresh wake.
    woken_ = false;
    return std::exchange(pieces_, {});
}
