#pragma once

// Random numbers, so tests control chance.
class RandomSource
{
  public:
    virtual ~RandomSource() = default;
    // Seeds the generator from the time of day.
    virtual void seedFromTime() = 0;
    // A whole number from low to high inclusive, all equally likely.
    virtual int randomInt(int low, int high) = 0;
};
