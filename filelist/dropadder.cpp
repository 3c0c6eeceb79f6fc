#include "filelist/dropadder.h"

#include "filelist/folderqueue.h"
#include "filelist/folderwalk.h"
#include "filelist/inputqueue.h"
#include "platform/filesystem.h"

#include <exception>

void DropAdder::addDropped(const QStringList& paths)
{
    for (const QString& path : paths) {
        try {
            const std::optional<FileSystem::EntryInfo> entry = FileSystem::LookUp(path);
            if (!entry)
                continue; // gone since the drag began
            if (entry->isFolder)
                addFolder(path);
            else
                queue_.addPath(path);
        } catch (const std::exception&) {
            // A drop has no error report of its own; the next path still counts.
        }
    }
}

void DropAdder::addFolder(const QString& path)
{
    QStringList walkList{path + QLatin1Char('/')};
    FolderWalk(dialogs_, events_).walk(walkList, true);
    QueueFolderFiles(walkList, QStringLiteral("*.*"), queue_, events_, nullptr);
}
