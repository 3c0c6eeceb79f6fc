#include "filelist/filelist.h"

bool FileList::ContainsPath(const QString& path) const
{
    return rows_.rows().contains(path);
}

void FileList::RemoveSelected()
{
    if (controls_.isBusy() || rows_.count() == 0 || rows_.selected() == 0)
        return;
    rows_.removeAt(rows_.selected());
}

void FileList::ClearAll()
{
    if (controls_.isBusy())
        return;
    rows_.clear();
}
