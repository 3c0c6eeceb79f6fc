#pragma once

#include "platform/filesystem.h"

#include <QString>

// The folder a result goes to, held open while the converter writes its temporary file there,
// so the file is found (and removed) wherever the folder has moved meanwhile, and the result
// only ever lands in the folder that still stands at the path the user chose.
class OutputFolder
{
  public:
    // Opens the folder; never throws. ok() tells whether it worked, error() the errno.
    explicit OutputFolder(const QString& path);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    bool ok() const { return fd_ >= 0; }
    int error() const { return error_; }
    // The path the folder was opened at, ending with "/".
    const QString& path() const { return path_; }

    // True while the folder at path() is still the one held open.
    bool stillAtItsPath() const;
    // The folder's identity (device and inode) when it was opened.
    const FileSystem::FileId& id() const { return id_; }
    // True when the folder finds its file `name` under the name in other case too, so that
    // names differing only in case name one file here. Asked of the folder itself: a file
    // system that gives each spelling its own inode counts when the folder does not list the
    // other spelling as an entry of its own.
    bool ignoresCase(const QString& name) const;

    // Creates a new, empty file named prefix + random letters + suffix in the folder, never
    // over anything (nor through a link), and holds it locked until it is renamed or removed
    // here, or this object goes. Returns the name, or the empty text with *error set.
    QString createUniqueFile(const QString& prefix, const QString& suffix, int* error);
    // Deletes the files createUniqueFile(prefix, ...) made that no living process holds: those
    // of a program that was killed. Returns how many went.
    int removeLeftovers(const QString& prefix);
    // The size of the regular file of that name in the folder, or -1.
    qint64 fileSize(const QString& name) const;
    // Renames the file `from` over `to`, both in the folder, in one step. Returns 0 or the errno.
    int renameOver(const QString& from, const QString& to);
    // Deletes the file of that name in the folder. Returns 0 (also when it was gone already)
    // or the errno.
    int remove(const QString& name);

  private:
    void release();
    // True when an entry of exactly that name is listed. False when the folder cannot be listed:
    // the other spelling then counts as the same file, the side that overwrites nothing.
    bool lists(const QString& name) const;

    int fd_ = -1;
    int held_ = -1; // holds the lock on the file createUniqueFile made
    int error_ = 0;
    QString path_;
    FileSystem::FileId id_;
};
