#pragma once

#include "platform/formcontext.h"

// "Add All FLV File(s) In Folder": queues every file of one extension in a folder tree.
class FolderAdder
{
public:
    explicit FolderAdder(FormContext& form) : form_(form) {}
    void PushButton3_Click();

private:
    FormContext& form_;
};
