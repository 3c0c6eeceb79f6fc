#pragma once

#include "platform/formcontext.h"

#include <QStringList>

// Files and folders dropped on the list.
class DropAdder
{
  public:
    explicit DropAdder(FormContext& form) : form_(form) {}
    // Whether a drop would be accepted: only data that carries local files.
    bool ListView1_OLEDragOver(bool hasLocalFiles) const { return hasLocalFiles; }
    // Queues the dropped paths in the order the drop delivers them: a folder as every file
    // below it, a file exactly as delivered. A path that is gone is skipped; nothing here
    // reports an error or ends the program.
    void ListView1_OLEDragDrop(const QStringList& paths);

  private:
    void addFolder(const QString& path);

    FormContext& form_;
};
