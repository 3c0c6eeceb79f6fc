#pragma once

// The window's busy pointer, which long work shows while it lets the window have turns; the
// list refuses to lose rows meanwhile.
class BusyPointer
{
  public:
    virtual ~BusyPointer() = default;
    virtual bool isBusy() const = 0;
    virtual void setBusy(bool busy) = 0;
};
