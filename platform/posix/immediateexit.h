#pragma once

#include "platform/programexit.h"

// Ends the process at once with code 0. Settings are written as they change, and the run has
// ended its converter and removed its temporary file before this is called.
class ImmediateExit : public ProgramExit
{
  public:
    void endNow() override;
};
