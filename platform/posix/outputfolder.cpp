#include "platform/outputfolder.h"

#include "platform/pathcodec.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Upper case for lower and lower for upper, letter by letter.
QString SwappedCase(const QString& name)
{
    QString swapped = name;
    for (QChar& c : swapped)
        c = c.isLower() ? c.toUpper() : c.toLower();
    return swapped;
}

} // namespace

OutputFolder::OutputFolder(const QString& path) : path_(path)
{
    if (!path_.endsWith(QLatin1Char('/')))
        path_ += QLatin1Char('/');
    fd_ = ::open(PathCodec::encode(path_).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat st = {};
    if (::fstat(fd_, &st) != 0) {
        error_ = errno;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    id_ = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

OutputFolder::~OutputFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool OutputFolder::stillAtItsPath() const
{
    FileSystem::FileId now;
    return fd_ >= 0 && FileSystem::IdOf(path_, &now) && now == id_;
}

bool OutputFolder::ignoresCase(const QString& name) const
{
    const QString swapped = SwappedCase(name);
    if (fd_ < 0 || swapped == name)
        return false;
    struct stat own = {};
    struct stat other = {};
    if (::fstatat(fd_, PathCodec::encode(name).constData(), &own, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(fd_, PathCodec::encode(swapped).constData(), &other, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (own.st_dev == other.st_dev && own.st_ino == other.st_ino)
        return true;
    return !lists(swapped);
}

bool OutputFolder::lists(const QString& name) const
{
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (dir == nullptr) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const QByteArray wanted = PathCodec::encode(name);
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (wanted == entry->d_name) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::shared_ptr<WorkFolder> OutputFolder::createWorkFolder(const QString& prefix,
                                                           const QString& suffix, int* error)
{
    if (fd_ < 0) {
        if (error)
            *error = error_;
        return nullptr;
    }
    return WorkFolder::make(fd_, prefix, suffix, error);
}

int OutputFolder::removeLeftovers(const QString& prefix)
{
    return fd_ < 0 ? 0 : WorkFolder::sweep(fd_, prefix);
}
