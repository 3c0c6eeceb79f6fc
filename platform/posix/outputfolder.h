#pragma once

#include "platform/posix/descriptor.h"
#include "platform/posix/filesystem.h"
#include "platform/posix/workfolder.h"

#include <QString>

#include <memory>

// The folder a result goes to, held open while the converter writes in its work folder there,
// so the work folder is found (and removed) wherever the folder has moved meanwhile, and the
// result only ever lands in the folder that still stands at the path the user chose.
class OutputFolder
{
  public:
    // Opens the folder; never throws. ok() tells whether it worked, error() the errno.
    explicit OutputFolder(const QString& path);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    bool ok() const { return fd_.ok(); }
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

    // Makes a new private work folder named prefix + random letters in the folder, never over
    // anything (nor through a link), with its lock file and the converter's empty file, named
    // "result" + suffix, in it. Returns it, or null with *error set.
    std::shared_ptr<WorkFolder> createWorkFolder(const QString& prefix, const QString& suffix,
                                                 int* error);
    // Deletes the work folders createWorkFolder(prefix, ...) made that no living process holds:
    // those of a program that was killed. Nothing else goes: no file of any name, no link, no
    // folder of another user or without its lock file. Returns how many went.
    int removeLeftovers(const QString& prefix);

  private:
    // True when an entry of exactly that name is listed. False when the folder cannot be listed:
    // the other spelling then counts as the same file, the side that overwrites nothing.
    bool lists(const QString& name) const;

    Descriptor fd_;
    int error_ = 0;
    QString path_;
    FileSystem::FileId id_;
};
