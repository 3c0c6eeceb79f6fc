#pragma once

// Files as bytes under any name: a path goes through the program's own codec, so names that
// are not UTF-8 are written and read exactly.

#include "platform/pathcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support
{

inline QByteArray readRaw(const QString& path)
{
    const int fd = ::open(PathCodec::encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray out;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

// Creates or replaces the file with these bytes; a new file gets `mode`. True on success.
inline bool writeRaw(const QString& path, const QByteArray& bytes = "x", mode_t mode = 0644)
{
    const int fd =
        ::open(PathCodec::encode(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

// True when anything stands at the path, a dangling link included.
inline bool existsRaw(const QString& path)
{
    struct stat st = {};
    return ::lstat(PathCodec::encode(path).constData(), &st) == 0;
}

// Entry names of a folder, hidden ones included, decoded losslessly, sorted.
inline QStringList namesIn(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(PathCodec::encode(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << PathCodec::decode(name);
    }
    ::closedir(dir);
    names.sort();
    return names;
}

} // namespace support
