/*
 * Reads ffmpeg's standard error one line at a time and keeps the first verdict against the input.
 * A whitelist refusal seen before "Input #" marks the file as not a video. A "<input>: <text>"
 * line that is not a tolerated corrupt-frame or corrupt-packet warning is kept as the error. reset
 * must come before the lines of each conversion, since it clears both verdicts and sets the path
 * the lines are matched against; failure() then puts the not-a-video reason ahead of the kept
 * error.
 */
#include "conversion/converterinputwatch.h"

#include "conversion/convertercommand.h"
#include "conversion/failurereason.h"
#include "platform/pathcodec.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

// "<words> N", N a stream's number.
bool isStreamWarning(QByteArrayView text, QByteArrayView words)
{
    // At least one character must follow the words, and it must be all digits, so "corrupt decoded
    // frame in stream " alone is not tolerated.
    if (!text.startsWith(words) || text.size() == words.size())
        return false;
    const QByteArrayView number = text.sliced(words.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Warnings about damaged pictures or packets, which ffmpeg skips and goes on.
bool isTolerated(QByteArrayView text)
{
    return isStreamWarning(text, "corrupt decoded frame in stream ") ||
           isStreamWarning(text, "corrupt input packet in stream ");
}

// "[<demuxer> @ 0x<hex>] Format not on whitelist '<InputFormats>'".
bool isRefusal(QByteArrayView line)
{
    static const QByteArray refusal =
        QByteArray("] Format not on whitelist '") + InputFormats + QByteArray("'");
    if (!line.startsWith('[') || !line.endsWith(refusal))
        return false;
    // Drops the leading "[" and the refusal tail, leaving e.g. "mov @ 0x55d1a2"; at must be above
    // 0 so that a demuxer name stands before " @ 0x", and only lowercase hex digits may follow it.
    const QByteArrayView context = line.first(line.size() - refusal.size()).sliced(1);
    const qsizetype at = context.indexOf(" @ 0x");
    if (at <= 0)
        return false;
    const QByteArrayView address = context.sliced(at + 5);
    return !address.isEmpty() && std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

} // namespace

void ConverterInputWatch::reset(const QString& inputPath)
{
    *this = ConverterInputWatch();
    // Assigning a fresh object first clears opened_, notVideo_ and error_ left from the last
    // input; the path is kept encoded so it compares byte for byte with the lines.
    input_ = PathCodec::encode(inputPath);
}

void ConverterInputWatch::feedLine(QByteArrayView line)
{
    if (line.startsWith("Input #"))
        opened_ = true;
    if (!opened_ && isRefusal(line))
        notVideo_ = true;
    // Once an error is kept, later lines cannot replace it; an empty input path matches no line.
    if (!error_.isEmpty() || input_.isEmpty() || !line.startsWith(input_) ||
        !line.sliced(input_.size()).startsWith(": "))
        return;
    const QByteArrayView text = line.sliced(input_.size() + 2).trimmed();
    if (!text.isEmpty() && !isTolerated(text))
        error_ = PathCodec::decode(text.toByteArray());
}

QString ConverterInputWatch::failure() const
{
    return notVideo_ ? QCoreApplication::translate("FailureReason", FailureReason::NotVideoFile)
                     : error_;
}
