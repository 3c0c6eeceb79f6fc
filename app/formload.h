#pragma once

#include "platform/formcontext.h"

class SampleFiles;

// The main window's load sequence.
class FormLoad
{
public:
    FormLoad(FormContext& form, SampleFiles& samples) : form_(form), samples_(samples) {}
    void Form_Load();

private:
    FormContext& form_;
    SampleFiles& samples_;
};
