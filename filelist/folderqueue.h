#pragma once

#include <QString>
#include <QStringList>

class GuardedRoutine;
class WalkOutput;

// Queues the files of every folder of a walk list (each entry ending with "/") whose names
// match the wildcard pattern, folder by folder in the list's order. Names beginning with "~"
// and hidden files that IsLeftOutHiddenFile names are left out. The output has a turn before
// every folder.
//
// With a guard, each step runs as that routine's numbered step and a folder that cannot be
// listed is reported; without one, such a folder is skipped in silence.
void QueueFolderFiles(const QStringList& walkList, const QString& pattern, WalkOutput& out,
                      GuardedRoutine* guard);
