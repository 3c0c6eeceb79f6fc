#include "conversion/queuedinputs.h"

#include "platform/listviewmodel.h"

void QueuedInputs::record(const ListViewModel& list, int rows)
{
    files_.clear();
    FileOps::FileId id;
    for (int i = 1; i <= rows && i <= list.count(); ++i) {
        if (FileOps::IdOf(list.text(i), &id))
            files_.insert(id);
    }
}

bool QueuedInputs::contains(const QString& path) const
{
    FileOps::FileId id;
    return !files_.empty() && FileOps::IdOf(path, &id) && files_.count(id) > 0;
}
