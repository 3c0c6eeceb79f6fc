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
    // Queues the dropped paths in the order the drop delivers them.
    void ListView1_OLEDragDrop(const QStringList& paths);

private:
    FormContext& form_;
};
