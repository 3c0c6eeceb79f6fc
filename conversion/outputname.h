#pragma once

#include "platform/pathhelpers.h"

#include <QString>

#include <optional>

// The output file's name: the input's file name with the text after its last "." replaced
// by the extension (clip.flv -> clip.avi, clip. -> clip.avi, clip..flv -> clip..avi). A name
// without any "." gets "." and the extension appended (clip -> clip.avi).
QString OutputName(const QString& inputPath, const QString& extension,
                   PathStyle style = NativePathStyle);

// The output path, normalised with FixDoubleBackslashes: in the output folder while Option1
// is selected, else beside the input while Option2 is. With neither there is no output path.
std::optional<QString> OutputPath(const QString& inputPath, const QString& outputName, bool option1,
                                  bool option2, const QString& outputFolder,
                                  PathStyle style = NativePathStyle);
