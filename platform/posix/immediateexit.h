#pragma once

#include "platform/programexit.h"

#include <functional>

// Ends the process at once with code 0, after `beforeEnd` (the settings still being written
// get a short moment). The run has ended its converter and removed its temporary file before
// this is called.
class ImmediateExit : public ProgramExit
{
  public:
    void setBeforeEnd(std::function<void()> beforeEnd) { beforeEnd_ = std::move(beforeEnd); }
    void endNow() override;

  private:
    std::function<void()> beforeEnd_;
};
