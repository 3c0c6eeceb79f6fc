#include "filelist/dropadder.h"

#include "filelist/folderqueue.h"
#include "filelist/folderwalk.h"
#include "filelist/walkoutput.h"
#include "filelist/walkrunner.h"
#include "platform/posix/filesystem.h"

#include <exception>

void DropAdder::addDropped(const QStringList& paths, std::function<void()> ended)
{
    walks_.run([paths](WalkOutput& out) { addPaths(paths, out); }, std::move(ended));
}

void DropAdder::addPaths(const QStringList& paths, WalkOutput& out)
{
    for (const QString& path : paths) {
        // Even a look-up may hang on a mount that stopped answering.
        out.turn();
        try {
            const std::optional<FileSystem::EntryInfo> entry = FileSystem::LookUp(path);
            if (!entry)
                continue; // gone since the drag began
            if (entry->isFolder)
                addFolder(path, out);
            else
                out.addPath(path);
        } catch (const std::exception&) {
            // A drop has no error report of its own; the next path still counts.
        }
    }
}

void DropAdder::addFolder(const QString& path, WalkOutput& out)
{
    QStringList walkList{path + QLatin1Char('/')};
    FolderWalk(out).walk(walkList, true);
    QueueFolderFiles(walkList, QStringLiteral("*.*"), out, nullptr);
}
