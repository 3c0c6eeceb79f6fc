#pragma once

#include "platform/formcontext.h"

// "Add FLV File(s)": queues the files picked in the Open dialog.
class DialogAdder
{
public:
    explicit DialogAdder(FormContext& form) : form_(form) {}
    void PushButton1_Click();

private:
    FormContext& form_;
};
