#pragma once

#include "platform/fileops.h"

#include <QString>

#include <set>

class ListViewModel;

// The files queued for a run, known by device and inode, so that no converter call writes
// its output over a file that is itself waiting to be converted (or was, earlier in the run).
class QueuedInputs
{
  public:
    // Records rows 1..rows of the list; rows that name no existing file are left out.
    void record(const ListViewModel& list, int rows);
    // True when path names one of the recorded files.
    bool contains(const QString& path) const;

  private:
    std::set<FileOps::FileId> files_;
};
