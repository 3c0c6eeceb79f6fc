#pragma once

#include <QStringList>

class Dialogs;
class EventPump;
class InputQueue;

// Files and folders dropped on the list.
class DropAdder
{
  public:
    DropAdder(Dialogs& dialogs, EventPump& events, InputQueue& queue)
        : dialogs_(dialogs), events_(events), queue_(queue)
    {
    }

    // Whether a drop would be accepted: only data that carries local files.
    bool acceptsDrop(bool hasLocalFiles) const { return hasLocalFiles; }

    // Queues the dropped paths in the order the drop delivers them: a folder as every file
    // below it, a file exactly as delivered. A path that is gone is skipped; nothing here
    // reports an error or ends the program.
    void addDropped(const QStringList& paths);

  private:
    void addFolder(const QString& path);

    Dialogs& dialogs_; // the walk's own reports
    EventPump& events_;
    InputQueue& queue_;
};
