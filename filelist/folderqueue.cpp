#include "filelist/folderqueue.h"

#include "filelist/folderfiles.h"
#include "filelist/walkoutput.h"
#include "platform/guardedroutine.h"
#include "platform/pathhelpers.h"

#include <exception>

namespace
{

// The step of "Add All FLV File(s) In Folder" that this loop runs and its report quotes.
constexpr int ListFiles = 124;

} // namespace

void QueueFolderFiles(const QStringList& walkList, const QString& pattern, WalkOutput& out,
                      GuardedRoutine* guard)
{
    for (const QString& entry : walkList) {
        // Listing a large tree takes a while: the rows found so far go on at every folder, and
        // the work may be stopped there.
        out.turn();
        const QString folder = entry.chopped(1);
        QStringList names;
        const auto list = [&] { names = ListFolderFiles(folder, pattern); };
        if (guard != nullptr) {
            guard->step(ListFiles, list);
        } else {
            try {
                list();
            } catch (const std::exception&) {
                // Not reported: the rest still comes.
            }
        }
        for (const QString& name : std::as_const(names)) {
            if (name.startsWith(QLatin1Char('~')))
                continue;
            // ListFolderFiles has just found it an existing file.
            const QString path = JoinPath(folder, name);
            if (!IsLeftOutHiddenFile(path))
                out.addPath(HalveDoubledSeparators(path));
        }
    }
}
