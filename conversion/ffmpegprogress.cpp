#include "conversion/ffmpegprogress.h"

#include <algorithm>

namespace
{

// The text after `key` up to the next space or comma.
QByteArrayView fieldAfter(QByteArrayView line, QByteArrayView key)
{
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return {};
    QByteArrayView rest = line.sliced(at + key.size());
    while (!rest.isEmpty() && rest.front() == ' ')
        rest = rest.sliced(1);
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != ',')
        ++end;
    return rest.first(end);
}

// A run of decimal digits as a number; empty when there are none or too many.
std::optional<qint64> digits(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<qint64> FfmpegProgress::parseTimestamp(QByteArrayView text)
{
    const qsizetype firstColon = text.indexOf(':');
    if (firstColon < 0)
        return std::nullopt;
    const QByteArrayView afterHours = text.sliced(firstColon + 1);
    const qsizetype secondColon = afterHours.indexOf(':');
    if (secondColon != 2)
        return std::nullopt;
    const QByteArrayView secondsPart = afterHours.sliced(3);
    const qsizetype dot = secondsPart.indexOf('.');
    const QByteArrayView wholeSeconds = dot < 0 ? secondsPart : secondsPart.first(dot);
    const auto hours = digits(text.first(firstColon));
    const auto minutes = digits(afterHours.first(2));
    const auto seconds = wholeSeconds.size() == 2 ? digits(wholeSeconds) : std::nullopt;
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    qint64 ms = ((*hours * 60 + *minutes) * 60 + *seconds) * 1000;
    if (dot >= 0) {
        // Milliseconds from the first three digits of the fraction, however many there are.
        const QByteArrayView fractionPart = secondsPart.sliced(dot + 1);
        if (fractionPart.isEmpty() || !std::all_of(fractionPart.begin(), fractionPart.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        qint64 scale = 100;
        for (qsizetype i = 0; i < fractionPart.size() && i < 3; ++i, scale /= 10)
            ms += (fractionPart[i] - '0') * scale;
    }
    return ms;
}

void FfmpegProgress::feedLine(QByteArrayView line)
{
    // Only the start of a line says what it is: file names and metadata may hold anything.
    line = line.first(std::min<qsizetype>(line.size(), MaxLineBytes)).trimmed();
    if (line.startsWith("Output #"))
        inputRead_ = true;
    if (line.startsWith("Duration:")) {
        if (!inputRead_) {
            // "N/A" for an input without one: the fraction stays unknown.
            const auto duration = parseTimestamp(fieldAfter(line, "Duration:"));
            if (duration && *duration > 0)
                durationMs_ = duration;
            inputRead_ = true;
        }
        return;
    }
    if (line.startsWith("frame=") || line.startsWith("size=")) {
        const auto time = parseTimestamp(fieldAfter(line, "time="));
        if (time)
            doneMs_ = std::max(doneMs_, *time);
    }
}

std::optional<double> FfmpegProgress::fraction() const
{
    if (!durationMs_)
        return std::nullopt;
    return std::min(1.0, double(doneMs_) / double(*durationMs_));
}

void FfmpegProgress::reset()
{
    *this = FfmpegProgress();
}
