#include "filelist/folderfiles.h"

#include "filelist/namerules.h"
#include "filelist/wildcard.h"
#include "platform/posix/filesystem.h"
#include "platform/posix/folderlisting.h"

QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));
    FolderListing listing(dir);
    // The listing checks each wanted name the way FileSystem::IsRegularFile does, relative to the
    // open folder, and only where the directory entry leaves the kind open.
    const Wildcard wildcard(pattern);
    QStringList names =
        listing.regularFiles([&](const QString& name) { return wildcard.matches(name); });
    SortNames(names);
    return names;
}

bool IsLeftOutHiddenFile(const QString& path)
{
    const QStringView name = QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileSystem::IsHiddenName(name))
        return false;
    const std::optional<FileSystem::EntryInfo> entry = FileSystem::LookUp(path);
    return entry && entry->isRegularFile && entry->isHidden && !entry->isLink && !entry->isReadOnly;
}
