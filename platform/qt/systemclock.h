/*
 * Clock drawing its numbers from a per-object std::mt19937 generator.
 */
#pragma once

#include "platform/clock.h"

#include <random>

class SystemClock : public Clock
{
  public:
    void seedFromTime() override;
    int randomInt(int low, int high) override;

  private:
    std::mt19937 generator_;
};
