#include "platform/posix/heldfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HeldFile
{

namespace
{

// True when `fd` is the file that stands at `name` in the folder now.
bool standsAt(int fd, int folderFd, const QByteArray& name)
{
    struct stat held = {};
    struct stat there = {};
    return ::fstat(fd, &held) == 0 &&
           ::fstatat(folderFd, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

bool removeIfUnheld(int folderFd, const QByteArray& name)
{
    const int fd = ::openat(folderFd, name.constData(),
                            O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st = {};
    bool removed = false;
    // Locked, the file cannot be taken by its creator any more: it is deleted only if it is
    // still the one at that name.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        standsAt(fd, folderFd, name))
        removed = ::unlinkat(folderFd, name.constData(), 0) == 0;
    ::close(fd);
    return removed;
}

} // namespace

int create(int folderFd, const QByteArray& name)
{
    const int fd = ::openat(folderFd, name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return -1;
    // A sweep may open the new file before it is locked here. Whoever locks first wins: when
    // that is the sweep, the file is gone or going and another name is tried.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    // Any other lock error (a file system without locks) leaves the file unlocked, and no
    // sweep can lock it either, so it is never taken for a leftover.
    if (!standsAt(fd, folderFd, name)) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    return fd;
}

int removeUnheld(int folderFd, const std::function<bool(const QByteArray&)>& isLeftover)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return 0;
    DIR* dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        ::close(listFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (isLeftover(name) && removeIfUnheld(folderFd, name))
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace HeldFile
