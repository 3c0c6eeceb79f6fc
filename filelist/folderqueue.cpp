#include "filelist/folderqueue.h"

#include "filelist/folderfiles.h"
#include "filelist/inputqueue.h"
#include "platform/eventpump.h"
#include "platform/guardedroutine.h"
#include "platform/pathhelpers.h"

#include <exception>

namespace
{

// The step numbers of "Add All FLV File(s) In Folder" that this loop runs.
enum Line {
    TakeFolder = 122,
    ListFiles = 124,
    BuildPath = 130,
    AddFile = 134,
};

} // namespace

void QueueFolderFiles(const QStringList& walkList, const QString& pattern, InputQueue& queue,
                      EventPump& events, GuardedRoutine* guard)
{
    const auto step = [guard](int line, const auto& body) {
        if (guard != nullptr) {
            guard->step(line, body);
            return;
        }
        try {
            body();
        } catch (const std::exception&) {
            // Not reported: the rest still comes.
        }
    };

    // The view hears of the queued rows in bunches, not at every turn of the window.
    const InputQueue::Batch batch(queue);
    // (120)
    for (const QString& entry : walkList) {
        // Listing a large tree takes a while: the window has its turn at every folder, as it
        // has during the walk.
        events.processEvents();
        QString folder;
        QStringList names;
        step(TakeFolder, [&] { folder = entry.chopped(1); });
        step(ListFiles, [&] { names = ListFolderFiles(folder, pattern); });
        // (126)
        for (const QString& name : std::as_const(names)) {
            if (name.startsWith(QLatin1Char('~'))) // (128)
                continue;
            QString path;
            step(BuildPath, [&] { path = folder + QLatin1Char('/') + name; });
            // ListFolderFiles has just found it an existing file.
            step(AddFile, [&] {
                if (!IsHiddenArchiveFile(path))
                    queue.AddPath(FixDoubleBackslashes(path));
            });
            // (136)
        }
    }
}
