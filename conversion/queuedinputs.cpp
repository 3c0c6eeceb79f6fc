/*
 * Keeps the queued rows as file identities and as pairs of folder identity and name, once as
 * spelled and once case-folded. record rebuilds all three sets at each call.
 */
#include "conversion/queuedinputs.h"

#include "platform/pathhelpers.h"

#include <QHash>

#include <optional>

void QueuedInputs::record(const QStringList& rows)
{
    files_.clear();
    names_.clear();
    foldedNames_.clear();
    // Rows share their folders: each folder is looked up once.
    QHash<QString, std::optional<FileSystem::FileId>> folders;
    FileSystem::FileId id;
    for (const QString& row : rows) {
        // A row that cannot be identified is left out of the names too.
        if (!FileSystem::IdOf(row, &id))
            continue;
        files_.insert(id);
        const QString folder = FolderOfPath(row);
        auto known = folders.find(folder);
        if (known == folders.end()) {
            FileSystem::FileId folderId;
            // A row without a separator, such as "clip.flv", has an empty folder, which is looked
            // up as ".".
            const bool found =
                FileSystem::IdOf(folder.isEmpty() ? QStringLiteral(".") : folder, &folderId);
            known = folders.insert(folder, found ? std::optional(folderId) : std::nullopt);
        }
        // A folder that could not be identified is cached as empty: its file keeps its identity
        // but gives no name.
        if (!*known)
            continue;
        const QString name = FileNameOfPath(row);
        names_.insert({**known, name});
        foldedNames_.insert({**known, name.toCaseFolded()});
    }
}

bool QueuedInputs::contains(const QString& path) const
{
    FileSystem::FileId id;
    return !files_.empty() && FileSystem::IdOf(path, &id) && files_.count(id) > 0;
}

bool QueuedInputs::hasName(const FileSystem::FileId& folder, const QString& name,
                           bool ignoreCase) const
{
    return ignoreCase ? foldedNames_.count({folder, name.toCaseFolded()}) > 0
                      : names_.count({folder, name}) > 0;
}
