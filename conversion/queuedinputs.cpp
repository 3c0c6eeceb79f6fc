#include "conversion/queuedinputs.h"

void QueuedInputs::record(const QStringList& rows)
{
    files_.clear();
    FileSystem::FileId id;
    for (const QString& row : rows) {
        if (FileSystem::IdOf(row, &id))
            files_.insert(id);
    }
}

bool QueuedInputs::contains(const QString& path) const
{
    FileSystem::FileId id;
    return !files_.empty() && FileSystem::IdOf(path, &id) && files_.count(id) > 0;
}
