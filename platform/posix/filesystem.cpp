/*
 * Answers questions about paths with stat, lstat, open, access and statvfs on the path's bytes
 * from PathCodec, mostly answering false or nothing rather than raising. IdOf(stat) is where a
 * device and inode become a FileId; IsPseudoDevice reads the mount table through ReadRegularFile
 * on each call and catches its AppError.
 */
#include "platform/posix/filesystem.h"

#include "platform/apperror.h"
#include "platform/pathcodec.h"
#include "platform/pathhelpers.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/mounttable.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace FileSystem
{

bool PathExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st = {};
    return ::stat(PathCodec::encode(path).constData(), &st) == 0;
}

bool IsHiddenName(QStringView name)
{
    // ".bashrc" and "..." are hidden; "." and ".." are not.
    return name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

std::optional<EntryInfo> LookUp(const QString& path, int* error)
{
    if (path.isEmpty()) {
        if (error)
            *error = ENOENT;
        return std::nullopt;
    }
    const QByteArray native = PathCodec::encode(path);
    struct stat lst = {};
    if (::lstat(native.constData(), &lst) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    EntryInfo info;
    // st starts as the entry itself and is replaced by the target's status only for a link, so a
    // link that leads nowhere returns with isLink alone set.
    struct stat st = lst;
    if (S_ISLNK(lst.st_mode)) {
        info.isLink = true;
        if (::stat(native.constData(), &st) != 0)
            return info;
    }
    info.isFolder = S_ISDIR(st.st_mode);
    info.isRegularFile = S_ISREG(st.st_mode);
    info.isHidden = IsHiddenName(FileNameOfPath(WithoutTrailingSeparators(path)));
    // access checks write permission for the real user and follows links.
    info.isReadOnly = ::access(native.constData(), W_OK) != 0;
    return info;
}

bool IsRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    // An O_PATH descriptor does not open the file itself, so a FIFO or device cannot block here;
    // fstat on it still tells the type.
    const Descriptor file(::open(PathCodec::encode(path).constData(), O_PATH | O_CLOEXEC));
    struct stat st = {};
    return file.ok() && ::fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IdOf(const QString& path, FileId* id)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(PathCodec::encode(path).constData(), &st) != 0)
        return false;
    *id = IdOf(st);
    return true;
}

FileId IdOf(const struct stat& status)
{
    return {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
}

bool FolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st = {};
    if (::stat(PathCodec::encode(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode);
}

bool IsRegularOrMissing(const QString& path, int* error)
{
    if (error)
        *error = 0;
    struct stat st = {};
    if (::stat(PathCodec::encode(path).constData(), &st) != 0) {
        // A path that does not exist answers true with *error left 0; any other stat failure
        // answers false with the errno.
        if (errno == ENOENT)
            return true;
        if (error)
            *error = errno;
        return false;
    }
    return S_ISREG(st.st_mode);
}

bool IsPseudoDevice(std::uint64_t device)
{
    // Not statfs: devtmpfs gives tmpfs's magic number there.
    std::optional<QByteArray> table;
    try {
        // A table that is not a regular file or is over 64 MiB gives nothing and so false, as does
        // an AppError; a device that no line names has the empty type, which is not pseudo.
        table = ReadRegularFile(QStringLiteral("/proc/self/mountinfo"), 64 * 1024 * 1024);
    } catch (const AppError&) {
        return false;
    }
    const dev_t dev = dev_t(device);
    return table &&
           MountTable::IsPseudoType(MountTable::TypeOfDevice(*table, ::major(dev), ::minor(dev)));
}

bool IsOnFullFileSystem(const QString& path)
{
    struct statvfs fs = {};
    if (::statvfs(PathCodec::encode(path).constData(), &fs) != 0)
        return false;
    // The superuser may also write the blocks kept back for it. Some file systems tell no
    // sizes at all (0 blocks): they are not taken for full.
    return fs.f_blocks > 0 && (::geteuid() == 0 ? fs.f_bfree : fs.f_bavail) == 0;
}

QString CurrentFolder()
{
    QByteArray buffer(4096, '\0');
    while (::getcwd(buffer.data(), size_t(buffer.size())) == nullptr) {
        if (errno != ERANGE)
            return {};
        // Example: a 5000-byte path fails with ERANGE at 4096 and fits after doubling to 8192; the
        // text is taken up to getcwd's terminating NUL.
        buffer.resize(buffer.size() * 2);
    }
    return PathCodec::decode(QByteArray(buffer.constData()));
}

} // namespace FileSystem
