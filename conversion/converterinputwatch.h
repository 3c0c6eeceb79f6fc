#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What ffmpeg says against its input over a whole conversion, read from its standard error
// line by line as it comes (the line may come long before the end, out of the last lines
// kept). ffmpeg goes on after a failed read, and may exit with 0, with half a result.
//
// Only lines of ffmpeg's own fixed shape count, never a path or the video's metadata quoted
// elsewhere:
// - "<input>: <error>", the input's exact path as it was passed, then the system's or ffmpeg's
//   words; the decoding warnings it tolerates ("<input>: corrupt decoded frame in stream N",
//   "<input>: corrupt input packet in stream N") do not count;
// - "[<demuxer> @ 0x...] Format not on whitelist '<InputFormats>'", before the input is open:
//   the file is not one of the videos read.
class ConverterInputWatch
{
  public:
    // For the conversion of this input, as it is passed to ffmpeg.
    void reset(const QString& inputPath);
    // One whole line, without its end.
    void feedLine(QByteArrayView line);
    // Why the file fails: "not a video file", or the first error about the input; empty
    // when ffmpeg said nothing against it.
    QString failure() const;

  private:
    QByteArray input_;
    bool opened_ = false; // "Input #0, ..." came: no refusal can follow
    bool notVideo_ = false;
    QString error_;
};
