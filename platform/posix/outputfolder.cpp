#include "platform/outputfolder.h"

#include "platform/pathcodec.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

QString OutputFolder::createUniqueFile(const QString& prefix, const QString& suffix, int* error)
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device seed;
    static std::mt19937_64 generator(seed());
    std::uniform_int_distribution<int> pick(0, int(sizeof Letters) - 2);
    int err = fd_ < 0 ? error_ : EEXIST;
    for (int attempt = 0; fd_ >= 0 && attempt < 100 && err == EEXIST; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(Letters[pick(generator)]);
        name += suffix;
        // O_EXCL refuses anything already there, a link included.
        const int fd = ::openat(fd_, PathCodec::encode(name).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        err = errno;
    }
    if (error)
        *error = err;
    return {};
}

qint64 OutputFolder::fileSize(const QString& name) const
{
    struct stat st = {};
    if (fd_ < 0 || ::fstatat(fd_, PathCodec::encode(name).constData(), &st, 0) != 0 ||
        !S_ISREG(st.st_mode))
        return -1;
    return qint64(st.st_size);
}

int OutputFolder::renameOver(const QString& from, const QString& to)
{
    if (fd_ < 0)
        return error_;
    if (::renameat(fd_, PathCodec::encode(from).constData(), fd_,
                   PathCodec::encode(to).constData()) != 0)
        return errno;
    return 0;
}

void OutputFolder::remove(const QString& name)
{
    if (fd_ >= 0 && !name.isEmpty())
        ::unlinkat(fd_, PathCodec::encode(name).constData(), 0);
}
