#include "filelist/dropadder.h"

#include "filelist/folderqueue.h"
#include "filelist/folderwalk.h"
#include "filelist/inputqueue.h"
#include "platform/filesystem.h"

#include <exception>

void DropAdder::ListView1_OLEDragDrop(const QStringList& paths)
{
    for (const QString& path : paths) {
        try {
            const int attributes = FileSystem::Attributes(path);
            if (attributes < 0)
                continue; // gone since the drag began
            if (attributes & FileSystem::AttrDirectory)
                addFolder(path);
            else
                queue_.AddPath(path);
        } catch (const std::exception&) {
            // A drop has no error report of its own; the next path still counts.
        }
    }
}

void DropAdder::addFolder(const QString& path)
{
    QStringList walkList{path + QLatin1Char('/')};
    FolderWalk(dialogs_, events_).GetSubDirectories2016(walkList, true);
    QueueFolderFiles(walkList, QStringLiteral("*.*"), queue_, events_, nullptr);
}
