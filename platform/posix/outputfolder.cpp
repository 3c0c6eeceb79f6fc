/*
 * Holds the output folder open by an O_PATH descriptor and records its device and inode at open.
 * Later checks compare the folder now at the path with the held one, case questions are asked
 * through the held descriptor, and work folders are made and swept relative to it rather than to
 * the path.
 */
#include "platform/posix/outputfolder.h"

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
    // Characters that are neither upper nor lower case, such as digits, stay as they are.
    for (QChar& c : swapped)
        c = c.isLower() ? c.toUpper() : c.toLower();
    return swapped;
}

} // namespace

OutputFolder::OutputFolder(const QString& path) : path_(path)
{
    if (!path_.endsWith(QLatin1Char('/')))
        path_ += QLatin1Char('/');
    fd_.reset(::open(PathCodec::encode(path_).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd_.ok()) {
        error_ = errno;
        return;
    }
    struct stat st = {};
    if (::fstat(fd_.get(), &st) != 0) {
        error_ = errno;
        // Closing on a failed fstat makes ok() false, so no folder with an unknown identity is
        // used.
        fd_.reset();
        return;
    }
    id_ = FileSystem::IdOf(st);
}

OutputFolder::~OutputFolder() = default;

bool OutputFolder::stillAtItsPath() const
{
    FileSystem::FileId now;
    return fd_.ok() && FileSystem::IdOf(path_, &now) && now == id_;
}

bool OutputFolder::ignoresCase(const QString& name) const
{
    const QString swapped = SwappedCase(name);
    // A name with no cased letters, such as "123.txt", has no other spelling.
    if (!fd_.ok() || swapped == name)
        return false;
    struct stat own = {};
    struct stat other = {};
    if (::fstatat(fd_.get(), PathCodec::encode(name).constData(), &own, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(fd_.get(), PathCodec::encode(swapped).constData(), &other, AT_SYMLINK_NOFOLLOW) !=
            0)
        return false;
    // Example: "Report.pdf" and "rEPORT.PDF" stat-ing to one inode means one file; if either stat
    // fails, the other spelling is absent.
    if (FileSystem::IdOf(own) == FileSystem::IdOf(other))
        return true;
    return !lists(swapped);
}

bool OutputFolder::lists(const QString& name) const
{
    // fd_ is O_PATH and cannot be read, so a second descriptor on "." is opened for the listing.
    Descriptor fd(::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* dir = fd.ok() ? ::fdopendir(fd.get()) : nullptr;
    if (dir == nullptr)
        return false;
    fd.release(); // closedir closes it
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
    if (!fd_.ok()) {
        if (error)
            *error = error_;
        return nullptr;
    }
    return WorkFolder::make(fd_.get(), prefix, suffix, error);
}

int OutputFolder::removeLeftovers(const QString& prefix)
{
    return !fd_.ok() ? 0 : WorkFolder::sweep(fd_.get(), prefix);
}
