#include "filelist/folderfiles.h"

#include "conversion/pathhelpers.h"
#include "filelist/namerules.h"
#include "platform/fileops.h"

QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));
    FileOps::Folder listing(dir);
    // The listing checks each wanted name the way IsExistingFile does, relative to the
    // open folder, and only where the directory entry leaves the kind open.
    QStringList names =
        listing.regularFiles([&](const QString& name) { return MatchesWildcard(name, pattern); });
    SortNames(names);
    return names;
}

bool IsExistingFile(const QString& path)
{
    return FileOps::IsRegularFile(path);
}

bool IsHiddenArchiveFile(const QString& path)
{
    if (!FileOps::IsHiddenName(FileNameOfPath(path)))
        return false;
    return FileOps::Attributes(path) == FileOps::AttrArchive + FileOps::AttrHidden;
}
