#pragma once

#include <QString>

// Questions to the file system that never raise: they answer false or do nothing.
namespace FileOps {

// The platform's path-length limit.
inline constexpr int MaxPath = 4096;

// The design's attribute bits.
inline constexpr int AttrReadOnly = 1;
inline constexpr int AttrHidden = 2;
inline constexpr int AttrSystem = 4;
inline constexpr int AttrDirectory = 16;
inline constexpr int AttrArchive = 32;
inline constexpr int AttrAlias = 1024;

// True when the entry exists (its modification time can be read), file or folder.
bool PathExists(const QString& path);

// The attribute bit set of the entry (following links for the kind, marking the link itself
// as alias), or -1 when it cannot be read.
int Attributes(const QString& path);

} // namespace FileOps
