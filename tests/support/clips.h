#pragma once

// Video files for the tests: FLV clips made with ffmpeg's test sources, and ffprobe's view of
// a result.

#include "platform/pathcodec.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

namespace support
{

// ffprobe's view of a file's first video stream and its container.
inline QMap<QString, QString> probe(const QString& path)
{
    // ffprobe gets its argument as UTF-8 text; a name with other bytes goes through a link.
    QTemporaryDir linkDir;
    QString target = path;
    if (PathCodec::hasEscapedBytes(path)) {
        target = linkDir.filePath("probe");
        if (::link(PathCodec::encode(path).constData(), QFile::encodeName(target).constData()) != 0)
            return {};
    }
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                        "stream=codec_name,r_frame_rate:format=format_name", "-of", "default=nw=1",
                        "file:" + target});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QMap<QString, QString> values;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            values[line.left(eq)] = line.mid(eq + 1);
    }
    return values;
}

inline bool isMpeg(const QString& path)
{
    const auto v = probe(path);
    return v.value("format_name") == "mpeg" && v.value("codec_name") == "mpeg1video" &&
           v.value("r_frame_rate") == "30000/1001";
}

inline bool isAvi(const QString& path)
{
    const auto v = probe(path);
    return v.value("format_name") == "avi" && v.value("r_frame_rate") == "30000/1001";
}

enum class ClipSize {
    Small, // 160x120 with sound: quick to convert
    Large, // 640x480 without sound: slow to convert, so a file is still under way when a test acts
};

// An FLV clip of that length; true when ffprobe reads it back as FLV.
inline bool makeClip(const QString& path, double seconds = 1.0, ClipSize size = ClipSize::Small)
{
    const QString duration = QString::number(seconds);
    QStringList arguments{"-v", "error", "-y", "-f", "lavfi", "-i"};
    if (size == ClipSize::Small) {
        arguments << "testsrc=duration=" + duration + ":size=160x120:rate=25"
                  << "-f"
                  << "lavfi"
                  << "-i"
                  << "sine=duration=" + duration << "-shortest"
                  << "-c:v"
                  << "flv1"
                  << "-c:a"
                  << "adpcm_swf"
                  << "-ar"
                  << "22050";
    } else {
        arguments << "testsrc=duration=" + duration + ":size=640x480:rate=25"
                  << "-c:v"
                  << "flv1";
    }
    QProcess gen;
    gen.start("ffmpeg", arguments << path);
    return gen.waitForFinished(300000) && gen.exitCode() == 0 &&
           probe(path).value("format_name") == "flv";
}

} // namespace support
