#pragma once

// Ends the whole program at once, wherever it is (closing the main window).
class ProgramExit
{
  public:
    virtual ~ProgramExit() = default;
    virtual void endNow() = 0;
};
