#pragma once

#include <QStringList>

#include <functional>

class WalkOutput;
class WalkRunner;

// Files and folders dropped on the list.
class DropAdder
{
  public:
    explicit DropAdder(WalkRunner& walks) : walks_(walks) {}

    // Queues the dropped paths in the order the drop delivers them: a folder as every file
    // below it, a file exactly as delivered. A path that is gone is skipped; nothing here
    // reports an error or ends the program. The paths are looked at on the worker, after this
    // returns; `ended` runs once the last row is queued (also when the walk is stopped).
    void addDropped(const QStringList& paths, std::function<void()> ended = {});

  private:
    static void addPaths(const QStringList& paths, WalkOutput& out);
    static void addFolder(const QString& path, WalkOutput& out);

    WalkRunner& walks_;
};
