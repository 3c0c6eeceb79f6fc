#pragma once

#include "conversion/outputcontrols.h"
#include "platform/pathhelpers.h"

#include <QString>

#include <optional>

// The output file's name: the input's file name with the text after its last "." replaced
// by the extension (clip.flv -> clip.avi, clip. -> clip.avi, clip..flv -> clip..avi). A name
// without any "." gets "." and the extension appended (clip -> clip.avi).
QString OutputName(const QString& inputPath, const QString& extension,
                   PathStyle style = NativePathStyle);

// "mpg" or "avi".
QString OutputExtension(OutputFormat format);
// The muxer ffmpeg picks for that extension, as it names it in its messages.
QString OutputMuxer(OutputFormat format);

// The output path: the name joined to the output folder, or to the input's own folder. With no
// save location chosen there is no output path.
std::optional<QString> OutputPath(const QString& inputPath, const QString& outputName,
                                  SaveLocation location, const QString& outputFolder);
