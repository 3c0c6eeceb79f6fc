/*
 * Cuts arriving bytes into lines at '\r' or '\n', gathering the current one in a partial buffer
 * capped at maxLineBytes. At each line end, endLine() moves that line into a ring of maxLines
 * slots, overwriting the oldest once the ring is full. A line that was cut loses its trailing
 * incomplete UTF-8 sequence before the callback sees it and before it is kept.
 */
#include "platform/linetail.h"

#include <algorithm>

namespace
{

// A cut may fall inside a UTF-8 sequence; its stray lead bytes would read as garbage.
void DropBrokenSequence(QByteArray& line)
{
    const qsizetype size = line.size();
    // Three bytes back suffice: a lead four back starts a sequence of at most four bytes, all
    // present. Example: a line ending E2 82 gives a continuation byte at back 1 and a 3-byte lead
    // at back 2; since 3 > 2, both bytes go.
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, size); ++back) {
        const auto byte = static_cast<unsigned char>(line.at(size - back));
        if ((byte & 0xC0) == 0x80)
            continue; // continuation byte: keep looking for the lead
        int length = 1;
        if ((byte & 0xE0) == 0xC0)
            length = 2;
        else if ((byte & 0xF0) == 0xE0)
            length = 3;
        else if ((byte & 0xF8) == 0xF0)
            length = 4;
        if (length > back)
            line.truncate(size - back);
        return;
    }
}

} // namespace

LineTail::LineTail(int maxLines, int maxLineBytes)
    : maxLines_(std::max(1, maxLines)), maxLineBytes_(std::max(1, maxLineBytes))
{
}

void LineTail::feed(const char* data, qsizetype size)
{
    const char* at = data;
    const char* const end = data + size;
    while (at < end) {
        const char* stop = std::find_if(at, end, [](char c) { return c == '\n' || c == '\r'; });
        // room is never negative, since partial_ never grows past maxLineBytes_; once the buffer
        // is full, take is 0 and the rest of the line is skipped until its end.
        const qsizetype room = maxLineBytes_ - partial_.size();
        qsizetype take = stop - at;
        if (take > room) {
            take = room;
            cut_ = true;
        }
        partial_.append(at, take);
        if (stop == end)
            return;
        endLine();
        at = stop + 1;
    }
}

void LineTail::finish()
{
    endLine();
}

void LineTail::clear()
{
    ring_.clear();
    oldest_ = 0;
    partial_.clear();
    cut_ = false;
}

QList<QByteArray> LineTail::lines() const
{
    QList<QByteArray> ordered;
    ordered.reserve(ring_.size());
    for (qsizetype i = 0; i < ring_.size(); ++i)
        ordered.append(ring_.at((oldest_ + i) % ring_.size()));
    return ordered;
}

void LineTail::endLine()
{
    if (cut_)
        DropBrokenSequence(partial_);
    cut_ = false;
    if (partial_.isEmpty())
        return;
    if (onLine_)
        onLine_(partial_);
    QByteArray* slot = nullptr;
    if (ring_.size() < maxLines_) {
        ring_.append(QByteArray());
        slot = &ring_.last();
    } else {
        slot = &ring_[oldest_];
        oldest_ = (oldest_ + 1) % maxLines_;
    }
    // Copies rather than shares, so neither buffer has to be allocated anew.
    slot->resize(0);
    slot->append(partial_.constData(), partial_.size());
    partial_.resize(0);
}
