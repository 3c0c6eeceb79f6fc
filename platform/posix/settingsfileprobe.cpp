/*
 * Answers two questions about a path by stat and access calls, without opening the file.
 * RegularFileSize returns the size of a regular file, or -1. WhyNotWritable walks up to the
 * nearest folder that exists, then checks that it is a folder and can be written and searched,
 * that the file itself can be written, and that the file system has room. The first failure found
 * is described through AppError.
 */
#include "platform/posix/settingsfileprobe.h"

#include "platform/apperror.h"
#include "platform/pathcodec.h"
#include "platform/posix/filesystem.h"

#include <QCoreApplication>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSystem
{

namespace
{

QString systemWords(int error)
{
    return AppError::fromErrno(error).description();
}

} // namespace

qint64 RegularFileSize(const QString& path)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(PathCodec::encode(path).constData(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return -1;
    return qint64(st.st_size);
}

QString WhyNotWritable(const QString& path)
{
    const QByteArray file = PathCodec::encode(path);
    struct stat st = {};
    const bool exists = ::stat(file.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return QCoreApplication::translate("FileSystem", "not a regular file");
    // The store makes missing folders itself: the first one that exists decides.
    QByteArray folder = file;
    // Example: for /home/u/new/a/s.conf where only /home/u exists, the loop tries /home/u/new/a,
    // then /home/u/new, then stops at /home/u.
    do {
        const qsizetype slash = folder.lastIndexOf('/');
        folder = slash > 0 ? folder.left(slash) : QByteArray("/");
    } while (::stat(folder.constData(), &st) != 0 && errno == ENOENT && folder != "/");
    if (::stat(folder.constData(), &st) != 0)
        return systemWords(errno);
    if (!S_ISDIR(st.st_mode))
        return systemWords(ENOTDIR);
    // The file is written beside itself and renamed into place: its folder must take writes.
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return systemWords(errno);
    if (exists && ::access(file.constData(), W_OK) != 0)
        return systemWords(errno);
    if (IsOnFullFileSystem(PathCodec::decode(folder)))
        return systemWords(ENOSPC);
    return {};
}

} // namespace FileSystem
