#pragma once

#include <QString>
#include <QtGlobal>

// Questions about the settings file that the settings store cannot ask through its own API.
namespace FileSystem
{

// The size of the regular file at the path (links followed); -1 when nothing is there or it
// is not a regular file.
qint64 RegularFileSize(const QString& path);

// Why a file could not be written at the path, in the system's words: the file is no regular
// file, its folder (or the first of its folders that exists) is no folder, may not be written
// or is on a read-only file system, the file may not be written, or the file system is full.
// Empty when none of these tells.
QString WhyNotWritable(const QString& path);

} // namespace FileSystem
