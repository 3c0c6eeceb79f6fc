#include "platform/posix/workfolder.h"

#include "platform/pathcodec.h"
#include "platform/posix/descriptor.h"

#include <QByteArrayList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int RandomLetters = 8;
// Written into every lock file: a folder without it was not made here.
constexpr char Mark[] = "quorvane work folder\n";

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "result." and an extension of letters and digits: the converter's file in a work folder.
bool isFileName(const char* name)
{
    const QByteArray stem = QByteArray(WorkFolder::FileStem) + '.';
    const QByteArray text(name);
    if (!text.startsWith(stem) || text.size() == stem.size() || text.size() > stem.size() + 8)
        return false;
    for (qsizetype i = stem.size(); i < text.size(); ++i) {
        if (!isAlnum(text.at(i)))
            return false;
    }
    return true;
}

// The prefix and the random letters: a name createWorkFolder gave.
bool isWorkName(const QByteArray& name, const QByteArray& prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + RandomLetters)
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        if (!isAlnum(name.at(i)))
            return false;
    }
    return true;
}

// True when `fd` is the file that stands at `name` in the folder now.
bool standsAt(int fd, int folderFd, const char* name)
{
    struct stat held = {};
    struct stat there = {};
    return ::fstat(fd, &held) == 0 && ::fstatat(folderFd, name, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           FileSystem::IdOf(held) == FileSystem::IdOf(there);
}

bool ownRegular(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

bool lockWaiting(int fd)
{
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// The names in the folder open at `fd`, "." and ".." left out; false when it cannot be listed.
bool listNames(int fd, QList<QByteArray>* names)
{
    Descriptor listFd(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* dir = listFd.ok() ? ::fdopendir(listFd.get()) : nullptr;
    if (dir == nullptr)
        return false;
    listFd.release(); // closedir closes it
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return true;
}

// The lock file of the work folder open at `fd`, locked here because nobody else holds it, and
// marked as ours; -1 when it is not all of that.
int takeUnheldLock(int fd)
{
    Descriptor lock(::openat(fd, WorkFolder::LockName,
                             O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!lock.ok())
        return -1;
    struct stat st = {};
    char mark[sizeof Mark] = {};
    const bool taken = ::fstat(lock.get(), &st) == 0 && ownRegular(st) &&
                       ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0 &&
                       ::pread(lock.get(), mark, sizeof mark, 0) == ssize_t(sizeof Mark - 1) &&
                       std::strcmp(mark, Mark) == 0 &&
                       standsAt(lock.get(), fd, WorkFolder::LockName);
    return taken ? lock.release() : -1;
}

// Removes the work folder `name` in the folder open at `parentFd` when it is one of ours that
// no living process holds: made by this user, its lock file marked and free, and nothing in it
// but that lock file and at most one converter's file, regular files of this user.
bool removeIfLeft(int parentFd, const QByteArray& name)
{
    const Descriptor fd(::openat(parentFd, name.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok())
        return false;
    struct stat folder = {};
    Descriptor lock;
    QList<QByteArray> names;
    bool ours = ::fstat(fd.get(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
                folder.st_uid == ::geteuid() && (lock.reset(takeUnheldLock(fd.get())), lock.ok()) &&
                listNames(fd.get(), &names);
    int files = 0;
    for (const QByteArray& entry : std::as_const(names)) {
        struct stat st = {};
        const bool file = isFileName(entry.constData());
        files += file ? 1 : 0;
        ours = ours && (file || entry == WorkFolder::LockName) &&
               ::fstatat(fd.get(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               ownRegular(st);
    }
    bool removed = false;
    if (ours && files <= 1) {
        for (const QByteArray& entry : std::as_const(names)) {
            if (entry != WorkFolder::LockName)
                ::unlinkat(fd.get(), entry.constData(), 0);
        }
        ::unlinkat(fd.get(), WorkFolder::LockName, 0);
        // Only where the folder still stands: an entry put there meanwhile stays.
        struct stat there = {};
        removed = ::fstatat(parentFd, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                  FileSystem::IdOf(there) == FileSystem::IdOf(folder) &&
                  ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
    }
    return removed;
}

} // namespace

std::shared_ptr<WorkFolder> WorkFolder::make(int parentFd, const QString& prefix,
                                             const QString& suffix, int* error)
{
    static std::random_device seed;
    static std::mt19937_64 generator(seed());
    static std::mutex generatorTurn;
    std::uniform_int_distribution<int> pick(0, int(sizeof Letters) - 2);
    std::shared_ptr<WorkFolder> work(new WorkFolder);
    work->fileName_ = QLatin1String(FileStem) + suffix;
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        QString name = prefix;
        {
            const std::lock_guard lock(generatorTurn);
            for (int i = 0; i < RandomLetters; ++i)
                name += QLatin1Char(Letters[pick(generator)]);
        }
        if (::mkdirat(parentFd, PathCodec::encode(name).constData(), 0700) != 0) {
            err = errno;
            continue;
        }
        err = work->take(parentFd, name);
        if (err == 0)
            return work;
    }
    if (error)
        *error = err;
    return nullptr;
}

int WorkFolder::take(int parentFd, const QString& name)
{
    const QByteArray entry = PathCodec::encode(name);
    fd_.reset(
        ::openat(parentFd, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd_.ok()) {
        // Someone put something else at the new name at once: another name is tried.
        const int error = errno;
        return error == ELOOP || error == ENOTDIR || error == ENOENT ? EEXIST : error;
    }
    struct stat st = {};
    if (::fstat(fd_.get(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        fd_.reset();
        return EEXIST; // not the folder just made
    }
    // Not this user's: another user's folder put in place of the new one, or a file system
    // that gives new folders to another owner (root on a share that maps it to nobody). The
    // file fails then, rather than leaving a trail of folders behind; the empty one goes.
    if (st.st_uid != ::geteuid()) {
        struct stat there = {};
        if (::fstatat(parentFd, entry.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            FileSystem::IdOf(there) == FileSystem::IdOf(st))
            ::unlinkat(parentFd, entry.constData(), AT_REMOVEDIR);
        fd_.reset();
        return EPERM;
    }
    // The mode is asked for again: a umask may have taken from it. A file system without
    // modes keeps its own.
    ::fchmod(fd_.get(), 0700);
    id_ = FileSystem::IdOf(st);
    name_ = name;
    parentFd_.reset(::fcntl(parentFd, F_DUPFD_CLOEXEC, 0));
    if (!parentFd_.ok())
        return fail(errno);
    lockFd_.reset(
        ::openat(fd_.get(), LockName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lockFd_.ok())
        return fail(errno == ENOENT ? EEXIST : errno); // a sweep took the folder at once
    // Without locks on this file system no sweep can lock it either: it is never taken for a
    // leftover.
    lockWaiting(lockFd_.get());
    if (::pwrite(lockFd_.get(), Mark, sizeof Mark - 1, 0) != ssize_t(sizeof Mark - 1))
        return fail(errno);
    fileFd_.reset(::openat(fd_.get(), PathCodec::encode(fileName_).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fileFd_.ok() || ::fstat(fileFd_.get(), &st) != 0)
        return fail(errno);
    fileId_ = FileSystem::IdOf(st);
    return 0;
}

int WorkFolder::fail(int error)
{
    remove();
    fileMoved_ = false;
    name_.clear();
    return error;
}

WorkFolder::~WorkFolder()
{
    release();
}

void WorkFolder::release()
{
    fileFd_.reset();
    lockFd_.reset();
    fd_.reset();
    parentFd_.reset();
}

WorkFolder::FileCheck WorkFolder::checkFile()
{
    const std::lock_guard lock(turn_);
    FileCheck check;
    struct stat there = {};
    struct stat held = {};
    if (!fd_.ok() || fileMoved_ ||
        ::fstatat(fd_.get(), PathCodec::encode(fileName_).constData(), &there,
                  AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(there.st_mode) || FileSystem::IdOf(there) != fileId_ ||
        ::fstat(fileFd_.get(), &held) != 0) {
        check.replaced = true;
        return check;
    }
    check.size = qint64(held.st_size);
    return check;
}

int WorkFolder::moveFileOver(const QString& to)
{
    const std::lock_guard lock(turn_);
    if (!fd_.ok() || fileMoved_)
        return ENOENT;
    if (::renameat(fd_.get(), PathCodec::encode(fileName_).constData(), parentFd_.get(),
                   PathCodec::encode(to).constData()) != 0)
        return errno;
    fileMoved_ = true;
    return 0;
}

WorkFolder::Removal WorkFolder::remove()
{
    const std::lock_guard lock(turn_);
    Removal removal;
    if (!fd_.ok())
        return removal;
    // Each file is closed before its name goes: FUSE keeps a file removed while open under a
    // hidden name until the close reaches the file system, which is after close() returns, and
    // the folder would not be empty yet. The lock is given up last, just before its name goes.
    fileFd_.reset();
    if (!fileMoved_ && ::unlinkat(fd_.get(), PathCodec::encode(fileName_).constData(), 0) != 0 &&
        errno != ENOENT) {
        removal.error = errno;
        removal.fileLeft = true;
    }
    fileMoved_ = true;
    const bool locked = lockFd_.ok();
    lockFd_.reset();
    if (locked && removal.error == 0 && ::unlinkat(fd_.get(), LockName, 0) != 0 && errno != ENOENT)
        removal.error = errno;
    fd_.reset();
    if (removal.error == 0 && !removeEntry(PathCodec::encode(name_))) {
        if (errno != ENOENT)
            removal.error = errno;
        else if (!removeMoved())
            removal.movedAway = true;
    }
    release();
    return removal;
}

bool WorkFolder::removeEntry(const QByteArray& entry)
{
    struct stat there = {};
    if (::fstatat(parentFd_.get(), entry.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (FileSystem::IdOf(there) != id_) {
        errno = ENOENT; // someone else's entry now: not touched
        return false;
    }
    return ::unlinkat(parentFd_.get(), entry.constData(), AT_REMOVEDIR) == 0;
}

bool WorkFolder::removeMoved()
{
    QList<QByteArray> names;
    if (!listNames(parentFd_.get(), &names))
        return false;
    for (const QByteArray& entry : std::as_const(names)) {
        if (removeEntry(entry))
            return true;
    }
    return false;
}

int WorkFolder::sweep(int parentFd, const QString& prefix)
{
    QList<QByteArray> names;
    if (!listNames(parentFd, &names))
        return 0;
    const QByteArray ours = PathCodec::encode(prefix);
    int removed = 0;
    for (const QByteArray& name : std::as_const(names)) {
        if (isWorkName(name, ours) && removeIfLeft(parentFd, name))
            ++removed;
    }
    return removed;
}
