#pragma once

#include <QString>

// Text helpers on paths; they never look at the file system.
enum class PathStyle {
    Windows, // "\" separators; a leading run becomes the "\\" network prefix
    Posix    // "/" separators; a leading run becomes a single "/"
};

inline constexpr PathStyle NativePathStyle = PathStyle::Posix;

QChar separatorOf(PathStyle style);

// Everything after the last separator; the whole path when it has none.
QString FileNameOfPath(const QString& path, PathStyle style = NativePathStyle);
// Everything up to and including the last separator; empty when it has none.
QString FolderOfPath(const QString& path, PathStyle style = NativePathStyle);
// The path without its trailing separators; the root keeps one.
QString WithoutTrailingSeparators(const QString& path, PathStyle style = NativePathStyle);
// The folder and the name with exactly one "/" between them, whether or not the folder ends
// with one or the name starts with one; an empty folder gives the name as it is.
QString JoinPath(const QString& folder, const QString& name);
// Pairs of separators become one, in one left-to-right pass; a leading run of separators
// becomes the style's root prefix.
QString HalveDoubledSeparators(const QString& path, PathStyle style = NativePathStyle);
