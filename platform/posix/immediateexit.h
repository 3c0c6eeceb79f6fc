#pragma once

#include "platform/programexit.h"

// Ends the process at once; settings are already on disk, and a running converter is
// left to finish on its own.
class ImmediateExit : public ProgramExit
{
  public:
    void endNow() override;
};
