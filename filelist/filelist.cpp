#include "filelist/filelist.h"

bool FileList::ContainsPath(const QString& path) const
{
    return rows_.rows().contains(path);
}

void FileList::RemoveSelected()
{
    // Conversion and folder walks let events through; they show the busy pointer meanwhile.
    if (controls_.isBusy())
        return;
    if (rows_.count() == 0)
        return;
    const int selected = rows_.selected();
    if (selected < 1 || selected > rows_.count())
        return;
    rows_.removeAt(selected);
}

void FileList::ClearAll()
{
    if (controls_.isBusy())
        return;
    rows_.clear();
}
