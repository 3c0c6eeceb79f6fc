#include "filelist/folderfiles.h"

#include "filelist/namerules.h"
#include "filelist/wildcard.h"
#include "platform/fileops.h"

QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));
    FileOps::Folder listing(dir);
    // The listing checks each wanted name the way IsExistingFile does, relative to the
    // open folder, and only where the directory entry leaves the kind open.
    const Wildcard wildcard(pattern);
    QStringList names =
        listing.regularFiles([&](const QString& name) { return wildcard.matches(name); });
    SortNames(names);
    return names;
}

bool IsExistingFile(const QString& path)
{
    return FileOps::IsRegularFile(path);
}

bool IsHiddenArchiveFile(const QString& path)
{
    const QStringView name = QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileOps::IsHiddenName(name))
        return false;
    return FileOps::Attributes(path) == FileOps::AttrArchive + FileOps::AttrHidden;
}
