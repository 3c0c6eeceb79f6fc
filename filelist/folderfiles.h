#pragma once

#include <QString>
#include <QStringList>

// The file operations the folder-based adders share.

// The bare names of the folder's regular files (links followed) that match the wildcard
// pattern, hidden ones included, in the stable name order. Every name returned passed
// FileSystem::IsRegularFile(folder + "/" + name). `folder` may end with "/" or not. Throws AppError
// when the folder cannot be listed.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);

// True when the file's attribute value is exactly 34 (archive and hidden, nothing else), which
// the folder adders leave out. Only a dot name carries the hidden bit, so no other name is
// looked up.
bool IsHiddenArchiveFile(const QString& path);
