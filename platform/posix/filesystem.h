#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Questions to the file system and the few changes the program makes to it. Nothing here
// raises unless it says so: the answers are false, -1 or nothing.
struct stat;

namespace FileSystem
{

// The platform's path-length limit.
inline constexpr int MaxPath = 4096;

// What one look-up of a path tells.
struct EntryInfo {
    bool isLink = false;        // the entry itself is a symbolic link
    bool isFolder = false;      // it names a folder (links followed)
    bool isRegularFile = false; // it names a regular file (links followed)
    bool isHidden = false;      // its name is a dot name
    bool isReadOnly = false;    // this user may not write it
};

// True when the entry exists (its modification time can be read), file or folder.
bool PathExists(const QString& path);

// True when the path names a folder (links followed).
bool FolderExists(const QString& path);

// Looks the entry up (a link and what it leads to); nothing when the entry cannot be read,
// and then *error, when given, holds the errno. A link that leads nowhere is a link and
// nothing else.
std::optional<EntryInfo> LookUp(const QString& path, int* error = nullptr);

// True when the name marks an entry as hidden (a dot name other than "." and "..").
bool IsHiddenName(QStringView name);

// True when the path names a regular file (links followed). Never blocks: a FIFO, a socket or
// a device answers false.
bool IsRegularFile(const QString& path);

// True when a file may be written at the path: nothing is there yet, or a regular file (links
// followed). A FIFO there would hold the writer forever. When the path cannot be looked up for
// another reason (a name too long, a folder that may not be searched), *error gets the errno.
bool IsRegularOrMissing(const QString& path, int* error = nullptr);

// True when the file system that holds the path has no room left for this user.
bool IsOnFullFileSystem(const QString& path);

// Identity of a file-system object.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
    friend auto operator<=>(const FileId&, const FileId&) = default;
};

// The identity of what the path names (links followed); false when it cannot be looked up.
bool IdOf(const QString& path, FileId* id);
// The identity a stat call told.
FileId IdOf(const struct stat& status);

// True when the device (FileId::device) holds one of the kernel's own file systems (proc,
// sysfs, devtmpfs, cgroup, ...), told by its type in the mount table. Reads the mount table
// on every call: a caller that meets many folders keeps the answer per device.
bool IsPseudoDevice(std::uint64_t device);

// The process's current folder, lossless for names that are not UTF-8; empty when unknown.
QString CurrentFolder();

// Reads a whole regular file of at most maxBytes. Opens without blocking, so a FIFO in the
// file's place cannot hang the caller. Returns nothing when the path is not a regular file
// (a folder gives EISDIR instead) or is larger than maxBytes; throws AppError when the file
// cannot be opened or read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace FileSystem
