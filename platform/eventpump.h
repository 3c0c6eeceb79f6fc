#pragma once

// Lets the window's pending events through during long work on the one thread.
class EventPump
{
  public:
    virtual ~EventPump() = default;
    virtual void processEvents() = 0;
};
