#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// How far ffmpeg is through one input, read from what it writes on standard error: the input's
// "Duration: HH:MM:SS.cc" and the "time=HH:MM:SS.cc" of its progress lines, which it rewrites
// with '\r'. Without a known duration there is no fraction.
class FfmpegProgress
{
  public:
    // Longer lines are cut: the fields read here sit at their start.
    static constexpr int MaxLineBytes = 4096;

    // One whole line ('\r' and '\n' end one).
    void feedLine(QByteArrayView line);
    // The done share of the input, 0..1, never going back; empty while unknown.
    std::optional<double> fraction() const;
    // For the next input.
    void reset();

    // "HH:MM:SS.cc" (hours may have more digits, the fraction any) in milliseconds; empty when
    // it is not one.
    static std::optional<qint64> parseTimestamp(QByteArrayView text);

  private:
    std::optional<qint64> durationMs_;
    bool inputRead_ = false; // the outputs' part began: a later "Duration:" is not the input's
    qint64 doneMs_ = 0;
};
