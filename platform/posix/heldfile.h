#pragma once

#include <QByteArray>

#include <functional>

// Files held with an exclusive lock while they are in use. The lock dies with the process that
// holds it, however it ends, so a file nobody holds is one a killed program left behind.
namespace HeldFile
{

// Creates the new file `name` in the folder open at `folderFd` (never over anything, nor
// through a link) and locks it. Returns the descriptor that holds the lock, or -1 with errno
// set; EEXIST when the name was taken, also by a sweep that got to the new file first.
int create(int folderFd, const QByteArray& name);

// Deletes each regular file in the folder whose name `isLeftover` accepts and that no process
// holds locked, and returns how many went. A file whose lock cannot be tested is kept.
int removeUnheld(int folderFd, const std::function<bool(const QByteArray&)>& isLeftover);

} // namespace HeldFile
