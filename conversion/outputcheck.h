#pragma once

#include <QString>

// Checks on an output path around one converter call.

// True when both paths name the same file: the same text, or one existing file reached two
// ways (a linked folder, a hard link). An input must never be converted onto itself.
bool IsSameFile(const QString& inputPath, const QString& outputPath);

// True when the converter may write the path: nothing is there yet, or a regular file (links
// followed). A FIFO there would hold the converter, and the run with it, forever.
bool IsWritableOutput(const QString& path);

// True when the file system that holds the path has no room left for this user. The converter
// reports a write that ran out of room at its very end only in its messages, with exit code 0,
// and leaves a cut-off file: after a conversion a full file system means it failed.
bool IsOnFullFileSystem(const QString& path);
