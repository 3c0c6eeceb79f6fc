#include "platform/posix/filesystem.h"

#include "platform/apperror.h"
#include "platform/pathcodec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<QByteArray> FileSystem::ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const FileDescriptor file{
        ::open(PathCodec::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        throw AppError::fromErrno(errno, path);
    struct stat st = {};
    if (::fstat(file.fd, &st) != 0)
        throw AppError::fromErrno(errno, path);
    if (S_ISDIR(st.st_mode))
        throw AppError::fromErrno(EISDIR, path);
    if (!S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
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
