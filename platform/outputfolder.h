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

    // Creates a new, empty file named prefix + random letters + suffix in the folder, never
    // over anything (nor through a link). Returns the name, or the empty text with *error set.
    QString createUniqueFile(const QString& prefix, const QString& suffix, int* error);
    // The size of the regular file of that name in the folder, or -1.
    qint64 fileSize(const QString& name) const;
    // Renames the file `from` over `to`, both in the folder, in one step. Returns 0 or the errno.
    int renameOver(const QString& from, const QString& to);
    // Deletes the file of that name in the folder; failures are ignored.
    void remove(const QString& name);

  private:
    int fd_ = -1;
    int error_ = 0;
    QString path_;
    FileSystem::FileId id_;
};
