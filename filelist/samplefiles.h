#pragma once

#include "platform/formcontext.h"

// The example files in "Samples" beside the program.
class SampleFiles
{
public:
    explicit SampleFiles(FormContext& form) : form_(form) {}
    // Records the Samples folder's files, scrambled, under "Snapshot".
    void BuildSampleSnapshot();
    // "Load Sample/Example Files".
    void PushButton8_Click();

private:
    FormContext& form_;
};
