#include "conversion/converterfile.h"

#include "conversion/pathhelpers.h"
#include "platform/apperror.h"
#include "platform/fileops.h"
#include "platform/pathcodec.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Q_INIT_RESOURCE must be used outside any namespace; it also pulls the embedded bytes in
// from their static library.
static void initConverterResource()
{
    Q_INIT_RESOURCE(converter);
}

namespace
{

QString joined(const QString& folder, const QString& name)
{
    return FixDoubleBackslashes(folder + QLatin1Char('/') + name);
}

// Only what the user alone controls may be run: their own, not a link, not writable by others.
bool isPrivate(const struct stat& st)
{
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool isPrivateFolder(const QString& folder)
{
    struct stat st = {};
    return ::lstat(PathCodec::encode(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           isPrivate(st);
}

// The umask may narrow a new folder's mode; it must stay usable by its owner. Through the
// folder itself, never through a link put in its place.
void makeOwnerOnly(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fchmod(fd, 0700);
    ::close(fd);
}

bool isUsableLeftover(const struct stat& st)
{
    return S_ISREG(st.st_mode) && isPrivate(st) && (st.st_mode & S_IXUSR) != 0;
}

// Writes the file with mode 0700 under a new name of its own, then puts it in place in one
// step, so another run never finds it half written. Only for folders the user alone controls.
void writeNewExecutable(const QByteArray& bytes, const QString& path)
{
    const QByteArray target = PathCodec::encode(path);
    QByteArray native = target + ".XXXXXX";
    const int fd = ::mkostemp(native.data(), O_CLOEXEC);
    if (fd < 0)
        throw AppError::fromErrno(errno, path);
    int err = FileOps::WriteAll(fd, bytes);
    // The umask may have taken the execute bit away.
    if (err == 0 && ::fchmod(fd, 0700) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(native.constData(), target.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(native.constData());
        throw AppError::fromErrno(err, path);
    }
}

} // namespace

QByteArray ConverterFile::embeddedBytes()
{
    initConverterResource();
    QFile file{QLatin1String(ResourcePath)};
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::FileNotFound,
                       QStringLiteral("The converter program is missing from this build"));
    return file.readAll();
}

QString ConverterFile::temporaryRoot()
{
    QString root = PathCodec::decode(qgetenv("TMPDIR"));
    if (root.isEmpty())
        root = QDir::tempPath();
    return WithoutTrailingSeparators(root);
}

QString ConverterFile::privateFolder()
{
    return joined(temporaryRoot(), QStringLiteral("quorvane-%1").arg(::geteuid()));
}

void ConverterFile::prepare(const QByteArray& bytes)
{
    path_.clear();
    ownFolder_.clear();
    reused_ = false;
    if (bytes.isEmpty())
        throw AppError(AppError::FileNotFound,
                       QStringLiteral("The converter program is missing from this build"));

    const QString folder = privateFolder();
    const QByteArray nativeFolder = PathCodec::encode(folder);
    if (::mkdir(nativeFolder.constData(), 0700) == 0)
        makeOwnerOnly(nativeFolder);
    if (isPrivateFolder(folder)) {
        lockShared(nativeFolder);
        const QString file = joined(folder, QLatin1String(FileName));
        struct stat st = {};
        if (::lstat(PathCodec::encode(file).constData(), &st) == 0) {
            if (isUsableLeftover(st)) {
                path_ = file;
                reused_ = true;
                return;
            }
        } else if (errno == ENOENT) {
            try {
                writeNewExecutable(bytes, file);
                path_ = file;
                return;
            } catch (const AppError&) {
                // Fall back to a folder of this run's own below.
            }
        }
    }

    // Something there is not the user's alone (or could not be written): never run it, and
    // leave it as it is.
    QByteArray pattern = PathCodec::encode(
        joined(temporaryRoot(), QStringLiteral("quorvane-%1-XXXXXX").arg(::geteuid())));
    if (::mkdtemp(pattern.data()) == nullptr)
        throw AppError::fromErrno(errno, temporaryRoot());
    makeOwnerOnly(pattern);
    const QString fresh = PathCodec::decode(pattern);
    const QString file = joined(fresh, QLatin1String(FileName));
    try {
        writeNewExecutable(bytes, file);
    } catch (...) {
        ::rmdir(pattern.constData());
        throw;
    }
    ownFolder_ = fresh;
    path_ = file;
}

void ConverterFile::remove()
{
    // Another run that still holds the folder still needs the converter: it deletes it.
    const bool inUse = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!path_.isEmpty() && !inUse)
        DeleteFileQuietly(path_);
    if (!ownFolder_.isEmpty())
        ::rmdir(PathCodec::encode(ownFolder_).constData());
    unlock();
    path_.clear();
    ownFolder_.clear();
    reused_ = false;
}

ConverterFile::~ConverterFile()
{
    unlock();
}

void ConverterFile::lockShared(const QByteArray& folder)
{
    unlock();
    lock_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lock_ < 0)
        return;
    // Waits only while another run puts the file in place or deletes it.
    int result = 0;
    while ((result = ::flock(lock_, LOCK_SH)) != 0 && errno == EINTR) {
    }
    if (result != 0)
        unlock();
}

void ConverterFile::unlock()
{
    if (lock_ >= 0)
        ::close(lock_);
    lock_ = -1;
}
