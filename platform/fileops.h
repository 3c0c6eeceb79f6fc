#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Questions to the file system. The free functions never raise: they answer false or -1.
namespace FileOps
{

// The platform's path-length limit.
inline constexpr int MaxPath = 4096;

// The design's attribute bits.
inline constexpr int AttrReadOnly = 1;
inline constexpr int AttrHidden = 2;
inline constexpr int AttrSystem = 4;
inline constexpr int AttrDirectory = 16;
inline constexpr int AttrArchive = 32;
inline constexpr int AttrAlias = 1024;

// True when the entry exists (its modification time can be read), file or folder.
bool PathExists(const QString& path);

// The attribute bit set of the entry (following links for the kind, marking the link itself
// as alias), or -1 when it cannot be read; then *error, when given, holds the errno.
int Attributes(const QString& path, int* error = nullptr);

// True when the name marks an entry as hidden (a dot name other than "." and "..").
bool IsHiddenName(QStringView name);

// True when the path names a regular file (links followed). Opens with O_PATH, so a FIFO,
// a socket or a device never blocks the caller; they answer false.
bool IsRegularFile(const QString& path);

// Identity of a file-system object.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
    friend auto operator<=>(const FileId&, const FileId&) = default;
};

// The identity of what the path names (links followed); false when it cannot be looked up.
bool IdOf(const QString& path, FileId* id);

// True when the path names the root folder "/" itself (however it is spelt or reached).
bool IsRootFolder(const QString& path);

// Writes all bytes to the descriptor, going on after short writes and interruptions. Returns 0,
// or the errno of the write that failed.
int WriteAll(int fd, const QByteArray& bytes);

// A folder opened once and read through its descriptor, so entries are looked at relative to
// it and only stat-ed when the directory entry itself does not tell enough.
class Folder
{
  public:
    struct SubFolder {
        QString name;
        bool isLink = false; // the entry is a symbolic link to a folder
    };

    // Opens the folder; never throws. ok() tells whether it worked, error() the errno.
    explicit Folder(const QString& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool ok() const { return fd_ >= 0; }
    int error() const { return error_; }
    // The folder's identity; false (with error() set) when it cannot be read.
    bool id(FileId* id);

    // The sub-folders (links to folders included), without "." and "..", in the order the
    // directory holds them. Throws AppError when the listing fails.
    QList<SubFolder> subFolders();

    // The names of the regular files (links followed) that `wanted` accepts, in the order the
    // directory holds them; only accepted names are ever stat-ed. Throws AppError when the
    // listing fails.
    QStringList regularFiles(const std::function<bool(const QString&)>& wanted);

  private:
    template <typename Visit> void readEntries(Visit visit);

    int fd_ = -1;
    int error_ = 0;
    bool read_ = false;
    QString path_;
};

} // namespace FileOps
