#pragma once

#include <QString>
#include <QStringList>

// The file operations the folder-based adders share.

// The bare names of the folder's regular files (links followed) that match the wildcard
// pattern, hidden ones included, in the stable name order. Every name returned passed
// FileSystem::IsRegularFile(JoinPath(folder, name)). `folder` may end with "/" or not. Throws
// AppError when the folder cannot be listed.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);

// True for a hidden file that the folder adders leave out: a regular file with a dot name that
// is no link and that this user may write. No other name is looked up.
bool IsLeftOutHiddenFile(const QString& path);
