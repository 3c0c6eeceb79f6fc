#pragma once

#include <QString>

// True when both paths name the same file: the same text, or one existing file reached two
// ways (a linked folder, a hard link). An input must never be converted onto itself.
bool IsSameFile(const QString& inputPath, const QString& outputPath);
