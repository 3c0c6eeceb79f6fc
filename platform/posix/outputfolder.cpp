#include "platform/outputfolder.h"

#include "platform/pathcodec.h"
#include "platform/posix/heldfile.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int RandomLetters = 8;

// prefix, the random letters, ".", an extension of letters and digits: a name createUniqueFile
// gave, and no name a user would give a file of their own.
bool isMadeName(const QByteArray& name, const QByteArray& prefix)
{
    if (!name.startsWith(prefix))
        return false;
    const QByteArray rest = name.mid(prefix.size());
    const auto alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    if (rest.size() < RandomLetters + 2 || rest.size() > RandomLetters + 5 ||
        rest.at(RandomLetters) != '.')
        return false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (i != RandomLetters && !alnum(rest.at(i)))
            return false;
    }
    return true;
}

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
    release();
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

QString OutputFolder::createUniqueFile(const QString& prefix, const QString& suffix, int* error)
{
    static std::random_device seed;
    static std::mt19937_64 generator(seed());
    std::uniform_int_distribution<int> pick(0, int(sizeof Letters) - 2);
    int err = fd_ < 0 ? error_ : EEXIST;
    for (int attempt = 0; fd_ >= 0 && attempt < 100 && err == EEXIST; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < RandomLetters; ++i)
            name += QLatin1Char(Letters[pick(generator)]);
        name += suffix;
        const int fd = HeldFile::create(fd_, PathCodec::encode(name));
        if (fd >= 0) {
            release();
            held_ = fd;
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
    release();
    return 0;
}

int OutputFolder::remove(const QString& name)
{
    int result = 0;
    if (fd_ < 0)
        result = error_;
    else if (!name.isEmpty() && ::unlinkat(fd_, PathCodec::encode(name).constData(), 0) != 0 &&
             errno != ENOENT)
        result = errno;
    release();
    return result;
}

int OutputFolder::removeLeftovers(const QString& prefix)
{
    if (fd_ < 0)
        return 0;
    const QByteArray ours = PathCodec::encode(prefix);
    return HeldFile::removeUnheld(fd_,
                                  [&](const QByteArray& name) { return isMadeName(name, ours); });
}

void OutputFolder::release()
{
    if (held_ >= 0)
        ::close(held_);
    held_ = -1;
}
