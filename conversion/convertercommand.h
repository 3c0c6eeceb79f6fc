#pragma once

#include <QString>
#include <QStringList>

// One converter call: the program and the argument vector that really run.
struct ConverterCommand {
    QString program;
    QStringList arguments;
    int workingFolder = -1; // held open; -1: this program's own
};

// The demuxers an input may be read with, as ffmpeg names them: self-contained videos only, FLV
// and what is often misnamed .flv (MP4 and MOV, AVI, MPEG program and transport streams, WMV).
// A playlist or a list of files (HLS, concat, ...) would let the file choose which other files
// are read; ffmpeg refuses it.
inline constexpr const char* InputFormats =
    "flv,live_flv,mov,mp4,m4a,3gp,3g2,mj2,avi,mpeg,mpegts,asf";

// -format_whitelist <InputFormats> -protocol_whitelist file -i input -r 29.97 -y output
ConverterCommand MakeConverterCommand(const QString& converterPath, const QString& inputPath,
                                      const QString& outputPath);
