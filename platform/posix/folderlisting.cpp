/*
 * Lists one folder through a descriptor opened at construction: readEntries pulls raw records with
 * getdents64 and hands each name and its d_type to a visitor. subFolders and regularFiles decide
 * from that type, calling fstatat relative to the same descriptor only for unknown types and
 * links.
 */
#include "platform/posix/folderlisting.h"

#include "platform/apperror.h"
#include "platform/pathcodec.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderListing::FolderListing(const QString& path) : path_(path)
{
    // O_DIRECTORY refuses anything else before it is opened, so a FIFO cannot block here.
    fd_.reset(::open(PathCodec::encode(path).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (!fd_.ok())
        error_ = errno;
}

bool FolderListing::id(FileSystem::FileId* id)
{
    struct stat st = {};
    if (!fd_.ok() || ::fstat(fd_.get(), &st) != 0) {
        // error_ changes only when the folder was opened; otherwise it keeps the errno from open.
        if (fd_.ok())
            error_ = errno;
        return false;
    }
    *id = FileSystem::IdOf(st);
    return true;
}

FolderListing::~FolderListing() = default;

template <typename Visit> void FolderListing::readEntries(Visit visit)
{
    if (!fd_.ok())
        throw AppError::fromErrno(error_, path_);
    // A second listing rewinds, so it starts at the first entry; without this getdents64 would
    // return nothing.
    if (read_ && ::lseek(fd_.get(), 0, SEEK_SET) != 0)
        throw AppError::fromErrno(errno, path_);
    read_ = true;
    // getdents64 straight on the open descriptor: no second descriptor, no extra checks.
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t got = ::getdents64(fd_.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw AppError::fromErrno(errno, path_);
        }
        if (got == 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            // Records vary in length: d_reclen steps to the next one within the bytes got.
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            visit(name, entry->d_type);
        }
    }
}

QList<FolderListing::SubFolder> FolderListing::subFolders()
{
    QList<SubFolder> out;
    readEntries([&](const char* name, unsigned char type) {
        bool isLink = type == DT_LNK;
        bool isFolder = type == DT_DIR;
        // Some file systems leave d_type as DT_UNKNOWN; fstatat without following links tells
        // then, and an entry that vanished meanwhile is skipped.
        if (type == DT_UNKNOWN) {
            struct stat lst = {};
            if (::fstatat(fd_.get(), name, &lst, AT_SYMLINK_NOFOLLOW) != 0)
                return;
            isLink = S_ISLNK(lst.st_mode);
            isFolder = S_ISDIR(lst.st_mode);
        }
        if (isLink) {
            struct stat st = {};
            // The link is followed; one that leads nowhere or to something other than a folder is
            // dropped.
            isFolder = ::fstatat(fd_.get(), name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (isFolder)
            out.append({PathCodec::decode(QByteArray(name)), isLink});
    });
    return out;
}

QStringList FolderListing::regularFiles(const std::function<bool(const QString&)>& wanted)
{
    QStringList out;
    // A folder that can be read but not searched lists names whose files cannot be opened.
    int searchable = -1;
    readEntries([&](const char* name, unsigned char type) {
        // Folders, FIFOs, sockets and devices are dropped before the name is decoded or offered to
        // wanted.
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            return;
        const QString text = PathCodec::decode(QByteArray(name));
        if (!wanted(text))
            return;
        if (type == DT_REG) {
            if (searchable < 0) {
                struct stat self = {};
                // Stat-ing "." relative to the folder needs search permission on it; this is asked
                // once, at the first wanted DT_REG entry, and reused.
                searchable = ::fstatat(fd_.get(), ".", &self, 0) == 0 ? 1 : 0;
            }
            if (searchable == 1)
                out.append(text);
            return;
        }
        struct stat st = {};
        // Links and unknown types are followed; in an unsearchable folder this stat fails too, so
        // they are left out.
        if (::fstatat(fd_.get(), name, &st, 0) == 0 && S_ISREG(st.st_mode))
            out.append(text);
    });
    return out;
}
