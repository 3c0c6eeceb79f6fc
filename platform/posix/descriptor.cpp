/*
 * Closes the held descriptor on reset unless it is the new one, keeping errno.
 */
#include "platform/posix/descriptor.h"

#include <cerrno>
#include <unistd.h>

void Descriptor::reset(int fd)
{
    if (fd_ >= 0 && fd_ != fd) {
        const int saved = errno;
        ::close(fd_);
        errno = saved;
    }
    fd_ = fd;
}
