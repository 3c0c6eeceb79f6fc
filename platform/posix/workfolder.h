#pragma once

#include "platform/posix/descriptor.h"
#include "platform/posix/filesystem.h"

#include <QString>

#include <memory>
#include <mutex>

class OutputFolder;

// A private folder (mode 0700) inside an output folder, where the converter writes its file.
// Nobody else may enter it, so nobody can swap the file in it or put a link there; and as it
// is held open, moving it aside or putting a link at its name changes nothing for whoever
// reaches it through descriptor(). A lock file in it, held while this object lives, tells a
// sweep that a living program owns the folder. Made by OutputFolder::createWorkFolder.
//
// Each call may come from any thread: they take turns.
class WorkFolder
{
  public:
    // The name of the lock file every work folder holds.
    static constexpr const char* LockName = "lock";
    // The start of the name of the file the converter writes in it.
    static constexpr const char* FileStem = "result";

    ~WorkFolder(); // lets the descriptors go; removes nothing
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // The folder's name in its output folder.
    const QString& name() const { return name_; }
    // The name of the file in it, the converter's output: "result." plus the extension.
    const QString& fileName() const { return fileName_; }
    // The folder, held open: the working folder the converter starts in. -1 once removed.
    int descriptor() const { return fd_.get(); }

    struct FileCheck {
        bool replaced = false; // the file at fileName() is not the one created here
        qint64 size = -1;
    };
    // Whether the file at fileName() is still the one created here (a regular file with the same
    // device and inode, not reached through a link), and its size then.
    FileCheck checkFile();
    // Renames the file over `to` in the output folder, in one step, through the held folders.
    // Returns 0 or the errno.
    int moveFileOver(const QString& to);

    struct Removal {
        int error = 0;          // the errno of what could not be removed
        bool fileLeft = false;  // the error is the converter's file's; else the folder's
        bool movedAway = false; // the folder, emptied, stands somewhere else now
    };
    // Removes the file (unless moved out already), the lock file and the folder. The folder is
    // removed only where it is still this very folder: when someone moved it aside it is left
    // empty there. May be called again.
    Removal remove();

  private:
    friend class OutputFolder;
    WorkFolder() = default;
    // See OutputFolder::createWorkFolder and OutputFolder::removeLeftovers.
    static std::shared_ptr<WorkFolder> make(int parentFd, const QString& prefix,
                                            const QString& suffix, int* error);
    static int sweep(int parentFd, const QString& prefix);
    // Opens the new folder `name`, checks it is the one just made, and makes the lock file and
    // the converter's file in it. 0, or the errno; EEXIST when another name is to be tried.
    int take(int parentFd, const QString& name);
    // Undoes take(), and returns the error.
    int fail(int error);
    void release();
    // Removes the folder at `entry` in the output folder when it is this one.
    bool removeEntry(const QByteArray& entry);
    // Looks for this folder under another name in the output folder, and removes it there.
    bool removeMoved();

    std::mutex turn_;
    Descriptor parentFd_; // the output folder
    Descriptor fd_;       // this folder
    Descriptor lockFd_;
    Descriptor fileFd_; // the converter's file, as created here
    bool fileMoved_ = false;
    QString name_;
    QString fileName_;
    FileSystem::FileId id_;
    FileSystem::FileId fileId_;
};
