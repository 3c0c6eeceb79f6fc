#pragma once

#include <QString>
#include <QStringList>

class EventPump;
class GuardedRoutine;
class InputQueue;

// Queues the files of every folder of a walk list (each entry ending with "/") whose names
// match the wildcard pattern, folder by folder in the list's order. Names beginning with "~"
// and hidden files that IsLeftOutHiddenFile names are left out. The window has
// its turn at every folder, and the rows are added in one batch.
//
// With a guard, each step runs as that routine's numbered step and a folder that cannot be
// listed is reported; without one, such a folder is skipped in silence.
void QueueFolderFiles(const QStringList& walkList, const QString& pattern, InputQueue& queue,
                      EventPump& events, GuardedRoutine* guard);
