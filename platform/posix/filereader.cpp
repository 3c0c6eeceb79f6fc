/*
 * Opens the file without blocking, checks its type and size on the open descriptor, then reads it
 * in 64 KiB chunks until end of file, giving up as soon as more than maxBytes have arrived.
 */
#include "platform/posix/filesystem.h"

#include "platform/apperror.h"
#include "platform/pathcodec.h"
#include "platform/posix/descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> FileSystem::ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const Descriptor file(
        ::open(PathCodec::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        throw AppError::fromErrno(errno, path);
    struct stat st = {};
    if (::fstat(file.get(), &st) != 0)
        throw AppError::fromErrno(errno, path);
    if (S_ISDIR(st.st_mode))
        throw AppError::fromErrno(EISDIR, path);
    // The size is checked before reading: with maxBytes 100, a 100-byte file is read and a
    // 101-byte one returns nothing.
    if (!S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A read cut short by a signal is tried again; any other read error raises.
            if (errno == EINTR)
                continue;
            throw AppError::fromErrno(errno, path);
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
        // The file grew while it was read.
        if (bytes.size() > maxBytes)
            return std::nullopt;
    }
    return bytes;
}
