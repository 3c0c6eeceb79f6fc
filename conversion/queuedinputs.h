#pragma once

#include "platform/posix/filesystem.h"

#include <QString>
#include <QStringList>

#include <set>
#include <utility>

// The files queued for a run, so that no converter call writes its output over a file that is
// itself waiting to be converted (or was, earlier in the run): known by device and inode, and
// by their name in their folder, for file systems that give one file an inode per spelling.
class QueuedInputs
{
  public:
    // Records the run's rows; rows that name no existing file are left out.
    void record(const QStringList& rows);
    // True when path names one of the recorded files.
    bool contains(const QString& path) const;
    // True when a recorded file has that name in the folder of that identity; with ignoreCase
    // the names are compared case-folded.
    bool hasName(const FileSystem::FileId& folder, const QString& name, bool ignoreCase) const;

  private:
    using Name = std::pair<FileSystem::FileId, QString>;
    std::set<FileSystem::FileId> files_;
    std::set<Name> names_;
    std::set<Name> foldedNames_;
};
