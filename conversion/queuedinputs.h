#pragma once

#include "platform/filesystem.h"

#include <QString>
#include <QStringList>

#include <set>

// The files queued for a run, known by device and inode, so that no converter call writes
// its output over a file that is itself waiting to be converted (or was, earlier in the run).
class QueuedInputs
{
  public:
    // Records the run's rows; rows that name no existing file are left out.
    void record(const QStringList& rows);
    // True when path names one of the recorded files.
    bool contains(const QString& path) const;

  private:
    std::set<FileSystem::FileId> files_;
};
