#pragma once

#include "platform/posix/descriptor.h"
#include "platform/posix/filesystem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A folder opened once and read through its descriptor, so entries are looked at relative to
// it and only stat-ed when the directory entry itself does not tell enough.
class FolderListing
{
  public:
    struct SubFolder {
        QString name;
        bool isLink = false; // the entry is a symbolic link to a folder
    };

    // Opens the folder; never throws. ok() tells whether it worked, error() the errno.
    explicit FolderListing(const QString& path);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    bool ok() const { return fd_.ok(); }
    int error() const { return error_; }
    // The folder's identity; false (with error() set) when it cannot be read.
    bool id(FileSystem::FileId* id);

    // The sub-folders (links to folders included), without "." and "..", in the order the
    // directory holds them. Throws AppError when the listing fails.
    QList<SubFolder> subFolders();

    // The names of the regular files (links followed) that `wanted` accepts, in the order the
    // directory holds them; only accepted names are ever stat-ed. Throws AppError when the
    // listing fails.
    QStringList regularFiles(const std::function<bool(const QString&)>& wanted);

  private:
    template <typename Visit> void readEntries(Visit visit);

    Descriptor fd_;
    int error_ = 0;
    bool read_ = false;
    QString path_;
};
