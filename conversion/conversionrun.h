#pragma once

#include "platform/formcontext.h"

// "Start Converting": converts every queued file with the converter, one after another.
class ConversionRun
{
public:
    explicit ConversionRun(FormContext& form) : form_(form) {}
    void PushButton2_Click();
    bool IsConverting() const { return isConverting_; }

private:
    FormContext& form_;
    bool isConverting_ = false;
};
