#pragma once

#include <QByteArray>
#include <QString>

// Text helpers on paths (they never look at the file system) and three small file helpers.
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
// Pairs of separators become one, in one left-to-right pass; a leading run of separators
// becomes the style's root prefix.
QString FixDoubleBackslashes(const QString& path, PathStyle style = NativePathStyle);

// True when the path names a folder (links followed); never raises.
bool FolderExists(const QString& path);
// Deletes the file; every failure is ignored.
void DeleteFileQuietly(const QString& path);
// Creates the file and writes all bytes; throws AppError on failure.
void WriteBytesToFile(const QByteArray& bytes, const QString& path);
