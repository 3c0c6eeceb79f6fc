#pragma once

// Sleeping and random numbers, so tests control time and chance.
class Clock
{
  public:
    virtual ~Clock() = default;
    virtual void sleepMs(int ms) = 0;
    // Seeds the generator from the time of day.
    virtual void seedFromTime() = 0;
    // A whole number from low to high inclusive, all equally likely.
    virtual int randomInt(int low, int high) = 0;
};
