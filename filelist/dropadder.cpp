#include "filelist/dropadder.h"

#include "conversion/pathhelpers.h"
#include "filelist/filelist.h"
#include "filelist/folderfiles.h"
#include "filelist/folderwalk.h"
#include "platform/fileops.h"

#include <exception>

void DropAdder::ListView1_OLEDragDrop(const QStringList& paths)
{
    for (const QString& path : paths) {
        try {
            const int attributes = FileOps::Attributes(path);
            if (attributes < 0)
                continue; // gone since the drag began
            if (attributes & FileOps::AttrDirectory)
                addFolder(path);
            else
                FileList(form_.list, form_.controls).AddPath(path);
        } catch (const std::exception&) {
            // A drop has no error report of its own; the next path still counts.
        }
    }
}

void DropAdder::addFolder(const QString& path)
{
    FileList list(form_.list, form_.controls);
    QStringList walkList{path + QLatin1Char('/')};
    FolderWalk(form_.services).GetSubDirectories2016(walkList, true);
    // As for the folder command: the window has its turn at every folder, and the view hears
    // of the rows in bunches.
    const ListViewModel::Batch batch(form_.list);
    for (const QString& entry : std::as_const(walkList)) {
        form_.services.events.processEvents();
        const QString folder = entry.chopped(1);
        QStringList names;
        try {
            names = ListFolderFiles(folder, QStringLiteral("*.*"));
        } catch (const std::exception&) {
            continue; // this folder's files are skipped, the others still come
        }
        for (const QString& name : std::as_const(names)) {
            if (name.startsWith(QLatin1Char('~')))
                continue;
            const QString file = folder + QLatin1Char('/') + name;
            if (!IsHiddenArchiveFile(file))
                list.AddPath(FixDoubleBackslashes(file));
        }
    }
}
